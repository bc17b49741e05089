/*
 * Measures a price list of 100,000 lines in two ways: opening it from the master list, and copying
 * it with the stored procedure against a plain INSERT ... SELECT. The opening comes first, while
 * only one of the new versions has lines. Both parts check their outcome, so that work left undone
 * cannot pass as fast.
 */
#include "stkbas/pricing.h"

#include "bench.h"
#include "platform/classes/errors.h"
#include "platform/db/database.h"
#include "support/driver.h"

namespace stkbas::bench {
namespace {

/// As a user does: from the price master list.
double timeOpening()
{
    const int thread = start(TINPRICEMASTER);
    settle();
    Screen masters = Screen::topOf(thread);
    masters.list().select("The long list");
    std::optional<Screen> lines;
    // Does nothing before the first run, when no window is held yet. Later it closes the window of
    // the run before, so that each press opens a new one.
    const auto closeLines = [&] {
        if (lines)
            lines->close();
    };
    const double taken = medianMilliseconds([&] { lines = masters.press("Price List"); }, closeLines, 15);
    if (lines->list().selected("Item ID") != "BIG-1")
        throw std::runtime_error{"The lines were not shown."};
    Thread::endAll();
    return taken;
}

void measurePricing()
{
    TestDatabase database;
    // Seven versions are created, but only version 1 gets lines and the description by which
    // timeOpening selects it.
    database.otherUser().runScript(R"(
        insert into INItem (ItemID, Description, ItemGroupID, ItemCategoryID, ItemBrandID, ItemModelID)
        select 'BIG-' || n, md5(n::text), 210, 1, 1, 1 from generate_series(1, 100000) n;
        insert into INPriceMaster (PriceID, VersionNo) select 'BIG', generate_series(1, 7);
        update INPriceMaster set Description = 'The long list' where (PriceID, VersionNo) = ('BIG', 1);
        insert into INPriceList (PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, CurrencyID, UnitPrice, RegisterDate)
        select 'BIG', 1, 'COD', 'BIG-' || n, 'PCS', 1, 'IDR', n, now() from generate_series(1, 100000) n;
        analyze)");
    figure("open a version of 100,000 lines", timeOpening(), 100, "ms");

    // By turns, each into a version of its own, so that both meet a table of the same size.
    double plain = 0;
    double copied = 0;
    // The plain inserts go into versions 2, 4 and 6, the copies into 3, 5 and 7.
    for (int version = 2; version < 8; version += 2) {
        plain += milliseconds([&] {
            db::execute(
                "insert into INPriceList (PriceID, VersionNo, TOP_ID, ItemID, UnitID, Qty, CurrencyID, UnitPrice) "
                "select PriceID, {}, TOP_ID, ItemID, UnitID, Qty, CurrencyID, UnitPrice from INPriceList "
                "where PriceID = 'BIG' and VersionNo = 1",
                version);
        });
        copied += milliseconds([&] {
            db::execute("call INCopy_PriceMaster('BIG', 'BIG', 1, {}, 7.5, 10, 0, 0, 0, 0, 0, 0, 1, 'ADMIN', "
                        "0, 999, 0, 999, 0, 999, 0, 999, 1, '', '', 0, 0)",
                        version + 1);
        });
    }
    // Seven versions of 100,000 lines each, the first included.
    if (db::scalar<int>("select count(*) from INPriceList where PriceID = 'BIG'") != 700'000)
        throw std::runtime_error{"The copies are not whole."};
    // Both are sums over three rounds: 3 s of plain inserts and 6 s of copies would give 2.0.
    figure("copy it, against a plain INSERT ... SELECT", copied / plain, 3, "times");
}

const Benchmark pricing{"pricing", measurePricing};

} // namespace
} // namespace stkbas::bench
