-- What every module of the suite shares: companies, calendar, currencies, settings and the exception log.

--@ QWCOUNTRY QWC2 "country"
create table QWCountry (
    CountryID varchar(2) primary key,
    Name_     varchar(25) not null default ''
);

--@ QWCURRENCY QWC "currency"
create table QWCurrency (
    CurrencyID  varchar(3) primary key,
    Description varchar(25) not null default '',
    FormatType  varchar(10) not null default '',
    LocalSymbol varchar(5) not null default ''
);

--@ QWSITE QWSI "site"
create table QWSite (
    SiteID      varchar(10) primary key,
    Description varchar(50) not null default ''
);

-- The four accounts are COAIDs that the entity form takes as typed, before the entity has a chart: no foreign keys.
--@ QWENTITY QWE "entity"
create table QWEntity (
    EntityID      varchar(10) primary key,
    Description   varchar(50) not null default '',
    TaxID         varchar(25) not null default '',
    RE_Account    integer not null default 0, -- retained earnings
    LYRE_Account  integer not null default 0, -- last year's retained earnings
    FX_GL_Account integer not null default 0, -- exchange gain or loss
    IC_Account    integer not null default 0, -- inter-company
    Address       varchar(200) not null default ''
);

--@ LOGINSITES LGS "login's site"
create table LoginSites (
    LoginID varchar(12) not null references Logins on update cascade on delete cascade,
    SiteID  varchar(10) not null references QWSite on update cascade on delete cascade,
    primary key (LoginID, SiteID)
);

--@ LOGINENTITIES LGE "login's entity"
create table LoginEntities (
    LoginID  varchar(12) not null references Logins on update cascade on delete cascade,
    EntityID varchar(10) not null references QWEntity on update cascade on delete cascade,
    primary key (LoginID, EntityID)
);

--@ QWYEAR QWY "year"
create table QWYear (
    YearID integer primary key
);

-- Periods are consecutive integers. A status is 0 open, 1 closed or 2 closed permanently.
--@ QWPERIOD QWP "period"
create table QWPeriod (
    PeriodID           integer primary key,
    Description        varchar(25) not null default '',
    StartDate          date not null,
    EndDate            date not null,
    IN_Status          smallint not null default 0 check (IN_Status between 0 and 2),
    IN_TransferAllowed smallint not null default 1,
    GL_Status          smallint not null default 0 check (GL_Status between 0 and 2),
    AP_Status          smallint not null default 0 check (AP_Status between 0 and 2),
    AR_Status          smallint not null default 0 check (AR_Status between 0 and 2),
    check (StartDate <= EndDate)
);

--@ QWXRPERIOD QWX "exchange rate"
create table QWXRPeriod (
    PeriodID   integer not null references QWPeriod on update cascade on delete cascade,
    CurrencyID varchar(3) not null references QWCurrency,
    Rate       numeric(19,4) not null default 1 check (Rate > 0), -- one unit's worth in the first valuation
    primary key (PeriodID, CurrencyID)
);

--@ QWTOPID QWTP "term of payment"
create table QWTOPID (
    TOP_ID      varchar(10) primary key,
    Description varchar(40) not null default '',
    Days        smallint not null default 0
);

-- Transcode: 1 receipt, 2 receipt return, 3 shipment, 4 sales return, 5 debit adjustment, 6 credit adjustment,
-- 7 production receipt, 8 production issue, 20 transfer, 51 purchase order, 52 sales order.
--@ QWTRTYPE QWT "transaction type"
create table QWTrType (
    TrType      varchar(5) primary key,
    SiteID      varchar(10) references QWSite,
    Description varchar(40) not null default '',
    Numbering   varchar(1) not null default '1', -- '0' typed, '1' counted on entry, '2' given by a batch process
    Transcode   smallint not null default 0,
    EntityID    varchar(10) references QWEntity,
    Budget_     smallint not null default 0
);

--@ QWTRTYPEUSERS QWTU "login's transaction type"
create table QWTrTypeUsers (
    LoginID varchar(12) not null references Logins on update cascade on delete cascade,
    TrType  varchar(5) not null references QWTrType on update cascade on delete cascade,
    primary key (LoginID, TrType)
);
create index on QWTrTypeUsers (TrType);

-- A global setting has Scope and ScopeID 'G'; an entity's has Scope 'E' and the entity as its ScopeID.
--@ QWCONFIG QWC1 "setting"
create table QWConfig (
    Config  varchar(50) not null,
    Scope   varchar(1) not null default 'G',
    ScopeID varchar(10) not null default 'G',
    Setting varchar(255) not null default '',
    primary key (Config, Scope, ScopeID)
);

