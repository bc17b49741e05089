-- What the costing pass (costing_pass.sql) starts from, each as one query. docs/costing.md states the rules.

-- An item at a location; for an item costed by special identification, one serial number of it.
create type CostStock as (
    ItemID text, LocationID text, LotID text,
    Method text,
    Qty numeric, Value1 numeric, Value2 numeric,
    LastCost1 numeric, LastCost2 numeric, -- per unit, for when there is no stock to take a cost from
    FirstLayer integer, LastLayer integer -- its chain of layers, in the order in which they will leave
);

create type CostLayer as (
    StockNo integer, NextLayer integer,
    FIFO_ID integer, -- only of a layer that the period began with
    FIFO_Date date, DocNo text, Qty numeric, Value1 numeric, Value2 numeric
);

-- Cost that has left the stock and waits for the line that brings it back: in a transfer or a production, with a
-- customer who returns goods, or on a production order.
create type CostPool as (Name text, Qty numeric, Value1 numeric, Value2 numeric);

-- Documents are costed in the order of this moment, and then in the order in which they were numbered.
create function CostingMoment(p_option integer, p_date date, p_time time, p_entered timestamp) returns timestamp
language sql immutable as $$
    select case p_option when 0 then p_date::timestamp when 1 then p_date + p_time else p_entered end
$$;

create function IdentifiedItems() returns table (ItemID text)
language sql stable as $$
    select ItemID from INItem
    where USESPECIALIDENTITEM_ = 1 and Lot_ = 2 and GetConfig('IN_UseSpecialIdentItem', 'G', 'G', '0') <> '0'
$$;

-- The standard costs of the items that have them, for each stretch of time. The item's own figure holds until its
-- first dated one. The second valuation is converted at the period's rate, and is null without one.
create function StandardCosts(p_period integer)
returns table (ItemID text, FromDate date, BeforeDate date, Cost1 numeric, Cost2 numeric)
language sql stable as $$
    select c.ItemID, c.RevalueDate,
           lead(c.RevalueDate, 1, 'infinity') over (partition by c.ItemID order by c.RevalueDate), c.StdCost,
           c.StdCost / (select case when s.Currency2 is null or s.Currency2 = s.Currency1 then 1 else x.Rate end
                        from QWSetup s left join QWXRPeriod x on x.PeriodID = p_period and x.CurrencyID = s.Currency2)
    from (select ItemID, RevalueDate, StdCost from INStdCost
          union all
          select ItemID, '-infinity', STD_COST from INItem where STD_COST > 0) c
    join INItem i on i.ItemID = c.ItemID and i.ValueMtd = 'STD'
$$;

-- The lots of the covered lines. RunningQty and TotalQty are taken over the lots of one line.
create function LotMovements(p_scope StockScope)
returns table (SiteID text, Sys integer, LineNo integer, LotID text, ItemID text, LocationID text, Direction integer,
               Qty numeric, RunningQty numeric, TotalQty numeric)
language sql stable as $$
    select m.SiteID, m.Sys, m.LineNo, l.LotID, m.ItemID, m.LocationID, m.Direction, l.Qty,
           sum(l.Qty) over (line order by l.LotID), sum(l.Qty) over line
    from INTransLot l
    join vINMovement m using (SiteID, Sys, LineNo, ItemID)
    where InScope(p_scope, m.PeriodID, m.TrDate + m.TrTime, m.ItemID) and m.Qty > 0
    window line as (partition by m.SiteID, m.Sys, m.LineNo)
$$;

-- The stocks as the period begins. The balance and lot rows of all lines must exist.
create function OpeningStocks(p_scope StockScope, p_method integer) returns CostStock[]
language plpgsql stable as $$
begin
    return array(
        with serials as (
            select ItemID, LocationID, LotID, BeginQty, BeginValue1, BeginValue2
            from INLot join IdentifiedItems() using (ItemID)
            where PeriodID = p_scope.PeriodID and Covers(p_scope.Items, ItemID)
        ), stocks as (
            select ItemID, LocationID, '' as LotID,
                   sum(BeginQty) as Qty, sum(BeginValue1) as Value1, sum(BeginValue2) as Value2
            from (select ItemID, LocationID, BeginQty, BeginValue1, BeginValue2 from INItemBalance
                  where PeriodID = p_scope.PeriodID and Covers(p_scope.Items, ItemID)
                  union all
                  select ItemID, LocationID, -BeginQty, -BeginValue1, -BeginValue2 from serials) unnamed
            group by ItemID, LocationID
            union all
            select * from serials
        )
        select row(s.ItemID, s.LocationID, s.LotID,
                   case when s.LotID <> '' then 'AVG' else (array[i.ValueMtd, 'AVG', 'FIFO', 'LIFO'])[p_method] end,
                   s.Qty, s.Value1, s.Value2, coalesce(known.UnitCost1, 0), coalesce(known.UnitCost2, 0),
                   null, null)::CostStock
        from stocks s
        join INItem i on i.ItemID = s.ItemID
        left join lateral (
            select b.UnitCost1, b.UnitCost2 from INItemBalance b
            where b.ItemID = s.ItemID and b.PeriodID < p_scope.PeriodID and b.UnitCost1 > 0
            order by b.LocationID = s.LocationID desc, b.PeriodID desc, b.LocationID
            limit 1
        ) known on true);
