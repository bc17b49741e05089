-- The one ordered pass that costs a period's lines. Its state lives in three arrays (stocks, layers, pools), and
-- PL/pgSQL copies an array that another routine changes. So the bookkeeping stays in one function, where each line
-- takes constant time, and the arithmetic is in the functions before it, each for one valuation.

-- What p_moved units are worth by the stock's own figures: at standard, at its average, or at its last known cost.
create function OwnCost(p_qty numeric, p_value numeric, p_last_cost numeric, p_standard numeric, p_moved numeric)
returns numeric language sql immutable as $$
    select case
        when p_standard is not null then
            abs(round((p_qty + p_moved) * p_standard, 4) - round(p_qty * p_standard, 4))
        when p_qty = 0 then round(abs(p_moved) * p_last_cost, 4)
        else ShareOf(p_value, abs(p_moved), p_qty)
    end
$$;

-- A stock's value after p_moved units worth p_worth came in, or (both negative) went out. Whatever of p_worth this
-- does not take up is the line's variance.
create function ValueAfter(p_qty numeric, p_value numeric, p_standard numeric, p_moved numeric, p_worth numeric)
returns numeric language sql immutable as $$
    select case
        when p_standard is not null then round((p_qty + p_moved) * p_standard, 4)
        -- Value alone never takes a stock below nothing, and where there is no stock it can only write value off.
        when p_moved = 0 and p_qty > 0 then greatest(p_value + p_worth, least(p_value, 0))
        when p_moved = 0 then least(greatest(p_value + p_worth, least(p_value, 0)), greatest(p_value, 0))
        when p_qty + p_moved = 0 then 0
        when p_qty = 0 then p_worth
        when p_qty > 0 or p_moved < 0 then p_value + p_worth
        -- A receipt into negative stock makes good the shortfall at the cost at which that left.
        when p_qty + p_moved > 0 then ShareOf(p_worth, p_qty + p_moved, p_moved)
        else ShareOf(p_value, p_qty + p_moved, p_qty)
    end
$$;

-- A layer's part of a change of value: an increase goes by quantity, a decrease by value so that none goes negative.
create function LayerPart(p_change numeric, p_qty numeric, p_all_qty numeric, p_value numeric, p_all_value numeric)
returns numeric language sql immutable as $$
    select case when p_change < 0 then ShareOf(p_change, p_value, p_all_value)
                else ShareOf(p_change, p_qty, p_all_qty) end
$$;

-- Returns the cost of every covered line (or serial number) and writes the layers that are left.
-- QtyShort is the stock's quantity after an issue that took it below zero.
create function CostMovements(p_scope StockScope, p_option integer, p_method integer, p_use_mf integer)
returns table (SiteID text, Sys integer, LineNo integer, LotID text, Cost1 numeric, Cost2 numeric,
               Variance1 numeric, Variance2 numeric, QtyShort numeric)
language plpgsql as $$
declare
    v_stocks  CostStock[] := OpeningStocks(p_scope, p_method);
    v_layers  CostLayer[] := OpeningLayers(p_scope.PeriodID, v_stocks);
    v_pools   CostPool[] := OpeningPools(p_scope.PeriodID, p_use_mf);
    v_line    record;
    v_before  CostStock;
    v_stock   CostStock;
    v_layer   CostLayer;
    v_pool    CostPool;
    v_layered boolean;
    v_at      integer;
    v_moved   numeric; -- negative for an issue
    v_left    numeric;
    v_own1    numeric;
    v_own2    numeric;
    v_part1   numeric;
    v_part2   numeric;
