-- The dining chair is a product of three levels: FG-CHR-01 is built from SA-FRM-01 and SA-SEAT-01, the frame from
-- SA-LEG-01 and hardware, and the leg from RM-TEAK-01.
insert into INItem (
    ItemID, Description, ItemType, Lot_, ValueMtd, ItemGroupID, ItemCategoryID, ItemBrandID, ItemModelID, ClassID,
    UnitSetID, Purchase_Price, Sales_Price, Weight, PRIORITYSUPPID,
    GL_GroupID, Tax_GroupID, Inventory_Unit, Storage_Unit, Purchase_Unit, Sales_Unit, PRODUCTION_UNIT,
    Purchase_Ccy, Sales_Ccy, Weight_Unit, WEIGHTINGFACTOR, STD_COST, SUPPLY_, PLANMETHOD, LEADTIMEDAYS, DEFLOCID,
    REGISTERDATE, RegisterBy)
select i.*,
       case type when 0 then 'MERCH' when 1 then 'RAW' when 3 then 'SERVICE' when 4 then 'TOOLS'
                 else case grp when 410 then 'SEMI' else 'FG' end end,
       case type when 3 then 'JASA' else 'PPN' end,
       BaseUnit, BaseUnit, BaseUnit, BaseUnit, BaseUnit, 'IDR', 'IDR', case when kg > 0 then 'KG' end, 1,
       case method when 'STD' then cost else 0 end,
       case when type = 2 and method = 'STD' then 1 else 2 end, 1, case type when 3 then 0 else 14 end,
       case when type = 3 then null
            when type = 0 then case lot when 0 then 'NJ-MAIN' else 'NJ-LOT' end
            when lot > 0 then 'KS-LOT' when type = 1 then 'KS-RAW' else 'KS-FG' end,
       '2026-01-02 09:00', 'ADMIN'
