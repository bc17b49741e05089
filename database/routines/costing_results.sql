-- The steps of a recalculation that write: lines, balances, lots and layers.

-- Costs the covered lines, notes where stock first went below zero, and returns the posted documents that changed.
create function WriteLineCosts(p_scope StockScope, p_option integer, p_method integer, p_use_mf integer)
returns DocumentKey[] language plpgsql as $$
declare
    v_posted DocumentKey[];
begin
    with costs as materialized (
        select * from CostMovements(p_scope, p_option, p_method, p_use_mf) with ordinality
    ), serials as (
        update INTransLot l set Value1 = c.Cost1 - c.Variance1, Value2 = c.Cost2 - c.Variance2
        from costs c
        where c.LotID <> '' and (l.SiteID, l.Sys, l.LineNo, l.LotID) = (c.SiteID, c.Sys, c.LineNo, c.LotID)
    ), shortfalls as (
        insert into TempItemTrail (ItemID, PeriodID, LocationID, TrNo, LineNo, QtyAfter)
        select distinct on (m.ItemID, m.LocationID) m.ItemID, m.PeriodID, m.LocationID, m.TrNo, LineNo, c.QtyShort
        from costs c
        join vINMovement m using (SiteID, Sys, LineNo)
        join INLocation l on l.LocationID = m.LocationID
        where c.QtyShort is not null and c.LotID = '' and l.AllowMinus = 0
        order by m.ItemID, m.LocationID, c.ordinality
    ), changed as (
        update INTransDtl d
        set Costed = 1, Cost1 = c.Cost1, Cost2 = c.Cost2, Variance1 = c.Variance1, Variance2 = c.Variance2
        from (select SiteID, Sys, LineNo, Cost1, Cost2, Variance1, Variance2 from costs where LotID = ''
              union all
              select SiteID, Sys, LineNo, sum(Cost1), sum(Cost2), sum(Variance1), sum(Variance2)
              from costs where LotID <> '' group by SiteID, Sys, LineNo) c
        where (d.SiteID, d.Sys, d.LineNo) = (c.SiteID, c.Sys, c.LineNo)
          and (d.Costed, d.Cost1, d.Cost2, d.Variance1, d.Variance2) <> (1, c.Cost1, c.Cost2, c.Variance1, c.Variance2)
        returning d.SiteID, d.Sys
    )
    select array_agg(row(h.SiteID, h.Sys)::DocumentKey) into v_posted
    from INTransHdr h
    where h.PeriodID = p_scope.PeriodID and h.Posted = 1 and (h.SiteID, h.Sys) in (select * from changed);

    -- The balances no longer include what lies past the cut-off, so that must not be posted as it stands.
    update INTransDtl d set Costed = 0
    from INTransHdr h
    where (d.SiteID, d.Sys) = (h.SiteID, h.Sys) and h.PeriodID = p_scope.PeriodID and h.Posted = 0
      and h.TrDate + h.TrTime >= p_scope.Before and Covers(p_scope.Items, d.ItemID) and d.Costed = 1;
    return v_posted;
end $$;

-- The unit cost is that of the ending stock or, where none is left, that at which it went out.
create procedure WriteBalanceValues(p_scope StockScope)
language plpgsql as $$
begin
    update INItemBalance b
    set InValue1 = t.InValue1, OutValue1 = t.OutValue1, InValue2 = t.InValue2, OutValue2 = t.OutValue2,
        UnitCost1 = EndingUnitCost(b.BeginValue1 + t.InValue1 - t.OutValue1, t.EndQty, t.OutValue1, b.OutQty),
        UnitCost2 = EndingUnitCost(b.BeginValue2 + t.InValue2 - t.OutValue2, t.EndQty, t.OutValue2, b.OutQty)
    from (select ItemID, LocationID, v.EndQty,
                 coalesce(InValue1, 0) as InValue1, coalesce(OutValue1, 0) as OutValue1,
                 coalesce(InValue2, 0) as InValue2, coalesce(OutValue2, 0) as OutValue2
          from vINItemBalance v
          left join MovementTotals(p_scope) using (ItemID, LocationID)
          where v.PeriodID = p_scope.PeriodID and Covers(p_scope.Items, ItemID)) t
    where (b.ItemID, b.LocationID, b.PeriodID) = (t.ItemID, t.LocationID, p_scope.PeriodID);