begin
    for v_no in 1 .. cardinality(v_layers) loop
        v_at := v_layers[v_no].StockNo;
        v_stocks[v_at].FirstLayer := coalesce(v_stocks[v_at].FirstLayer, v_no);
        v_stocks[v_at].LastLayer := v_no;
    end loop;

    for v_line in select * from CostingMovements(p_scope, p_option, v_stocks, v_pools) loop
        if v_line.TransCode = 21 or (v_line.Sys, v_line.SiteID) is distinct from (Sys, SiteID) then
            v_pools[1] := row(null, 0, 0, 0)::CostPool;
        end if;
        SiteID := v_line.SiteID;
        Sys := v_line.Sys;
        LineNo := v_line.LineNo;
        LotID := v_line.LotID;
        v_before := v_stocks[v_line.StockNo]; -- null for a service
        v_stock := v_before;
        v_moved := v_line.Direction * v_line.Qty;
        v_layered := v_stock.Method in ('FIFO', 'LIFO');

        -- 1. What the quantity is worth to the stock. An issue uses up layers.
        v_own1 := 0;
        v_own2 := 0;
        v_left := -v_moved;
        while v_left > 0 and v_stock.FirstLayer is not null loop
            v_layer := v_layers[v_stock.FirstLayer];
            v_part1 := ShareOf(v_layer.Value1, least(v_left, v_layer.Qty), v_layer.Qty);
            v_part2 := ShareOf(v_layer.Value2, least(v_left, v_layer.Qty), v_layer.Qty);
            v_own1 := v_own1 + v_part1;
            v_own2 := v_own2 + v_part2;
            v_left := v_left - v_layer.Qty;
            v_layer.Qty := greatest(-v_left, 0);
            v_layer.Value1 := v_layer.Value1 - v_part1;
            v_layer.Value2 := v_layer.Value2 - v_part2;
            v_layers[v_stock.FirstLayer] := v_layer;
            if v_layer.Qty = 0 then
                v_stock.FirstLayer := v_layer.NextLayer;
            end if;
        end loop;
        if v_left > 0 or v_moved > 0 then
            v_own1 := OwnCost(v_stock.Qty, v_stock.Value1, v_stock.LastCost1, v_line.Standard1, v_moved);
            v_own2 := OwnCost(v_stock.Qty, v_stock.Value2, v_stock.LastCost2, v_line.Standard2, v_moved);
        end if;

        -- 2. What the line costs: its share of a pool, else what the document states, else the stock's own figure.
        Cost1 := coalesce(v_line.Stated1, greatest(v_own1, 0));
        Cost2 := coalesce(v_line.Stated2, greatest(v_own2, 0));
        if v_line.PoolNo is not null then
            v_pool := v_pools[v_line.PoolNo];
            v_left := case when v_line.TransCode in (4, 22) then v_pool.Qty else v_line.OutputLeft end;
            if v_moved > 0 and v_left > 0 then
                Cost1 := ShareOf(greatest(v_pool.Value1, 0), v_moved, v_left);
                Cost2 := ShareOf(greatest(v_pool.Value2, 0), v_moved, v_left);
            end if;
            v_pool.Qty := v_pool.Qty - v_moved;
            v_pool.Value1 := v_pool.Value1 - v_line.Direction * Cost1;
            v_pool.Value2 := v_pool.Value2 - v_line.Direction * Cost2;
            v_pools[v_line.PoolNo] := v_pool;
        end if;

        -- 3. What that does to the stock. The rest is variance.
        v_stock.Qty := v_before.Qty + v_moved;
        v_part1 := case when v_moved < 0 then -v_own1 else v_line.Direction * Cost1 end;
        v_part2 := case when v_moved < 0 then -v_own2 else v_line.Direction * Cost2 end;
        v_stock.Value1 := ValueAfter(v_before.Qty, v_before.Value1, v_line.Standard1, v_moved, v_part1);
        v_stock.Value2 := ValueAfter(v_before.Qty, v_before.Value2, v_line.Standard2, v_moved, v_part2);
        Variance1 := coalesce(Cost1 - v_line.Direction * (v_stock.Value1 - v_before.Value1), 0);
        Variance2 := coalesce(Cost2 - v_line.Direction * (v_stock.Value2 - v_before.Value2), 0);
        QtyShort := case when v_moved < 0 and v_stock.Qty < 0 then v_stock.Qty end;
        return next;
        continue when v_line.StockNo is null;

        if v_stock.Qty = 0 and v_moved <> 0 then
            v_stock.LastCost1 := greatest(v_part1 / v_moved, 0);
            v_stock.LastCost2 := greatest(v_part2 / v_moved, 0);
        end if;

        -- 4. A receipt is a new layer, at the end of a FIFO chain or the start of a LIFO chain.
        if v_layered and v_moved > 0 and v_stock.Qty > 0 then
            v_at := cardinality(v_layers) + 1;
            v_layers[v_at] := row(v_line.StockNo, case v_stock.Method when 'LIFO' then v_stock.FirstLayer end, null,
                                  v_line.TrDate, v_line.TrNo, least(v_moved, v_stock.Qty),
                                  case when v_before.Qty > 0 then Cost1 else v_stock.Value1 end,
                                  case when v_before.Qty > 0 then Cost2 else v_stock.Value2 end)::CostLayer;
            if v_stock.Method = 'LIFO' or v_stock.FirstLayer is null then
                v_stock.FirstLayer := v_at;
            else
                v_layers[v_stock.LastLayer].NextLayer := v_at;
            end if;
            v_stock.LastLayer := v_at;

        -- 5. A change of value alone is spread over the layers; v_before counts down to those not yet reached.
        elsif v_layered and v_moved = 0 then
            v_own1 := v_stock.Value1 - v_before.Value1;
            v_own2 := v_stock.Value2 - v_before.Value2;
            v_at := v_stock.FirstLayer;
            while v_at is not null and (v_own1 <> 0 or v_own2 <> 0) loop
                v_layer := v_layers[v_at];
                v_part1 := LayerPart(v_own1, v_layer.Qty, v_before.Qty, v_layer.Value1, v_before.Value1);
                v_part2 := LayerPart(v_own2, v_layer.Qty, v_before.Qty, v_layer.Value2, v_before.Value2);
                v_own1 := v_own1 - v_part1;
                v_own2 := v_own2 - v_part2;
                v_before.Qty := v_before.Qty - v_layer.Qty;
                v_before.Value1 := v_before.Value1 - v_layer.Value1;
                v_before.Value2 := v_before.Value2 - v_layer.Value2;
                v_layer.Value1 := v_layer.Value1 + v_part1;
                v_layer.Value2 := v_layer.Value2 + v_part2;
                v_layers[v_at] := v_layer;
                v_at := v_layer.NextLayer;
            end loop;
        end if;
        v_stocks[v_line.StockNo] := v_stock;
    end loop;

    call WriteLayers(p_scope, v_stocks, v_layers);
end $$;
