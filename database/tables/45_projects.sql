-- Projects with their groups, items, extra-field values and financing.

--@ QWPROJECTSGROUP QWP3 "project group"
create table QWProjectsGroup (
    GroupID     varchar(10) primary key,
    Description varchar(25) not null default ''
);

--@ QWPROJECTS QWP2 "project"
create table QWProjects (
    ProjectID           varchar(10) primary key,
    Description         varchar(50) not null default '',
    GroupID             varchar(10) references QWProjectsGroup,
    CC_No               integer references GLCostCenterNames,
    CC_ID               varchar(10),
    Use_Budget          smallint not null default 0 check (Use_Budget between 0 and 8),
    CCY_BudgetRemain    varchar(3) references QWCurrency,
    Closed              smallint not null default 0,
    POLimit_            smallint not null default 0,
    SOLimit_            smallint not null default 0,
    ProjectStartDate    date,
    ProjectEndDate      date,
    CustID              varchar(10) references ARCustomer,
    Remarks             varchar(255) not null default '',

    ThirdPartyFinancing smallint not null default 0,
    EscrowAccount       integer references GLCOA,
    BankLoanAccount     integer references GLCOA,
    ProposalDate        date,
    ProposedAmount      numeric(19,4) not null default 0,
    ApprovedAmount      numeric(19,4) not null default 0, -- what the bank granted
    LoanNo              varchar(15) not null default '', -- the bank's reference
    UseLoanPeriod_      smallint not null default 0, -- 1: due after LoanPeriod, 0: after CollectionPeriod
    LoanPeriod          smallint not null default 0,
    CollectionPeriod    smallint not null default 0,
    LoanStartDate       date,
    LoanDueDate         date,

    ExtFld1             varchar(25) not null default '',
    ExtFld2             varchar(25) not null default '',
    ExtFld3             varchar(25) not null default '',
    ExtFld4             varchar(25) not null default '',
    ExtFld5             varchar(25) not null default '',
    ExtFld6             varchar(25) not null default '',
    ExtFld7             varchar(25) not null default '',
    ExtFld8             varchar(25) not null default '',
    ExtFld9             varchar(25) not null default '',
    ExtFld10            varchar(25) not null default '',

    RegisterDate        timestamp,
    Added_by            varchar(12) not null default '',
    Changed_by          varchar(12) not null default '',
    foreign key (CC_No, CC_ID) references GLCostCenter
);
create index on QWProjects (GroupID);
create index on QWProjects (CC_No, CC_ID);
create index on QWProjects (upper(ProjectID), ProjectID);
create index on QWProjects (upper(Description), ProjectID);

--@ QWPROJECTITEM QWP5 "project item"
create table QWProjectItem (
    ProjectID varchar(10) not null references QWProjects,
    ItemID    varchar(30) not null references INItem,
    primary key (ProjectID, ItemID)
);
create index on QWProjectItem (ItemID);

-- The values on offer for extra field number SeqNo. A project keeps its value when that is blocked or deleted.
--@ INPROJECTSEXTFLD INP5 "extra-field value"
create table INProjectsExtFld (
    SeqNo       smallint not null,
    ID          varchar(10) not null,
    Description varchar(80) not null default '',
    Blocked     smallint not null default 0,
    primary key (SeqNo, ID)
);

-- Entered in the cash module. Kind: 1 the loan is drawn, 2 the customer pays into escrow, 3 the loan is repaid.
--@ CAPROJECTFINTRANS CAPF "financing transaction"
create table CAProjectFinTrans (
    TrNo       varchar(15) primary key,
    ProjectID  varchar(10) not null references QWProjects,
    TrDate     date not null,
    Kind       smallint not null check (Kind between 1 and 3),
    CurrencyID varchar(3) not null references QWCurrency,
    Amount     numeric(19,4) not null default 0,
    LoanRate   numeric(19,8) not null default 1, -- one unit's worth in the currency of the loan
    Void_      smallint not null default 0
);
create index on CAProjectFinTrans (ProjectID);

-- The rows of the open history windows, each under its own session number. They must not hold on to a project.
--@ QWPROJECTS_PROJECTFINHISTORY QWPF "financing history line"
create table QWProjects_ProjectFinHistory (
    SessionID    integer not null,
    ProjectID    varchar(10) not null,
    TRNo         varchar(15) not null,
    TRDate       date not null,
    Type         varchar(15) not null default '',
    CurrencyID   varchar(3) not null default '',
    Amount       numeric(19,4) not null default 0,
    CurrencyLoan varchar(3) not null default '',
    LoanAmount   numeric(19,4) not null default 0,
    ARAmount     numeric(19,4) not null default 0,
    primary key (SessionID, ProjectID, TRNo)
);
