-- The item master and the rows that exist only under an item.

-- ItemType: 0 normal, 1 material, 2 manufactured, 3 service or cost, 4 tools. Lot_: 0 none, 1 lot, 2 serialized.
-- A classification ID is null while its hierarchy is not used, so that it can be a real foreign key; a range over
-- one compares coalesce(ItemGroupID, 0).
--@ INITEM INI26 "item"
--@ INITEM2 INI "item"
create table INItem (
    ItemID                   varchar(30) primary key,
    Old_ID                   varchar(30) not null default '',
    Description              varchar(250) not null default '',
    Cust_ItemID              varchar(30) not null default '',
    Cust_Desc                varchar(50) not null default '',
    Supp_ItemID              varchar(30) not null default '',
    Supp_Desc                varchar(50) not null default '',
    ItemType                 smallint not null default 0 check (ItemType between 0 and 4),
    Lot_                     smallint not null default 0 check (Lot_ between 0 and 2),
    ValueMtd                 varchar(4) not null default 'AVG' check (ValueMtd in ('AVG', 'FIFO', 'LIFO', 'STD')),
    Blocked                  smallint not null default 0,
    OBSOLETE                 smallint not null default 0,
    USESPECIALIDENTITEM_     smallint not null default 0,

    ItemGroupID              integer references INItemGroup,
    ItemCategoryID           integer references INItemCategory,
    ItemBrandID              integer references INItemBrand,
    ItemModelID              integer references INItemModel,
    ClassID                  varchar(10) references INABCClass,
    GL_GroupID               varchar(10) references INGLGroup,
    Tax_GroupID              varchar(10) references INTaxGroup,
    SIZE_                    varchar(25) not null default '', -- an attribute may be free text
    COLOR                    varchar(25) not null default '',
    MATERIAL                 varchar(25) not null default '',
    MOTIF                    varchar(25) not null default '',
    BaseComp1                integer not null default 0, -- a setting names the hierarchy of each
    BaseComp2                integer not null default 0,
    BaseComp3                integer not null default 0,
    BaseComp4                integer not null default 0,

    UnitSetID                varchar(5) references INUnitSet,
    Inventory_Unit           varchar(10) references INUnit,
    Unit2                    varchar(10) not null default '', -- typed freely, so no foreign key
    Storage_Unit             varchar(10) references INUnit,
    Purchase_Unit            varchar(10) references INUnit,
    Purchase_Price           numeric(19,4) not null default 0,
    Purchase_Ccy             varchar(3) references QWCurrency,
    Sales_Unit               varchar(10) references INUnit,
    Sales_Price              numeric(19,4) not null default 0,
    Sales_Ccy                varchar(3) references QWCurrency,
    USEQTY2CALC_             smallint not null default 0, -- prices are per secondary unit
    UPDATELASTPURCHASEPRICE_ smallint not null default 0,
    STD_COST                 numeric(19,4) not null default 0, -- in the first valuation
    PROTECTSTDCOST_          smallint not null default 0,
    SQTTOLERANCE             numeric(7,4) not null default 0 check (SQTTOLERANCE between 0 and 100),
    PQTTOLERANCE             numeric(7,4) not null default 0 check (PQTTOLERANCE between 0 and 100),
    SMINQTTOL                numeric(19,4) not null default 0,
    PMINQTTOL                numeric(19,4) not null default 0,
    REORDERPOINT             numeric(19,4) not null default 0,
    MINSTOCKQTY              numeric(19,4) not null default 0,
    MINORDERQTY              numeric(19,4) not null default 0,

    Weight                   numeric(19,4) not null default 0,
    Weight_Unit              varchar(10) references INUnit,
    Length_                  numeric(19,4) not null default 0,
    Width_                   numeric(19,4) not null default 0,
    Height                   numeric(19,4) not null default 0,
    Dim_Unit                 varchar(10) references INUnit,
    VOL_                     smallint not null default 0, -- volume as quantity
    Volume                   numeric(19,4) not null default 0,
    Volume_Unit              varchar(10) references INUnit,
    WEIGHTINGFACTOR          numeric(19,4) not null default 0,

    REMARKS                  varchar(1000) not null default '',
    LASTTRANSDATE            date,
    LastTransCode            smallint not null default 0,
    DATEEXPIRED              date,
    BARCODE                  varchar(30) not null default '',
    PRIORITYSUPPID           varchar(10) references APSupplier,
    LEADTIMEDAYS             smallint not null default 0,
    DEFLOCID                 varchar(10) references INLocation,
    SEQONCALLREPORT          integer not null default 0,

    SUPPLY_                  smallint not null default 0, -- 1 production, 2 purchase
    MASTER_                  smallint not null default 0, -- 0 MRP/MPS, 1 IC
    PLANMETHOD               smallint not null default 0, -- 1 lot for lot, 2 fixed, 3 to maximum, 4 multiple
    FENCE                    numeric(19,4) not null default 0,
    ORDERHORZ                integer not null default 0,
    PLANHORZ                 integer not null default 0,
    MAXQTY                   numeric(19,4) not null default 0,
    SAFETYQTY                numeric(19,4) not null default 0,
    FIXEDORDERQTY            numeric(19,4) not null default 0,
    QTYORDERMULTIPLY         numeric(19,4) not null default 0,
    MAXORDERQTY              numeric(19,4) not null default 0,
    PRODUCTION_UNIT          varchar(5) not null default '', -- a copy of the inventory unit
    INTERNALPROCESS          integer not null default 0,
    BACKFLUSH                smallint not null default 0,

    REGISTERDATE             timestamp,
    RegisterBy               varchar(12) not null default '',
    ChangedBy                varchar(12) not null default ''
);
create index on INItem (upper(ItemID), ItemID);
create index on INItem (upper(Description), ItemID);
create index on INItem (ItemGroupID);
create index on INItem (ItemCategoryID);
create index on INItem (ItemBrandID);
create index on INItem (ItemModelID);
create index on INItem (ClassID);
create index on INItem (GL_GroupID);
create index on INItem (Tax_GroupID);
create index on INItem (UnitSetID);
create index on INItem (PRIORITYSUPPID);
create index on INItem (DEFLOCID);