end $$;

-- The layers that the FIFO and LIFO stocks begin with, each stock's chained in the order in which they will leave.
-- Where the layers carried in do not add up to the beginning balance, that balance is one layer.
create function OpeningLayers(p_period integer, p_stocks CostStock[]) returns CostLayer[]
language plpgsql stable as $$
begin
    return array(
        with stocks as (
            select * from unnest(p_stocks) with ordinality s where s.Method in ('FIFO', 'LIFO') and s.Qty > 0
        ), carried as (
            select s.ordinality as StockNo, case s.Method when 'FIFO' then f.FIFO_ID else -f.FIFO_ID end as Turn,
                   f.FIFO_ID, f.FIFO_Date, f.DocNo, f.BeginQty, f.BeginValue1, f.BeginValue2,
                   (sum(f.BeginQty) over stock, sum(f.BeginValue1) over stock, sum(f.BeginValue2) over stock)
                       = (s.Qty, s.Value1, s.Value2) as AddUp
            from stocks s
            join INFIFOBalance f on (f.ItemID, f.PeriodID, f.LocationID) = (s.ItemID, p_period, s.LocationID)
            where f.BeginQty > 0
            window stock as (partition by s.ordinality)
        ), layers as (
            select StockNo, Turn, FIFO_ID, FIFO_Date, DocNo, BeginQty, BeginValue1, BeginValue2
            from carried where AddUp
            union all
            select s.ordinality, 0, null, p.StartDate, '', s.Qty, s.Value1, s.Value2
            from stocks s join QWPeriod p on p.PeriodID = p_period
            where not exists (select from carried c where c.StockNo = s.ordinality and c.AddUp)
        )
        select row(StockNo, case when lead(StockNo) over turns = StockNo then row_number() over turns + 1 end,
                   FIFO_ID, FIFO_Date, DocNo, BeginQty, BeginValue1, BeginValue2)::CostLayer
        from layers
        window turns as (order by StockNo, Turn)
        order by StockNo, Turn);
end $$;

create function ShipmentPool(p_site text, p_sys integer, p_line integer, p_item text, p_lot text) returns text
language sql immutable as $$
    select p_site || '|' || p_sys::text || '|' || p_line::text || '|' || p_item || '|' || p_lot
$$;

-- The production order that a line issues material to or receives products from, if any.
create function OrderPool(p_code integer, p_mf integer, p_order text) returns text
language sql immutable as $$ select case when p_code in (5, 6) and p_mf = 1 then nullif(p_order, '') end $$;

-- The pools that span documents, with what earlier periods left in them. The first pool has no name: it serves the
-- transfer or production at hand.
create function OpeningPools(p_period integer, p_use_mf integer) returns CostPool[]
language plpgsql stable as $$
begin
    return array[row(null, 0, 0, 0)::CostPool] || array(
        with returned as (
            select distinct SiteID, ShippedSys as Sys, ShippedLineNo as LineNo
            from vINMovement
            where PeriodID = p_period and ShippedSys is not null
        ), entries (Name, PeriodID, Qty, Value1, Value2) as (
            select ShipmentPool(SiteID, Sys, LineNo, m.ItemID, coalesce(l.LotID, '')), m.PeriodID,
                   coalesce(l.Qty, m.Qty), coalesce(l.Value1, m.Cost1), coalesce(l.Value2, m.Cost2)
            from returned
            join vINMovement m using (SiteID, Sys, LineNo)
            left join (INTransLot join IdentifiedItems() using (ItemID)) l using (SiteID, Sys, LineNo)
            where m.TransCode = 3 and (m.Costed = 1 or m.PeriodID = p_period)
            union all
            select OrderPool(TransCode, Mf, OrderNo), PeriodID, 0, -Direction * Cost1, -Direction * Cost2
            from vINMovement
            where p_use_mf = 1 and OrderPool(TransCode, Mf, OrderNo) is not null
              and OrderNo in (select OrderNo from INTransHdr where PeriodID = p_period and Mf = 1)
        )
        select row(Name, coalesce(sum(Qty) filter (where PeriodID < p_period), 0),
                   coalesce(sum(Value1) filter (where PeriodID < p_period), 0),
                   coalesce(sum(Value2) filter (where PeriodID < p_period), 0))::CostPool
        from entries
        group by Name);