end $$;

create function EndingUnitCost(p_end_value numeric, p_end_qty numeric, p_out_value numeric, p_out_qty numeric)
returns numeric language sql immutable as $$
    select greatest(case when p_end_qty = 0 then PerUnit(p_out_value, p_out_qty)
                         else PerUnit(p_end_value, p_end_qty) end, 0)
$$;

-- Sets the lots' in and out quantities from the lines. A new lot takes its dates and IDs from its lines, or from
-- where it came from; those of an existing row may have been corrected by hand, and stay.
create procedure CountLotQuantities(p_scope StockScope)
language plpgsql as $$
begin
    update INLot set InQty = 0, OutQty = 0, InValue1 = 0, InValue2 = 0, OutValue1 = 0, OutValue2 = 0
    where PeriodID = p_scope.PeriodID and Covers(p_scope.Items, ItemID);

    insert into INLot (ItemID, PeriodID, LocationID, LotID, InQty, OutQty, Expired, UniqueID1, UniqueID2, ManualRef)
    select ItemID, p_scope.PeriodID, LocationID, LotID, InQty, OutQty, Expired, UniqueID1, UniqueID2, ManualRef
    from (select ItemID, LocationID, LotID, sum(Inward(Direction, Qty)) as InQty, sum(Outward(Direction, Qty)) as OutQty
          from LotMovements(p_scope)
          group by ItemID, LocationID, LotID) moved
    join (select ItemID, LotID, max(Expired) as Expired, max(UniqueID1) as UniqueID1, max(UniqueID2) as UniqueID2,
                 max(ManualRef) as ManualRef
          from (select ItemID, LotID, Expired, UniqueID1, UniqueID2, ManualRef from INTransLot
                union all
                select ItemID, LotID, Expired, UniqueID1, UniqueID2, ManualRef from INLot) mentions
          where Covers(p_scope.Items, ItemID)
          group by ItemID, LotID) known using (ItemID, LotID)
    on conflict (ItemID, PeriodID, LocationID, LotID) do update set InQty = excluded.InQty, OutQty = excluded.OutQty;

    delete from INLot
    where PeriodID = p_scope.PeriodID and Covers(p_scope.Items, ItemID)
      and (BeginQty, BeginValue1, BeginValue2, InQty, OutQty) = (0, 0, 0, 0, 0);
end $$;

-- The lots of a line share its value by quantity, unless the pass has costed each of them.
create procedure WriteLotValues(p_scope StockScope)
language plpgsql as $$
begin
    update INTransLot l set Value1 = part.Value1, Value2 = part.Value2
    from (select SiteID, Sys, LineNo, t.LotID,
                 RunningShareOf(d.Cost1 - d.Variance1, t.Qty, t.RunningQty, d.Qty) as Value1,
                 RunningShareOf(d.Cost2 - d.Variance2, t.Qty, t.RunningQty, d.Qty) as Value2
          from LotMovements(p_scope) t
          join INTransDtl d using (SiteID, Sys, LineNo)
          where t.TotalQty <> d.Qty or t.ItemID not in (select ItemID from IdentifiedItems())) part
    where (l.SiteID, l.Sys, l.LineNo, l.LotID) = (part.SiteID, part.Sys, part.LineNo, part.LotID)
      and (l.Value1, l.Value2) <> (part.Value1, part.Value2);

    update INLot l
    set InValue1 = t.InValue1, InValue2 = t.InValue2, OutValue1 = t.OutValue1, OutValue2 = t.OutValue2
    from (select m.ItemID, m.LocationID, LotID,
                 sum(Inward(m.Direction, v.Value1)) as InValue1, sum(Outward(m.Direction, v.Value1)) as OutValue1,
                 sum(Inward(m.Direction, v.Value2)) as InValue2, sum(Outward(m.Direction, v.Value2)) as OutValue2
          from LotMovements(p_scope) m
          join INTransLot v using (SiteID, Sys, LineNo, LotID)
          group by m.ItemID, m.LocationID, LotID) t
    where (l.ItemID, l.PeriodID, l.LocationID, l.LotID) = (t.ItemID, p_scope.PeriodID, t.LocationID, t.LotID);
end $$;

