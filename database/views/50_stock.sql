-- The lines that count: those of documents that are neither void nor of a budget type. Direction is 1 into stock
-- and -1 out of it. The routines and the other views read the documents through this one.
create view vINMovement as
select d.*, h.EntityID, h.PeriodID, h.TrNo, h.TransCode as DocCode, h.TrDate, h.TrTime, h.EntryTime, h.OrderNo,
       h.SuppID, h.CustSellTo, h.Rate1, h.Rate2, h.ContraAcc, h.Mf, h.POS_, h.Posted,
       case when d.TransCode in (1, 4, 5, 7, 22) then 1 else -1 end as Direction,
       d.Cost1 - d.Variance1 as Value1, d.Cost2 - d.Variance2 as Value2
from INTransDtl d
join INTransHdr h on h.SiteID = d.SiteID and h.Sys = d.Sys
join QWTrType t on t.TrType = h.TrType
where h.Void_ = 0 and t.Budget_ = 0;

--@ VINITEMBALANCE vIN "item balance" key (ItemID, LocationID, PeriodID)
create view vINItemBalance (
    ItemID,     --: varchar(30)
    LocationID, --: varchar(10)
    PeriodID,   --: integer
    EndQty,     --: numeric(19,4)
    EndQty2,    --: numeric(19,4)
    EndValue1,  --: numeric(19,4)
    EndValue2   --: numeric(19,4)
) as
select ItemID, LocationID, PeriodID, BeginQty + InQty - OutQty, BeginQty2 + InQty2 - OutQty2,
       BeginValue1 + InValue1 - OutValue1, BeginValue2 + InValue2 - OutValue2
from INItemBalance;

--@ VINLOT vIL "lot" key (ItemID, PeriodID, LocationID, LotID)
create view vINLot (
    ItemID,     --: varchar(30)
    PeriodID,   --: integer
    LocationID, --: varchar(10)
    LotID,      --: varchar(30)
    EndQty,     --: numeric(19,4)
    EndValue1,  --: numeric(19,4)
    EndValue2   --: numeric(19,4)
) as
select ItemID, PeriodID, LocationID, LotID, BeginQty + InQty - OutQty,
       BeginValue1 + InValue1 - OutValue1, BeginValue2 + InValue2 - OutValue2
from INLot;

--@ VDISTINCTINLOT vDIL "lot" key (ItemID, LotID)
create view vDistinctINLot (
    ItemID,    --: varchar(30)
    LotID,     --: varchar(30)
    UniqueID1, --: varchar(30)
    UniqueID2  --: varchar(30)
) as
select ItemID, LotID, max(UniqueID1), max(UniqueID2)
from INLot
group by ItemID, LotID;

