insert into INPriceGift (PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, GiftID, GiftQty, GiftUnitID)
select PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, gift, gift_qty, 'PCS'
from (values
    ('EL-FAN-01', 'EL-LED-01', 2), ('EL-LMP-01', 'EL-LED-01', 1), ('FG-TBL-01', 'KW-PLT-01', 6),
    ('FG-TBL-01', 'TX-RUN-01', 1)
) g (ItemID, gift, gift_qty)
join INPriceList using (ItemID)
where PriceID = 'RETAIL';

insert into INInvoiceDiscount (PriceID, VersionNo, TOP_ID, CurrencyID, Amount, Qty, DiscPct_, Discount, Discpct2,
                               DiscAmt, Commision, MinItem)
values
    ('RETAIL', 1, 'COD', 'IDR',  5000000,   0, 0, 0, 0, 100000, 0,   0),
    ('RETAIL', 1, 'COD', 'IDR', 10000000,   0, 1, 3, 0,      0, 0.5, 2),
    ('RETAIL', 1, 'COD', 'IDR', 25000000,   0, 1, 5, 2,      0, 1,   3),
    ('RETAIL', 1, 'N30', 'IDR', 25000000,   0, 1, 3, 0,      0, 1,   3),
    ('EXPORT', 1, 'N30', 'USD',    10000,   0, 0, 0, 0,    250, 2,   0),
    ('DEALER', 1, 'COD', 'IDR',        0, 100, 1, 3, 0,      0, 0,   0),
    ('DEALER', 1, 'COD', 'IDR',        0, 500, 1, 5, 2,      0, 0,   5),
    ('DEALER', 1, 'N30', 'IDR',        0, 500, 1, 4, 0,      0, 0,   5),
    ('BUY',    1, 'COD', 'IDR', 50000000,   0, 1, 2, 0,      0, 0,   0);

insert into INSpecialPrice (PriceID, Description, FromDate, ToDate, Hold_) values
    ('EXPO', 'Furniture fair, March', '2026-03-12', '2026-03-15', 0),
    ('HOTEL', 'Hotel contract 2026', '2026-01-01', '2026-12-31', 0),
    ('STAFF', 'Staff sale', '2026-08-17', '2026-08-31', 1);

insert into INSpcPriceList (PriceID, Seq, ItemID, UnitID, Qty, BonusQty, UnitPrice, Discount, Commission) values
    ('EXPO',  1, 'FG-CHR-01', 'PCS',  4, 0,  875000, 5,   2),
    ('EXPO',  2, 'FG-TBL-01', 'PCS',  1, 0, 4950000, 5,   2),
    ('EXPO',  3, 'RT-CHR-01', 'PCS',  2, 0,  990000, 0,   1.5),
    ('HOTEL', 1, 'KW-PLT-01', 'DOZ', 10, 1,  396000, 2.5, 1),
    ('HOTEL', 2, 'KW-BWL-01', 'DOZ', 10, 1,  270000, 2.5, 1),
    ('STAFF', 1, 'EL-RCK-01', 'PCS',  1, 0,  465000, 0,   0);

insert into INSpcPriceDisc (PriceID, Seq, Seq2, Discount) values
    ('EXPO', 1, 1, 3), ('EXPO', 1, 2, 1.5), ('EXPO', 2, 1, 3), ('HOTEL', 1, 1, 2);

insert into INPriceDiscount (PriceID, Seq, Seq2, Discount) values ('DEALER', 1, 1, 10), ('DEALER', 1, 2, 2.5);
