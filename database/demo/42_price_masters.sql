insert into INPriceMaster (PriceID, VersionNo, Description, SP, FromDate, ToDate, Hold_, MixItemBonus, UseControlQty,
                           RegisterDate, RegisterLogin)
select id, version, title, side, first_day::date, last_day::date, held, bonus, by_qty, '2026-01-02 10:00', 'ADMIN'
from (values
    ('RETAIL',  1, 'Retail, first half 2026',  'S', '2026-01-01', '2026-06-30', 0, 0, 0),
    ('RETAIL',  2, 'Retail, second half 2026', 'S', '2026-07-01', '2026-12-31', 0, 0, 0),
    ('DEALER',  1, 'Dealers 2026',             'S', '2026-01-01', '2026-12-31', 0, 0, 1),
    ('EXPORT',  1, 'Export 2026',              'S', '2026-01-01', '2026-12-31', 0, 0, 0),
    ('LEBARAN', 1, 'Lebaran promotion',        'S', '2026-02-15', '2026-03-31', 0, 1, 0),
    ('PROMO',   1, 'Year-end sale (draft)',    'S', '2026-11-15', '2026-12-31', 1, 3, 0),
    ('BUY',     1, 'Purchase prices 2026',     'P', '2026-01-01', '2026-12-31', 0, 0, 0),
    ('COSTING', 1, 'Material costing 2026',    'P', '2026-01-01', '2026-12-31', 0, 0, 0)
) m (id, version, title, side, first_day, last_day, held, bonus, by_qty);

-- Each list is the items' own prices times a factor, for the items whose ID matches.
insert into INPriceList (PriceID, VersionNo, TOP_ID, Qty, Discount, ItemID, UnitID, CurrencyID, UnitPrice, DiscPct_,
                         RegisterDate, RegisterLogin)
select id, version, term, min_qty, percent, ItemID, Inventory_Unit, coalesce(currency, own_currency),
       round(own_price * factor, 2), 1, RegisterDate, RegisterLogin
from (values
    ('RETAIL',  1, 'COD',  1,  2, 1,          null,  ''),
    ('RETAIL',  1, 'N30',  1,  0, 1,          null,  ''),
    ('RETAIL',  2, 'COD',  1,  2, 1.05,       null,  ''),
    ('RETAIL',  2, 'N30',  1,  0, 1.05,       null,  ''),
    ('DEALER',  1, 'COD',  1, 12, 1,          null,  '^(FG|RT)'),
    ('DEALER',  1, 'N30',  1, 10, 1,          null,  '^(FG|RT|KW|TX|EL)'),
    ('DEALER',  1, 'N30', 48, 15, 1,          null,  '^(KW|TX)'),
    ('EXPORT',  1, 'COD', 10,  3, 1 / 15000., 'USD', '^(FG|RT)'),
    ('EXPORT',  1, 'N30', 10,  0, 1 / 15000., 'USD', '^(FG|RT)'),
    ('LEBARAN', 1, 'COD',  1,  5, 1,          null,  '^(KW|TX)'),
    ('PROMO',   1, 'COD',  1, 10, 1,          null,  '^(EL|KW|TX)'),
    ('BUY',     1, 'COD',  1,  2, 1,          null,  '^RM'),
    ('BUY',     1, 'N30',  1,  0, 1,          null,  '^(RM|RT|OF|KW|TX|EL|TL)'),
    ('COSTING', 1, 'N30',  1,  0, 1,          null,  '^(RM|SV-CRV)')
) l (id, version, term, min_qty, percent, factor, currency, items)
join INPriceMaster m on (PriceID, VersionNo) = (id, version)
join lateral (
    select ItemID, Inventory_Unit,
           case m.SP when 'S' then Sales_Price else Purchase_Price end as own_price,
           case m.SP when 'S' then Sales_Ccy else Purchase_Ccy end as own_currency
    from INItem where ItemID ~ items and Blocked = 0
) i on own_price > 0;
