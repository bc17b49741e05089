-- Allocating overhead to production receipts. docs/costing.md states the rules.

create function OverheadAccounts(p_first integer, p_last integer, p_allocation integer) returns setof integer
language sql stable as $$
    select a.COAID
    from GLCOA a, GLCOA low, GLCOA high, GLCOA through
    where (low.COAID, high.COAID, through.COAID) = (p_first, p_last, p_allocation)
      and a.Code_ between low.Code_ and high.Code_ and a.EntityID = through.EntityID
$$;

-- The rules of a period and a range of IDs whose accounts add up to less than nothing.
create function NegativeOverheads(p_period integer, p_from text, p_to text) returns setof INStdOvh
language sql stable as $$
    select r.*
    from INStdOvh r
    where r.PeriodID = p_period and r.OvhID between p_from and p_to
      and (select sum(b.Begin1 + b.Dr1 - b.Cr1) from GLBalance b
           where b.PeriodID = r.PeriodID
             and b.COAID = any (array(select OverheadAccounts(r.COAID1, r.COAID2, r.AllocAcc)))) < 0
$$;

-- Their IDs; empty when there are none.
create function IN_CheckNegativeOverhead(p_period integer, p_from text, p_to text) returns text
language sql stable as $$
    select coalesce(string_agg(OvhID, ', ' order by OvhID), '') from NegativeOverheads(p_period, p_from, p_to)
$$;

-- For each period, what was booked on a rule's accounts other than by allocations, and what was allocated by the rules
-- that share any of them.
create function OverheadHistory(p_rule INStdOvh)
returns table (PeriodID integer, Booked1 numeric, Booked2 numeric, Taken1 numeric, Taken2 numeric)
language sql stable as $$
    with accounts (COAID) as (
        select OverheadAccounts(p_rule.COAID1, p_rule.COAID2, p_rule.AllocAcc)
    ), allocations as (
        select a.PeriodID, a.COAID1, a.COAID2, h.ContraAcc,
               sum(h.NetAmt) as Taken1, sum(round(h.NetAmt * h.Rate2, 4)) as Taken2
        from INOvhAllocation a join INTransHdr h using (SiteID, Sys)
        where h.Void_ = 0
        group by 1, 2, 3, 4
    )
    select PeriodID, sum(Booked1), sum(Booked2), sum(Taken1), sum(Taken2)
    from (select e.PeriodID, e.Dr1 - e.Cr1, e.Dr2 - e.Cr2, 0, 0
          from vGLEntry e join accounts using (COAID)
          where not exists (select from INOvhAllocation a where (a.SiteID, a.Sys) = (e.DocSiteID, e.DocSys))
          union all
          select PeriodID, 0, 0, Taken1, Taken2
          from allocations
          where exists (select OverheadAccounts(COAID1, COAID2, ContraAcc) intersect select COAID from accounts)
         ) entries (PeriodID, Booked1, Booked2, Taken1, Taken2)
    group by PeriodID
$$;

-- What is left of a beginning balance after the earlier allocations. They take no more than the whole of it, since
-- the ledger may have cleared them off the accounts by now.
create function NotYetAllocated(p_beginning numeric, p_taken numeric) returns numeric
language sql immutable as $$
    select coalesce(p_beginning - least(greatest(p_taken, least(p_beginning, 0)), greatest(p_beginning, 0)), 0)
$$;

-- The rule's percentage of what its accounts hold and no earlier period has allocated.
create function OverheadDue(p_rule INStdOvh, out Amount1 numeric, out Amount2 numeric)
language sql stable as $$
    select ShareOf(NotYetAllocated(sum(Booked1) filter (where Earlier), sum(Taken1) filter (where Earlier))
                   + coalesce(sum(Booked1) filter (where not Earlier), 0), p_rule.Pct, 100),
           ShareOf(NotYetAllocated(sum(Booked2) filter (where Earlier), sum(Taken2) filter (where Earlier))
                   + coalesce(sum(Booked2) filter (where not Earlier), 0), p_rule.Pct, 100)
    from OverheadHistory(p_rule), lateral (select PeriodID < p_rule.PeriodID) e (Earlier)
    where PeriodID <= p_rule.PeriodID
$$;

-- The production receipts of a rule's items and types. Measure is what each counts for, in MeasureUnit if it has one.
create function OverheadReceipts(p_rule INStdOvh)
returns table (SiteID text, Sys integer, LineNo integer, TrNo text, TrDate date, TrTime time, EntryTime timestamp,
               ItemID text, LocationID text, Costed integer, Measure numeric, MeasureUnit text)
