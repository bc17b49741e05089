-- A stock kept at standard cost is worth its quantity times the standard in force, and each line at standard leaves
-- it so, the difference being the line's variance (costing_pass.sql). A stock whose last line comes before a new
-- standard begins gets a debit adjustment without quantity on that day: its cost is nothing, so all that it changes in
-- the stock's value is variance, and it is posted like any other document.

-- The stocks of the covered standard items that hold a quantity when a new standard begins within the period, and
-- whose last line in the order of the sort is dated before it. A revaluation is one of those lines: posted, it stands
-- for its own stock. Each stock is taken by itself. The others are revalued by their last line.
-- A stock that does not begin the period at the standard then in force, as when a standard was entered for a period
-- that is closed, is revalued on the first day.
create function RevaluationsDue(p_scope StockScope, p_option integer)
returns table (SiteID text, EntityID text, ItemID text, FromDate date, LocationID text, LastEntered timestamp)
language sql stable as $$
    select coalesce(w.SiteID, (select min(SiteID) from QWSite)), coalesce(w.EntityID, (select min(EntityID) from QWEntity)),
           s.ItemID, s.FromDate, b.LocationID, last.EntryTime
    from QWPeriod p
    cross join lateral (select ItemID, greatest(FromDate, p.StartDate) as FromDate, FromDate < p.StartDate as Before,
                               Cost1, Cost2
                        from StandardCosts(p.PeriodID)
                        where BeforeDate > p.StartDate) s
    join INItemBalance b on (b.ItemID, b.PeriodID) = (s.ItemID, p_scope.PeriodID)
    join INLocation l on l.LocationID = b.LocationID
    left join INWarehouse w on w.ID = l.WarehouseID
    left join lateral (select sum(m.Direction * m.Qty) as Qty
                       from vINMovement m
                       where (m.ItemID, m.LocationID) = (s.ItemID, b.LocationID)
                         and InScope(p_scope, m.PeriodID, m.TrDate + m.TrTime, m.ItemID)) moved on true
    left join lateral (select m.TrDate, m.EntryTime
                       from vINMovement m
                       where (m.ItemID, m.LocationID) = (s.ItemID, b.LocationID)
                         and InScope(p_scope, m.PeriodID, m.TrDate + m.TrTime, m.ItemID)
                       order by CostingMoment(p_option, m.TrDate, m.TrTime, m.EntryTime) desc, m.Sys desc,
                                m.SiteID desc
                       limit 1) last on true
    where p.PeriodID = p_scope.PeriodID and s.FromDate <= p.EndDate and s.FromDate < p_scope.Before
      and Covers(p_scope.Items, s.ItemID)
      and (not s.Before or b.BeginValue1 <> round(b.BeginQty * s.Cost1, 4)
                        or b.BeginValue2 <> round(b.BeginQty * s.Cost2, 4))
      and b.BeginQty + coalesce(moved.Qty, 0) <> 0 and coalesce(last.TrDate < s.FromDate, true)
$$;

-- Replaces the unposted revaluations of the covered items. A posted one stays as it is. A revaluation takes its place
-- at its date, at the start of the day: sorted by Timestamp, that is when it is entered, after the lines that it
-- revalues.
create procedure EnterRevaluations(p_scope StockScope, p_option integer)
language plpgsql as $$
declare
    v_type text := (select min(TrType) from QWTrType where Transcode = 5 and Budget_ = 0);
begin
    delete from INTransHdr h
    using INStdRevaluation r
    where (h.SiteID, h.Sys) = (r.SiteID, r.Sys) and r.PeriodID = p_scope.PeriodID and h.Posted = 0
      and Covers(p_scope.Items, r.ItemID);
    if v_type is null then
        insert into INTroubleRecalc (PeriodID, ItemID, LocationID, ErrorMsg)
        select p_scope.PeriodID, ItemID, LocationID,
               format('The standard cost of %s cannot revalue this stock: there is no type of debit adjustment.',
                      to_char(FromDate, 'YYYY-MM-DD'))
        from RevaluationsDue(p_scope, p_option);
        return;
    end if;

    with due as materialized (
        select * from RevaluationsDue(p_scope, p_option)
    ), documents as (
        select SiteID, EntityID, ItemID, FromDate, 'SC' || to_char(FromDate, 'YYMMDD') as Stem,
               greatest(localtimestamp, max(LastEntered)) as EntryTime
        from due
        group by SiteID, EntityID, ItemID, FromDate
    ), numbered as (
        select d.*, Stem || '-' || lpad((coalesce(last.Number, 0) + row_number() over stem)::text, 3, '0') as TrNo
        from documents d
        left join lateral (select max(right(h.TrNo, 3)::integer) as Number from INTransHdr h
                           where h.SiteID = d.SiteID and h.TrNo ~ ('^' || d.Stem || '-[0-9]{3}$')) last on true
        window stem as (partition by d.SiteID, d.Stem order by d.EntityID, d.ItemID)
    ), headers as (
        insert into INTransHdr (SiteID, EntityID, PeriodID, TrNo, TrType, TransCode, TrDate, TrTime, EntryTime,
                                Approved, Remarks)
        select SiteID, EntityID, p_scope.PeriodID, TrNo, v_type, 5, FromDate, '00:00', EntryTime, 1,
               'Revaluation at the standard cost of ' || to_char(FromDate, 'YYYY-MM-DD')
        from numbered
        order by SiteID, TrNo
        returning SiteID, Sys, TrNo
    ), lines as (
        insert into INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, LocationID, Description)
        select h.SiteID, h.Sys, row_number() over (partition by h.SiteID, h.Sys order by r.LocationID), 5, r.ItemID,
               r.LocationID, i.Description
        from headers h
        join numbered n using (SiteID, TrNo)
        join due r using (SiteID, EntityID, ItemID, FromDate)
        join INItem i on i.ItemID = r.ItemID
    )
    insert into INStdRevaluation (SiteID, Sys, PeriodID, ItemID, RevalueDate)
    select h.SiteID, h.Sys, p_scope.PeriodID, n.ItemID, n.FromDate
    from headers h join numbered n using (SiteID, TrNo);
end $$;
