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
create function GuardDocumentPeriod() returns trigger
language plpgsql as $$
declare
    v_period record;
begin
    for v_period in select PeriodID, IN_Status from QWPeriod where PeriodID in (old.PeriodID, new.PeriodID)
                    order by PeriodID for share loop
        call RefuseUnlessOpen(v_period.PeriodID, v_period.IN_Status);
    end loop;
    return coalesce(new, old);
end $$;

-- Whether the statement comes from the routine that names itself so, acting as the owner. Anyone may set the marker,
-- but a login cannot write as the owner.
create function WrittenBy(p_routine text) returns boolean
language sql stable as $$
    select current_setting('stkbas.writer', true) = p_routine and has_schema_privilege(current_user, 'dba', 'create')
$$;

-- A posted document stays as its journal has it, whoever writes, the suite's other modules included: what its cost or
-- its journal comes from does not change, and it is not deleted. Only unposting takes the posting back.
create function GuardPostedDocument() returns trigger
language plpgsql as $$
begin
    if tg_op = 'DELETE' then
        raise exception '% is posted, so it cannot be deleted. Unpost it first.', old.TrNo using errcode = 'SK001';
    elsif (old.SiteID, old.EntityID, old.PeriodID, old.TrType, old.TransCode, old.TrDate, old.TrTime, old.Rate1,
           old.Rate2, old.Approved, old.Void_)
          = (new.SiteID, new.EntityID, new.PeriodID, new.TrType, new.TransCode, new.TrDate, new.TrTime, new.Rate1,
             new.Rate2, new.Approved, new.Void_)
          and (new.Posted = old.Posted or WrittenBy('unposting')) then
        return new;
    end if;
    raise exception '% is posted, so its date, time, period, entity, type, rates, approval and posting cannot change, '
                    'nor can it be voided. Unpost it first.', old.TrNo
        using errcode = 'SK001';
end $$;

create procedure RefuseChangeOfPosted(p_number text)
language plpgsql as $$
begin
    raise exception '% is posted, so its lines and lots cannot change. Unpost it first.', p_number
        using errcode = 'SK001';
end $$;

-- Nor do the lines and lots of a posted document. A line changes only while its period is open, and waits while a
-- routine works on the period.
create function GuardLinePeriod() returns trigger
language plpgsql as $$
declare
    v_document record;
begin
    if tg_op = 'UPDATE' and old is not distinct from new then
        return new;
    end if;
    for v_document in select h.TrNo, h.Posted, p.PeriodID, p.IN_Status from INTransHdr h join QWPeriod p using (PeriodID)
                      where (h.SiteID, h.Sys) in ((old.SiteID, old.Sys), (new.SiteID, new.Sys))
                      order by p.PeriodID for share of p loop
        call RefuseUnlessOpen(v_document.PeriodID, v_document.IN_Status);
        if v_document.Posted = 1 then
            call RefuseChangeOfPosted(v_document.TrNo);
        end if;
    end loop;
    return coalesce(new, old);
end $$;

-- What a line costs, and its lots' parts of that, are the recalculation's to write, which acts as the owner. Anyone
-- may forget the cost of a line that is not posted, as a change to the line does.
create function GuardLineCost() returns trigger
language plpgsql as $$
declare
    v_document INTransHdr := (select h from INTransHdr h where (h.SiteID, h.Sys) = (old.SiteID, old.Sys));
begin
    if v_document.Posted = 1 then
        call RefuseChangeOfPosted(v_document.TrNo);
    elsif new.Costed < old.Costed
          and (old.Cost1, old.Cost2, old.Variance1, old.Variance2)
            = (new.Cost1, new.Cost2, new.Variance1, new.Variance2) then
        return new;
    end if;
    raise exception 'The cost of line % of % is written by the recalculation only.', old.LineNo, v_document.TrNo
        using errcode = 'SK001';
end $$;

