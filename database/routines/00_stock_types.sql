-- Types that stand in the signatures of several files, and so are loaded first.

-- The lines that a run covers: those of a period and some items that are dated before a moment.
create type StockScope as (PeriodID integer, Before timestamp, Items text[]);

create type DocumentKey as (SiteID text, Sys integer);
