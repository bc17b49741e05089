-- Filling, copying and allocating sales targets. docs/sales-targets.md gives the rules in a user's words.

-- What falls to the first p_part of p_whole. Each piece of a total is the difference of two of these, so the pieces
-- add up to it exactly and the rounding is spread among them.
create function IN_RunningPortion(p_total numeric, p_part numeric, p_whole numeric) returns numeric
language sql immutable as $$
    select case p_part when p_whole then p_total else round(p_total * p_part / p_whole, 2) end
$$;

create function IN_Portion(p_total numeric, p_from numeric, p_to numeric, p_whole numeric) returns numeric
language sql immutable as $$
    select IN_RunningPortion(p_total, p_to, p_whole) - IN_RunningPortion(p_total, p_from, p_whole)
$$;

-- A share's amount is the more exact of its two figures, unless the target's total has changed since it was entered.
-- One entered as an amount while the target had no total has no percentage, and keeps its amount.
create function IN_ShareOfTarget(p_percentage numeric, p_amount numeric, p_total numeric) returns numeric
language sql immutable as $$
    select case when p_percentage in (0, round(p_amount * 100 / p_total, 4)) then p_amount
                else round(p_percentage * p_total / 100, 4) end
$$;

create function IN_SalesTargetName(p_sys integer) returns text
language sql stable as $$
    select format('sales target of %s for %s/%s', EntityID, MonthID, YearID) from INSalesTarget where Sys = p_sys
$$;

-- Keeps the target from being allocated until the caller's transaction ends, and refuses one that already is.
create procedure IN_HoldUnallocatedTarget(p_sys integer)
language plpgsql as $$
declare
    v_allocated smallint;
begin
    select Allocated into v_allocated from INSalesTarget where Sys = p_sys for no key update;
    if not found then
        raise exception 'This sales target no longer exists.' using errcode = 'SK001';
    elsif v_allocated = 1 then
        raise exception 'The % has been allocated.', IN_SalesTargetName(p_sys) using errcode = 'SK001';
    end if;
end $$;

create procedure IN_HoldUnconfirmedTarget(p_sys integer)
language plpgsql as $$
begin
    if (select Status_ from INSalesTarget where Sys = p_sys for no key update) = 1 then
        raise exception 'The % has been confirmed.', IN_SalesTargetName(p_sys) using errcode = 'SK001';
    end if;
end $$;

-- Answers 'Success', or why it has added nothing.
create function IN_SalesTargetItemBatchInsert(p_sys integer, p_amount numeric) returns text
language plpgsql as $$
declare
    v_target INSalesTarget;
begin
    perform RequireCaller('IN_SalesTargetItemBatchInsert');
    perform RequireEntity('IN_SalesTargetItemBatchInsert', (select EntityID from INSalesTarget where Sys = p_sys));
    call IN_HoldUnallocatedTarget(p_sys);
    if p_amount <= 0 then
        return 'No amount';
    elsif exists (select from INSalesTargetItem where Sys = p_sys) then
        return 'The target has items';
    end if;
    select * into v_target from INSalesTarget where Sys = p_sys;

    insert into INSalesTargetItem (Sys, ItemID, UnitID, Qty, TargetAmount)
    with priced as (
        select distinct on (l.ItemID) l.ItemID, l.UnitID, l.UnitPrice
        from INPriceList l
        join vINPriceMasterMax m on (m.PriceID, m.MaxVersionNo) = (l.PriceID, l.VersionNo)
        join INItem i on i.ItemID = l.ItemID
        where (l.PriceID, l.TOP_ID, l.CurrencyID) = (v_target.PriceID, v_target.TOP_ID, v_target.CurrencyID)
          and l.UnitPrice > 0 and i.Blocked = 0
        order by l.ItemID, l.UnitID is distinct from i.Inventory_Unit, l.Qty, l.UnitID
    ), numbered as (
        select *, row_number() over (order by ItemID) as place, count(*) over () as places from priced
    )
    select p_sys, ItemID, UnitID, greatest(round(amount / UnitPrice, 2), 0.01), amount
    from numbered, IN_Portion(p_amount, place - 1, place, places) amount
    where amount <> 0;
    if not found then
        raise exception 'The price list % has no prices in % under the TOP ID %.',
            v_target.PriceID, v_target.CurrencyID, v_target.TOP_ID using errcode = 'SK001';
    end if;
    return 'Success';
end $$;

