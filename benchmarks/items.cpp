/*
 * Measures the item list through measureList, with up to a million generated items, and then the
 * step from one row to the next. The second part relies on the full table that the first leaves
 * behind.
 */
#include "stkbas/items.h"

#include "bench.h"
#include "lists.h"
#include "platform/classes/errors.h"
#include "support/driver.h"

namespace stkbas::bench {
namespace {

void measureItems()
{
    TestDatabase database;
    // Copies of the demo company's items, so that every join finds its row.
    const auto addRows = [&](int first, int last) {
        database.otherUser().runScript("set session_replication_role = replica");
        // Number 672 becomes X002A0, and 672 to 687 are the sixteen new IDs that begin with X002A
        // at either size. Five hex digits suffice for 1,000,000, which is F4240. The remainder n %
        // 50 picks the model, so at least fifty items below 'X' are needed; that filter also keeps
        // copies from becoming models.
        database.otherUser().run(sql(
            "insert into INItem (ItemID, Description, ItemGroupID, ItemCategoryID, ItemBrandID, ItemModelID, ClassID,"
            "                    GL_GroupID, Tax_GroupID, UnitSetID, Inventory_Unit)"
            " select 'X' || lpad(to_hex(n), 5, '0'), md5(n::text), ItemGroupID, ItemCategoryID, ItemBrandID,"
            "        ItemModelID, ClassID, GL_GroupID, Tax_GroupID, UnitSetID, Inventory_Unit"
            " from generate_series({}, {}) n"
            " join (select row_number() over () - 1 as place, * from INItem where ItemID < 'X' limit 50) model"
            "   on place = n % 50",
            first, last));
        database.otherUser().runScript("analyze");
    };
    measureList({TINITEM, addRows, "X002A", "Description"});

    // The first items are the demo company's, which have stock and open orders.
    const int thread = start(TINITEM);
    settle();
    Listing list = Screen::topOf(thread).list();
    // Nothing is prepared between the runs, so each of the 41 presses starts from the row that the
    // last one reached.
    figure("next item with its stock figures, 1,000,000 rows", medianMilliseconds([&] { list.key("Down"); }, {}, 41),
           20, "ms");
    Thread::endAll();
}

const Benchmark items{"items", measureItems};

} // namespace
} // namespace stkbas::bench
