-- Price masters, one row per version, and their price-list lines.

--@ INPRICEMASTER INP3 "price master"
create table INPriceMaster (
    PriceID       varchar(10) not null,
    Description   varchar(25) not null default '',
    FromDate      date,
    ToDate        date,
    Hold_         smallint not null default 0,
    SP            varchar(1) not null default 'S', -- 'S' sales, 'P' purchase
    VersionNo     integer not null default 1,
    MixItemBonus  smallint not null default 0 check (MixItemBonus between 0 and 3),
    RegisterDate  timestamp,
    RegisterLogin varchar(12) not null default '',
    ChangeLogin   varchar(12) not null default '',
    Note          varchar(255) not null default '',
    SOMaxDiscPL   smallint not null default 0,
    UseControlQty smallint not null default 0,
    primary key (PriceID, VersionNo)
);

--@ INPRICELIST INP2 "price-list line"
create table INPriceList (
    PriceID       varchar(10) not null,
    TOP_ID        varchar(10) not null references QWTOPID,
    ItemID        varchar(30) not null references INItem,
    UnitID        varchar(5) not null, -- may be the item's secondary unit, which is free text
    Qty           numeric(19,4) not null default 0, -- the minimum quantity
    BonusQty      numeric(19,4) not null default 0,
    UnitPrice     numeric(19,4) not null default 0,
    Discount      numeric(7,4) not null default 0,
    DiscPct2      numeric(7,4) not null default 0,
    DiscPct3      numeric(7,4) not null default 0,
    DiscPct4      numeric(7,4) not null default 0,
    DiscPct5      numeric(7,4) not null default 0,
    Commission    numeric(19,4) not null default 0,
    CurrencyID    varchar(3) not null references QWCurrency,
    DiscPct_      smallint not null default 0, -- 1: the five percentages apply, 0: DiscAmt does
    DiscAmt       numeric(19,4) not null default 0,
    VersionNo     integer not null,
    Multiple      smallint not null default 0,
    RegisterDate  timestamp,
    RegisterLogin varchar(12) not null default '',
    ChangeLogin   varchar(12) not null default '',
    primary key (PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, CurrencyID),
    foreign key (PriceID, VersionNo) references INPriceMaster on update cascade on delete cascade
);
create index on INPriceList (ItemID);
create index on INPriceList (PriceID, VersionNo, TOP_ID, upper(ItemID));
