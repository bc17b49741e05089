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
-- needs nothing. A way that names a row (the first column of its key: the setting of QWConfig) writes that row alone.
--@ WINDOWWRITES WWR "way to write a table"
create table WindowWrites (
    Way       integer not null,
    TableName varchar(63) not null,
    Operation varchar(1) not null check (Operation in ('i', 'u', 'd', '*', 'x')), -- 'x' runs a routine
    Route     varchar(200) not null,
    RightsKey varchar(50) not null,
    Required  bigint not null,
    RowKey    varchar(50) not null default '',
    primary key (Way, RightsKey)
);
create index on WindowWrites (TableName);

-- Whose each table is, which decides who may write it (seed/00_keepers.sql, database/README.md): 'inventory' for the
-- tables that only this module writes, which a login writes under the rights of a window that writes them (or, when
-- none does, only a supervisor and the routines); 'supervisor' for the suite's tables that say what a login may do;
-- 'suite' for the tables of the suite's other modules, which every login of the suite writes as before.
--@ TABLEKEEPERS TKP "table's keeper"
create table TableKeepers (
    TableName varchar(63) primary key check (TableName = lower(TableName)),
    Keeper    varchar(10) not null check (Keeper in ('inventory', 'supervisor', 'suite'))
);