from (values
    ('FG-CHR-01',  'Teak Dining Chair Jepara',        2, 0, 'AVG',  110, 1, 1, 1, 'A', 'EACH',    520000,   950000,  7,    null),
    ('FG-CHR-02',  'Teak Armchair Ubud',              2, 1, 'STD',  110, 2, 1, 2, 'A', 'EACH',    900000,  1650000, 11,    null),
    ('FG-STL-01',  'Mahogany Bar Stool Menteng',      2, 0, 'FIFO', 110, 3, 1, 3, 'B', 'EACH',    280000,   520000,  4.5,  null),
    ('FG-TBL-01',  'Teak Dining Table Jepara 180 cm', 2, 0, 'AVG',  120, 1, 1, 1, 'A', 'EACH',   2900000,  5400000, 48,    null),
    ('FG-TBL-02',  'Teak Coffee Table Ubud',          2, 1, 'STD',  120, 2, 1, 2, 'A', 'EACH',   1050000,  1950000, 18,    null),
    ('FG-DSK-01',  'Writing Desk Menteng',            2, 2, 'FIFO', 120, 4, 1, 3, 'A', 'EACH',   1600000,  2950000, 32,    null),
    ('FG-SHF-01',  'Bookshelf Menteng, Five Tiers',   2, 0, 'AVG',  120, 4, 1, 3, 'B', 'EACH',    780000,  1450000, 26,    null),
    ('SA-FRM-01',  'Dining Chair Frame',              2, 0, 'AVG',  410, 9, 1, 1, 'B', 'EACH',    330000,        0,  5.5,  null),
    ('SA-SEAT-01', 'Upholstered Seat',                2, 0, 'AVG',  410, 9, 1, 1, 'B', 'EACH',    110000,        0,  1.3,  null),
    ('SA-LEG-01',  'Turned Chair Leg',                2, 0, 'AVG',  410, 9, 1, 1, 'C', 'EACH',     45000,        0,  0.8,  null),
    ('SA-LEG-02',  'Turned Table Leg',                2, 0, 'AVG',  410, 9, 1, 1, 'C', 'EACH',    160000,        0,  3.5,  null),
    ('SA-TOP-01',  'Teak Table Top 180 x 90 cm',      2, 0, 'AVG',  410, 9, 1, 1, 'A', 'EACH',   1850000,        0, 30,    null),
    ('RM-TEAK-01', 'Teak Plank, Kiln Dried',          1, 0, 'AVG',  310, 9, 9, 9, 'A', 'VOL',   24000000,        0, 650,   'S001'),
    ('RM-TEAK-02', 'Teak Plank, Certified',           1, 1, 'FIFO', 310, 9, 9, 9, 'A', 'VOL',   31000000,        0, 650,   'S001'),
    ('RM-MAHO-01', 'Mahogany Plank',                  1, 0, 'FIFO', 310, 9, 9, 9, 'A', 'VOL',    9500000,        0, 560,   'S001'),
    ('RM-PLY-01',  'Plywood 12 mm',                   1, 0, 'AVG',  310, 9, 9, 9, 'B', 'SHEET',   185000,        0, 19,    'S001'),
    ('RM-FOAM-01', 'Seat Foam 5 cm',                  1, 0, 'AVG',  310, 9, 9, 9, 'B', 'SHEET',   240000,        0,  3,    'S003'),
    ('RM-FAB-01',  'Upholstery Fabric, Natural',      1, 0, 'AVG',  310, 9, 9, 9, 'B', 'LEN',      68000,        0,  0.4,  'S005'),
    ('RM-FAB-02',  'Upholstery Fabric, Indigo',       1, 1, 'FIFO', 310, 9, 9, 9, 'B', 'LEN',      82000,        0,  0.4,  'S005'),
    ('RM-SCR-01',  'Wood Screw 4 x 40 mm',            1, 0, 'AVG',  320, 9, 9, 9, 'C', 'BULK',       250,        0,  0.003, 'S002'),
    ('RM-SCR-02',  'Wood Screw 4 x 40 mm, Stainless', 1, 0, 'AVG',  320, 9, 9, 9, 'C', 'BULK',       600,        0,  0.003, 'S002'),
    ('RM-BLT-01',  'Connector Bolt M8',               1, 0, 'LIFO', 320, 9, 9, 9, 'C', 'BULK',      1800,        0,  0.03, 'S002'),
    ('RM-DWL-01',  'Dowel 8 mm',                      1, 0, 'STD',  320, 9, 9, 9, 'C', 'BULK',       150,        0,  0.002, 'S002'),
    ('RM-HDL-01',  'Brass Drawer Handle',             1, 0, 'FIFO', 320, 9, 9, 9, 'C', 'BULK',     22000,        0,  0.09, 'S002'),
    ('RM-GLU-01',  'Wood Glue',                       1, 0, 'AVG',  330, 9, 9, 9, 'C', 'MASS',     42000,        0,  1,    'S003'),
    ('RM-LAC-01',  'Clear Lacquer',                   1, 0, 'AVG',  330, 9, 9, 9, 'B', 'LIQ',      88000,        0,  0.95, 'S003'),
    ('RM-OIL-01',  'Teak Oil',                        1, 1, 'FIFO', 330, 9, 9, 9, 'C', 'LIQ',     115000,        0,  0.9,  'S003'),
    ('RM-SND-01',  'Sandpaper Grit 180',              1, 0, 'AVG',  330, 9, 9, 9, 'C', 'SHEET',     4500,        0,  0.02, 'S003'),
    ('RM-BOX-01',  'Packing Carton, Chair',           1, 0, 'AVG',  330, 9, 9, 9, 'C', 'EACH',     24000,        0,  1.1,  'S003'),
    ('RT-CHR-01',  'Rattan Lounge Chair',             0, 0, 'AVG',  130, 2, 1, 2, 'A', 'EACH',    640000,  1100000,  6,    'S007'),
    ('RT-BSK-01',  'Rattan Laundry Basket',           0, 0, 'FIFO', 130, 2, 1, 2, 'B', 'PACK',     85000,   155000,  1.2,  'S007'),
    ('RT-MIR-01',  'Rattan Wall Mirror 60 cm',        0, 0, 'LIFO', 130, 2, 1, 2, 'B', 'EACH',    190000,   345000,  3,    'S007'),
    ('OF-CHR-01',  'Office Swivel Chair',             0, 0, 'AVG',  130, 4, 9, 3, 'A', 'EACH',    720000,  1190000, 12,    'S004'),
    ('KW-PLT-01',  'Dinner Plate 27 cm',              0, 0, 'AVG',  210, 1, 2, 9, 'B', 'PACK',     21000,    38000,  0.6,  'S004'),
    ('KW-BWL-01',  'Soup Bowl 16 cm',                 0, 0, 'AVG',  210, 1, 2, 9, 'B', 'PACK',     14000,    26000,  0.35, 'S004'),
    ('KW-MUG-01',  'Coffee Mug 300 ml',               0, 0, 'FIFO', 210, 3, 2, 9, 'C', 'PACK',     12000,    24000,  0.3,  'S004'),
    ('KW-MUG-02',  'Enamel Mug, Old Pattern',         0, 0, 'AVG',  210, 3, 2, 9, 'C', 'PACK',      9000,    15000,  0.15, 'S004'),
    ('KW-WOK-01',  'Steel Wok 32 cm',                 0, 0, 'FIFO', 210, 3, 2, 9, 'B', 'PACK',     95000,   169000,  1.4,  'S004'),
    ('KW-POT-01',  'Stock Pot 8 Litres',              0, 0, 'LIFO', 210, 3, 2, 9, 'B', 'PACK',    145000,   255000,  1.9,  'S004'),
    ('KW-BRD-01',  'Teak Cutting Board',              0, 0, 'STD',  210, 3, 1, 2, 'C', 'PACK',     55000,   110000,  1,    'S009'),
    ('KW-TEA-01',  'Celadon Tea Set',                 0, 1, 'AVG',  210, 1, 2, 1, 'B', 'EACH',    210000,   390000,  2.2,  'S004'),
    ('TX-CSH-01',  'Cushion Cover, Batik Parang',     0, 0, 'AVG',  220, 2, 3, 1, 'C', 'PACK',     32000,    65000,  0.15, 'S005'),
    ('TX-CSH-02',  'Cushion Cover, Batik Kawung',     0, 0, 'AVG',  220, 2, 3, 1, 'C', 'PACK',     32000,    65000,  0.15, 'S005'),
    ('TX-RUN-01',  'Table Runner, Ikat',              0, 1, 'FIFO', 220, 1, 3, 2, 'B', 'PACK',     78000,   149000,  0.3,  'S005'),
    ('TX-CUR-01',  'Curtain Cloth by the Metre',      0, 0, 'AVG',  220, 2, 3, 9, 'B', 'LEN',      46000,    85000,  0.25, 'S005'),
    ('TX-RUG-01',  'Woven Rug 160 x 230 cm',          0, 1, 'LIFO', 220, 2, 3, 2, 'A', 'EACH',    540000,   980000,  7,    'S005'),
    ('EL-LMP-01',  'Table Lamp Menteng',              0, 0, 'FIFO', 230, 2, 4, 3, 'B', 'EACH',    176000,   325000,  1.6,  'S006'),
    ('EL-LED-01',  'LED Bulb 9 W',                    0, 0, 'AVG',  230, 2, 4, 9, 'C', 'PACK',     16000,    32000,  0.05, 'S006'),
    ('EL-FAN-01',  'Ceiling Fan 52 Inch',             0, 2, 'FIFO', 230, 2, 4, 3, 'A', 'EACH',    880000,  1490000,  6.5,  'S006'),
    ('EL-RCK-01',  'Rice Cooker 1.8 Litres',          0, 2, 'AVG',  230, 3, 4, 9, 'A', 'EACH',    368000,   620000,  3.2,  'S006'),
    ('TL-SAW-01',  'Circular Saw Blade 305 mm',       4, 1, 'AVG',  510, 9, 9, 9, 'C', 'EACH',    450000,        0,  1.5,  'S002'),
    ('TL-JIG-01',  'Chair Assembly Jig',              4, 2, 'FIFO', 510, 9, 9, 9, 'B', 'EACH',   1750000,        0, 14,    'S002'),
    ('TL-GUN-01',  'Lacquer Spray Gun',               4, 2, 'AVG',  510, 9, 9, 9, 'B', 'EACH',   1250000,        0,  0.8,  'S002'),
    ('SV-CRV-01',  'Carving by Subcontractor',        3, 0, 'AVG',  910, 9, 9, 9, 'C', 'JOB',      60000,        0,  0,    'S009'),
    ('SV-INS-01',  'Installation on Site',            3, 0, 'AVG',  910, 9, 9, 9, 'C', 'JOB',          0,   350000,  0,    null),
    ('SV-REP-01',  'Appliance Repair',                3, 0, 'AVG',  910, 9, 9, 9, 'C', 'JOB',          0,   150000,  0,    null),
    ('SV-FRT-IN',  'Freight on Purchases',            3, 0, 'AVG',  910, 9, 9, 9, 'C', 'JOB',     750000,        0,  0,    'S008'),
    ('SV-FRT-OUT', 'Delivery to Customer',            3, 0, 'AVG',  910, 9, 9, 9, 'C', 'JOB',          0,   250000,  0,    'S008'),
    ('SV-ADV-AP',  'Advance to Supplier',             3, 0, 'AVG',  910, 9, 9, 9, 'C', 'JOB',          0,        0,  0,    null),
    ('SV-ADV-AR',  'Advance from Customer',           3, 0, 'AVG',  910, 9, 9, 9, 'C', 'JOB',          0,        0,  0,    null)
) i (id, title, type, lot, method, grp, category, brand, model, class, units, cost, price, kg, supplier)
join INUnitSet on UnitSetID = units;

