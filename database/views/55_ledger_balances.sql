-- The journal lines that count: those of approved journals that are neither void nor of a budget type. They count
-- whether or not the ledger has posted them, because allocating overhead unposts the very expenses that it allocates.
create view vGLEntry as
select d.COAID, d.Dr1, d.Cr1, d.Dr2, d.Cr2, j.PeriodID, j.DocSiteID, j.DocSys
from GLTRDtl d
join GLTRHdr j using (Sys)
where j.Approved = 1 and j.Void_ = 0
  and not exists (select from GLJournalType t where t.JournalType = j.JournalType and t.Budget_ <> 0);

-- Worked out for each account and period that is asked for, so ask for few.
create view GLBalance as
select a.COAID, p.PeriodID, b.Begin1, b.Dr1, b.Cr1
from GLCOA a
cross join QWPeriod p
cross join lateral (select coalesce(sum(e.Dr1 - e.Cr1) filter (where e.PeriodID < p.PeriodID), 0) as Begin1,
                           coalesce(sum(e.Dr1) filter (where e.PeriodID = p.PeriodID), 0) as Dr1,
                           coalesce(sum(e.Cr1) filter (where e.PeriodID = p.PeriodID), 0) as Cr1
                    from vGLEntry e
                    where e.COAID = a.COAID) b;

--@ VGLBALANCESUMMARY vGLBS "account balance" key (COAID, PeriodID)
create view vGLBalanceSummary (
    COAID,    --: integer
    PeriodID, --: integer
    Code,     --: varchar(100)
    Begin1,   --: numeric(19,4)
    Debit1,   --: numeric(19,4)
    Credit1,  --: numeric(19,4)
    Ending1   --: numeric(19,4)
) as
select COAID, b.PeriodID, a.Code_, b.Begin1, b.Dr1, b.Cr1, b.Begin1 + b.Dr1 - b.Cr1
from GLBalance b
join GLCOA a using (COAID);
