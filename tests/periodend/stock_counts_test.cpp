#include "month_end.h"
#include "records/items.h"
#include "stkbas/catalogue.h"

namespace stkbas {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using StockCounts = MonthEnd;

TEST_F(StockCounts, AResultIsEnteredForTheCurrentItemWhateverItsID)
{
    run("insert into INItem (ItemID) values ('A'' or ''1''=''1')");
    auto menu = open([] {
        INI26->fetch("A' or '1'='1");
        MN_CR();
    });
    auto orders = menu.press("Count Order");
    orders.insert().type("Order No:", "CO-NEW").type("Order Date:", "31/03/2026").ok();
    auto results = orders.press("Count Result");
    EXPECT_THAT(results.list().rows(), IsEmpty());

    auto form = results.insert();
    form.type("Count Qty:", "7").type("Order No:", "nonesuch").top().close();
    EXPECT_EQ(form.focus(), "Order No:");
    form.lookUp("Order No:").list().pick("CO-NEW");
    form.type("Item ID:", "nonesuch");
    EXPECT_EQ(message().caption, "Warning");
    form.type("Item ID:", "A' or '1'='1").ok();
    EXPECT_THAT(results.list().rows(), ElementsAre(ElementsAre("CO-NEW", "A' or '1'='1", "", "7.00", "0.00")));

    form = results.insert();
    EXPECT_EQ(form.text("Item ID:"), "A' or '1'='1");
    form.type("Item ID:", "KW-PLT-01").type("Location ID:", "nonesuch").top().list().pick("KJ-MAIN");
    form.ok().list().pick("CO-NEW");
    EXPECT_FALSE(form.isOpen());
    EXPECT_THAT(results.list().rows(), SizeIs(1)) << "the list stays with its item";

    results.close();
    orders.list().select("CO-NEW").remove();
    EXPECT_FALSE(db::exists("select from INCountResult where OrderNo = 'CO-NEW'"));
}

TEST_F(StockCounts, TheMenuAsksForTheItemFirst)
{
    auto items = open(findExport("TINCOUNTRESULT")->open);
    items.list().pick("KW-PLT-01");
    const Texts counted = newest().list().column("Item ID");
    EXPECT_THAT(counted, SizeIs(4));
    EXPECT_THAT(counted, Each("KW-PLT-01"));
}

} // namespace
} // namespace stkbas
