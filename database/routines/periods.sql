-- Closing and reopening a period. The period's row is the lock of everything in it: a period-end routine holds it
-- alone, and whoever changes a document shares it. Periods are locked in ascending order.

create procedure RefuseUnlessOpen(p_period integer, p_status integer)
language plpgsql as $$
begin
    if p_status is null then
        raise exception 'Period % does not exist.', p_period using errcode = 'SK001';
    elsif p_status <> 0 then
        raise exception 'Period % is %.', p_period, case p_status when 1 then 'closed' else 'permanently closed' end
            using errcode = 'SK001';
    end if;
end $$;

create function LockPeriod(p_period integer) returns QWPeriod
language sql as $$ select * from QWPeriod where PeriodID = p_period for no key update $$;

create procedure LockOpenPeriod(p_period integer)
language plpgsql as $$
declare
    v_period QWPeriod := LockPeriod(p_period);
begin
    call RefuseUnlessOpen(p_period, v_period.IN_Status);
end $$;

-- A document does not change in a closed period, and its change waits while a routine works on the period.
-- A posted one stays where its journal is.
create function GuardDocumentPeriod() returns trigger
language plpgsql as $$
declare
    v_period record;
begin
    for v_period in select PeriodID, IN_Status from QWPeriod where PeriodID in (old.PeriodID, new.PeriodID)
                    order by PeriodID for share loop
        call RefuseUnlessOpen(v_period.PeriodID, v_period.IN_Status);
    end loop;
    if old.Posted = 1 and new.Posted = 1
       and (old.PeriodID, old.EntityID, old.TrDate, old.Void_) <> (new.PeriodID, new.EntityID, new.TrDate, new.Void_)
    then
        raise exception '% is posted. Its period, entity and date cannot change, nor can it be voided.', old.TrNo
            using errcode = 'SK001';
    end if;
    return coalesce(new, old);
end $$;

create function GuardLinePeriod() returns trigger
language plpgsql as $$
declare
    v_period record;
begin
    for v_period in select p.PeriodID, p.IN_Status from INTransHdr h join QWPeriod p using (PeriodID)
                    where (h.SiteID, h.Sys) in ((old.SiteID, old.Sys), (new.SiteID, new.Sys))
                    order by p.PeriodID for share of p loop
        call RefuseUnlessOpen(v_period.PeriodID, v_period.IN_Status);
    end loop;
    return coalesce(new, old);
end $$;

create function ForgetLineCost() returns trigger
language plpgsql as $$
begin
    new.Costed := 0;
    return new;
end $$;

-- The items' costs in a period are out of date. Until the next recalculation their lines cannot be posted, nor can
-- the period close on those that are posted already.
create procedure ForgetCosts(p_period integer, p_items text[])
language sql as $$
    update INTransDtl d set Costed = 0
    from INTransHdr h
    where (d.SiteID, d.Sys) = (h.SiteID, h.Sys) and h.PeriodID = p_period and h.Posted = 0
      and d.Costed = 1 and d.ItemID = any (p_items);

    update INItemPeriodLog set LastRecalc = null
    where PeriodID = p_period and ItemID = any (p_items)
      and ItemID in (select ItemID from vINMovement where PeriodID = p_period and ItemID = any (p_items));
$$;

-- A document that moves in time, gets other rates, is voided or comes back, or goes, changes what its items' other
-- documents cost as well. A budget document costs nothing, so none of it matters there.
create function ForgetDocumentCosts() returns trigger
language plpgsql as $$
declare
    v_document INTransHdr := coalesce(new, old);
    v_items    text[];
begin
    if exists (select from QWTrType where TrType in (old.TrType, v_document.TrType) and Budget_ = 0) then
        v_items := array(select distinct ItemID::text from INTransDtl
                         where (SiteID, Sys) = (v_document.SiteID, v_document.Sys));
        call ForgetCosts(v_document.PeriodID, v_items);
        if old.PeriodID <> v_document.PeriodID then
            call ForgetCosts(old.PeriodID, v_items);
        end if;
    end if;
    return old;
end $$;

