-- A partner's documents that are not void. An advance is an invoice with a line for an item of an advance G/L group.
-- OpenAmt is what is unpaid of an invoice, and undelivered of an order.
--@ VPARTNERDOCUMENT vPD "partner's document" key (Kind, SiteID, Sys)
create view vPartnerDocument (
    Kind,       --: varchar(10)
    SiteID,     --: varchar(10)
    Sys,        --: integer
    EntityID,   --: varchar(10)
    CustID,     --: varchar(10)
    SuppID,     --: varchar(10)
    TrNo,       --: varchar(15)
    TrDate,     --: date
    Reference,  --: varchar(25)
    CurrencyID, --: varchar(3)
    NetAmt,     --: numeric(19,4)
    OpenAmt     --: numeric(19,4)
) as
select case when exists (select from RPTransDtl d join INItem i using (ItemID) join INGLGroup g on g.ID = i.GL_GroupID
                         where (d.SiteID, d.Sys) = (h.SiteID, h.Sys) and g.X in (1, 2))
            then 'Advance' else 'Invoice' end,
       SiteID, Sys, EntityID, CustID, SuppID, TrNo, TrDate, OrderNo, CurrencyID, NetAmt, NetAmt - PaidAmt
from RPTransHdr h
where Void_ = 0
union all
select 'Order', SiteID, Sys, EntityID, CustSellTo, SuppID, TrNo, TrDate, TrManualRef, CurrencyID, NetAmt,
       (select coalesce(sum(o.NetAmtOS2), 0) from vSO_Outstanding o where (o.SiteID, o.Sys) = (h.SiteID, h.Sys))
from PSTransHdr h
where Void_ = 0 and TransCode in (51, 52);
