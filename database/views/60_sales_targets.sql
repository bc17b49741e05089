--@ VINPRICEMASTERMAX vINMAX "price master" key (PriceID)
create view vINPriceMasterMax (
    PriceID,     --: varchar(10)
    MaxVersionNo --: integer
) as select PriceID, max(VersionNo) from INPriceMaster group by PriceID;

-- The terms of payment under which a version has prices.
--@ VINPRICETOP vINTOP "term of payment" key (PriceID, VersionNo, TOP_ID)
create view vINPriceTOP (
    PriceID,   --: varchar(10)
    VersionNo, --: integer
    TOP_ID,    --: varchar(10)
    SP         --: varchar(1)
) as
select m.PriceID, m.VersionNo, t.TOP_ID, m.SP
from INPriceMaster m, QWTOPID t
where exists (select from INPriceList l where (l.PriceID, l.VersionNo, l.TOP_ID) = (m.PriceID, m.VersionNo, t.TOP_ID));

--@ VSUMINSALESTARGETITEM vSumTI "target total" key (Sys)
create view vSumINSalesTargetItem (
    Sys,            --: integer
    SumTargetAmount --: numeric(28,4)
) as select Sys, sum(TargetAmount) from INSalesTargetItem group by Sys;

-- What each allocated row will hold once its group is applied, and by how much that differs from what it holds now.
--@ VINSALESTARGETDETAIL vINSTD "allocated row" key (Sys, ItemID, SalesRepID, CustID, DateID)
create view vINSalesTargetDetail (
    Sys,        --: integer
    ItemID,     --: varchar(30)
    SalesRepID, --: varchar(10)
    CustID,     --: varchar(10)
    DateID,     --: date
    NQty,       --: numeric(19,4)
    NAmt,       --: numeric(19,4)
    DQTy,       --: numeric(20,4)
    DAmt        --: numeric(20,4)
) as
select Sys, ItemID, SalesRepID, CustID, DateID, NQty, NAmt, NQty - Qty, NAmt - TargetAmount
from INSalesTargetByItemBySalesRepCustomer, lateral (
    select coalesce(nullif(NewQty, 0), Qty) as NQty, coalesce(nullif(NewTargetAmount, 0), TargetAmount) as NAmt) pending;

-- A representative's allocated rows, summed from each side.

--@ VSALESTARGETDTLBYCUST vSa "customer's target" key (sys, salesRepID, custID)
create view vSalesTargetDtlbyCust (
    sys,            --: integer
    salesRepID,     --: varchar(10)
    custID,         --: varchar(10)
    CustName,       --: varchar(200)
    sumQty,         --: numeric(28,4)
    sumTargetAmount --: numeric(28,4)
) as
select Sys, SalesRepID, CustID, (select CustName from ARCustomer c where c.CustID = t.CustID),
       sum(Qty), sum(TargetAmount)
from INSalesTargetByItemBySalesRepCustomer t group by Sys, SalesRepID, CustID;

--@ VSALESTARGETDTLBYITEM vSa4 "item's target" key (sys, salesRepID, itemID)
create view vSalesTargetDtlbyItem (
    sys,            --: integer
    salesRepID,     --: varchar(10)
    itemID,         --: varchar(30)
    description,    --: varchar(250)
    sumQty,         --: numeric(28,4)
    sumTargetAmount --: numeric(28,4)
) as
select Sys, SalesRepID, ItemID, (select Description from INItem i where i.ItemID = t.ItemID),
       sum(Qty), sum(TargetAmount)
from INSalesTargetByItemBySalesRepCustomer t group by Sys, SalesRepID, ItemID;

--@ VSALESTARGETDTLBYDATE vSa2 "day's target" key (sys, salesRepID, itemID, dateID)
create view vSalesTargetDtlbyDate (
    sys,            --: integer
    salesRepID,     --: varchar(10)
    itemID,         --: varchar(30)
    dateID,         --: date
    sumQty,         --: numeric(28,4)
    sumTargetAmount --: numeric(28,4)
) as
select Sys, SalesRepID, ItemID, DateID, sum(Qty), sum(TargetAmount)
from INSalesTargetByItemBySalesRepCustomer group by Sys, SalesRepID, ItemID, DateID;

--@ VSALESTARGETDTLBYWEEK vSa3 "week's target" key (sys, salesRepID, itemID, weekID)
create view vSalesTargetDtlbyWeek (
    sys,            --: integer
    salesRepID,     --: varchar(10)
    itemID,         --: varchar(30)
    weekID,         --: integer
    sumQty,         --: numeric(28,4)
    sumTargetAmount --: numeric(28,4)
) as
select Sys, SalesRepID, ItemID, WeekID, sum(Qty), sum(TargetAmount)
from INSalesTargetByItemBySalesRepCustomer group by Sys, SalesRepID, ItemID, WeekID;

--@ VSALESTARGETDTLBYDATECUST vSa5 "day's target" key (sys, salesRepID, CustID, dateID)
create view vSalesTargetDtlbyDateCust (
    sys,            --: integer
    salesRepID,     --: varchar(10)
    CustID,         --: varchar(10)
    dateID,         --: date
    sumQty,         --: numeric(28,4)
    sumTargetAmount --: numeric(28,4)
) as
select Sys, SalesRepID, CustID, DateID, sum(Qty), sum(TargetAmount)
from INSalesTargetByItemBySalesRepCustomer group by Sys, SalesRepID, CustID, DateID;

--@ VSALESTARGETDTLBYWEEKCUST vSa6 "week's target" key (sys, salesRepID, CustID, weekID)
create view vSalesTargetDtlbyWeekCust (
    sys,            --: integer
    salesRepID,     --: varchar(10)
    CustID,         --: varchar(10)
    weekID,         --: integer
    sumQty,         --: numeric(28,4)
    sumTargetAmount --: numeric(28,4)
) as
select Sys, SalesRepID, CustID, WeekID, sum(Qty), sum(TargetAmount)
from INSalesTargetByItemBySalesRepCustomer group by Sys, SalesRepID, CustID, WeekID;
