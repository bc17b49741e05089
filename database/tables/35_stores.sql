-- Units, ABC classes, and the places where stock is kept.

--@ INUNIT INU "unit"
create table INUnit (
    UnitID      varchar(5) primary key,
    Description varchar(25) not null default ''
);
create index on INUnit (upper(UnitID), UnitID);
create index on INUnit (upper(Description), UnitID);

--@ INUNITSET INU2 "unit set"
create table INUnitSet (
    UnitSetID   varchar(5) primary key,
    Description varchar(25) not null default '',
    BaseUnit    varchar(5) references INUnit,
    Q           numeric(19,4) not null default 1
);

-- One unit of a line equals Conversion / Q base units. A line inserted with No_ 0 takes the set's next number.
--@ INUNITSETDTL INU3 "unit set line"
create table INUnitSetDtl (
    UnitSetID  varchar(5) not null references INUnitSet on update cascade on delete cascade,
    No_        smallint not null default 0,
    UnitID     varchar(5) references INUnit,
    Conversion numeric(19,4) not null default 0,
    primary key (UnitSetID, No_)
);
create unique index INUnitSetDtl_one_conversion on INUnitSetDtl (UnitSetID, UnitID) where Conversion > 0;
create index on INUnitSetDtl (UnitID);

--@ INABCCLASS INA "ABC class"
create table INABCClass (
    ClassID        varchar(10) primary key,
    Description    varchar(25) not null default '',
    Percentage     numeric(19,4) not null default 0,
    Count_Interval integer not null default 0
);

--@ INWAREHOUSEGROUP INW2 "warehouse group"
create table INWarehouseGroup (
    WhsGroupID  varchar(10) primary key,
    Description varchar(25) not null default ''
);

--@ INWAREHOUSE INW "warehouse"
create table INWarehouse (
    ID          varchar(10) primary key,
    Description varchar(25) not null default '',
    Address     varchar(100) not null default '',
    City        varchar(25) not null default '',
    CountryID   varchar(2) references QWCountry,
    WhsGroupID  varchar(10) references INWarehouseGroup,
    Contact     varchar(25) not null default '',
    Consignment smallint not null default 0,
    SiteID      varchar(10) references QWSite,
    EntityID    varchar(10) references QWEntity
);
create index on INWarehouse (WhsGroupID);

--@ INLOCATION INL "location"
create table INLocation (
    LocationID   varchar(10) primary key,
    WarehouseID  varchar(10) references INWarehouse,
    PriceID      varchar(10) not null default '', -- names every version of a price master, so no foreign key
    TOP_ID       varchar(10) references QWTOPID,
    Description  varchar(50) not null default '',
    LocationType smallint not null default 1, -- 1 normal, 2 transit, 3 work in process
    QA_          smallint not null default 0,
    Nettable     smallint not null default 0,
    AllowMinus   smallint not null default 0,
    UnlimitedCap smallint not null default 0,
    Building     varchar(10) not null default '',
    Hall         varchar(10) not null default '',
    Aisle        varchar(10) not null default '',
    Column_ID    varchar(10) not null default '',
    Row_ID       varchar(10) not null default '',
    Bin_ID       varchar(10) not null default '',
    CapacityM3   numeric(19,4) not null default 0,
    Blocked      smallint not null default 0,
    UseLot_      smallint not null default 0,
    CreditLimit  numeric(19,2) not null default 0,
    IgnoreCL_    smallint not null default 0,
    WIP_Acc      integer references GLCOA,
    RegisterDate timestamp,
    Added_by     varchar(12) not null default '',
    Changed_by   varchar(12) not null default ''
);
create index on INLocation (WarehouseID);
create index on INLocation (upper(LocationID), LocationID);
create index on INLocation (upper(Description), LocationID);
