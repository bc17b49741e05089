-- How Karya makes its furniture. The production documents issue these quantities; for the dining chair they make the
-- frame, and some of its legs, on the way.

insert into MF_WorkCenter (WCID, Description, LocationID, SiteID) values
    ('WOOD',   'Woodworking, Surabaya',            'KS-WIP',  'SBY'),
    ('FINISH', 'Assembly and Finishing, Surabaya', 'KS-WIP2', 'SBY'),
    ('SHOP',   'Workshop, Jakarta',                'KJ-WIP',  'JKT');

insert into MF_Machine (McID, Description, WCID, CapDay, CapWeek) values
    ('SAW-1',   'Panel Saw',            'WOOD',    8, 44),
    ('LATHE-1', 'Copy Lathe',           'WOOD',   16, 88),
    ('LATHE-2', 'Hand Lathe',           'WOOD',    8, 44),
    ('MORT-1',  'Mortising Machine',    'WOOD',    8, 44),
    ('PRESS-1', 'Frame Press',          'FINISH',  8, 44),
    ('SPRAY-1', 'Spray Booth',          'FINISH',  7, 38.5),
    ('SEW-1',   'Upholstery Sewing',    'FINISH',  8, 44),
    ('COMBI-1', 'Combination Machine',  'SHOP',    8, 40);

insert into MF_ToolKit (ToolKitID, Description) values
    ('TK-SAW', 'Saw blades and fences'), ('TK-TURN', 'Turning chisels and templates'),
    ('TK-JIG', 'Chair jig and clamps'), ('TK-SPRAY', 'Spray gun and nozzles');

insert into MF_Routing (ItemID, RouID, Description, UptoQty, QtyRou, MfLocationID, RegisterDate, RegisterLogin)
select *, '2026-01-02 10:00', 'ADMIN' from (values
    ('FG-CHR-01',  1, 'Series production',      500,  1, 'KS-WIP2'),
    ('FG-CHR-01',  2, 'Small orders, Jakarta',  10,   1, 'KJ-WIP'),
    ('SA-FRM-01',  1, 'Frame joinery',          500,  1, 'KS-WIP'),
    ('SA-LEG-01',  1, 'Sawing and turning',     2000, 1, 'KS-WIP'),
    ('SA-SEAT-01', 1, 'Upholstery',             500,  1, 'KS-WIP2'),
    ('FG-CHR-02',  1, 'Carved armchair',        100,  1, 'KS-WIP'),
    ('FG-TBL-01',  1, 'Table making',           50,   1, 'KS-WIP'),
    ('FG-STL-01',  1, 'Stool making',           200,  1, 'KS-WIP')
) r;

insert into MF_RoutingDtl (Sys, OperNo, Description, Rev, Date_Effective, Date_Expired, Tasktype, WCID)
select Sys, operation, title, rev, effective::date, expired::date, task, WCID
from (values
    ('FG-CHR-01',  1, 10, 'Fit the seat to the frame', 0, '2026-01-01', '2026-12-31', 1),
    ('FG-CHR-01',  1, 20, 'Lacquer, two coats',        0, '2026-01-01', '2026-03-31', 1),
    ('FG-CHR-01',  1, 20, 'Lacquer, three coats',      1, '2026-04-01', null,         1),
    ('FG-CHR-01',  1, 30, 'Inspect and pack',          0, '2026-01-01', '2026-12-31', 2),
    ('FG-CHR-01',  2, 10, 'Assemble and finish by hand', 0, '2026-01-01', '2026-12-31', 2),
    ('SA-FRM-01',  1, 10, 'Cut and mortise the rails', 0, '2026-01-01', '2026-12-31', 1),
    ('SA-FRM-01',  1, 20, 'Join the frame',            0, '2026-01-01', '2026-12-31', 2),
    ('SA-LEG-01',  1, 10, 'Saw the blanks',            0, '2026-01-01', '2026-12-31', 1),
    ('SA-LEG-01',  1, 20, 'Turn',                      0, '2026-01-01', '2026-12-31', 1),
    ('SA-SEAT-01', 1, 10, 'Cut, sew and cover',        0, '2026-01-01', '2026-12-31', 1),
    ('FG-CHR-02',  1, 10, 'Cut and join',              0, '2026-01-01', '2026-12-31', 1),
    ('FG-CHR-02',  1, 20, 'Carve the back',            0, '2026-01-01', '2026-12-31', 4),
    ('FG-CHR-02',  1, 30, 'Oil',                       0, '2026-01-01', '2026-12-31', 2),
    ('FG-TBL-01',  1, 10, 'Cut, glue and bolt',        0, '2026-01-01', '2026-12-31', 1),
    ('FG-STL-01',  1, 10, 'Turn, join and lacquer',    0, '2026-01-01', '2026-12-31', 1)
) o (item, routing, operation, title, rev, effective, expired, task)
join MF_Routing on (ItemID, RouID) = (item, routing)
join MF_WorkCenter on LocationID = MfLocationID
order by Sys, operation, rev;

