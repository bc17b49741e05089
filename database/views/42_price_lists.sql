--@ VINPRICELIST VIN6 "price-list line" key (PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, CurrencyID)
create view vINPriceList (
    PriceID,    --: varchar(10)
    VersionNo,  --: integer
    TOP_ID,     --: varchar(10)
    ItemID,     --: varchar(30)
    UnitID,     --: varchar(5)
    Qty,        --: numeric(19,4)
    CurrencyID, --: varchar(3)
    TrDateTime  --: varchar(25)
) as
-- The year comes first, so that the text sorts as the moments do.
select PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, CurrencyID, to_char(RegisterDate, 'YYYY-MM-DD HH24:MI:SS')
from INPriceList;
