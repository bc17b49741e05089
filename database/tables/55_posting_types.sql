-- The types of journals and of receivables and payables transactions, and who may post and unpost them.

-- The journal of a stock document has the document's type.
--@ GLJOURNALTYPE GLJT "journal type"
create table GLJournalType (
    JournalType varchar(5) primary key,
    Description varchar(40) not null default '',
    Budget_     smallint not null default 0
);

--@ GLJOURNALTYPEUSERS GLJU "login's journal type"
create table GLJournalTypeUsers (
    LoginID     varchar(12) not null references Logins on update cascade on delete cascade,
    JournalType varchar(5) not null references GLJournalType on update cascade on delete cascade,
    primary key (LoginID, JournalType)
);

--@ RPTRTYPE RPTT "receivables or payables type"
create table RPTRType (
    TRType      varchar(5) primary key,
    Description varchar(40) not null default '',
    RP_         smallint not null default 0, -- 1 receivables, 0 payables
    System_     smallint not null default 0  -- its transactions are made and posted by the system
);

--@ RPTRTYPEUSERS RPTU "login's receivables or payables type"
create table RPTRTypeUsers (
    LoginID varchar(12) not null references Logins on update cascade on delete cascade,
    TRType  varchar(5) not null references RPTRType on update cascade on delete cascade,
    primary key (LoginID, TRType)
);
