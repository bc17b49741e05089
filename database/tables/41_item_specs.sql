-- The manufacturing module maintains an item's specification; inventory shows it.
--@ INITEMSPEC INSPEC "specification line"
create table INItemSpec (
    ItemID   varchar(30) not null references INItem on update cascade on delete cascade,
    No_      smallint not null default 0,
    Property varchar(40) not null default '',
    Standard varchar(100) not null default '',
    primary key (ItemID, No_)
);
