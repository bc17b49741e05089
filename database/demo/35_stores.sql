insert into INUnit (UnitID, Description) values
    ('PCS', 'Piece'), ('UNIT', 'Unit'), ('SET', 'Set'), ('DOZ', 'Dozen'), ('CTN', 'Carton'), ('BOX', 'Box'),
    ('SHEET', 'Sheet'), ('ROLL', 'Roll'), ('CAN', 'Can'), ('JOB', 'Job'), ('KG', 'Kilogram'), ('SACK', 'Sack'),
    ('CM', 'Centimetre'), ('M', 'Metre'), ('M3', 'Cubic metre'), ('L', 'Litre');

insert into INUnitSet (UnitSetID, Description, BaseUnit) values
    ('EACH', 'Single pieces', 'PCS'), ('PACK', 'Piece, dozen, carton', 'PCS'), ('BULK', 'Small parts by the box', 'PCS'),
    ('SHEET', 'Sheets', 'SHEET'), ('LEN', 'Length', 'M'), ('MASS', 'Weight', 'KG'), ('LIQ', 'Liquids', 'L'),
    ('VOL', 'Volume', 'M3'), ('JOB', 'Services', 'JOB');

insert into INUnitSetDtl (UnitSetID, UnitID, Conversion) values
    ('EACH', 'PCS', 1), ('EACH', 'UNIT', 1), ('EACH', 'SET', 1),
    ('PACK', 'PCS', 1), ('PACK', 'DOZ', 12), ('PACK', 'CTN', 48),
    ('BULK', 'PCS', 1), ('BULK', 'BOX', 100),
    ('SHEET', 'SHEET', 1),
    ('LEN', 'M', 1), ('LEN', 'CM', 0.01), ('LEN', 'ROLL', 50),
    ('MASS', 'KG', 1), ('MASS', 'SACK', 25),
    ('LIQ', 'L', 1), ('LIQ', 'CAN', 5),
    ('VOL', 'M3', 1), ('VOL', 'L', 0.001),
    ('JOB', 'JOB', 1);

insert into INABCClass (ClassID, Description, Percentage, Count_Interval)
values ('A', 'High value', 70, 30), ('B', 'Medium value', 20, 90), ('C', 'Low value', 10, 180);

insert into INWarehouseGroup (WhsGroupID, Description)
values ('DIST', 'Distribution'), ('PLANT', 'Factories'), ('CONSIGN', 'Consignment');

insert into INWarehouse (
    ID, Description, Address, City, WhsGroupID, Contact, Consignment, SiteID, EntityID, CountryID)
select *, 'ID' from (values
    ('NJ-DC',   'Jakarta Distribution', 'Jl. Raya Cakung 18',   'Jakarta',  'DIST',    'Budi Santoso', 0, 'JKT', 'NIAGA'),
    ('NJ-CONS', 'Griya Nyaman Store',   'Jl. Gatot Subroto 90', 'Jakarta',  'CONSIGN', 'Lia Amalia',   1, 'JKT', 'NIAGA'),
    ('NS-DC',   'Surabaya Depot',       'Jl. Margomulyo 44',    'Surabaya', 'DIST',    'Eko Purnomo',  0, 'SBY', 'NIAGA'),
    ('KS-FAC',  'Surabaya Factory',     'Jl. Rungkut Raya 7',   'Surabaya', 'PLANT',   'Slamet Riadi', 0, 'SBY', 'KARYA'),
    ('KJ-WS',   'Jakarta Workshop',     'Jl. Raya Cakung 20',   'Jakarta',  'PLANT',   'Dedi Mulyana', 0, 'JKT', 'KARYA')
) w;

insert into INLocation (
    LocationID, WarehouseID, Description, LocationType, UseLot_, AllowMinus, QA_, Aisle, CapacityM3, WIP_Acc,
    Building, Nettable, UnlimitedCap, RegisterDate, Added_by)
select l.*, 'A', (type = 1 and qa = 0)::integer, (capacity = 0)::integer, '2026-01-02 08:30', 'ADMIN'
from (values
    ('NJ-MAIN', 'NJ-DC',   'Jakarta main store',         1, 0, 0, 0, '01', 900, null),
    ('NJ-LOT',  'NJ-DC',   'Jakarta lots and serials',   1, 1, 0, 0, '02', 300, null),
    ('NJ-SHOW', 'NJ-DC',   'Jakarta showroom',           1, 0, 1, 0, '',   120, null),
    ('NJ-QA',   'NJ-DC',   'Jakarta inspection bay',     1, 0, 0, 1, '03',  60, null),
    ('NJ-OLD',  'NJ-DC',   'Old annex',                  1, 0, 0, 0, '',    80, null),
    ('NJ-TRN',  'NJ-DC',   'In transit from Jakarta',    2, 0, 0, 0, '',     0, null),
    ('NJ-CONS', 'NJ-CONS', 'Griya Nyaman shop floor',    1, 0, 0, 0, '',    40, null),
    ('NS-MAIN', 'NS-DC',   'Surabaya main store',        1, 0, 0, 0, '01', 500, null),
    ('NS-LOT',  'NS-DC',   'Surabaya lots and serials',  1, 1, 0, 0, '02', 150, null),
    ('NS-TRN',  'NS-DC',   'In transit from Surabaya',   2, 0, 0, 0, '',     0, null),
    ('KS-RAW',  'KS-FAC',  'Factory materials',          1, 0, 0, 0, '01', 400, null),
    ('KS-LOT',  'KS-FAC',  'Factory lots and tools',     1, 1, 0, 0, '02', 350, null),
    ('KS-FG',   'KS-FAC',  'Factory finished goods',     1, 0, 0, 0, '03', 600, null),
    ('KS-WIP',  'KS-FAC',  'Woodworking floor',          3, 0, 0, 0, '',     0, 21370),
    ('KS-WIP2', 'KS-FAC',  'Finishing floor',            3, 0, 0, 0, '',     0, 21370),
    ('KJ-MAIN', 'KJ-WS',   'Workshop store',             1, 0, 0, 0, '01', 100, null),
    ('KJ-WIP',  'KJ-WS',   'Workshop floor',             3, 0, 0, 0, '',     0, 21370)
) l (id, warehouse, title, type, lots, minus, qa, aisle, capacity, wip);

update INLocation set Blocked = 1 where LocationID = 'NJ-OLD';
update INLocation set PriceID = 'RETAIL', TOP_ID = 'N30', CreditLimit = 150000000 where LocationID = 'NJ-CONS';
