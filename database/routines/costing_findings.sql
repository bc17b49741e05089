-- What a recalculation reports: errors in the lines, and stock below zero.

create procedure ClearFindings(p_scope StockScope)
language plpgsql as $$
begin
    delete from INTroubleRecalc where PeriodID = p_scope.PeriodID and Covers(p_scope.Items, ItemID);
    delete from TempItem where PeriodID = p_scope.PeriodID and Covers(p_scope.Items, ItemID);
    delete from TempItemTrail where PeriodID = p_scope.PeriodID and Covers(p_scope.Items, ItemID);
end $$;

create procedure ReportLineErrors(p_scope StockScope, p_method integer)
language plpgsql as $$
begin
    insert into INTroubleRecalc (PeriodID, TRNo, LineNo, ItemID, LocationID, ErrorMsg)
    select m.PeriodID, m.TrNo, m.LineNo, m.ItemID, m.LocationID, message
    from vINMovement m
    join INItem i on i.ItemID = m.ItemID
    join INLocation loc on loc.LocationID = m.LocationID
    left join INTransDtl pair
           on m.TransCode in (21, 22) and pair.TransCode in (21, 22)
          and (pair.SiteID, pair.Sys, pair.LineNo) = (m.SiteID, m.Sys, m.LineNo - m.Direction)
    left join (select SiteID, Sys, LineNo, sum(Qty) as Qty from LotMovements(p_scope) group by 1, 2, 3) lots
           on (lots.SiteID, lots.Sys, lots.LineNo) = (m.SiteID, m.Sys, m.LineNo)
    left join StandardCosts(p_scope.PeriodID) std
           on std.ItemID = m.ItemID and m.TrDate >= std.FromDate and m.TrDate < std.BeforeDate
    cross join lateral (select array_remove(array[
        case when m.TransCode in (21, 22) and (pair.ItemID, pair.Qty) is distinct from (m.ItemID, m.Qty) then
            'The other side of this transfer is missing, or has another item or quantity.' end,
        case when coalesce(lots.Qty, case when i.Lot_ > 0 and loc.UseLot_ = 1 then 0 end) <> m.Qty then
            format('The lots of this line add up to %s, not to its quantity %s.',
                   trim_scale(coalesce(lots.Qty, 0)), trim_scale(m.Qty)) end,
        case when p_method = 1 and i.ValueMtd = 'STD' and std.Cost1 is null then
            'The item has no standard cost on this date. The line was costed at the average.' end,
        case when p_method = 1 and std.Cost1 is not null and std.Cost2 is null then
            'The period has no exchange rate for the second valuation, which was costed at the average.' end,
        case when m.TransCode in (5, 7) and m.Mf = 0 and m.Qty > 0 and m.Cost1 = 0 then
            'No cost is known for this line. It was taken into stock at no value.' end
    ], null)) errors (messages)
    cross join unnest(messages) message
    where InScope(p_scope, m.PeriodID, m.TrDate + m.TrTime, m.ItemID) and IsStocked(i.ItemType) and messages <> '{}'
    order by m.TrNo, m.LineNo;
end $$;

-- Adds the lots to the trail that the pass left, and lists what went below zero or ends there. An item is listed
-- without a lot only where none of its lots is. A location that allows negative stock excuses items, but not lots.
create procedure ReportNegativeStock(p_scope StockScope, p_option integer)
language plpgsql as $$
begin
    insert into TempItemTrail (ItemID, PeriodID, LocationID, LotID, TrNo, LineNo, QtyAfter)
    select distinct on (ItemID, LocationID, LotID) ItemID, p_scope.PeriodID, LocationID, LotID, TrNo, LineNo, QtyAfter
    from (select t.ItemID, t.LocationID, t.LotID, h.TrNo, t.LineNo, t.Direction, row_number() over turns as Turn,
                 l.BeginQty + sum(t.Direction * t.Qty) over turns as QtyAfter
          from LotMovements(p_scope) t
          join INTransHdr h using (SiteID, Sys)
          join INLot l using (ItemID, PeriodID, LocationID, LotID)
          window turns as (partition by t.ItemID, t.LocationID, t.LotID
                           order by CostingMoment(p_option, h.TrDate, h.TrTime, h.EntryTime), h.Sys, h.SiteID,
                                    h.TransCode = 7 and t.Direction > 0, t.LineNo)) running
    where Direction < 0 and QtyAfter < 0
    order by ItemID, LocationID, LotID, Turn;

    with negative as (
        select ItemID, LocationID, LotID, PeriodID from TempItemTrail
        union
        select ItemID, LocationID, LotID, PeriodID from vINLot where EndQty < 0
        union
        select ItemID, LocationID, '', PeriodID from vINItemBalance join INLocation using (LocationID)
        where EndQty < 0 and AllowMinus = 0
    )
    insert into TempItem (ItemID, PeriodID, LocationID, LotID, UniqueID1, UniqueID2)
    select ItemID, PeriodID, LocationID, LotID, coalesce(l.UniqueID1, ''), coalesce(l.UniqueID2, '')
    from (select *, max(LotID) over (partition by ItemID, LocationID) as LastLot
          from negative
          where PeriodID = p_scope.PeriodID and Covers(p_scope.Items, ItemID)) n
    left join INLot l using (ItemID, PeriodID, LocationID, LotID)
    where LotID <> '' or n.LastLot = '';
end $$;
