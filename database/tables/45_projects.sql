-- Projects and their groups.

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