create function RefuseLotValue() returns trigger
language plpgsql as $$
begin
    raise exception 'The value of lot % of line % of % is written by the recalculation only.', old.LotID, old.LineNo,
        (select TrNo from INTransHdr where (SiteID, Sys) = (old.SiteID, old.Sys))
        using errcode = 'SK001';
end $$;

-- A sales return costs what its shipment did, so the shipment that it names is one of its inputs.
create function ForgetLineCost() returns trigger
language plpgsql as $$
begin
    if (old.TransCode, old.ItemID, old.LocationID, old.Qty, old.NetAmt, old.ShippedSys, old.ShippedLineNo)
       is distinct from (new.TransCode, new.ItemID, new.LocationID, new.Qty, new.NetAmt, new.ShippedSys,
                         new.ShippedLineNo) then
        new.Costed := 0;
    end if;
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

-- A line that goes, or moves other items, quantities or amounts, or takes back another shipment, changes what its
-- items' other lines cost.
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

-- The item's costs in the open periods that end on or after a date are out of date, also where the stock only has
-- to be revalued at a new standard.
create procedure ForgetCostsFrom(p_item text, p_from date)
language plpgsql as $$
declare
    v_period integer;
begin
    for v_period in select PeriodID from QWPeriod where EndDate >= p_from and IN_Status = 0 order by PeriodID loop
        call ForgetCosts(v_period, array[p_item]);
        -- The close then asks for a recalculation even of a period that has had none.
        insert into INItemPeriodLog (ItemID, PeriodID)
        select p_item, v_period
        where exists (select from INItemBalance b where (b.PeriodID, b.ItemID) = (v_period, p_item))
        on conflict (PeriodID, ItemID) do update set LastRecalc = null;
    end loop;
end $$;

-- A standard cost holds from its date on. A period that is closed keeps what it was closed on: the next open one
-- revalues its beginning (costing_revaluation.sql).
create procedure ForgetStandardCost(p_item text, p_from date)
language plpgsql as $$
begin
    if exists (select from INItem where ItemID = p_item and ValueMtd = 'STD') then
        call ForgetCostsFrom(p_item, p_from);
    end if;
end $$;

create function ForgetStandardCosts() returns trigger
language plpgsql as $$
begin
    if tg_op <> 'INSERT' then
        call ForgetStandardCost(old.ItemID, old.RevalueDate);
    end if;
    if tg_op <> 'DELETE' then
        call ForgetStandardCost(new.ItemID, new.RevalueDate);
    end if;
    return null;
end $$;

-- The method, and the standard that holds until the first dated one, change all of the item's costs.
create function ForgetItemCosts() returns trigger
language plpgsql as $$
begin
    if old.ValueMtd is distinct from new.ValueMtd or 'STD' in (old.ValueMtd, new.ValueMtd) then
        call ForgetCostsFrom(new.ItemID, '-infinity');
    end if;
    return null;
end $$;

create trigger guard_period
before insert or delete or update of SiteID, EntityID, PeriodID, TrType, TrDate, TrTime, Rate1, Rate2, Void_
on INTransHdr for each row execute function GuardDocumentPeriod();

-- A period's inventory status is this module's, though the period is the suite's: only the close, the reopening and
-- the transfer, which act as the owner, and a supervisor change it. The other modules keep their own statuses.
create function GuardInventoryStatus() returns trigger
language plpgsql as $$
begin
    raise exception 'The inventory status of period % is changed only by closing or reopening the period.',
        old.PeriodID using errcode = 'SK001';
end $$;

create trigger guard_inventory_status before update of IN_Status on QWPeriod for each row
when (old.IN_Status is distinct from new.IN_Status and not has_schema_privilege('dba', 'create') and not IsSupervisor())
execute function GuardInventoryStatus();

create trigger guard_posted
before delete or update of SiteID, EntityID, PeriodID, TrType, TransCode, TrDate, TrTime, Rate1, Rate2, Approved,
                           Posted, Void_
on INTransHdr for each row when (old.Posted = 1) execute function GuardPostedDocument();