-- TC is the line's code, so 21 or 22 in a transfer. Prices are per UnitID: the first in the document's currency,
-- the second in the second valuation. Costs are per inventory unit.
--@ VINITEMHISTORY vINHis "stock movement" key (SiteID, Sys, LineNo)
create view vINItemHistory (
    SiteID,         --: varchar(10)
    Sys,            --: integer
    LineNo,         --: integer
    TrDate,         --: date
    TrTime,         --: time
    TRDateTime,     --: varchar(25)
    TrNo,           --: varchar(15)
    TC,             --: smallint
    Desc_eng,       --: varchar(25)
    ItemID,         --: varchar(30)
    PeriodID,       --: integer
    LocID,          --: varchar(10)
    QT,             --: numeric(19,4)
    UnitID,         --: varchar(5)
    Inventory_Unit, --: varchar(10)
    COGSUnit,       --: numeric(19,4)
    COGSUnit2,      --: numeric(19,4)
    UnitPrice,      --: numeric(19,4)
    UnitPrice2,     --: numeric(19,4)
    InQty,          --: numeric(19,4)
    OutQty,         --: numeric(19,4)
    InQty2,         --: numeric(19,4)
    OutQty2,        --: numeric(19,4)
    InValue1,       --: numeric(19,4)
    OutValue1,      --: numeric(19,4)
    CSL             --: varchar(100)
) as
select m.SiteID, m.Sys, m.LineNo, m.TrDate, m.TrTime, to_char(m.TrDate + m.TrTime, 'YYYY-MM-DD HH24:MI:SS'),
       m.TrNo, m.TransCode, MovementName(m.TransCode), m.ItemID, m.PeriodID, m.LocationID, m.QT, m.UnitID,
       i.Inventory_Unit, PerUnit(m.Cost1, m.Qty), PerUnit(m.Cost2, m.Qty),
       m.UnitPrice, round(m.UnitPrice * m.Rate2, 4),
       Inward(m.Direction, m.Qty), Outward(m.Direction, m.Qty),
       Inward(m.Direction, m.Qty2), Outward(m.Direction, m.Qty2),
       Inward(m.Direction, m.Value1), Outward(m.Direction, m.Value1),
       coalesce(left(case
           when m.TransCode in (21, 22) then
               (select concat_ws(' - ', l.LocationID, nullif(l.Description, ''))
                from INTransDtl other join INLocation l using (LocationID)
                where (other.SiteID, other.Sys, other.LineNo) = (m.SiteID, m.Sys, m.LineNo - m.Direction))
           when m.SuppID is not null then (select SuppName from APSupplier where SuppID = m.SuppID)
           when m.CustSellTo is not null then (select CustName from ARCustomer where CustID = m.CustSellTo)
           else m.OrderNo
       end, 100), '')
from vINMovement m
join INItem i on i.ItemID = m.ItemID
where IsStocked(i.ItemType);

--@ VINITEMLOTHISTORY vINLH "lot movement" key (SiteID, Sys, LineNo, LotID)
create view vINItemLotHistory (
    SiteID,         --: varchar(10)
    Sys,            --: integer
    LineNo,         --: integer
    LotID,          --: varchar(30)
    TRDate,         --: date
    TRTime,         --: time
    TrDateTime,     --: varchar(25)
    PeriodID,       --: integer
    ItemID,         --: varchar(30)
    LocationID,     --: varchar(10)
    TRNo,           --: varchar(15)
    Transcode,      --: smallint
    Desc_Eng,       --: varchar(25)
    CSL,            --: varchar(100)
    Inventory_Unit, --: varchar(10)
    InQty,          --: numeric(19,4)
    OutQty,         --: numeric(19,4)
    UnitCost1,      --: numeric(19,4)
    UnitCost2       --: numeric(19,4)
) as
select h.SiteID, h.Sys, h.LineNo, l.LotID, h.TrDate, h.TrTime, h.TRDateTime, h.PeriodID, h.ItemID, h.LocID, h.TrNo,
       h.TC, h.Desc_eng, h.CSL, h.Inventory_Unit,
       case when h.InQty > 0 then l.Qty else 0 end, case when h.OutQty > 0 then l.Qty else 0 end,
       PerUnit(l.Value1, l.Qty), PerUnit(l.Value2, l.Qty)
from INTransLot l
join vINItemHistory h using (SiteID, Sys, LineNo, ItemID);

--@ VINSTANDARDCOST vINSC2 "standard cost" key (ItemId, DateEff_DATE)
create view vINStandardCost (
    ItemId,         --: varchar(30)
    Description,    --: varchar(250)
    Inventory_Unit, --: varchar(10)
    DateEff_DATE,   --: date
    DateEff_TIME,   --: time
    matcost,        --: numeric(19,4)
    laborcost,      --: numeric(19,4)
    mchcost,        --: numeric(19,4)
    WCCost,         --: numeric(19,4)
    sccost,         --: numeric(19,4)
    totalCost       --: numeric(19,4)
) as
select s.ItemID, i.Description, i.Inventory_Unit, s.RevalueDate, time '00:00',
       s.StdCost - s.LaborCost - s.MchCost - s.WCCost - s.SCCost, s.LaborCost, s.MchCost, s.WCCost, s.SCCost, s.StdCost
from INStdCost s
join INItem i using (ItemID);
