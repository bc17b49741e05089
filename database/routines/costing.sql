-- Recalculating a period. docs/costing.md states the rules; the steps are in the other costing_ files.

-- A recalculation holds the row of marker 1 in CostingRuns, and shares that of marker 2, which a roll-up of standard
-- costs holds, each for its transaction. Only the owner may lock those rows, so no session can hold a marker from
-- outside. Other users see such a lock at once, and it cannot outlive a crash.

-- The marker "IN_RecalculateInProcess": 0 when nothing runs, 1 during a recalculation, 2 during a roll-up.
create function IN_RecalculateInProcess() returns integer
language plpgsql volatile as $$
begin
    for v_marker in 1..2 loop
        begin
            -- A lock that can be had is given back at once.
            perform from CostingRuns where Marker = v_marker for update nowait;
            raise exception using errcode = 'CRFRE';
        exception
            when lock_not_available then
                return v_marker;
            when sqlstate 'CRFRE' then
                null;
        end;
    end loop;
    return 0;
end $$;

-- Who starts a recalculation, for the message that tells another user that one is running.
create procedure StampRecalculationStarter()
language plpgsql as $$
begin
    perform RequireCaller('StampRecalculationStarter');
    if IN_RecalculateInProcess() = 0 then
        insert into QWConfig (Config, Scope, ScopeID, Setting)
        values ('IN_RecalculateInProcessIP', 'G', 'G', coalesce(host(inet_client_addr()), 'Server')),
               ('IN_RecalculateInProcessUsr', 'G', 'G', CurrentLogin())
        on conflict (Config, Scope, ScopeID) do update set Setting = excluded.Setting;
    end if;
end $$;

-- An item and those that are tied to it in the period by a production or a production order, directly or through
-- others. Costing one of them alone would leave a product that does not carry what was issued to it.
create function ItemsCostedWith(p_item text, p_period integer, p_use_mf integer) returns text[]
language plpgsql stable as $$
begin
    return array(
        with recursive ties as (
            select distinct ItemID::text, min(ItemID) over (partition by Pool) as Other
            from (select ItemID, case when TransCode in (7, 8) then SiteID || '|' || Sys
                                      when p_use_mf = 1 then OrderPool(TransCode, Mf, OrderNo) end as Pool
                  from vINMovement
                  where PeriodID = p_period and (DocCode = 7 or Mf = 1)) pooled
            where Pool is not null
        ), reached (ItemID) as (
            select p_item
            union
            select t.Other
            from reached
            join (select ItemID, Other from ties union all select Other, ItemID from ties) t using (ItemID)
        )
        select ItemID from reached);
end $$;

-- A journal must keep agreeing with its document. A production may be posted before its materials have their final
-- cost, so it is unposted when that changes; any other posted document stops the run.
create procedure ReleaseRecostedDocuments(p_documents DocumentKey[])
language plpgsql as $$
declare
    v_productions DocumentKey[] := array(
        select d from unnest(p_documents) d join INTransHdr h using (SiteID, Sys) where h.TransCode = 7);
    v_number text;
begin
    call UnpostDocuments(v_productions);
    select min(h.TrNo) into v_number from unnest(p_documents) join INTransHdr h using (SiteID, Sys) where h.Posted = 1;
    if v_number is not null then
        raise exception 'The recalculation would change the cost of %, which is posted. Unpost it first.', v_number
            using errcode = 'SK001';
    end if;

    insert into INTroubleRecalc (PeriodID, TRNo, LineNo, ItemID, LocationID, ErrorMsg)
    select distinct on (SiteID, Sys) m.PeriodID, m.TrNo, m.LineNo, m.ItemID, m.LocationID,
           'The cost of this production has changed, so it was unposted. Post it again.'
    from unnest(p_documents) join vINMovement m using (SiteID, Sys)
    order by SiteID, Sys, m.LineNo;
end $$;

-- The stamps that closing the period looks for.
create procedure LogRecalculation(p_scope StockScope, p_item text, p_use_mf integer)
language plpgsql as $$
begin
    insert into INItemPeriodLog (ItemID, PeriodID, LastRecalc, LastRecalcUseMF_)
    select ItemID, p_scope.PeriodID, clock_timestamp(), p_use_mf
    from (select ItemID from INItemBalance where PeriodID = p_scope.PeriodID
          union
          select ItemID from INItemPeriodLog where PeriodID = p_scope.PeriodID) items
    where Covers(p_scope.Items, ItemID)
    on conflict (PeriodID, ItemID) do update
    set LastRecalc = excluded.LastRecalc, LastRecalcUseMF_ = excluded.LastRecalcUseMF_;

    call QWInsert_QWExceptionLog(
        0, format('Recalculate period %s (%s, up to %s)', p_scope.PeriodID, coalesce('item ' || p_item, 'all items'),
                  to_char(p_scope.Before - interval '1 second', 'YYYY-MM-DD HH24:MI:SS')),
        'IN', 'Process', 'Recalculate');
end $$;

-- Recalculates one item, or all when p_item is null, up to and including a second.
-- p_option: 0 by date and number, 1 by date and time, 2 by time of entry.
-- p_method: 1 each item's own, 2 moving average, 3 FIFO, 4 LIFO.
-- Returns 0 when done, or at once what IN_RecalculateInProcess would.
create function IN_Recalculate2(
    p_period integer, p_date date, p_time time, p_option integer, p_method integer, p_item text, p_use_mf integer)
returns integer language plpgsql as $$
declare
    v_scope StockScope := row(p_period, date_trunc('second', p_date + p_time) + interval '1 second', null::text[]);
    v_posted DocumentKey[];
begin
    perform RequireCaller('IN_Recalculate2');
    if (v_scope.Before is not null and p_option between 0 and 2 and p_method between 1 and 4) is not true then
        raise exception 'Cannot recalculate up to "% %" with sort option % and method %.',
            p_date, p_time, p_option, p_method;
    end if;
    if not exists (select from CostingRuns where Marker = 2 for share skip locked) then
        return 2;
    elsif not exists (select from CostingRuns where Marker = 1 for update skip locked) then
        return 1;
    end if;
    call LockOpenPeriod(p_period);
    if p_item is not null then
        v_scope.Items := ItemsCostedWith(p_item, p_period, p_use_mf);
    end if;

    call ClearFindings(v_scope);
    call CountQuantities(v_scope);
    call EnterRevaluations(v_scope, p_option);
    call CountLotQuantities(v_scope);
    v_posted := WriteLineCosts(v_scope, p_option, p_method, p_use_mf);
    call ReleaseRecostedDocuments(v_posted);
    call WriteBalanceValues(v_scope);
    call WriteLotValues(v_scope);
    call LevelLotValues(v_scope);
    call ReportLineErrors(v_scope, p_method);
    call ReportNegativeStock(v_scope, p_option);
    call LogRecalculation(v_scope, p_item, p_use_mf);
    return 0;
end $$;

create function IN_Recalculate(
    p_period integer, p_date date, p_time time, p_option integer, p_method integer, p_use_mf integer)
returns integer language sql as $$
    select IN_Recalculate2(p_period, p_date, p_time, p_option, p_method, null, p_use_mf)
$$;