-- An empty caption means that its field is not used. A Use... flag of 1 takes the field's values from its table.
--@ QWSETUP QWS "set-up"
create table QWSetup (
    ID                 smallint primary key default 1 check (ID = 1),
    Currency1          varchar(3) references QWCurrency, -- first valuation
    Currency2          varchar(3) references QWCurrency, -- second valuation
    ItemSize           varchar(25) not null default '',
    ItemColor          varchar(25) not null default '',
    ItemMaterial       varchar(25) not null default '',
    ItemMotif          varchar(25) not null default '',
    UseItemSize_       smallint not null default 0,
    UseItemColor_      smallint not null default 0,
    UseItemMaterial_   smallint not null default 0,
    UseItemMotif_      smallint not null default 0,
    Unique1Name        varchar(25) not null default '',
    Unique2Name        varchar(25) not null default '',
    PrjExtFld1         varchar(25) not null default '',
    PrjExtFld2         varchar(25) not null default '',
    PrjExtFld3         varchar(25) not null default '',
    PrjExtFld4         varchar(25) not null default '',
    PrjExtFld5         varchar(25) not null default '',
    PrjExtFld6         varchar(25) not null default '',
    PrjExtFld7         varchar(25) not null default '',
    PrjExtFld8         varchar(25) not null default '',
    PrjExtFld9         varchar(25) not null default '',
    PrjExtFld10        varchar(25) not null default '',
    UsePrjExtFld1_     smallint not null default 0,
    UsePrjExtFld2_     smallint not null default 0,
    UsePrjExtFld3_     smallint not null default 0,
    UsePrjExtFld4_     smallint not null default 0,
    UsePrjExtFld5_     smallint not null default 0,
    UsePrjExtFld6_     smallint not null default 0,
    UsePrjExtFld7_     smallint not null default 0,
    UsePrjExtFld8_     smallint not null default 0,
    UsePrjExtFld9_     smallint not null default 0,
    UsePrjExtFld10_    smallint not null default 0,
    OverridePrj        smallint not null default 0, -- a project's cost centre overrides the item's
    UseGLItemAccounts_ smallint not null default 0  -- sales accounts come from the item's G/L group
);

-- An automatic ID is its components and a running number. A component is named by the caption of a hierarchy or
-- an attribute; a maximum length of 0 sets no limit.
--@ QWSETUPAUTOMATICID QWSID "automatic ID format"
create table QWSetupAutomaticID (
    masterID     varchar(30) primary key,
    Autonumber   smallint not null default 0,
    Component1   varchar(40) not null default '',
    Component2   varchar(40) not null default '',
    Component3   varchar(40) not null default '',
    Component4   varchar(40) not null default '',
    Component5   varchar(40) not null default '',
    MaxLength1   smallint not null default 0,
    MaxLength2   smallint not null default 0,
    MaxLength3   smallint not null default 0,
    MaxLength4   smallint not null default 0,
    MaxLength5   smallint not null default 0,
    Separator    varchar(1) not null default '-',
    NumberLength smallint not null default 5,
    LastNumber   integer not null default 0
);

--@ QW_PRINTBUTTONREPORTFILE QWPBR "report"
create table QW_PrintButtonReportFile (
    ReportID   varchar(10) primary key,
    ReportFile varchar(255) not null default '',
    OutputMode smallint not null default 0 -- 0 leaves the mode to the window that prints
);

--@ QW_PRINTBUTTONPARAMETER QWPBP "report parameter"
create table QW_PrintButtonParameter (
    ReportID  varchar(10) not null references QW_PrintButtonReportFile on update cascade on delete cascade,
    ParamName varchar(20) not null,
    DataType  varchar(10) not null default '', -- 'Date', or anything else for a text
    Kind      varchar(1) not null default 'U', -- 'S' system value, 'E' expression, 'U' literal
    Value     varchar(255) not null default '',
    primary key (ReportID, ParamName)
);

-- The report file that replaces a printed form's standard one. A key part that does not apply is empty.
--@ QWFORM QWF2 "form set"
create table QWForm (
    BankCode   varchar(10) not null default '',
    EntityID   varchar(10) not null references QWEntity on update cascade on delete cascade,
    TrType     varchar(5) not null default '',
    FormNo     smallint not null, -- 501 financing request, 502 standing instruction
    ReportFile varchar(255) not null default '',
    primary key (BankCode, EntityID, TrType, FormNo)
);

--@ QWHEADER1 QWH "letterhead"
create table QWHeader1 (
    EntityID varchar(10) primary key references QWEntity on update cascade on delete cascade,
    Line1    varchar(100) not null default '',
    Line2    varchar(100) not null default ''
);

--@ QWAPPROVALSET QWA "approval set"
create table QWApprovalSet (
    ApprovalID  varchar(10) primary key,
    Description varchar(50) not null default ''
);

--@ QWFORWARDER QWF "forwarder"
create table QWForwarder (
    ForwarderID varchar(10) primary key,
    Name_       varchar(50) not null default ''
);

-- LoginID has no foreign key: a line outlives its login.
--@ QWEXCEPTIONLOG QWEL "log line"
create table QWExceptionLog (
    Sys         integer generated by default as identity primary key,
    EventDate   timestamp not null default clock_timestamp(),
    EventStatus smallint not null default 0,
    EventStr    varchar(255) not null default '',
    Module      varchar(10) not null default '',
    Menu        varchar(25) not null default '',
    Submenu     varchar(25) not null default '',
    LoginID     varchar(12) not null default ''
);
create index on QWExceptionLog (EventDate);
create index on QWExceptionLog (Submenu, Sys);
