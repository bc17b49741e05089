insert into INCountOrder (OrderNo, OrderDate, Supervisor) values
    ('CO-2601-01', '2026-01-31', 'Budi Santoso'),
    ('CO-2602-01', '2026-02-28', 'Budi Santoso'),
    ('CO-2602-02', '2026-02-28', 'Slamet Riadi');

-- Each count agrees with the books, but for two plates in the main store in February.
insert into INCountResult (OrderNo, ItemID, LocationID, CountQty, BalanceQty)
select OrderNo, ItemID, LocationID,
       EndQty - 2 * ((PeriodID, ItemID, LocationID) = (2, 'KW-PLT-01', 'NJ-MAIN'))::integer, EndQty
from (values ('CO-2601-01', 1, 'NJ-DC'), ('CO-2602-01', 2, 'NJ-DC'), ('CO-2602-02', 2, 'KS-FAC'))
     counted (OrderNo, PeriodID, WarehouseID)
join INLocation using (WarehouseID)
join vINItemBalance using (PeriodID, LocationID)
where EndQty > 0
order by OrderNo, ItemID, LocationID;
