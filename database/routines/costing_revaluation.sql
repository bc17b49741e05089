-- A stock kept at standard cost is worth its quantity times the standard in force, and each line at standard leaves
-- it so, the difference being the line's variance (costing_pass.sql). A stock that nothing moves after a new standard
-- begins gets a debit adjustment without quantity on that day: its cost is nothing, so all that it changes in the
-- stock's value is variance, and it is posted like any other document.

-- The stocks of the covered standard items that hold a quantity when a new standard begins within the period, and
-- that nothing moves on that day or after it. Those that move are revalued by their next line.
create function RevaluationsDue(p_scope StockScope)
returns table (SiteID text, EntityID text, ItemID text, FromDate date, LocationID text)
language sql stable as $$
    select coalesce(w.SiteID, (select min(SiteID) from QWSite)), coalesce(w.EntityID, (select min(EntityID) from QWEntity)),
           s.ItemID, s.FromDate, b.LocationID
    from StandardCosts(p_scope.PeriodID) s
    join QWPeriod p on p.PeriodID = p_scope.PeriodID
    join INItemBalance b on (b.ItemID, b.PeriodID) = (s.ItemID, p_scope.PeriodID)
    join INLocation l on l.LocationID = b.LocationID
    left join INWarehouse w on w.ID = l.WarehouseID
    left join lateral (select sum(m.Direction * m.Qty) as Qty, bool_or(m.TrDate >= s.FromDate) as Later
                       from vINMovement m
                       where (m.ItemID, m.LocationID) = (s.ItemID, b.LocationID)
                         and InScope(p_scope, m.PeriodID, m.TrDate + m.TrTime, m.ItemID)) moved on true
    where s.FromDate between p.StartDate and p.EndDate and s.FromDate < p_scope.Before
      and Covers(p_scope.Items, s.ItemID)
      and not exists (select from INStdRevaluation r
                      where (r.PeriodID, r.ItemID, r.RevalueDate) = (p_scope.PeriodID, s.ItemID, s.FromDate))
      and b.BeginQty + coalesce(moved.Qty, 0) <> 0 and not coalesce(moved.Later, false)
$$;

-- Replaces the unposted revaluations of the covered items. A posted one stays as it is, in place of a new one.
create procedure EnterRevaluations(p_scope StockScope)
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
        from RevaluationsDue(p_scope);
        return;
    end if;

    with due as materialized (
        select * from RevaluationsDue(p_scope)
    ), documents as (
        select SiteID, EntityID, ItemID, FromDate, 'SC' || to_char(FromDate, 'YYMMDD') as Stem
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
        select SiteID, EntityID, p_scope.PeriodID, TrNo, v_type, 5, FromDate, '00:00', FromDate, 1,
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