-- A line that goes, or moves other items or quantities or amounts, changes what its items' other lines cost.
create function ForgetChangedLineCosts() returns trigger
language plpgsql as $$
declare
    v_period integer;
begin
    for v_period in select distinct PeriodID from INTransHdr h join QWTrType t using (TrType)
                    where (h.SiteID, h.Sys) = (old.SiteID, old.Sys) and t.Budget_ = 0 loop
        call ForgetCosts(v_period, array_remove(array[old.ItemID::text, new.ItemID::text], null));
    end loop;
    return null;
end $$;

create type ItemOfDocument as (SiteID text, Sys integer, ItemID text);

-- The lines, or lots of lines, that one statement took away or added, all at once.
create procedure ForgetCostsOfLines(p_lines ItemOfDocument[])
language plpgsql as $$
declare
    v_period integer;
    v_items  text[];
begin
    for v_period, v_items in
        select h.PeriodID, array_agg(distinct l.ItemID)
        from unnest(p_lines) l
        join INTransHdr h using (SiteID, Sys)
        join QWTrType t using (TrType)
        where t.Budget_ = 0
        group by h.PeriodID
    loop
        call ForgetCosts(v_period, v_items);
    end loop;
end $$;

create function ForgetRemovedLineCosts() returns trigger
language plpgsql as $$
declare
    v_lines ItemOfDocument[] := array(select distinct row(SiteID, Sys, ItemID)::ItemOfDocument from removed);
begin
    call ForgetCostsOfLines(v_lines);
    return null;
end $$;

create function ForgetAddedLineCosts() returns trigger
language plpgsql as $$
declare
    v_lines ItemOfDocument[] := array(select distinct row(SiteID, Sys, ItemID)::ItemOfDocument from added);
begin
    call ForgetCostsOfLines(v_lines);
    return null;
end $$;

create trigger guard_period
before insert or delete or update of SiteID, EntityID, PeriodID, TrType, TrDate, TrTime, Rate1, Rate2, Void_
on INTransHdr for each row execute function GuardDocumentPeriod();

create trigger guard_period before insert or delete or update of TransCode, ItemID, LocationID, Qty, Qty2, NetAmt
on INTransDtl for each row execute function GuardLinePeriod();

create trigger guard_period before insert or delete or update of LotID, Qty
on INTransLot for each row execute function GuardLinePeriod();

create trigger forget_cost before update of TransCode, ItemID, LocationID, Qty, NetAmt on INTransDtl for each row
when ((old.TransCode, old.ItemID, old.LocationID, old.Qty, old.NetAmt)
   <> (new.TransCode, new.ItemID, new.LocationID, new.Qty, new.NetAmt))
execute function ForgetLineCost();

create trigger forget_costs after update of PeriodID, TrType, TrDate, TrTime, Rate1, Rate2, Void_ on INTransHdr
for each row
when ((old.PeriodID, old.TrType, old.TrDate, old.TrTime, old.Rate1, old.Rate2, old.Void_)
   <> (new.PeriodID, new.TrType, new.TrDate, new.TrTime, new.Rate1, new.Rate2, new.Void_))
execute function ForgetDocumentCosts();

-- Before its lines go with it, while they still name their items.
create trigger forget_costs_of_deleted before delete on INTransHdr for each row
execute function ForgetDocumentCosts();

create trigger forget_other_costs after update of TransCode, ItemID, LocationID, Qty, NetAmt on INTransDtl
for each row
when ((old.TransCode, old.ItemID, old.LocationID, old.Qty, old.NetAmt)
   <> (new.TransCode, new.ItemID, new.LocationID, new.Qty, new.NetAmt))
execute function ForgetChangedLineCosts();

create trigger forget_costs_of_removed after delete on INTransDtl referencing old table as removed
for each statement execute function ForgetRemovedLineCosts();

-- A line entered after a recalculation, on a back-dated document or on one that was costed, changes what the other
-- lines of its items cost, as one that goes does.
create trigger forget_costs_of_added after insert on INTransDtl referencing new table as added
for each statement execute function ForgetAddedLineCosts();

