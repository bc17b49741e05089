-- What hangs from a price master version besides its lines, and the special prices.

-- The gifts of the lines with these six values, whatever their currency: so there is no foreign key to a line.
--@ INPRICEGIFT INP1 "gift"
create table INPriceGift (
    PriceID    varchar(10) not null,
    ItemID     varchar(30) not null references INItem on update cascade on delete cascade,
    UnitID     varchar(5) not null,
    Qty        numeric(19,4) not null default 0,
    TOP_ID     varchar(10) not null references QWTOPID,
    VersionNo  integer not null,
    GiftID     varchar(30) not null references INItem,
    GiftQty    numeric(19,4) not null default 0,
    GiftUnitID varchar(5) not null references INUnit,
    primary key (PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, GiftID),
    foreign key (PriceID, VersionNo) references INPriceMaster on update cascade on delete cascade
);
create index on INPriceGift (ItemID);
create index on INPriceGift (GiftID);

-- A tier's threshold is Qty in a version that uses control quantities, and otherwise Amount; the other one is 0.
--@ ININVOICEDISCOUNT IND "invoice discount"
create table INInvoiceDiscount (
    PriceID    varchar(10) not null,
    TOP_ID     varchar(10) not null references QWTOPID,
    Amount     numeric(19,4) not null default 0,
    DiscPct_   smallint not null default 0, -- 1: the five percentages apply, 0: DiscAmt does
    Discount   numeric(7,4) not null default 0,
    Discpct2   numeric(7,4) not null default 0,
    Discpct3   numeric(7,4) not null default 0,
    Discpct4   numeric(7,4) not null default 0,
    Discpct5   numeric(7,4) not null default 0,
    DiscAmt    numeric(19,4) not null default 0,
    Commision  numeric(7,4) not null default 0,
    CurrencyID varchar(3) not null references QWCurrency,
    VersionNo  integer not null,
    Qty        numeric(19,4) not null default 0,
    MinItem    integer not null default 0,
    primary key (PriceID, VersionNo, TOP_ID, CurrencyID, Amount, Qty),
    foreign key (PriceID, VersionNo) references INPriceMaster on update cascade on delete cascade
);

--@ INGIFTKIT INGK1 "gift kit"
create table INGiftKit (
    PriceID    varchar(10) not null,
    VersionNo  integer not null,
    GiftID     varchar(10) not null,
    TOPID      varchar(10) not null references QWTOPID,
    Total      numeric(19,4) not null default 0,
    UnitID     varchar(5) references INUnit,
    MinItem    numeric(19,4) not null default 0,
    GiftOption smallint not null default 0 check (GiftOption between 0 and 1), -- 0 by quantity, 1 also by value
    MinValue   numeric(19,4) not null default 0,
    Note       varchar(255) not null default '',
    primary key (PriceID, VersionNo, GiftID, TOPID, Total),
    foreign key (PriceID, VersionNo) references INPriceMaster on update cascade on delete cascade
);

-- Type: 0 discount amount, 1 item bonus, 2 discount percentage, 3 override of line discount 5, 4 the same per item.
--@ INGIFTKITDTL INGK2 "benefit line"
create table INGiftKitDtl (
    PriceID       varchar(10) not null,
    VersionNo     integer not null,
    GiftID        varchar(10) not null,
    TOPID         varchar(10) not null,
    No            integer not null default 0,
    Type          smallint not null default 0 check (Type between 0 and 4),
    ItemID        varchar(30) references INItem,
    Qty           smallint not null default 0,
    UnitID        varchar(5) references INUnit,
    DiscUnit      numeric(19,4) not null default 0,
    Multiple      smallint not null default 0,
    Total         numeric(19,4) not null default 0,
    UseSubstitute smallint not null default 0,
    primary key (PriceID, VersionNo, GiftID, TOPID, Total, No),
    foreign key (PriceID, VersionNo, GiftID, TOPID, Total) references INGiftKit on update cascade on delete cascade
);
create index on INGiftKitDtl (ItemID);

--@ INGIFTKITITEM INGK3 "qualifying item"
create table INGiftKitItem (
    PriceID   varchar(10) not null,
    VersionNo integer not null,
    GiftID    varchar(10) not null,
    TOPID     varchar(10) not null,
    No        integer not null default 0,
    ItemID    varchar(30) not null references INItem,
    Total     numeric(19,4) not null default 0,
    Disc1     numeric(7,4) not null default 0,
    Disc2     numeric(7,4) not null default 0,
    Disc3     numeric(7,4) not null default 0,
    Disc4     numeric(7,4) not null default 0,
    Disc5     numeric(7,4) not null default 0,
    GroupNo   smallint not null default 0 check (GroupNo between 0 and 5),
    MinQty    numeric(19,4) not null default 0,
    primary key (PriceID, VersionNo, GiftID, TOPID, Total, No),
    foreign key (PriceID, VersionNo, GiftID, TOPID, Total) references INGiftKit on update cascade on delete cascade
);
create index on INGiftKitItem (ItemID);

--@ INSPECIALPRICE INS4 "special price"
create table INSpecialPrice (
    PriceID     varchar(10) primary key,
    Description varchar(25) not null default '',
    FromDate    date,
    ToDate      date,
    Hold_       smallint not null default 0
);

--@ INSPCPRICELIST INS3 "special-price line"
create table INSpcPriceList (
    PriceID    varchar(10) not null references INSpecialPrice on update cascade on delete cascade,
    Seq        integer not null default 0,
    ItemID     varchar(30) not null references INItem,
    UnitID     varchar(5) not null default '',
    Qty        numeric(19,4) not null default 0,
    BonusQty   numeric(19,4) not null default 0,
    UnitPrice  numeric(19,4) not null default 0,
    Discount   numeric(19,4) not null default 0,
    Commission numeric(19,4) not null default 0,
    primary key (PriceID, Seq)
);
create index on INSpcPriceList (ItemID);

--@ INSPCPRICEDISC INS2 "special-price discount"
create table INSpcPriceDisc (
    PriceID  varchar(10) not null references INSpecialPrice on update cascade on delete cascade,
    Seq      integer not null default 0,
    Seq2     integer not null default 0,
    Discount numeric(19,4) not null default 0,
    primary key (PriceID, Seq, Seq2),
    foreign key (PriceID, Seq) references INSpcPriceList on update cascade on delete cascade
);

--@ INPRICEDISCOUNT INP "price discount"
create table INPriceDiscount (
    PriceID  varchar(10) not null, -- names every version of a price master, so no foreign key
    Seq      integer not null default 0,
    Seq2     integer not null default 0,
    Discount numeric(19,4) not null default 0,
    primary key (PriceID, Seq, Seq2)
);

--@ INCASCADEDISC INC "cascade discount"
create table INCascadeDisc (
    Sys      integer generated by default as identity primary key,
    Discount numeric(19,4) not null default 0
);

-- The sales plans and cost estimates of other modules, of which pricing needs only the prices that they rest on.

--@ WAPSOPLAN WAPSO "sales plan"
create table WAPSOPlan (
    Sys       integer generated by default as identity primary key,
    PriceID   varchar(10) not null,
    VersionNo integer not null,
    foreign key (PriceID, VersionNo) references INPriceMaster
);

--@ INCOSTPRECALC INCPC "cost estimate"
create table INCostPreCalc (
    Sys       integer generated by default as identity primary key,
    PriceID   varchar(10) not null,
    VersionNo integer not null,
    TOPID2    varchar(10) not null references QWTOPID,
    foreign key (PriceID, VersionNo) references INPriceMaster
);
