-- The chart of accounts, and the set-up that tells posting which account to use. "No account" is null.

--@ GLCFGROUP2 GLCF2 "cash-flow group"
create table GLCFGroup2 (
    GroupID     integer primary key,
    Description varchar(50) not null default ''
);

--@ GLCASHFLOW GLCF "cash-flow line"
create table GLCashFlow (
    CashFlowID  integer primary key,
    Description varchar(50) not null default '',
    GroupID     integer references GLCFGroup2
);

-- SystemAcc_, the account kind: 0 no module's, 1 inventory and sales, 2 receivable, 3 payable, 4 A/R advance,
-- 5 A/P advance, 6 cash or bank, 7 fixed asset, 8 work in process or variance, 9 retained earnings, 10 tax.
--@ GLCOA GLC7 "account"
--@ GLCOA2 GLC "account"
--@ GLCOA3 GLC2 "account"
--@ GLCOA4 GLC3 "account"
--@ GLCOA5 GLC4 "account"
--@ GLCOA6 GLC1 "account"
--@ GLCOA7 GLC11 "account"
create table GLCOA (
    COAID      integer primary key,
    Code_      varchar(100) not null unique, -- across entities, since users name an account by its code alone
    LongDesc   varchar(100) not null default '',
    EntityID   varchar(10) not null references QWEntity,
    AccType    varchar(1) not null default '', -- Asset, Liability, Capital, Revenue or Expense
    SystemAcc_ smallint not null default 0,
    CurrencyID varchar(3) references QWCurrency, -- only when the account is fixed to one currency
    Blocked    smallint not null default 0
);
create index on GLCOA (EntityID);
create index on GLCOA (upper(Code_), COAID);

--@ GLCOSTCENTERNAMES GLC5 "cost-centre dimension"
create table GLCostCenterNames (
    No_         integer primary key,
    Description varchar(25) not null default ''
);

--@ GLCOSTCENTER GLC8 "cost centre"
create table GLCostCenter (
    CC_No       integer not null references GLCostCenterNames,
    CC_ID       varchar(10) not null,
    Description varchar(40) not null default '',
    Closed      smallint not null default 0,
    Added_by    varchar(12) not null default '',
    Changed_by  varchar(12) not null default '',
    primary key (CC_No, CC_ID)
);

--@ GLBATCH GLB2 "G/L batch"
create table GLBatch (
    BatchID     varchar(10) primary key,
    Description varchar(50) not null default ''
);

--@ GLBATCHUSERS GLBU "login's G/L batch"
create table GLBatchUsers (
    LoginID varchar(12) not null references Logins on update cascade on delete cascade,
    BatchID varchar(10) not null references GLBatch on update cascade on delete cascade,
    primary key (LoginID, BatchID)
);

-- X, the group's type: 0 normal, 1 A/P advance, 2 A/R advance, 3 fixed assets, 4 shipping cost of purchase,
-- 5 shipping cost of sales, 6 expense or revenue.
--@ INGLGROUP ING "G/L group"
create table INGLGroup (
    ID          varchar(10) primary key,
    Description varchar(40) not null default '',
    X           smallint not null default 0 check (X between 0 and 6)
);

--@ INGLGROUPDTL ING2 "G/L group's accounts"
create table INGLGroupDtl (
    ID                   varchar(10) not null references INGLGroup on update cascade on delete cascade,
    EntityID             varchar(10) not null references QWEntity,
    Inventory_Acc        integer references GLCOA,
    COGS_Acc             integer references GLCOA,
    Sales_Temp_Acc       integer references GLCOA,
    Sales_Acc            integer references GLCOA,
    SalesReturn_Acc      integer references GLCOA,
    SalesReturn_TempAcc  integer references GLCOA,
    ITEMDISC_ACC         integer references GLCOA,
    ITEMDISCTEMP_ACC     integer references GLCOA,
    INVOICEDISC_ACC      integer references GLCOA,
    INVOICEDISCTEMP_ACC  integer references GLCOA,
    STDCOSTVARIANCE      integer references GLCOA,
    FOH_Variance         integer references GLCOA,
    DL_Variance          integer references GLCOA,
    GIT_Acc              integer references GLCOA,
    CustDiff_Acc         integer references GLCOA,
    WIP_StdCostVariance  integer references GLCOA,
    WIP_FOH_Variance     integer references GLCOA,
    WIP_DL_Variance      integer references GLCOA,
    COGS_StdCostVariance integer references GLCOA,
    COGS_FOH_Variance    integer references GLCOA,
    COGS_DL_Variance     integer references GLCOA,
    primary key (ID, EntityID)
);

--@ QWTAXTYPE QWT2 "tax type"
create table QWTaxType (
    TypeID       varchar(10) primary key,
    Description  varchar(25) not null default '',
    DefaultRate  numeric(19,4) not null default 0,
    Rounding     numeric(19,4) not null default 0.0001,
    AR_Account   integer references GLCOA,
    AP_Account   integer references GLCOA,
    TaxType      smallint not null default 0, -- 0 value added tax, 1 income tax, 2 other
    MinTaxAmt    numeric(19,4) not null default 0,
    Category     varchar(5) not null default '',
    CategoryDesc varchar(50) not null default ''
);

--@ QWTAXTYPEDTL QWTD "tax type's accounts"
create table QWTaxTypeDtl (
    TypeID     varchar(10) not null references QWTaxType on update cascade on delete cascade,
    EntityID   varchar(10) not null references QWEntity,
    TaxIN_Acc  integer references GLCOA,
    TaxOut_Acc integer references GLCOA,
    primary key (TypeID, EntityID)
);

--@ INTAXGROUP INT3 "tax group"
create table INTaxGroup (
    ID          varchar(10) primary key,
    Description varchar(25) not null default ''
);

--@ INTAXDETAIL INTX "tax detail"
create table INTaxDetail (
    ID     varchar(10) not null references INTaxGroup on update cascade on delete cascade,
    TypeID varchar(10) not null references QWTaxType,
    Rate   numeric(19,4) not null default 0,
    primary key (ID, TypeID)
);

--@ INRP_CONTRAACCLIST INRP "contra-account list"
create table INRP_ContraAccList (
    ListID      varchar(10) primary key,
    COAID       integer not null references GLCOA,
    Description varchar(50) not null default '',
    Code        varchar(100) not null default '', -- the account's code
    Module_     varchar(30) not null default ''   -- the modules that may use the list, such as 'IN,AP'
);

-- A row may be saved with its entity alone, so the columns that tell rows apart cannot be the primary key.
--@ INSHIPPINGCOST INSHC "shipping cost"
create table INShippingCost (
    Sys       integer generated by default as identity primary key,
    EntityID  varchar(10) not null references QWEntity,
    TRType    varchar(5) references QWTrType,
    GLGroupID varchar(10) references INGLGroup,
    ListID    varchar(10) references INRP_ContraAccList,
    unique nulls not distinct (EntityID, TRType, GLGroupID)
);
