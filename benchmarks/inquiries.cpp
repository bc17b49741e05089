/*
 * Times the windows that a button opens from an item or a location, over a million transaction
 * lines and 10,000 order lines. Each measurement takes a function that opens the calling window;
 * measureButton runs it untimed before each press and times the press alone. The data, the period
 * and the stock setting are in place before the first window opens.
 */
#include "bench.h"
#include "busy_month.h"
#include "platform/classes/errors.h"
#include "platform/tables/globals.h"
#include "stkbas/items.h"
#include "stkbas/stores.h"
#include "support/driver.h"

namespace stkbas::bench {
namespace {

Screen searched(void (*list)(), const char* id)
{
    const int thread = start(list);
    settle();
    return Screen::topOf(thread).type("Search:", id);
}

/// From the press of a button to the list that it opens, each time in a newly opened window.
void measureButton(std::string_view what, const std::function<Screen()>& openCaller, const char* button)
{
    std::optional<Screen> caller;
    const auto prepare = [&] {
        Thread::endAll();
        caller = openCaller();
    };
    const double time = medianMilliseconds([&] { caller->press(button); }, prepare, 9);
    // Looks at what the last run has left open, so that a button which does nothing is not
    // reported as a quick one.
    if (caller->top().title() == caller->title() || caller->top().list().rows().empty())
        throw std::runtime_error{"The button has opened no rows."};
    figure(fmt::format("open {}, 1,000,000 lines", what), time, 100, "ms");
    Thread::endAll();
}

void openAmongAMillionLines()
{
    TestDatabase database;
    fillBusyMonth(database, 1'000'000, 5000);
    db::execute("call CountQuantities(row(4, 'infinity', null))");
    // Odd n gives a sales order (52) and even n a purchase order (51): 1,250 of each, with four
    // lines apiece.
    database.otherUser().runScript(R"(
        insert into PSTransHdr (SiteID, EntityID, PeriodID, TrNo, TransCode, Approved)
        select 'JKT', 'NIAGA', 4, 'B' || n, 51 + n % 2, 1 from generate_series(1, 2500) n;
        insert into PSTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, LocationID, QT, Qty)
        select SiteID, Sys, line, TransCode, 'B-' || 1 + (Sys * 4 + line) % 5000, 'NJ-MAIN', 5, 5
        from PSTransHdr, generate_series(1, 4) line where TrNo like 'B%')");
    database.otherUser().runScript("vacuum analyze");
    GLO->CurrentPeriod = 4;
    GLO->CalculateNetStock = 1;

    const auto item = [] { return searched(TINITEM, "B-777"); };
    // Goes through the item list first, so that the way to the balances stays out of the time for
    // "History".
    const auto balances = [&] { return item().press("Balance"); };
    measureButton("an item's balances", item, "Balance");
    measureButton("its history", balances, "History");
    measureButton("its purchases", item, "Purch. History");
    const auto location = [] { return searched(TINLOCATION, "NJ-MAIN"); };
    measureButton("a location's 5,000 balances", location, "Item Balance");
    // Set last, so that the figures above are taken before this setting changes.
    database.configure("IN_RecountStock_Balance", 1);
    measureButton("an item's balances after a recount", item, "Balance");
}

const Benchmark inquiries{"inquiries", openAmongAMillionLines};

} // namespace
} // namespace stkbas::bench