language sql stable as $$
    select m.SiteID, m.Sys, m.LineNo, m.TrNo, m.TrDate, m.TrTime, m.EntryTime, m.ItemID, m.LocationID, m.Costed,
           greatest(case p_rule.FactorType when 1 then m.Cost1 when 2 then m.Qty * i.Volume when 3 then m.Qty * i.Weight
                                           when 4 then m.Qty when 5 then m.Qty * i.WEIGHTINGFACTOR end, 0),
           case p_rule.FactorType when 2 then i.Volume_Unit when 3 then i.Weight_Unit end
    from vINMovement m
    join INTransHdr h using (SiteID, Sys)
    join INItem i on i.ItemID = m.ItemID
    join INOvhAllocItems ri on (ri.PeriodID, ri.OvhID, ri.ItemID) = (p_rule.PeriodID, p_rule.OvhID, m.ItemID)
    join INOvhAllocTypes rt on (rt.PeriodID, rt.OvhID, rt.TrType) = (p_rule.PeriodID, p_rule.OvhID, h.TrType)
    where m.PeriodID = p_rule.PeriodID and m.TransCode = 7 and m.Qty > 0 and IsStocked(i.ItemType)
$$;

-- The unit set by which the weights or volumes of a rule's receipts compare; null when they are all in one unit.
create function OverheadUnitSet(p_rule INStdOvh) returns text
language plpgsql stable as $$
declare
    v_units text[] := array(select distinct MeasureUnit from OverheadReceipts(p_rule)
                            where Measure > 0 and MeasureUnit is not null order by 1);
    v_set   text;
begin
    if cardinality(v_units) < 2 then
        return null;
    end if;
    select UnitSetID into v_set from INUnitSetDtl where UnitID = any (v_units) and Conversion > 0
    group by UnitSetID having count(*) = cardinality(v_units) order by UnitSetID limit 1;
    if v_set is null then
        raise exception 'Overhead % cannot be allocated: its items are measured in %, and no unit set has them all.',
            p_rule.OvhID, array_to_string(v_units, ' and ') using errcode = 'SK001';
    end if;
    return v_set;
end $$;

create procedure RefuseUnallocatable(p_rule INStdOvh)
language plpgsql as $$
declare
    v_receipt text := (select min(TrNo) from OverheadReceipts(p_rule) where p_rule.FactorType = 1 and Costed = 0);
    v_period  integer;
begin
    if v_receipt is not null then
        raise exception 'Overhead % is allocated by value, and % has not been costed. Recalculate first.',
            p_rule.OvhID, v_receipt using errcode = 'SK001';
    end if;
    select min(PeriodID) into v_period
    from (select PeriodID, Taken1, sum(Taken1 - Booked1) over (order by PeriodID) as TakenFromEarlier
          from OverheadHistory(p_rule) where PeriodID > p_rule.PeriodID) later
    where Taken1 > 0 and TakenFromEarlier > 0;
    if v_period is not null then
        raise exception 'Overhead % cannot be allocated: period % has already allocated what period % left of it.',
            p_rule.OvhID, v_period, p_rule.PeriodID using errcode = 'SK001';
    end if;
end $$;

-- The shares of a rule's receipts, which add up to exactly what is due. Less than nothing is due only with consent.
create function OverheadShares(p_rule INStdOvh, p_negative boolean) returns setof OverheadShare
language plpgsql as $$
declare
    v_set text := OverheadUnitSet(p_rule);
begin
    call RefuseUnallocatable(p_rule);
    return query
        select p_rule.OvhID::text, p_rule.COAID1, p_rule.COAID2, p_rule.AllocAcc, p_rule.AllocType,
               p_rule.DBAdjType::text, SiteID, TrNo, TrDate, TrTime, EntryTime, ItemID, LocationID,
               RunningShareOf(due.Amount1, Part, sum(Part) over turns, sum(Part) over ()),
               RunningShareOf(due.Amount2, Part, sum(Part) over turns, sum(Part) over ())
        from OverheadDue(p_rule) due,
             (select r.*, r.Measure * coalesce(u.Conversion, 1) as Part
              from OverheadReceipts(p_rule) r
              left join INUnitSetDtl u on (u.UnitSetID, u.UnitID) = (v_set, r.MeasureUnit) and u.Conversion > 0) parts
        where due.Amount1 > 0 or p_negative
        window turns as (order by Sys, SiteID, LineNo);
end $$;

-- Enters one approved adjustment for each share, at the moment of its receipt, and returns how many. They are
-- numbered by type and month: OH-KS-260300001.
create function EnterOverheadShares(p_period integer, p_shares OverheadShare[]) returns integer
language plpgsql as $$
declare
    v_entered integer;