update INItem set GL_GroupID = substr(ItemID, 4) where ItemID in ('SV-FRT-IN', 'SV-FRT-OUT', 'SV-ADV-AP', 'SV-ADV-AR');
update INItem set Purchase_Ccy = 'USD', Purchase_Price = Purchase_Price / 16000, LEADTIMEDAYS = 45
where PRIORITYSUPPID = 'S006';
update INItem set REORDERPOINT = 48, MINSTOCKQTY = 24, MINORDERQTY = 48, PLANMETHOD = 4, QTYORDERMULTIPLY = 12
where UnitSetID = 'PACK';
update INItem set BaseComp1 = ItemModelID where ItemType = 2;
update INItem set Unit2 = 'KG' where ItemID = 'TX-CUR-01';
update INItem set USESPECIALIDENTITEM_ = 1 where ItemID = 'EL-RCK-01';
update INItem set Blocked = 1, OBSOLETE = 1, Old_ID = 'MUG-ENAMEL', REMARKS = 'No longer made; offer KW-MUG-01.'
where ItemID = 'KW-MUG-02';

update INItem
set SIZE_ = size_id, COLOR = color_id, MATERIAL = material_id, MOTIF = motif_id,
    Length_ = l, Width_ = w, Height = h, Dim_Unit = 'CM', Volume = l * w * h / 1e6, Volume_Unit = 'M3'
