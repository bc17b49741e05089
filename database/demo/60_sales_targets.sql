-- NIAGA's February is confirmed, its March allocated and its April still being shared out. KARYA's April is empty.
insert into INSalesTarget (EntityID, YearID, MonthID, CurrencyID, PriceID, TOP_ID, UseCalendar, CalendarID) values
    ('NIAGA', 2026, 2, 'IDR', 'RETAIL', 'N30', 1, 'NIAGA-2026-5'),
    ('NIAGA', 2026, 3, 'IDR', 'RETAIL', 'N30', 1, 'NIAGA-2026-5'),
    ('NIAGA', 2026, 4, 'IDR', 'DEALER', 'N30', 1, 'NIAGA-2026-6'),
    ('KARYA', 2026, 4, 'USD', 'EXPORT', 'N30', 1, 'KARYA-2026-5');

insert into INSalesTargetItem (Sys, ItemID, UnitID, Qty, TargetAmount)
select Sys, ItemID, Inventory_Unit, qty * (MonthID + 7) / 10, qty * (MonthID + 7) / 10 * Sales_Price
from INSalesTarget, INItem
join (values ('FG-CHR-01', 400), ('FG-TBL-01', 60), ('RT-CHR-01', 120), ('KW-PLT-01', 2400), ('KW-WOK-01', 300))
    plan (ItemID, qty) using (ItemID)
where EntityID = 'NIAGA';

insert into INSalesTargetSalesRep (Sys, SalesRepID, Percentage, Amount, TCB, TAC, TEC, IPT)
select Sys, rep, percent, SumTargetAmount * percent / 100, 2, 2, calls, ipt
from vSumINSalesTargetItem, (values ('R01', 35, 30, 4), ('R02', 27.5, 26, 3), ('R03', 22.5, 24, 3)) s (rep, percent, calls, ipt);

call IN_SalesTargetPercentage(1);
call IN_SalesTargetPercentage(2);
update INSalesTarget set Status_ = 1 where Sys = 1;
