-- What the bank knows an account by. The cash module maintains it; projects read it.

-- CB_, the kind: 1 cash, 2 bank, 5 bank loan.
--@ CACASHACCOUNTS CAC3 "cash or bank account"
create table CACashAccounts (
    COAID             integer primary key references GLCOA on update cascade on delete cascade,
    CB_               smallint not null default 0,
    BankCode          varchar(10) not null default '',
    BankDescription   varchar(40) not null default '',
    BankAccountNo     varchar(40) not null default '',
    ProjectFinancing  smallint not null default 0, -- 2 serves as a project's escrow account
    LoanType          smallint not null default 0 check (LoanType between 0 and 3), -- 1 one-time, 2 yearly, 3 excluded
    CreditLimit       numeric(19,4) not null default 0,
    CreditLimitRemain numeric(19,4) not null default 0,
    LoanStartDate     date,
    LoanDueDate       date
);
