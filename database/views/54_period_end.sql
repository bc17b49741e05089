-- A document that is worth nothing is posted without a journal, and is not listed.
--@ VIN_POSTEDNOJURNAL vINPNJ "posted transaction" key (trno, siteid)
create view vIN_PostedNoJurnal (
    siteid,     --: varchar(10)
    trtype,     --: varchar(5)
    trno,       --: varchar(15)
    trdate,     --: date
    currencyid, --: varchar(3)
    netamt,     --: numeric(19,4)
    periodid    --: integer
) as
select h.SiteID, h.TrType, h.TrNo, h.TrDate, h.CurrencyID, h.NetAmt, h.PeriodID
from INTransHdr h
where h.Posted = 1
  and not exists (select from GLTRHdr j where j.DocSiteID = h.SiteID and j.DocSys = h.Sys and j.Void_ = 0)
  and exists (select from vINMovement m
              where m.SiteID = h.SiteID and m.Sys = h.Sys
                and (m.Costed = 0 or (m.Cost1, m.Cost2, m.Variance1, m.Variance2) <> (0, 0, 0, 0)));
