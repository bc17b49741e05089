/*
 * Compares the time of the allocation procedure with that of a plain insert of as many rows into
 * the same table. timeOf runs either statement three times, emptying the table and undoing the
 * allocation before each run, and takes the median.
 */
#include "bench.h"
#include "support/test_database.h"

#include <stdexcept>

namespace stkbas::bench {
namespace {

// 250 * 200 * 20, from the target below. PlainInsert must write as many for the comparison to
// hold.
constexpr int Rows = 1'000'000;

/// The demo company's target 3 becomes one of 250 items for 200 customers on 20 days.
constexpr const char* LargeTarget = R"(
    update ARCustomer set Blocked = 1;
    insert into ARCustomer (CustID, SalesRepID) select 'B' || n, 'R0' || n % 4 + 1 from generate_series(1, 200) n;
    insert into INItem (ItemID) select 'BENCH-' || n from generate_series(1, 250) n;
    delete from INSalesTargetItem where Sys = 3;
    insert into INSalesTargetItem (Sys, ItemID, Qty, UnitID, TargetAmount)
    select 3, 'BENCH-' || n, 10007 * n, 'PCS', 987654321.23 + n from generate_series(1, 250) n;
    delete from ARSalesRepRouteCalendarDtl where DateID between '2026-04-24' and '2026-04-30')";

// Each n gives its own combination of 4 representatives, 250 items, 50 customers and 20 days. For
// n = 251045 it is R01, BENCH-1, B2 and 6 April.
constexpr const char* PlainInsert = R"(
    insert into INSalesTargetByItemBySalesRepCustomer (Sys, SalesRepID, ItemID, CustID, DateID, WeekID, Qty, TargetAmount)
    select 3, 'R0' || n / 250000, 'BENCH-' || n / 1000 % 250, 'B' || n / 20 % 50, date '2026-04-01' + n % 20, 14, 1.5, 1000
    from generate_series(0, 999999) n)";

void measureAllocation()
{
    TestDatabase database;
    database.otherUser().runScript(LargeTarget);
    const auto timeOf = [&](const char* statement) {
        const auto empty = [&] {
            database.otherUser().runScript("truncate INSalesTargetByItemBySalesRepCustomer;"
                                           "call IN_UnallocateSalesTarget(3)");
        };
        const double taken = medianMilliseconds([&] { db::connection().runScript(statement); }, empty, 3);
        // The rows of the last run are still there, since the table is emptied only before a run.
        if (db::scalar<int>("select count(*) from INSalesTargetByItemBySalesRepCustomer") != Rows)
            throw std::logic_error{"The benchmark has not written a million rows."};
        return taken;
    };
    const double plain = timeOf(PlainInsert);
    figure("allocate 1,000,000 rows, against a plain insert", timeOf("call IN_SalesTargetPercentage(3)") / plain, 3,
           "times");
}

const Benchmark allocation{"salestargets", measureAllocation};

} // namespace
} // namespace stkbas::bench
