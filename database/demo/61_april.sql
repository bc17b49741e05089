-- April's first week, while March waits for its month end. The clerks' mistakes lie here, in the next period, so
-- that March goes through its month end as it is and April's own month end has something to find. None of April's
-- items had stock before, so what March will carry into April leaves their figures as they are.

-- The office chairs ordered in March came on the 2nd, but their receipt is dated by the supplier's delivery note, so
-- the shipment of the 3rd finds none in stock. One chair leaves for the showroom on a transfer without its other side.
call entry.Document('SH-NJ', '2026-04-03 14:00', 'C004');
call entry.Line('OF-CHR-01', 2);
call entry.Document('GR-NJ', '2026-04-07 09:00', 'S007', 'PO-NJ-2603-002');
call entry.Line('OF-CHR-01', 5);
call entry.Document('TR-NJ', '2026-04-08 10:00', p_remarks => 'Office chair for the showroom');
call entry.Line('OF-CHR-01', 1, 0, 'NJ-MAIN', 21);

update INItem set LASTTRANSDATE = '2026-04-08', LastTransCode = 20 where ItemID = 'OF-CHR-01';

set local client_min_messages = warning;
drop schema entry cascade;

-- Two cushion covers came back from the photographer, and a clerk put them into April's balance by hand, in the
-- balance form, with their value typed as a minus. Transferring March's balance puts the row back to what March
-- carries, so the list of negative values shows it only until then.
insert into INItemBalance (ItemID, LocationID, PeriodID, BeginQty, BeginValue1, BeginValue2, UnitCost1, UnitCost2)
select 'TX-CSH-02', 'NJ-MAIN', 4, 2, -64000, round(-64000 / Rate, 4), -32000, round(-32000 / Rate, 4)
from QWXRPeriod where PeriodID = 4 and CurrencyID = 'USD';

-- She recalculated April and posted the chairs' receipt, whose journal the ledger then deleted as a duplicate.
do $$
declare
    v_receipt DocumentKey[] := array(select row(SiteID, Sys)::DocumentKey from INTransHdr where TrNo = 'GR-NJ-2604-001');
begin
    perform IN_Recalculate(4, '2026-04-30', '23:59:59', 0, 1, 1);
    call LockOpenPeriod(4);
    call PostDocuments(v_receipt, 'INV', 'ADMIN');
    delete from GLTRHdr where JournalNo = 'GR-NJ-2604-001';
end $$;

-- Karya's workshop has its sanding done outside from April. The first such bill was journalled with its debit and
-- credit swapped, which leaves the rule's account below nothing.
insert into INStdOvh (PeriodID, OvhID, Remarks, COAID1, COAID2, AllocAcc, FactorType, DBAdjType, Pct, AllocType)
values (4, 'OUTSIDE', 'Sanding and polishing done outside', 26210, 26210, 25790, 4, 'OH-KJ', 100, 2);
insert into INOvhAllocItems (PeriodID, OvhID, ItemID) values (4, 'OUTSIDE', 'FG-SHF-01'), (4, 'OUTSIDE', 'FG-STL-01');
insert into INOvhAllocTypes (PeriodID, OvhID, TrType) values (4, 'OUTSIDE', 'PR-KJ');

with journal as (
    insert into GLTRHdr (JournalNo, JournalType, EntityID, PeriodID, TRDate, BatchID, CreatedBy, Approved)
    values ('GJ-2604-001', 'GJ', 'KARYA', 4, '2026-04-06', 'GEN', 'ADMIN', 1)
    returning Sys
)
insert into GLTRDtl (Sys, LineNo, COAID, Dr1, Cr1, Dr2, Cr2)
select Sys, LineNo, COAID, Dr, Cr, Dr / usd.Rate, Cr / usd.Rate
from journal
join QWXRPeriod usd on usd.PeriodID = 4 and usd.CurrencyID = 'USD'
cross join lateral (values (1, 22110, 1100000, 0), (2, 26210, 0, 1100000)) sides (LineNo, COAID, Dr, Cr);
