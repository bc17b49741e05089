-- The rules by which overhead is allocated (docs/costing.md), and the adjustments that came of them.

-- The range runs from the code of COAID1 to that of COAID2, over the accounts of AllocAcc's entity.
--@ INSTDOVH INS1 "overhead rule"
create table INStdOvh (
    OvhID      varchar(10) not null,
    Remarks    varchar(40) not null default '',
    COAID1     integer not null references GLCOA,
    COAID2     integer not null references GLCOA,
    AllocAcc   integer not null references GLCOA,
    FactorType smallint not null check (FactorType between 1 and 5), -- value, volume, weight, quantity, weighting factor
    DBAdjType  varchar(5) not null references QWTrType,
    PeriodID   integer not null references QWPeriod,
    Pct        numeric(19,4) not null default 0,
    AllocType  integer not null default 0, -- 1 direct labour, 2 factory overhead
    primary key (PeriodID, OvhID)
);

--@ INOVHALLOCITEMS INO "item of an overhead rule"
create table INOvhAllocItems (
    OvhID    varchar(10) not null,
    ItemID   varchar(30) not null references INItem,
    PeriodID integer not null,
    primary key (PeriodID, OvhID, ItemID),
    foreign key (PeriodID, OvhID) references INStdOvh on update cascade on delete cascade
);
create index on INOvhAllocItems (ItemID);

--@ INOVHALLOCTYPES INO2 "transaction type of an overhead rule"
create table INOvhAllocTypes (
    OvhID    varchar(10) not null,
    TrType   varchar(5) not null references QWTrType,
    PeriodID integer not null,
    primary key (PeriodID, OvhID, TrType),
    foreign key (PeriodID, OvhID) references INStdOvh on update cascade on delete cascade
);

-- An adjustment that an allocation made, with the range and the kind that its rule had then. It outlives the rule,
-- until the next allocation takes it back.
--@ INOVHALLOCATION INOA "overhead allocation"
create table INOvhAllocation (
    SiteID    varchar(10) not null,
    Sys       integer not null,
    PeriodID  integer not null,
    OvhID     varchar(10),
    COAID1    integer not null references GLCOA,
    COAID2    integer not null references GLCOA,
    AllocType integer not null default 0,
    primary key (SiteID, Sys),
    foreign key (SiteID, Sys) references INTransHdr on update cascade on delete cascade,
    foreign key (PeriodID, OvhID) references INStdOvh on update cascade on delete set null (OvhID)
);
create index on INOvhAllocation (PeriodID, OvhID);