from (values
    ('EL-FAN-01', '03', '02', '04', '01',  62, 34,  28),
    ('FG-CHR-01', '02', '01', '01', '01',  46, 52,  92),
    ('FG-CHR-02', '03', '02', '01', '01',  68, 72,  84),
    ('FG-STL-01', '02', '04', '02', '01',  38, 38,  75),
    ('FG-TBL-01', '03', '01', '01', '01', 180, 90,  76),
    ('FG-TBL-02', '02', '02', '01', '01', 110, 60,  42),
    ('FG-DSK-01', '02', '03', '02', '01', 130, 60,  76),
    ('FG-SHF-01', '03', '03', '02', '01',  80, 32, 180),
    ('RT-CHR-01', '03', '01', '03', '01',  70, 78,  86),
    ('KW-PLT-01', '03', '03', '06', '01',  27, 27,   3),
    ('KW-WOK-01', '02', '04', '04', '01',  52, 32,  10),
    ('TX-CSH-01', '02', '02', '05', '02',  45, 45,   1),
    ('TX-CSH-02', '02', '05', '05', '03',  45, 45,   1),
    ('TX-RUN-01', '02', '05', '05', '04', 180, 35,   1)
) a (id, size_id, color_id, material_id, motif_id, l, w, h)
where ItemID = id;

insert into INAlternateID (ItemID, AlternateID, Description) values
    ('EL-FAN-01', 'CF-5200',    'Ceiling fan 52in, walnut blades'),
    ('FG-CHR-01', 'GN-77120',   'Kursi makan jati'),
    ('FG-CHR-01', 'TK-DC-046',  'Teak dining chair, export'),
    ('KW-PLT-01', 'DA-P27',     'Piring makan 27'),
    ('RM-SCR-01', 'SKR-440',    'Sekrup kayu 4x40');

insert into INAlternateIDUser (ItemID, AlternateID, Use_, CustID, SuppID) values
    ('EL-FAN-01', 'CF-5200',   2, null,   'S006'),
    ('FG-CHR-01', 'GN-77120',  1, 'C002', null),
    ('FG-CHR-01', 'TK-DC-046', 1, 'C007', null),
    ('FG-CHR-01', 'TK-DC-046', 1, 'C008', null),
    ('KW-PLT-01', 'DA-P27',    2, null,   'S004'),
    ('RM-SCR-01', 'SKR-440',   2, null,   'S002');

update INItem i set Supp_ItemID = a.AlternateID, Supp_Desc = a.Description
from INAlternateID a join INAlternateIDUser u using (ItemID, AlternateID)
where a.ItemID = i.ItemID and u.SuppID = i.PRIORITYSUPPID;

insert into INSubstitute (ItemID, SubstituteID, Role_, INTERCHG_, EQUIVALENCE, Priority) values
    ('EL-FAN-01', 'RM-SCR-02', 'A', 0, 100, 0),
    ('FG-CHR-01', 'FG-CHR-02', 'S', 0,  80, 0),
    ('FG-CHR-01', 'FG-TBL-01', 'A', 0, 100, 0),
    ('KW-MUG-01', 'KW-BWL-01', 'G', 0,   0, 1),
    ('RM-SCR-01', 'RM-SCR-02', 'S', 1, 100, 0),
    ('RM-FAB-01', 'RM-FAB-02', 'S', 1, 100, 0),
    ('RM-FAB-02', 'RM-FAB-01', 'S', 1, 100, 0);

insert into INItemExtFiles (ItemID, No_, PICTURE_, Path_, UseExe_, EXENAME) values
    ('EL-FAN-01', 1, 0, '/srv/arunika/manuals/ceiling-fan.pdf',    1, '/usr/bin/xdg-open'),
    ('FG-CHR-01', 1, 1, ':/resources/pictures/dining-chair.svg',   0, ''),
    ('FG-CHR-01', 2, 0, '/srv/arunika/drawings/dining-chair.pdf',  1, '/usr/bin/xdg-open');
