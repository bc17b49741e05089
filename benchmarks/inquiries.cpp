#include "stkbas/inquiries.h"

#include "bench.h"
#include "busy_month.h"
#include "platform/classes/errors.h"
#include "records/items.h"
#include "records/stock.h"
#include "records/stores.h"
#include "support/driver.h"

namespace stkbas::bench {
namespace {

void openAmongAMillionLines()
{
    TestDatabase database;
    fillBusyMonth(database, 1'000'000, 5000);
    db::execute("call CountQuantities(row(4, 'infinity', null))");
    database.otherUser().runScript("vacuum analyze");
    database.configure("IN_RecountStock_Balance", 1);
    GLO->CurrentPeriod = 4;
    GLO->CalculateNetStock = 1;

    for (const auto& [name, procedure] : {std::pair{"an item's balances", &TINITEMBALANCE},
                                          {"the same after a recount", &CHOOSE_BALANCE},
                                          {"its history", &TINITEMHISTORY},
                                          {"its purchases", &TPURCHASEHISTORY},
                                          {"a location's 5,000 balances", &TINITEMBALANCE1}}) {
        int thread = 0;
        const auto open = [&, procedure = procedure] {
            thread = start([procedure] {
                INI26->fetch("B-77");
                INL->fetch("NJ-MAIN");
                INI27->fetch("B-77", "NJ-MAIN", 4);
                procedure();
            });
            settle();
        };
        figure(fmt::format("open {}, 1,000,000 lines", name), medianMilliseconds(open, Thread::endAll, 9), 100, "ms");
        if (Screen::topOf(thread).list().rows().empty())
            throw std::runtime_error{"The list has no rows."};
    }
    Thread::endAll();
}

const Benchmark inquiries{"inquiries", openAmongAMillionLines};

} // namespace
} // namespace stkbas::bench
