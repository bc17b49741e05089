-- Karya's workshop in Jakarta opened in March. It has built bookshelves and stools, which are still in its store, and
-- the month's wages and running costs wait to be allocated to them.
call entry.Document('GR-KJ', '2026-03-09 09:00', 'S001');
call entry.Line('RM-PLY-01', 100, p_at => 'KJ-MAIN');
call entry.Line('RM-SND-01', 300, p_at => 'KJ-MAIN');
call entry.Document('PR-KJ', '2026-03-17 16:00');
call entry.Line('FG-SHF-01', 12, p_at => 'KJ-MAIN');
call entry.Line('RM-PLY-01', 36, p_at => 'KJ-MAIN', p_code => 8);
call entry.Line('RM-SND-01', 96, p_at => 'KJ-MAIN', p_code => 8);
call entry.Document('PR-KJ', '2026-03-23 16:00');
call entry.Line('FG-STL-01', 20, p_at => 'KJ-MAIN');
call entry.Line('RM-PLY-01', 18, p_at => 'KJ-MAIN', p_code => 8);
call entry.Line('RM-SND-01', 80, p_at => 'KJ-MAIN', p_code => 8);
call entry.Document('PR-KJ', '2026-03-27 16:00');
call entry.Line('FG-SHF-01', 9, p_at => 'KJ-MAIN');
call entry.Line('RM-PLY-01', 27, p_at => 'KJ-MAIN', p_code => 8);
call entry.Line('RM-SND-01', 72, p_at => 'KJ-MAIN', p_code => 8);

update INItem set LASTTRANSDATE = '2026-03-27', LastTransCode = 7
where ItemID in ('FG-SHF-01', 'RM-PLY-01', 'RM-SND-01');

insert into GLJournalType (JournalType, Description, Budget_)
select TrType, Description, Budget_ from QWTrType where Transcode < 40
union all values ('GJ', 'General Journal', 0), ('BJ', 'Budget Journal', 1);
insert into GLJournalTypeUsers (LoginID, JournalType) select 'ADMIN', JournalType from GLJournalType;

insert into RPTRType (TRType, Description, RP_)
values ('SI', 'Sales Invoice', 1), ('SA', 'Sales Advance', 1), ('PI', 'Purchase Invoice', 0), ('PA', 'Purchase Advance', 0);
insert into RPTRTypeUsers (LoginID, TRType) select 'ADMIN', TRType from RPTRType;

with costs (JournalNo, Debited, Credited, Amount) as (values
    ('GJ-2603-001', 25610, 21120, 4800000),
    ('GJ-2603-002', 25620, 21120,  650000),
    ('GJ-2603-003', 25710, 21120, 1240000),
    ('GJ-2603-004', 25720, 21110,  375000),
    ('GJ-2603-005', 25730, 21610, 1500000)
), journals as (
    insert into GLTRHdr (JournalNo, JournalType, EntityID, PeriodID, TRDate, BatchID, CreatedBy, Approved, Posted)
    select JournalNo, 'GJ', 'KARYA', 3, '2026-03-31', 'GEN', 'ADMIN', 1, 1 from costs
    returning Sys, JournalNo
)
insert into GLTRDtl (Sys, LineNo, COAID, Dr1, Cr1, Dr2, Cr2)
select Sys, LineNo, COAID, Dr, Cr, Dr / usd.Rate, Cr / usd.Rate
from journals
join costs using (JournalNo)
join QWXRPeriod usd on usd.PeriodID = 3 and usd.CurrencyID = 'USD'
cross join lateral (values (1, Debited, Amount, 0), (2, Credited, 0, Amount)) sides (LineNo, COAID, Dr, Cr);

insert into INStdOvh (PeriodID, OvhID, Remarks, COAID1, COAID2, AllocAcc, FactorType, DBAdjType, Pct, AllocType) values
    (3, 'LABOUR', 'Workshop wages and overtime',  25610, 25690, 25690, 4, 'OH-KJ', 100, 1),
    (3, 'PLANT',  'Maintenance and depreciation', 25720, 25730, 25790, 1, 'OH-KJ',  80, 2),
    (3, 'POWER',  'Workshop electricity',         25710, 25710, 25790, 3, 'OH-KJ', 100, 2);
insert into INOvhAllocItems (PeriodID, OvhID, ItemID)
select PeriodID, OvhID, unnest(array['FG-SHF-01', 'FG-STL-01']) from INStdOvh;
insert into INOvhAllocTypes (PeriodID, OvhID, TrType) select PeriodID, OvhID, 'PR-KJ' from INStdOvh;
