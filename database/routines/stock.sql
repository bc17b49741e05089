-- What the stock inquiries and the period-end routines share. The one-line SQL functions are inlined by the planner.

-- The share of a value that falls on a part of a whole. The whole gets exactly the value.
create function ShareOf(p_value numeric, p_part numeric, p_whole numeric) returns numeric
language sql immutable as $$ select coalesce(round(p_value * p_part / nullif(p_whole, 0), 4), 0) $$;

-- The share of one of several parts, given their running total up to and including it. Such shares add up exactly.
create function RunningShareOf(p_value numeric, p_part numeric, p_running numeric, p_whole numeric) returns numeric
language sql immutable as $$
    select ShareOf(p_value, p_running, p_whole) - ShareOf(p_value, p_running - p_part, p_whole)
$$;

create function PerUnit(p_value numeric, p_qty numeric) returns numeric
language sql immutable as $$ select coalesce(round(p_value / nullif(p_qty, 0), 4), 0) $$;

create function Inward(p_direction integer, p_figure numeric) returns numeric
language sql immutable as $$ select case when p_direction > 0 then p_figure else 0 end $$;

create function Outward(p_direction integer, p_figure numeric) returns numeric
language sql immutable as $$ select case when p_direction < 0 then p_figure else 0 end $$;

-- Services and costs stand on documents but have no stock.
create function IsStocked(p_item_type integer) returns boolean
language sql immutable as $$ select p_item_type <> 3 $$;

-- A routine that can be limited to some items takes null for all of them.
create function Covers(p_items text[], p_item text) returns boolean
language sql immutable as $$ select p_items is null or p_item = any (p_items) $$;

create function MovementName(p_code integer) returns text
language sql immutable as $$
    select case p_code
        when 1 then 'Receipt' when 2 then 'Receipt Return' when 3 then 'Shipment' when 4 then 'Sales Return'
        when 5 then 'Debit Adjustment' when 6 then 'Credit Adjustment'
        when 7 then 'Production Receipt' when 8 then 'Production Issue'
        when 21 then 'Transfer Out' when 22 then 'Transfer In'
    end
$$;

create function InScope(p_scope StockScope, p_period integer, p_moment timestamp, p_item text) returns boolean
language sql immutable as $$
    select p_period = (p_scope).PeriodID and p_moment < (p_scope).Before and Covers((p_scope).Items, p_item)
$$;

create function MovementTotals(p_scope StockScope)
returns table (ItemID text, LocationID text, InQty numeric, OutQty numeric, InQty2 numeric, OutQty2 numeric,
               InValue1 numeric, OutValue1 numeric, InValue2 numeric, OutValue2 numeric)
language sql stable as $$
    select m.ItemID, m.LocationID,
           sum(Inward(m.Direction, m.Qty)), sum(Outward(m.Direction, m.Qty)),
           sum(Inward(m.Direction, m.Qty2)), sum(Outward(m.Direction, m.Qty2)),
           sum(Inward(m.Direction, m.Value1)), sum(Outward(m.Direction, m.Value1)),
           sum(Inward(m.Direction, m.Value2)), sum(Outward(m.Direction, m.Value2))
    from vINMovement m
    join INItem i on i.ItemID = m.ItemID
    where InScope(p_scope, m.PeriodID, m.TrDate + m.TrTime, m.ItemID) and IsStocked(i.ItemType)
    group by m.ItemID, m.LocationID
$$;

-- Sets the balances' in and out quantities from the lines, adding the balance rows that are missing.
create procedure CountQuantities(p_scope StockScope)
language plpgsql as $$
begin
    insert into INItemBalance as b (ItemID, LocationID, PeriodID, InQty, OutQty, InQty2, OutQty2)
    select ItemID, LocationID, p_scope.PeriodID,
           coalesce(t.InQty, 0), coalesce(t.OutQty, 0), coalesce(t.InQty2, 0), coalesce(t.OutQty2, 0)
    from MovementTotals(p_scope) t
    full join (select ItemID, LocationID from INItemBalance
               where PeriodID = p_scope.PeriodID and Covers(p_scope.Items, ItemID)) kept using (ItemID, LocationID)
    order by ItemID, LocationID
    on conflict (ItemID, LocationID, PeriodID) do update
    set InQty = excluded.InQty, OutQty = excluded.OutQty, InQty2 = excluded.InQty2, OutQty2 = excluded.OutQty2
    where (b.InQty, b.OutQty, b.InQty2, b.OutQty2)
       <> (excluded.InQty, excluded.OutQty, excluded.InQty2, excluded.OutQty2);
end $$;

-- Recounts an item. A closed period is left alone, and so is one that a period-end routine is working on: an
-- inquiry must not wait for that.
create procedure IN_CountStock(p_item text, p_period integer)
language plpgsql as $$
begin
    perform RequireCaller('IN_CountStock');
    perform from QWPeriod where PeriodID = p_period and IN_Status = 0 for share skip locked;
    if found then
        call CountQuantities(row(p_period, 'infinity', array[p_item]));
    end if;
end $$;

-- A layer whose quantity or unit cost is corrected by hand is worth their product.
create function RevalueCorrectedLayer() returns trigger
language plpgsql as $$
begin
    if (new.Qty, new.Cost1) <> (old.Qty, old.Cost1) and new.Value1 = old.Value1 then
        new.Value1 := new.Qty * new.Cost1;
    end if;
    if (new.Qty, new.Cost2) <> (old.Qty, old.Cost2) and new.Value2 = old.Value2 then
        new.Value2 := new.Qty * new.Cost2;
    end if;
    return new;
end $$;

create trigger revalue before update on INFIFOBalance for each row execute function RevalueCorrectedLayer();