create trigger forget_costs after update of LotID, ItemID, Qty on INTransLot for each row
when ((old.LotID, old.ItemID, old.Qty) <> (new.LotID, new.ItemID, new.Qty))
execute function ForgetChangedLineCosts();

create trigger forget_costs_of_added after insert on INTransLot referencing new table as added
for each statement execute function ForgetAddedLineCosts();

create trigger forget_costs_of_removed after delete on INTransLot referencing old table as removed
for each statement execute function ForgetRemovedLineCosts();

-- How many accounts of a module's G/L groups ('AP', 'AR' or 'IN') are fixed to one currency.
create function CheckCOAFixedAcc(p_module text) returns integer
language sql stable as $$
    select count(*)::integer
    from GLCOA
    where CurrencyID is not null and COAID in (
        select unnest(array[AP_Acc, Uninvoiced_Acc, Advance_Acc, Tax_Acc]) from APGLGroupDtl where p_module = 'AP'
        union all
        select unnest(array[AR_Acc, Uninvoiced_Acc, Advance_Acc, Tax_Acc, Sales_Acc, SalesReturn_Acc, Discount_Acc])
        from ARGLGroupDtl where p_module = 'AR'
        union all
        select unnest(array[Inventory_Acc, COGS_Acc, GIT_Acc, CustDiff_Acc, Sales_Temp_Acc, Sales_Acc,
                            SalesReturn_Acc, SalesReturn_TempAcc, ITEMDISC_ACC, ITEMDISCTEMP_ACC, INVOICEDISC_ACC,
                            INVOICEDISCTEMP_ACC, STDCOSTVARIANCE, FOH_Variance, DL_Variance, WIP_StdCostVariance,
                            WIP_FOH_Variance, WIP_DL_Variance, COGS_StdCostVariance, COGS_FOH_Variance,
                            COGS_DL_Variance])
        from INGLGroupDtl where p_module = 'IN')
$$;

-- What must hold at the very moment of closing, for stock and ledger to agree for good.
create procedure RefuseUnfinishedPeriod(p_period integer)
language plpgsql as $$
declare
    v_name text;
begin
    select min(h.TrNo) into v_name
    from INTransHdr h join QWTrType t using (TrType)
    where h.PeriodID = p_period and h.Posted = 0 and h.Void_ = 0 and h.Mf = 0 and t.Budget_ = 0;
    if v_name is not null then
        raise exception 'Period % cannot be closed: % has not been posted.', p_period, v_name using errcode = 'SK001';
    end if;

    select min(ItemID) into v_name from INItemPeriodLog where PeriodID = p_period and LastRecalc is null;
    if v_name is not null then
        raise exception 'Period % cannot be closed: the costs of % are out of date. Recalculate first.',
            p_period, v_name using errcode = 'SK001';
    end if;

    select min(ItemID || ' at ' || LocationID) into v_name
    from (select ItemID, LocationID, InQty, OutQty, InValue1, OutValue1, InValue2, OutValue2
          from INItemBalance where PeriodID = p_period) b
    full join MovementTotals(row(p_period, 'infinity', null)) t using (ItemID, LocationID)
    where (b.InQty, b.OutQty, b.InValue1, b.OutValue1, b.InValue2, b.OutValue2) is distinct from
          (coalesce(t.InQty, 0), coalesce(t.OutQty, 0), coalesce(t.InValue1, 0), coalesce(t.OutValue1, 0),
           coalesce(t.InValue2, 0), coalesce(t.OutValue2, 0));
    if v_name is not null then
        raise exception 'Period % cannot be closed: the balance of % differs from its transactions. Recalculate first.',
            p_period, v_name using errcode = 'SK001';
    end if;
end $$;

