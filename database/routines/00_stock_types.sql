-- Types that stand in the signatures of several files, and so are loaded first.

-- The lines that a run covers: those of a period and some items that are dated before a moment.
create type StockScope as (PeriodID integer, Before timestamp, Items text[]);

create type DocumentKey as (SiteID text, Sys integer);

-- What one overhead rule puts on one item of one production receipt.
create type OverheadShare as (
    OvhID text, COAID1 integer, COAID2 integer, AllocAcc integer, AllocType integer, TrType text,
    SiteID text, ReceiptNo text, TrDate date, TrTime time, EntryTime timestamp, ItemID text, LocationID text,
    Amount1 numeric, Amount2 numeric
);