update MF_RoutingDtl
set SubconSuppID = 'S009', SubconItemID = 'SV-CRV-01', SubconResultType = 2, SubconCurrID = 'IDR', SubconRate = 60000,
    RateFactor = 1
where Tasktype = 4;

insert into MF_RoutingDtlMch (Sys2, McID, ProdRate, CycleTime, SetTime, WaitTime, WeightF, ToolkitID)
select Sys2, machine, rate, 60.0 / rate, setup, wait, weight, kit
from (values
    ('FG-CHR-01',  10, 'PRESS-1', 12, 15,   5, 100, 'TK-JIG'),
    ('FG-CHR-01',  20, 'SPRAY-1', 10, 20, 120, 100, 'TK-SPRAY'),
    ('SA-FRM-01',  10, 'MORT-1',   8, 25,  10, 100, null),
    ('SA-LEG-01',  10, 'SAW-1',  120, 10,   5, 100, 'TK-SAW'),
    ('SA-LEG-01',  20, 'LATHE-1', 30, 30,   5,  75, 'TK-TURN'),
    ('SA-LEG-01',  20, 'LATHE-2', 10, 10,   5,  25, 'TK-TURN'),
    ('SA-SEAT-01', 10, 'SEW-1',    6, 10,   0, 100, null),
    ('FG-CHR-02',  10, 'MORT-1',   2, 30,  10, 100, 'TK-JIG'),
    ('FG-TBL-01',  10, 'SAW-1',    1, 20, 240, 100, 'TK-SAW'),
    ('FG-STL-01',  10, 'LATHE-1',  5, 30,  60, 100, 'TK-TURN')
) m (item, operation, machine, rate, setup, wait, weight, kit)
join MF_Routing on (ItemID, RouID) = (item, 1)
join MF_RoutingDtl using (Sys)
where OperNo = operation
order by Sys2, machine;

insert into INBOM (ParentID, SeqNo, ItemID, Qty, QtyBOM, OperNo, UnitID, LocationID, RouID, DisplayGroup,
                   DisplaySeq, Date_Effective, Date_Expired, RegisterDate, RegisterLogin)
select l.*, Inventory_Unit, DEFLOCID, 1, case ItemType when 2 then 'PARTS' else 'MATERIAL' end,
       seq, '2026-01-01', '2026-12-31', '2026-01-02 11:00', 'ADMIN'
from (values
    ('FG-CHR-01',  1, 'SA-FRM-01',  1,     1,   10),
    ('FG-CHR-01',  2, 'SA-SEAT-01', 1,     1,   10),
    ('FG-CHR-01',  3, 'RM-SCR-01',  4,     1,   10),
    ('FG-CHR-01',  4, 'RM-LAC-01',  0.3,   1,   20),
    ('SA-FRM-01',  1, 'RM-TEAK-01', 0.007, 1,   10),
    ('SA-FRM-01',  2, 'SA-LEG-01',  4,     1,   20),
    ('SA-FRM-01',  3, 'RM-SCR-01',  12,    1,   20),
    ('SA-FRM-01',  4, 'RM-DWL-01',  12,    1,   20),
    ('SA-LEG-01',  1, 'RM-TEAK-01', 0.2,   100, 10),
    ('SA-SEAT-01', 1, 'RM-FAB-01',  0.6,   1,   10),
    ('SA-SEAT-01', 2, 'RM-FOAM-01', 1,     4,   10),
    ('FG-CHR-02',  1, 'RM-TEAK-02', 0.027, 1,   10),
    ('FG-CHR-02',  2, 'RM-OIL-01',  0.3,   1,   30),
    ('FG-TBL-01',  1, 'RM-TEAK-01', 0.11,  1,   10),
    ('FG-TBL-01',  2, 'RM-BLT-01',  16,    1,   10),
    ('FG-TBL-01',  3, 'RM-GLU-01',  0.75,  1,   10),
    ('FG-STL-01',  1, 'RM-MAHO-01', 0.025, 1,   10),
    ('FG-STL-01',  2, 'RM-LAC-01',  7,     24,  10)
) l (parent, seq, item, qty, parent_qty, operation)
join INItem on ItemID = item;