--@ INALTERNATEID INA2 "alternate ID"
create table INAlternateID (
    ItemID      varchar(30) not null references INItem on update cascade on delete cascade,
    AlternateID varchar(30) not null,
    Description varchar(50) not null default '',
    Use_        smallint not null default 0,
    CustID      varchar(10) references ARCustomer,
    SuppID      varchar(10) references APSupplier,
    primary key (ItemID, AlternateID)
);

--@ INALTERNATEIDUSER INA3 "alternate ID user"
create table INAlternateIDUser (
    ItemID      varchar(30) not null,
    AlternateID varchar(30) not null,
    Use_        smallint not null default 0, -- 1 customer, 2 supplier
    CustID      varchar(10) references ARCustomer,
    SuppID      varchar(10) references APSupplier,
    sys         integer generated by default as identity primary key,
    foreign key (ItemID, AlternateID) references INAlternateID on update cascade on delete cascade
);
create index on INAlternateIDUser (ItemID, AlternateID);

--@ INSUBSTITUTE INS "substitute"
create table INSubstitute (
    ItemID       varchar(30) not null references INItem on update cascade on delete cascade,
    SubstituteID varchar(30) not null references INItem,
    Role_        varchar(1) not null default '', -- 'S' substitute, 'A' associated with, 'G' gift kit substitute
    AUTOREV_     smallint not null default 0,
    INTERCHG_    smallint not null default 0,
    EQUIVALENCE  smallint not null default 0,
    Priority     smallint not null default 0,
    primary key (ItemID, SubstituteID)
);
create index on INSubstitute (SubstituteID);

--@ INITEMEXTFILES INX "external file"
create table INItemExtFiles (
    ItemID   varchar(30) not null references INItem on update cascade on delete cascade,
    No_      integer not null default 0,
    PICTURE_ smallint not null default 0,
    Path_    varchar(255) not null default '',
    UseExe_  smallint not null default 0,
    EXENAME  varchar(255) not null default '',
    primary key (ItemID, No_)
);