-- Answers the copy's Sys; 0 when the month is taken or the calendar is not one of the target's entity and year.
create function IN_CopySalesTarget(p_sys integer, p_month integer, p_calendar text) returns integer
language sql as $$
    select RequireCaller('IN_CopySalesTarget');
    select RequireEntity('IN_CopySalesTarget', (select EntityID from INSalesTarget where Sys = p_sys));
    with copied as (
        insert into INSalesTarget (EntityID, YearID, MonthID, CurrencyID, PriceID, TOP_ID, UseCalendar, CalendarID)
        select t.EntityID, t.YearID, p_month, t.CurrencyID, t.PriceID, t.TOP_ID, 1, c.CalendarID
        from INSalesTarget t
        join ARSalesRepRouteCalendar c on (c.EntityID, c.YearID) = (t.EntityID, t.YearID::text)
        where t.Sys = p_sys and c.CalendarID = p_calendar
        on conflict (EntityID, YearID, MonthID) do nothing
        returning Sys
    ), items as (
        insert into INSalesTargetItem (Sys, ItemID, Qty, UnitID, TargetAmount)
        select copied.Sys, ItemID, Qty, UnitID, TargetAmount from copied, INSalesTargetItem i where i.Sys = p_sys
    ), shares as (
        insert into INSalesTargetSalesRep (Sys, SalesRepID, Percentage, TCB, TAC, TEC, IPT, Amount)
        select copied.Sys, SalesRepID, Percentage, TCB, TAC, TEC, IPT, Amount
        from copied, INSalesTargetSalesRep s where s.Sys = p_sys and s.System_ = 0
    )
    select coalesce((select Sys from copied), 0)
$$;

-- The days of the target's month in its calendar.
create function IN_SalesTargetDays(p_sys integer) returns table (DateID date, WeekID integer)
language sql stable as $$
    select d.DateID, d.WeekID
    from INSalesTarget t, make_date(t.YearID, t.MonthID, 1) first_day, ARSalesRepRouteCalendarDtl d
    where t.Sys = p_sys and d.CalendarID = t.CalendarID
      and d.DateID >= first_day and d.DateID < first_day + interval '1 month'
$$;

-- Gives what the shares leave over, in equal parts, to the entity's representatives who have none.
create procedure IN_ShareRestOfTarget(p_sys integer, p_total numeric)
language sql as $$
    insert into INSalesTargetSalesRep (Sys, SalesRepID, Percentage, Amount, System_)
    with rest as (
        select p_total - coalesce(sum(IN_ShareOfTarget(Percentage, Amount, p_total)), 0) as amount
        from INSalesTargetSalesRep where Sys = p_sys
    ), others as (
        select SalesRepID, row_number() over (order by SalesRepID) as place, count(*) over () as places
        from ARSalesRepDtl
        where Blocked = 0
          and SalesRepID in (select SalesRepID from ARSalesSubRoute join INSalesTarget using (EntityID) where Sys = p_sys)
          and SalesRepID in (select SalesRepID from ARCustomer where Blocked = 0)
          and SalesRepID not in (select SalesRepID from INSalesTargetSalesRep where Sys = p_sys)
    )
    select p_sys, SalesRepID, round(part * 100 / p_total, 4), part, 1
    from rest, others, IN_Portion(rest.amount, place - 1, place, places) part
    where round(rest.amount * 100 / p_total, 2) > 0
$$;

-- Notes the shares that take part and their customers, and refuses a share that has nowhere to go.
create procedure IN_LayOutTargetShares(p_sys integer, p_total numeric)
language plpgsql as $$
declare
    v_rep text;
begin
    select min(SalesRepID) into v_rep from INSalesTargetSalesRep
    where Sys = p_sys and IN_ShareOfTarget(Percentage, Amount, p_total) < 0;
    if v_rep is not null then
        raise exception 'The share of the sales representative % is negative.', v_rep using errcode = 'SK001';
    end if;

    insert into INSalesTargetSalesRepDetail (Sys, SalesRepID, ShareFrom, ShareTo, ShareTotal)
    select p_sys, SalesRepID, sum(part) over so_far - part, sum(part) over so_far, sum(part) over ()
    from INSalesTargetSalesRep, IN_ShareOfTarget(Percentage, Amount, p_total) part
    where Sys = p_sys and part > 0
    window so_far as (order by SalesRepID);
    if not found then
        raise exception 'The % has no sales representative to be allocated to.', IN_SalesTargetName(p_sys)
            using errcode = 'SK001';
    end if;

    insert into INSalesTargetCustomer (Sys, SalesRepID, CustID)
    select p_sys, SalesRepID, CustID
    from INSalesTargetSalesRepDetail join ARCustomer using (SalesRepID) where Sys = p_sys and Blocked = 0;

    select min(SalesRepID) into v_rep from INSalesTargetSalesRepDetail
    where Sys = p_sys and SalesRepID not in (select SalesRepID from INSalesTargetCustomer where Sys = p_sys);
    if v_rep is not null then
        raise exception 'The sales representative % has no customer who is not blocked.', v_rep using errcode = 'SK001';
    end if;
