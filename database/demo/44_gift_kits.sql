insert into INGiftKit (PriceID, VersionNo, TOPID, GiftID, Total, UnitID, GiftOption, MinItem, MinValue, Note) values
    ('LEBARAN', 1, 'COD', 'TABLEWARE', 24, 'PCS', 0, 0,       0, 'Any two dozen plates and bowls.'),
    ('LEBARAN', 1, 'COD', 'TABLEWARE', 96, 'PCS', 0, 0,       0, 'Any two cartons of plates and bowls.'),
    ('LEBARAN', 1, 'COD', 'BATIK',      6, 'PCS', 0, 0,       0, 'Six cushion covers of either pattern.'),
    ('PROMO',   1, 'COD', 'COOKWARE',   4, 'PCS', 1, 2,  750000, 'Woks and pots together.'),
    ('PROMO',   1, 'COD', 'LIGHTING',  10, 'PCS', 0, 1,       0, '');

insert into INGiftKitItem (PriceID, VersionNo, TOPID, GiftID, Total, No, ItemID, GroupNo, MinQty, Disc1, Disc2, Disc5) values
    ('LEBARAN', 1, 'COD', 'TABLEWARE', 24, 1, 'KW-PLT-01', 0,  0,  0,   0, 0),
    ('LEBARAN', 1, 'COD', 'TABLEWARE', 24, 2, 'KW-BWL-01', 0,  0,  0,   0, 0),
    ('LEBARAN', 1, 'COD', 'TABLEWARE', 96, 1, 'KW-PLT-01', 1, 24, 10, 2.5, 0),
    ('LEBARAN', 1, 'COD', 'TABLEWARE', 96, 2, 'KW-BWL-01', 2, 12,  8,   0, 0),
    ('LEBARAN', 1, 'COD', 'BATIK',      6, 1, 'TX-CSH-01', 0,  0,  0,   0, 0),
    ('LEBARAN', 1, 'COD', 'BATIK',      6, 2, 'TX-CSH-02', 0,  0,  0,   0, 0),
    ('PROMO',   1, 'COD', 'COOKWARE',   4, 1, 'KW-WOK-01', 0,  0,  0,   0, 5),
    ('PROMO',   1, 'COD', 'COOKWARE',   4, 2, 'KW-POT-01', 0,  0,  0,   0, 7.5),
    ('PROMO',   1, 'COD', 'LIGHTING',  10, 1, 'EL-LMP-01', 0,  0,  0,   0, 0);

insert into INGiftKitDtl (PriceID, VersionNo, TOPID, GiftID, Total, No, Type, ItemID, Qty, UnitID, Multiple, DiscUnit) values
    ('LEBARAN', 1, 'COD', 'TABLEWARE', 24, 1, 1, 'KW-MUG-01',  2, 'PCS', 1,    0),
    ('LEBARAN', 1, 'COD', 'TABLEWARE', 96, 1, 2, null,         0, null,  0,    0),
    ('LEBARAN', 1, 'COD', 'TABLEWARE', 96, 2, 1, 'KW-MUG-01',  1, 'DOZ', 1,    0),
    ('LEBARAN', 1, 'COD', 'TABLEWARE', 96, 3, 1, 'KW-BRD-01',  1, 'PCS', 0,    0),
    ('LEBARAN', 1, 'COD', 'BATIK',      6, 1, 0, null,         0, null,  0, 5000),
    ('PROMO',   1, 'COD', 'COOKWARE',   4, 1, 4, null,         0, null,  0,    0),
    ('PROMO',   1, 'COD', 'LIGHTING',  10, 1, 3, null,         0, null,  0,    3),
    ('PROMO',   1, 'COD', 'LIGHTING',  10, 2, 1, 'EL-LED-01', 10, 'PCS', 1,    0);