-- Whether a period was recalculated after its last transfer, and now ends otherwise than the next one begins.
-- A beginning balance that was corrected by hand after the transfer is no reason to transfer again.
create function AwaitsTransfer(p_period integer) returns boolean
language sql stable as $$
    select exists (select from INItemPeriodLog
                   where PeriodID = p_period
                     and LastRecalc > (select coalesce(max(EventDate), '-infinity') from QWExceptionLog
                                       where Submenu = 'Transfer Balance'
                                         and QWLog_SubInt(EventStr, 'period', '(') = p_period))
       and exists (select from (select ItemID, LocationID, EndQty, EndValue1, EndValue2 from vINItemBalance
                                where PeriodID = p_period
                                union all
                                select ItemID, LocationID, -BeginQty, -BeginValue1, -BeginValue2 from INItemBalance
                                where PeriodID = p_period + 1) difference
                   group by ItemID, LocationID
                   having (sum(EndQty), sum(EndValue1), sum(EndValue2)) <> (0, 0, 0))
$$;

-- p_mode is the new status: 1 closed, 2 closed permanently.
create procedure INCreate_ClosePeriod(p_period integer, p_mode integer, p_login text)
language plpgsql as $$
declare
    v_previous QWPeriod := LockPeriod(p_period - 1);
    v_period   QWPeriod := LockPeriod(p_period);
    v_how      text := case p_mode when 1 then '' when 2 then ' permanently' end;
begin
    perform RequireCaller(case p_mode when 2 then 'INCreate_ClosePeriod:permanently' else 'INCreate_ClosePeriod' end,
                          p_login);
    if v_how is null then
        raise exception 'A period cannot be closed with mode %.', p_mode;
    elsif v_period.IN_Status is null or v_period.IN_Status >= p_mode then
        call RefuseUnlessOpen(p_period, v_period.IN_Status);
    elsif v_previous.IN_Status < p_mode then
        raise exception 'Previous period has not been closed%.', v_how using errcode = 'SK001';
    elsif v_period.IN_Status = 0 and AwaitsTransfer(p_period - 1) then
        raise exception 'Period % cannot be closed: the balance of period % has to be transferred into it first.',
            p_period, p_period - 1 using errcode = 'SK001';
    end if;
    call RefuseUnfinishedPeriod(p_period);

    update QWPeriod set IN_Status = p_mode where PeriodID = p_period;
    call QWInsert_QWExceptionLogLogin(0, format('Close period %s (%s)%s', p_period, v_period.Description, v_how),
                                      'IN', 'Process', 'Close Period', p_login);
end $$;

create procedure INCreate_ReopenPeriod(p_period integer, p_login text)
language plpgsql as $$
declare
    v_period QWPeriod := LockPeriod(p_period);
    v_next   QWPeriod := LockPeriod(p_period + 1);
begin
    perform RequireCaller('INCreate_ReopenPeriod', p_login);
    if v_period.IN_Status is distinct from 1 then
        call RefuseUnlessOpen(p_period, v_period.IN_Status);
        raise exception 'Period % is already open.', p_period using errcode = 'SK001';
    elsif (v_period.GL_Status, v_period.AP_Status, v_period.AR_Status) <> (0, 0, 0) then
        raise exception 'Other applications have to be reopened first.' using errcode = 'SK001';
    elsif v_next.IN_Status <> 0 then
        raise exception 'Next period has to be reopened first.' using errcode = 'SK001';
    end if;

    update QWPeriod set IN_Status = 0 where PeriodID = p_period;
    call QWInsert_QWExceptionLogLogin(0, format('Reopen period %s (%s)', p_period, v_period.Description),
                                      'IN', 'Process', 'Reopen Period', p_login);
end $$;

-- Copies a module's log lines of a range of days into a new session, and returns its number. The log is the same
-- for every login that exists. Only this routine writes a session's lines, so that they are what was logged.
create function QW_InsertTempExceptionLog(p_date1 date, p_date2 date, p_login text, p_module text) returns integer
language plpgsql as $$
declare
    v_session integer := nextval('WorkSessions')::integer;
begin
    perform RequireCaller('QW_InsertTempExceptionLog', p_login);
    insert into QWTempExceptionLog (SessionID, Sys, EventDate, EventStatus, EventStr, Menu, Submenu)
    select v_session, Sys, EventDate, EventStatus, EventStr, Menu, Submenu
    from QWExceptionLog
    where Module = p_module and EventDate >= coalesce(p_date1, '-infinity') and EventDate < p_date2 + 1
      and exists (select from Logins where LoginID = rtrim(p_login));
    return v_session;
end $$;