-- Cost belongs to the item, not to its lots: each lot ends with its share of the balance's value, and what that adds
-- or takes is shown with its receipts. Only an identified serial number keeps a value of its own.
create procedure LevelLotValues(p_scope StockScope)
language plpgsql as $$
begin
    update INLot l
    set InValue1 = e.Value1 - l.BeginValue1 + l.OutValue1, InValue2 = e.Value2 - l.BeginValue2 + l.OutValue2,
        UnitCost1 = EndingUnitCost(e.Value1, e.Qty, l.OutValue1, l.OutQty),
        UnitCost2 = EndingUnitCost(e.Value2, e.Qty, l.OutValue2, l.OutQty)
    from (select ItemID, LocationID, v.LotID, v.EndQty as Qty,
                 case when own.ItemID is not null then v.EndValue1
                      else RunningShareOf(b.EndValue1, v.EndQty, sum(v.EndQty) over lots, b.EndQty) end as Value1,
                 case when own.ItemID is not null then v.EndValue2
                      else RunningShareOf(b.EndValue2, v.EndQty, sum(v.EndQty) over lots, b.EndQty) end as Value2
          from vINLot v
          join vINItemBalance b using (ItemID, LocationID, PeriodID)
          left join IdentifiedItems() own using (ItemID)
          where PeriodID = p_scope.PeriodID and Covers(p_scope.Items, ItemID)
          window lots as (partition by ItemID, LocationID order by v.LotID)) e
    where (l.ItemID, l.PeriodID, l.LocationID, l.LotID) = (e.ItemID, p_scope.PeriodID, e.LocationID, e.LotID);
end $$;

-- Replaces the period's layers by those that the pass left. So that they always add up to the balance, stock below
-- zero, and stock of a FIFO or LIFO item that this run costed in another way, is one layer.
create procedure WriteLayers(p_scope StockScope, p_stocks CostStock[], p_layers CostLayer[])
language plpgsql as $$
begin
    delete from INFIFOBalance
    where PeriodID = p_scope.PeriodID and Covers(p_scope.Items, ItemID) and BeginQty = 0;
    update INFIFOBalance
    set Qty = 0, Value1 = 0, Value2 = 0, Cost1 = PerUnit(BeginValue1, BeginQty), Cost2 = PerUnit(BeginValue2, BeginQty)
    where PeriodID = p_scope.PeriodID and Covers(p_scope.Items, ItemID);

    insert into INFIFOBalance (ItemID, PeriodID, LocationID, FIFO_ID, FIFO_Date, DocNo, Qty, Cost1, Cost2,
                               Value1, Value2)
    select ItemID, p_scope.PeriodID, LocationID,
           coalesce(l.FIFO_ID, coalesce(carried.LastID, 0) + count(*) filter (where l.FIFO_ID is null) over stock),
           l.FIFO_Date, l.DocNo, l.Qty, PerUnit(l.Value1, l.Qty), PerUnit(l.Value2, l.Qty), l.Value1, l.Value2
    from (select s.ItemID, s.LocationID, l.ordinality, l.FIFO_ID, l.FIFO_Date, l.DocNo, l.Qty, l.Value1, l.Value2
          from unnest(p_layers) with ordinality l
          join unnest(p_stocks) with ordinality s on s.ordinality = l.StockNo
          where l.Qty > 0
          union all
          select s.ItemID, s.LocationID, 0, null, p.EndDate, '', s.Qty, s.Value1, s.Value2
          from unnest(p_stocks) s
          join INItem i on i.ItemID = s.ItemID
          join QWPeriod p on p.PeriodID = p_scope.PeriodID
          where s.Qty <> 0 and s.FirstLayer is null and s.LotID = ''
            and (s.Method in ('FIFO', 'LIFO') or i.ValueMtd in ('FIFO', 'LIFO'))) l
    left join (select ItemID, LocationID, max(FIFO_ID) as LastID
               from INFIFOBalance
               where PeriodID = p_scope.PeriodID and Covers(p_scope.Items, ItemID)
               group by ItemID, LocationID) carried using (ItemID, LocationID)
    window stock as (partition by ItemID, LocationID order by l.ordinality)
    on conflict (ItemID, PeriodID, LocationID, FIFO_ID) do update
    set Qty = excluded.Qty, Cost1 = excluded.Cost1, Cost2 = excluded.Cost2,
        Value1 = excluded.Value1, Value2 = excluded.Value2;
end $$;