-- Every column but the costs, which only the recalculation writes.
create trigger guard_period
before insert or delete or update of SiteID, Sys, LineNo, TransCode, ItemID, LocationID, ProjectID, Description, QT,
                                     UnitID, Qty, Qty2, UnitPrice, GrossAmt, TaxAmt, NetAmt, OrderSys, OrderLineNo,
                                     ShippedSys, ShippedLineNo
on INTransDtl for each row execute function GuardLinePeriod();

create trigger guard_period
before insert or delete or update of SiteID, Sys, LineNo, LotID, ItemID, Qty, Expired, UniqueID1, UniqueID2, ManualRef
on INTransLot for each row execute function GuardLinePeriod();

create trigger guard_cost before update of Costed, Cost1, Cost2, Variance1, Variance2 on INTransDtl for each row
when ((old.Costed, old.Cost1, old.Cost2, old.Variance1, old.Variance2)
      <> (new.Costed, new.Cost1, new.Cost2, new.Variance1, new.Variance2)
      and not has_schema_privilege('dba', 'create'))
execute function GuardLineCost();

create trigger guard_cost before update of Value1, Value2 on INTransLot for each row
when ((old.Value1, old.Value2) <> (new.Value1, new.Value2) and not has_schema_privilege('dba', 'create'))
execute function RefuseLotValue();

create trigger forget_cost
before update of TransCode, ItemID, LocationID, Qty, NetAmt, ShippedSys, ShippedLineNo on INTransDtl for each row
execute function ForgetLineCost();

create trigger forget_costs after update of PeriodID, TrType, TrDate, TrTime, Rate1, Rate2, Void_ on INTransHdr
for each row
when ((old.PeriodID, old.TrType, old.TrDate, old.TrTime, old.Rate1, old.Rate2, old.Void_)
   <> (new.PeriodID, new.TrType, new.TrDate, new.TrTime, new.Rate1, new.Rate2, new.Void_))
execute function ForgetDocumentCosts();

-- Before its lines go with it, while they still name their items.
create trigger forget_costs_of_deleted before delete on INTransHdr for each row
execute function ForgetDocumentCosts();

create trigger forget_other_costs
after update of TransCode, ItemID, LocationID, Qty, NetAmt, ShippedSys, ShippedLineNo on INTransDtl for each row
when ((old.TransCode, old.ItemID, old.LocationID, old.Qty, old.NetAmt, old.ShippedSys, old.ShippedLineNo)
      is distinct from (new.TransCode, new.ItemID, new.LocationID, new.Qty, new.NetAmt, new.ShippedSys,
                        new.ShippedLineNo))
execute function ForgetChangedLineCosts();

create trigger forget_costs_of_removed after delete on INTransDtl referencing old table as removed
for each statement execute function ForgetRemovedLineCosts();

-- A line entered after a recalculation, on a back-dated document or on one that was costed, changes what the other
-- lines of its items cost, as one that goes does. So is a line that is entered costed.
create trigger forget_costs_of_added after insert on INTransDtl referencing new table as added
for each statement execute function ForgetAddedLineCosts();

create trigger forget_costs after update of LotID, ItemID, Qty on INTransLot for each row
when ((old.LotID, old.ItemID, old.Qty) <> (new.LotID, new.ItemID, new.Qty))
execute function ForgetChangedLineCosts();

create trigger forget_costs_of_added after insert on INTransLot referencing new table as added
for each statement execute function ForgetAddedLineCosts();

create trigger forget_costs_of_removed after delete on INTransLot referencing old table as removed
for each statement execute function ForgetRemovedLineCosts();

create trigger forget_costs after insert or delete or update on INStdCost for each row
execute function ForgetStandardCosts();

create trigger forget_costs after update of ValueMtd, STD_COST on INItem for each row
when ((old.ValueMtd, old.STD_COST) is distinct from (new.ValueMtd, new.STD_COST))
execute function ForgetItemCosts();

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