end $$;

-- The amount at which a line moves when that is for the document to say, and null when it is for the stock or a
-- pool to say. A selling price is never a cost.
create function StatedAmount(p_code integer, p_qty numeric, p_amount numeric, p_stocked boolean) returns numeric
language sql immutable as $$
    select case
        when p_code in (3, 4, 21, 22) then case when p_qty = 0 or not p_stocked then 0 end
        when p_code in (1, 2) or p_qty = 0 or not p_stocked then p_amount
        when p_code in (5, 7) then nullif(p_amount, 0)
    end
$$;

-- The covered lines in costing order; a line of an identified item gives one row for each serial number.
-- StockNo and PoolNo are places in the two arrays. OutputLeft, of a product, is the quantity that still has to share
-- its pool: its own and that of the document's later products.
create function CostingMovements(p_scope StockScope, p_option integer, p_stocks CostStock[], p_pools CostPool[])
returns table (SiteID text, Sys integer, LineNo integer, LotID text, TrNo text, TrDate date, TransCode integer,
               Direction integer, Qty numeric, Stated1 numeric, Stated2 numeric, Standard1 numeric, Standard2 numeric,
               StockNo integer, PoolNo integer, OutputLeft numeric)
language sql stable as $$
    select m.SiteID, m.Sys, m.LineNo, coalesce(l.LotID, ''), m.TrNo, m.TrDate, m.TransCode, m.Direction,
           coalesce(l.Qty, m.Qty),
           case when l.LotID is null or a.Amount is null then round(a.Amount * m.Rate1, 4)
                else RunningShareOf(a.Amount * m.Rate1, l.Qty, l.RunningQty, m.Qty) end,
           case when l.LotID is null or a.Amount is null then round(a.Amount * m.Rate2, 4)
                else RunningShareOf(a.Amount * m.Rate2, l.Qty, l.RunningQty, m.Qty) end,
           std.Cost1, std.Cost2, s.ordinality,
           case when m.TransCode in (7, 8, 21, 22) then 1 else p.ordinality end,
           case when m.TransCode = 7 or (m.TransCode = 5 and m.POS_ = 0 and p.ordinality is not null) then
               (select sum(d.Qty) filter (where d.TransCode = m.TransCode and d.LineNo >= m.LineNo)
                from INTransDtl d
                where d.SiteID = m.SiteID and d.Sys = m.Sys
                having m.TransCode = 5 or bool_or(d.TransCode = 8)) - coalesce(l.RunningQty - l.Qty, 0)
           end
    from vINMovement m
    join INItem i on i.ItemID = m.ItemID
    cross join lateral (select StatedAmount(m.TransCode, m.Qty, m.NetAmt, IsStocked(i.ItemType))) a (Amount)
    left join (select * from LotMovements(row((p_scope).PeriodID, (p_scope).Before,
                                              array(select ItemID from IdentifiedItems())))) l
           on (l.SiteID, l.Sys, l.LineNo, l.TotalQty) = (m.SiteID, m.Sys, m.LineNo, m.Qty)
    left join unnest(p_stocks) with ordinality s
           on (s.ItemID, s.LocationID, s.LotID) = (m.ItemID, m.LocationID, coalesce(l.LotID, ''))
          and IsStocked(i.ItemType)
    left join StandardCosts((p_scope).PeriodID) std
           on std.ItemID = m.ItemID and m.TrDate >= std.FromDate and m.TrDate < std.BeforeDate and s.Method = 'STD'
    left join unnest(p_pools) with ordinality p on p.Name = case m.TransCode
        when 3 then ShipmentPool(m.SiteID, m.Sys, m.LineNo, m.ItemID, coalesce(l.LotID, ''))
        when 4 then ShipmentPool(m.SiteID, m.ShippedSys, m.ShippedLineNo, m.ItemID, coalesce(l.LotID, ''))
        else OrderPool(m.TransCode, m.Mf, m.OrderNo) end
    where InScope(p_scope, m.PeriodID, m.TrDate + m.TrTime, m.ItemID)
    order by CostingMoment(p_option, m.TrDate, m.TrTime, m.EntryTime), m.Sys, m.SiteID,
             m.TransCode = 7, -- a production's issues come before its products
             case m.TransCode when 22 then m.LineNo - 1 else m.LineNo end, l.LotID, m.LineNo
$$;
