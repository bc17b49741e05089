-- Carrying a period's ending stock into the next one. Only what differs is written, so a second transfer changes
-- nothing, even when the next period has been recalculated since. Each step returns the items that it changed.

create function CarryBalances(p_period integer) returns text[]
language plpgsql as $$
declare
    v_items text[];
begin
    with carried as (
        insert into INItemBalance as b (ItemID, LocationID, PeriodID, BeginQty, BeginQty2, BeginValue1, BeginValue2,
                                        UnitCost1, UnitCost2, LastCountDate, CountResult)
        select ItemID, LocationID, p_period + 1, coalesce(e.EndQty, 0), coalesce(e.EndQty2, 0),
               coalesce(e.EndValue1, 0), coalesce(e.EndValue2, 0),
               greatest(PerUnit(e.EndValue1, e.EndQty), 0), greatest(PerUnit(e.EndValue2, e.EndQty), 0),
               e.LastCountDate, coalesce(e.CountResult, 0)
        from (select * from vINItemBalance join INItemBalance using (ItemID, LocationID, PeriodID)
              where PeriodID = p_period and (EndQty, EndQty2, EndValue1, EndValue2) <> (0, 0, 0, 0)) e
        full join (select ItemID, LocationID from INItemBalance where PeriodID = p_period + 1) kept
             using (ItemID, LocationID)
        on conflict (ItemID, LocationID, PeriodID) do update
        set BeginQty = excluded.BeginQty, BeginQty2 = excluded.BeginQty2,
            BeginValue1 = excluded.BeginValue1, BeginValue2 = excluded.BeginValue2,
            UnitCost1 = excluded.UnitCost1, UnitCost2 = excluded.UnitCost2
        where (b.BeginQty, b.BeginQty2, b.BeginValue1, b.BeginValue2)
           <> (excluded.BeginQty, excluded.BeginQty2, excluded.BeginValue1, excluded.BeginValue2)
        returning b.ItemID
    )
    select array_agg(distinct ItemID::text) into v_items from carried;
    return v_items;
end $$;

create function CarryLots(p_period integer) returns text[]
language plpgsql as $$
declare
    v_items text[];
begin
    with carried as (
        insert into INLot as l (ItemID, PeriodID, LocationID, LotID, BeginQty, BeginValue1, BeginValue2,
                                UnitCost1, UnitCost2, Expired, UniqueID1, UniqueID2, ManualRef)
        select ItemID, p_period + 1, LocationID, LotID,
               coalesce(e.EndQty, 0), coalesce(e.EndValue1, 0), coalesce(e.EndValue2, 0),
               coalesce(e.UnitCost1, 0), coalesce(e.UnitCost2, 0),
               e.Expired, coalesce(e.UniqueID1, ''), coalesce(e.UniqueID2, ''), coalesce(e.ManualRef, '')
        from (select * from vINLot join INLot using (ItemID, PeriodID, LocationID, LotID)
              where PeriodID = p_period and (EndQty, EndValue1, EndValue2) <> (0, 0, 0)) e
        full join (select ItemID, LocationID, LotID from INLot where PeriodID = p_period + 1) kept
             using (ItemID, LocationID, LotID)
        on conflict (ItemID, PeriodID, LocationID, LotID) do update
        set BeginQty = excluded.BeginQty, BeginValue1 = excluded.BeginValue1, BeginValue2 = excluded.BeginValue2
        where (l.BeginQty, l.BeginValue1, l.BeginValue2)
           <> (excluded.BeginQty, excluded.BeginValue1, excluded.BeginValue2)
        returning l.ItemID
    )
    select array_agg(distinct ItemID::text) into v_items from carried;

    delete from INLot
    where PeriodID = p_period + 1 and (BeginQty, BeginValue1, BeginValue2, InQty, OutQty) = (0, 0, 0, 0, 0);
    return v_items;
end $$;

-- An item whose beginning layers change loses those that the next period has made since, until it is recalculated.
create function CarryLayers(p_period integer) returns text[]
language plpgsql as $$
declare
    v_items text[] := array(
        select distinct ItemID::text
        from (select ItemID, LocationID, FIFO_ID, Qty, Value1, Value2 from INFIFOBalance
              where PeriodID = p_period and Qty <> 0
              union all
              select ItemID, LocationID, FIFO_ID, BeginQty, BeginValue1, BeginValue2 from INFIFOBalance
              where PeriodID = p_period + 1 and BeginQty <> 0) layers
        group by ItemID, LocationID, FIFO_ID, Qty, Value1, Value2
        having count(*) = 1);
begin
    delete from INFIFOBalance where PeriodID = p_period + 1 and ItemID = any (v_items);

    insert into INFIFOBalance (ItemID, PeriodID, LocationID, FIFO_ID, FIFO_Date, DocNo, Qty, Cost1, Cost2,
                               Value1, Value2, BeginQty, BeginValue1, BeginValue2)
    select ItemID, b.PeriodID, LocationID, f.FIFO_ID, f.FIFO_Date, f.DocNo, f.Qty, f.Cost1, f.Cost2,
           f.Value1, f.Value2, f.Qty, f.Value1, f.Value2
    from INFIFOBalance f
    join INItemBalance b using (ItemID, LocationID)
    where f.PeriodID = p_period and b.PeriodID = p_period + 1 and f.Qty <> 0 and ItemID = any (v_items);
    return v_items;
end $$;

create procedure INCreate_TransferBalance(p_period integer)
language plpgsql as $$
declare
    v_period QWPeriod := LockPeriod(p_period);
    v_items  text[];
begin
    perform RequireCaller('INCreate_TransferBalance');
    if v_period.IN_TransferAllowed is distinct from 1 then
        raise exception 'Balance Transfer for Inventory isn''t allowed for this period.' using errcode = 'SK001';
    end if;
    call LockOpenPeriod(p_period + 1);

    v_items := CarryBalances(p_period);
    v_items := v_items || CarryLots(p_period);
    v_items := v_items || CarryLayers(p_period);
    call ForgetCosts(p_period + 1, v_items);

    call QWInsert_QWExceptionLog(0, format('Transfer balance of period %s (%s)', p_period, v_period.Description),
                                 'IN', 'Process', 'Transfer Balance');
end $$;