end $$;

create procedure IN_SalesTargetPercentage(p_sys integer)
language plpgsql set work_mem = '64MB' as $$
declare
    v_total numeric;
begin
    perform RequireCaller('IN_SalesTargetPercentage');
    perform RequireEntity('IN_SalesTargetPercentage', (select EntityID from INSalesTarget where Sys = p_sys));
    call IN_HoldUnconfirmedTarget(p_sys);
    call IN_HoldUnallocatedTarget(p_sys);
    select coalesce(sum(TargetAmount), 0) into v_total from INSalesTargetItem where Sys = p_sys;
    if v_total <= 0 then
        raise exception 'The % has no item amounts to allocate.', IN_SalesTargetName(p_sys) using errcode = 'SK001';
    elsif not exists (select from IN_SalesTargetDays(p_sys)) then
        raise exception 'The calendar of the % has no days in that month.', IN_SalesTargetName(p_sys)
            using errcode = 'SK001';
    end if;
    call IN_ShareRestOfTarget(p_sys, v_total);
    call IN_LayOutTargetShares(p_sys, v_total);

    -- Sharing the items' running total, and not each amount alone, keeps every representative's sum exact as well as
    -- every item's.
    insert into INSalesTargetByItemBySalesRep (Sys, SalesRepID, ItemID, Qty, TargetAmount)
    select p_sys, SalesRepID, ItemID, IN_Portion(Qty, ShareFrom, ShareTo, ShareTotal),
           IN_Portion(so_far, ShareFrom, ShareTo, ShareTotal)
               - IN_Portion(so_far - TargetAmount, ShareFrom, ShareTo, ShareTotal)
    from (select ItemID, Qty, TargetAmount, sum(TargetAmount) over (order by ItemID) as so_far
          from INSalesTargetItem where Sys = p_sys) item,
         INSalesTargetSalesRepDetail
    where Sys = p_sys;

    -- The visits are gathered by representative, so that the plan is linear without statistics of the new rows.
    insert into INSalesTargetByItemBySalesRepCustomer (
        Sys, SalesRepID, ItemID, CustID, DateID, WeekID, Qty, TargetAmount)
    with route as materialized (
        select SalesRepID, count(*)::numeric as visits,
               array_agg(CustID order by CustID, DateID) as customers,
               array_agg(DateID order by CustID, DateID) as days,
               array_agg(WeekID order by CustID, DateID) as weeks
        from INSalesTargetCustomer, IN_SalesTargetDays(p_sys) where Sys = p_sys group by SalesRepID
    )
    select p_sys, SalesRepID, ItemID, CustID, DateID, WeekID,
           IN_Portion(Qty, place - 1, place, visits), IN_Portion(TargetAmount, place - 1, place, visits)
    from route
    join INSalesTargetByItemBySalesRep using (SalesRepID)
    cross join unnest(customers, days, weeks) with ordinality visit (CustID, DateID, WeekID, place)
    where Sys = p_sys;

    update INSalesTarget set Allocated = 1 where Sys = p_sys;
end $$;

create procedure IN_UnallocateSalesTarget(p_sys integer)
language plpgsql as $$
begin
    perform RequireCaller('IN_UnallocateSalesTarget');
    perform RequireEntity('IN_UnallocateSalesTarget', (select EntityID from INSalesTarget where Sys = p_sys));
    call IN_HoldUnconfirmedTarget(p_sys);
    delete from INSalesTargetCustomer where Sys = p_sys;
    delete from INSalesTargetByItemBySalesRepCustomer where Sys = p_sys;
    delete from INSalesTargetByItemBySalesRep where Sys = p_sys;
    delete from INSalesTargetSalesRepDetail where Sys = p_sys;
    delete from INSalesTargetSalesRep where Sys = p_sys and System_ = 1;
    update INSalesTarget set Allocated = 0 where Sys = p_sys;
end $$;