begin
    with shares as (
        select *, TrType || to_char(TrDate, '-YYMM') as Stem from unnest(p_shares)
    ), last_numbers as materialized (
        select Stem, (select coalesce(max(right(h.TrNo, 5)::integer), 0) from INTransHdr h
                      where h.TrNo between Stem || '00000' and Stem || '99999'
                        and substr(h.TrNo, length(Stem) + 1) ~ '^[0-9]{5}$') as LastNumber
        from shares group by Stem
    ), numbered as materialized (
        select s.*, Stem || lpad((LastNumber + row_number() over turns)::text, 5, '0') as TrNo
        from shares s join last_numbers using (Stem)
        window turns as (partition by Stem order by TrDate, TrTime, ReceiptNo, Amount1 < 0, OvhID, ItemID, LocationID)
    ), headers as (
        insert into INTransHdr (SiteID, EntityID, PeriodID, TrNo, TrType, TransCode, TrDate, TrTime, EntryTime,
                                TrManualRef, TrManualRef2, CurrencyID, Rate2, GrossAmt, NetAmt, ContraAcc, Approved,
                                Remarks)
        select n.SiteID, a.EntityID, p_period, n.TrNo, n.TrType, 5, n.TrDate, n.TrTime, n.EntryTime,
               coalesce(n.OvhID, ''), n.ReceiptNo, (select Currency1 from QWSetup),
               greatest(n.Amount2::numeric(31,12) / n.Amount1, 0), n.Amount1, n.Amount1, n.AllocAcc, 1,
               concat_ws(' ', 'Overhead', n.OvhID, 'on', n.ReceiptNo)
        from numbered n join GLCOA a on a.COAID = n.AllocAcc
        order by n.Amount1 < 0, n.TrNo -- value comes before any is taken back, so that there is enough to take
        returning SiteID, Sys, TrNo
    ), lines as (
        insert into INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, LocationID, Description, UnitID,
                                GrossAmt, NetAmt)
        select SiteID, h.Sys, 1, case when n.Amount1 > 0 then 5 else 6 end, ItemID, n.LocationID, i.Description,
               coalesce(i.Inventory_Unit, ''), abs(n.Amount1), abs(n.Amount1)
        from headers h join numbered n using (SiteID, TrNo) join INItem i using (ItemID)
    )
    insert into INOvhAllocation (SiteID, Sys, PeriodID, OvhID, COAID1, COAID2, AllocType)
    select SiteID, h.Sys, p_period, n.OvhID, n.COAID1, n.COAID2, n.AllocType
    from headers h join numbered n using (SiteID, TrNo);
    get diagnostics v_entered = row_count;
    return v_entered;
end $$;

-- Brings the allocations of a range of rules, and of rules that were deleted, to what is due now, and returns how many
-- adjustments that took. Unposted adjustments are replaced; posted ones stay, and get the difference.
create function INProcess_BOPAllocation(p_period integer, p_from text, p_to text, p_consent integer) returns integer
language plpgsql as $$
declare
    v_negative text[];
    v_shares   OverheadShare[];
    v_entered  integer;
begin
    perform RequireCaller('INProcess_BOPAllocation');
    call LockOpenPeriod(p_period);
    perform from INStdOvh where PeriodID = p_period for share;
    v_negative := array(select OvhID from NegativeOverheads(p_period, p_from, p_to) order by 1);
    if v_negative <> '{}' and p_consent is distinct from 1 then
        raise exception 'Nothing was allocated: the accounts of overhead % have a negative balance.', v_negative[1]
            using errcode = 'SK001';
    end if;

    -- Taken before the adjustments that they replace go, which makes the costs of the receipts out of date.
    v_shares := array(select s
                      from INStdOvh r, OverheadShares(r, r.OvhID = any (v_negative)) s
                      where r.PeriodID = p_period and r.OvhID between p_from and p_to);
    delete from INTransHdr h
    using INOvhAllocation a
    where (h.SiteID, h.Sys) = (a.SiteID, a.Sys) and h.Posted = 0
      and a.PeriodID = p_period and (a.OvhID between p_from and p_to or a.OvhID is null);

    v_entered := EnterOverheadShares(p_period, array(
        select row(OvhID, COAID1, COAID2, AllocAcc, AllocType, TrType, SiteID, ReceiptNo, TrDate, TrTime, EntryTime,
                   ItemID, LocationID, sum(Amount1), sum(Amount2))::OverheadShare
        from (select * from unnest(v_shares)
              union all
              select a.OvhID, a.COAID1, a.COAID2, h.ContraAcc, a.AllocType, h.TrType, SiteID, h.TrManualRef2, h.TrDate,
                     h.TrTime, h.EntryTime, d.ItemID, d.LocationID, -h.NetAmt, -round(h.NetAmt * h.Rate2, 4)
              from INOvhAllocation a join INTransHdr h using (SiteID, Sys) join INTransDtl d using (SiteID, Sys)
              where a.PeriodID = p_period and (a.OvhID between p_from and p_to or a.OvhID is null) and h.Void_ = 0
             ) due_less_posted
        group by OvhID, COAID1, COAID2, AllocAcc, AllocType, TrType, SiteID, ReceiptNo, TrDate, TrTime, EntryTime,
                 ItemID, LocationID
        having sum(Amount1) <> 0));

    call QWInsert_QWExceptionLog(0, format('Allocate overhead of period %s (%s to %s)', p_period, p_from, p_to),
                                 'IN', 'Process', 'Overhead Allocation');
    return v_entered;
end $$;
