-- The order lines that were still open at the end of each period, so that they match that period's stock: what was
-- ordered up to then, less what was delivered up to then and not taken back.
create view vOpenOrderLine as
select p.PeriodID, o.SiteID, o.Sys, o.LineNo, h.TransCode, o.ItemID, o.LocationID,
       o.Qty - delivered.Qty as OpenQty, greatest(o.Qty2 - delivered.Qty2, 0) as OpenQty2
from PSTransDtl o
join PSTransHdr h on h.SiteID = o.SiteID and h.Sys = o.Sys
join QWPeriod p on p.PeriodID >= h.PeriodID
cross join lateral (
    select coalesce(sum(case when m.TransCode in (1, 3) then m.Qty else -m.Qty end), 0) as Qty,
           coalesce(sum(case when m.TransCode in (1, 3) then m.Qty2 else -m.Qty2 end), 0) as Qty2
    from vINMovement m
    where (m.SiteID, m.OrderSys, m.OrderLineNo) = (o.SiteID, o.Sys, o.LineNo) and m.PeriodID <= p.PeriodID
) delivered
where h.TransCode in (51, 52) and h.Approved = 1 and h.Closed = 0 and h.Void_ = 0 and o.Qty > delivered.Qty
  and not exists (select from QWTrType t where t.TrType = h.TrType and t.Budget_ <> 0);

-- One row for each item and location that has a balance or an open order in a period. The next three views are
-- parts of it.
--@ VSTOCKPOSITION vSP "stock position" key (PeriodID, ItemID, LocationID)
create view vStockPosition (
    PeriodID,   --: integer
    ItemID,     --: varchar(30)
    LocationID, --: varchar(10)
    Sold,       --: numeric(19,4)
    Available,  --: numeric(19,4)
    Purchased,  --: numeric(19,4)
    NetStock    --: numeric(19,4)
) as
select PeriodID, ItemID, LocationID, sum(Sold), sum(OnHand) - sum(Sold), sum(Purchased),
       sum(OnHand) - sum(Sold) + sum(Purchased)
from (select PeriodID, ItemID, LocationID, EndQty as OnHand, 0.0 as Sold, 0.0 as Purchased
      from vINItemBalance
      union all
      select PeriodID, ItemID, LocationID, 0.0,
             case TransCode when 52 then OpenQty else 0 end, case TransCode when 51 then OpenQty else 0 end
      from vOpenOrderLine) parts
group by PeriodID, ItemID, LocationID;

--@ VSO_AVAILABLE vSOA "available stock" key (PeriodID, ItemID, LocationID)
create view vSO_Available (
    PeriodID,    --: integer
    ItemID,      --: varchar(30)
    LocationID,  --: varchar(10)
    QtyInOrder,  --: numeric(19,4)
    QtyAvailable --: numeric(19,4)
) as
select PeriodID, ItemID, LocationID, Sold, Available from vStockPosition;

--@ VPO_AVAILABLE vPO "stock on order" key (PeriodID, ItemID, LocationID)
create view vPO_Available (
    PeriodID,   --: integer
    ItemID,     --: varchar(30)
    LocationID, --: varchar(10)
    QtyInOrder  --: numeric(19,4)
) as
select PeriodID, ItemID, LocationID, Purchased from vStockPosition;

--@ VSTOCKNET vST "net stock" key (PeriodID, ItemID, LocationID)
create view vStockNet (
    PeriodID,   --: integer
    ItemID,     --: varchar(30)
    LocationID, --: varchar(10)
    NetStock    --: numeric(19,4)
) as
select PeriodID, ItemID, LocationID, NetStock from vStockPosition;

-- The purchase (51) and sales (52) order lines that are open now. The quantities are in the line's own unit.
--@ VSO_OUTSTANDING vSO "outstanding order line" key (SiteID, Sys, LineNo)
create view vSO_Outstanding (
    SiteID,             --: varchar(10)
    Sys,                --: integer
    LineNo,             --: integer
    EntityID,           --: varchar(10)
    TransCode,          --: smallint
    TRNo,               --: varchar(15)
    TRDate,             --: date
    TRManualRef,        --: varchar(25)
    TRManualRef2,       --: varchar(25)
    ItemID,             --: varchar(30)
    LocationID,         --: varchar(10)
    SuppID,             --: varchar(10)
    SuppName,           --: varchar(50)
    CustSellTo,         --: varchar(10)
    CustName,           --: varchar(50)
    CurrencyID,         --: varchar(3)
    UnitCalc,           --: varchar(5)
    QtyCalc,            --: numeric(19,4)
    QtyShippedCalc,     --: numeric(19,4)
    QtyOutstandingCalc, --: numeric(19,4)
    NetAmtOS2           --: numeric(19,4)
) as
select d.SiteID, d.Sys, d.LineNo, h.EntityID, h.TransCode, h.TrNo, h.TrDate, h.TrManualRef, h.TrManualRef2,
       d.ItemID, d.LocationID, h.SuppID, left(s.SuppName, 50), h.CustSellTo, left(c.CustName, 50), h.CurrencyID,
       d.UnitID, d.QT, d.QT - ShareOf(d.QT, o.OpenQty, d.Qty), ShareOf(d.QT, o.OpenQty, d.Qty),
       ShareOf(d.NetAmt, o.OpenQty, d.Qty)
from vOpenOrderLine o
join PSTransDtl d using (SiteID, Sys, LineNo, ItemID)
join PSTransHdr h using (SiteID, Sys)
left join APSupplier s on s.SuppID = h.SuppID
left join ARCustomer c on c.CustID = h.CustSellTo
where o.PeriodID = (select max(PeriodID) from QWPeriod);
