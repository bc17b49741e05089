-- Suppliers, customers and the sales force. Payables and receivables maintain them; inventory reads them.

--@ APGLGROUP APG "A/P G/L group"
create table APGLGroup (
    ID          varchar(10) primary key,
    Description varchar(40) not null default ''
);

--@ APGLGROUPDTL APG2 "A/P G/L group's accounts"
create table APGLGroupDtl (
    ID             varchar(10) not null references APGLGroup on update cascade on delete cascade,
    EntityID       varchar(10) not null references QWEntity,
    AP_Acc         integer references GLCOA,
    Uninvoiced_Acc integer references GLCOA, -- goods received and not yet invoiced
    Advance_Acc    integer references GLCOA,
    Tax_Acc        integer references GLCOA,
    primary key (ID, EntityID)
);

--@ APSUPPLIER APS4 "supplier"
create table APSupplier (
    SuppID        varchar(10) primary key,
    SuppName      varchar(200) not null default '',
    CurrencyID    varchar(3) references QWCurrency,
    Address       varchar(500) not null default '',
    City          varchar(25) not null default '',
    State         varchar(25) not null default '',
    Phones        varchar(25) not null default '',
    Fax           varchar(25) not null default '',
    email         varchar(40) not null default '',
    Telex         varchar(25) not null default '',
    TaxID         varchar(25) not null default '',
    TOP_ID        varchar(10) references QWTOPID,
    GroupA_ID     integer not null default 0, -- the supplier group, which lookups range over
    GL_GroupID    varchar(10) references APGLGroup,
    APInquiryOff_ smallint not null default 0, -- 1 withholds the payables inquiries
    POInquiryOff_ smallint not null default 0  -- 1 withholds the purchase inquiries
);
create index on APSupplier (upper(SuppID), SuppID);
create index on APSupplier (upper(SuppName), SuppID);

--@ APBALANCE APB "supplier balance"
create table APBalance (
    SuppID   varchar(10) not null references APSupplier,
    PeriodID integer not null references QWPeriod,
    Begin1   numeric(19,4) not null default 0,
    Dr1      numeric(19,4) not null default 0,
    Cr1      numeric(19,4) not null default 0,
    primary key (SuppID, PeriodID)
);

--@ ARAREAE ARA "sales area"
create table ARAreaE (
    AreaID      varchar(10) primary key,
    Description varchar(25) not null default ''
);

--@ ARSALESMGR ARS3 "sales manager"
create table ARSalesMgr (
    MgrID varchar(10) primary key,
    Name_ varchar(25) not null default ''
);

--@ ARSALESSPV ARS4 "sales supervisor"
create table ARSalesSpv (
    SpvID varchar(10) primary key,
    Name_ varchar(25) not null default '',
    MgrID varchar(10) references ARSalesMgr
);

--@ ARSALESREP ARS5 "sales representative"
create table ARSalesRep (
    SalesRepID varchar(10) primary key,
    Name_      varchar(25) not null default '',
    SpvID      varchar(10) references ARSalesSpv
);

--@ ARGLGROUP ARG "A/R G/L group"
create table ARGLGroup (
    ID          varchar(10) primary key,
    Description varchar(40) not null default ''
);

--@ ARGLGROUPDTL ARG2 "A/R G/L group's accounts"
create table ARGLGroupDtl (
    ID              varchar(10) not null references ARGLGroup on update cascade on delete cascade,
    EntityID        varchar(10) not null references QWEntity,
    AR_Acc          integer references GLCOA,
    Uninvoiced_Acc  integer references GLCOA, -- goods shipped and not yet invoiced
    Advance_Acc     integer references GLCOA,
    Tax_Acc         integer references GLCOA,
    Sales_Acc       integer references GLCOA,
    SalesReturn_Acc integer references GLCOA,
    Discount_Acc    integer references GLCOA,
    primary key (ID, EntityID)
);

--@ ARCUSTOMER ARC7 "customer"
--@ ARCUSTOMER2 ARC "customer"
--@ ARCUSTOMER4 ARC3 "customer"
--@ ARCUSTOMER5 ARC4 "customer"
create table ARCustomer (
    CustID        varchar(10) primary key,
    CustName      varchar(200) not null default '',
    CurrencyID    varchar(3) references QWCurrency,
    Address       varchar(500) not null default '',
    City          varchar(25) not null default '',
    PostCode      varchar(10) not null default '',
    Phones        varchar(25) not null default '',
    Telex         varchar(25) not null default '',
    Fax           varchar(25) not null default '',
    email         varchar(40) not null default '',
    TaxID         varchar(25) not null default '',
    TOP_ID        varchar(10) references QWTOPID,
    AreaID        varchar(10) references ARAreaE,
    SalesRepID    varchar(10) references ARSalesRep,
    GroupA_ID     integer not null default 0, -- the customer group, which lookups range over
    GL_GroupID    varchar(10) references ARGLGroup,
    Our_ID        varchar(25) not null default '', -- how the service queue names the customer
    ExtraField1   varchar(30) not null default '', -- lot or serial number of the unit under service
    Blocked       smallint not null default 0,
    ARInquiryOff_ smallint not null default 0, -- 1 withholds the receivables inquiries
    SOInquiryOff_ smallint not null default 0  -- 1 withholds the sales inquiries
);
create index on ARCustomer (upper(CustID), CustID);
create index on ARCustomer (upper(CustName), CustID);
create index on ARCustomer (Our_ID);
create index on ARCustomer (SalesRepID);
