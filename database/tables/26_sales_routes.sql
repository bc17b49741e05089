-- Where and when the sales force works. Receivables maintains these; sales targets read them.

--@ ARSALESREPDTL ARS6 "sales representative's details"
create table ARSalesRepDtl (
    SalesRepID varchar(10) primary key references ARSalesRep on update cascade on delete cascade,
    Blocked    smallint not null default 0
);

--@ ARSALESSUBROUTE ARRS "sub-route"
create table ARSalesSubRoute (
    SubRouteID  varchar(10) primary key,
    Description varchar(50) not null default '',
    SalesRepID  varchar(10) not null references ARSalesRep,
    EntityID    varchar(10) not null references QWEntity
);
create index on ARSalesSubRoute (SalesRepID, EntityID);

--@ ARSALESREPROUTECALENDAR ARRC "route calendar"
create table ARSalesRepRouteCalendar (
    CalendarID  varchar(25) primary key,
    EntityID    varchar(10) not null references QWEntity,
    SiteID      varchar(10) references QWSite,
    YearID      varchar(4) not null,
    Description varchar(200) not null default ''
);

-- The days on which the routes are worked.
--@ ARSALESREPROUTECALENDARDTL ARRCD "route day"
create table ARSalesRepRouteCalendarDtl (
    CalendarID varchar(25) not null references ARSalesRepRouteCalendar on update cascade on delete cascade,
    DateID     date not null,
    WeekID     integer not null,
    primary key (CalendarID, DateID)
);
