-- Who may sign on, and what each login may do. A login is the database role of the same name in lower case.

--@ LOGINS LGN "login"
create table Logins (
    LoginID varchar(12) primary key check (LoginID = upper(LoginID)),
    Name    varchar(50) not null default '',
    Level   smallint not null default 1 check (Level between 1 and 3) -- 3 is a supervisor
);

--@ ACCESSRIGHTS ACR "access right"
create table AccessRights (
    LoginID   varchar(12) not null references Logins on update cascade on delete cascade,
    RightsKey varchar(50) not null,
    Mask      bigint not null default 0, -- bit k-1 grants the k-th right of the key's list
    primary key (LoginID, RightsKey)
);

--@ PRESERVEDVALUES PRV "preserved value"
create table PreservedValues (
    LoginID varchar(12) not null references Logins on update cascade on delete cascade,
    Module  varchar(10) not null,
    Section varchar(50) not null,
    Entry   varchar(50) not null,
    Value   text not null default '',
    primary key (LoginID, Module, Section, Entry)
);

-- Which window writes which table or runs which routine, and the rights that each way there needs, as the program reads
-- them out of its procedures at installation (src/frame/survey.h). All the rows of a way must be held; an empty key
-- needs nothing.
--@ WINDOWWRITES WWR "way to write a table"
create table WindowWrites (
    Way       integer not null,
    TableName varchar(63) not null,
    Operation varchar(1) not null check (Operation in ('i', 'u', 'd', '*', 'x')), -- 'x' runs a routine
    Route     varchar(200) not null,
    RightsKey varchar(50) not null,
    Required  bigint not null,
    primary key (Way, RightsKey)
);
create index on WindowWrites (TableName);
