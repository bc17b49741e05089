#include "inquiries/inquiry_test.h"
#include "stkbas/items.h"
#include "stkbas/stores.h"

namespace stkbas {
namespace {

const std::vector<Where> StockTotals{"Begin Qty", "In Qty", "Out Qty", "End Qty"};
const std::vector<Where> OrderTotals{"In SO", "Available", "In PO", "Net Stock"};

struct Balances : InquiryTest {
    Balances() { configure("IN_QtyFormat", 2); }
};

TEST_F(Balances, TheItemListOpensEveryInquiryOnItsSelectedItem)
{
    auto items = open(TINITEM);
    items.type("Search:", "KW-BRD-01");
    for (const auto& [button, title] :
         {std::pair{"Balance", "Item Balance for KW-BRD-01 (Teak Cutting Board) Period# 3"},
          {"Sales Price", "Sales Price List"},
          {"Purch. Price", "Purchase Price List"},
          {"Sales History", "Sales History"},
          {"Purch. History", "Purchase History"},
          {"Outstanding SO", "Outstanding Sales Order"},
          {"Outstanding PO", "Outstanding Purchase Order"}}) {
        auto inquiry = items.press(button);
        EXPECT_EQ(inquiry.title(), title);
        inquiry.close();
    }
    items.press("Std Cost Hist");
    EXPECT_EQ(newest().text("Item ID:"), "KW-BRD-01");
}

TEST_F(Balances, TheChoosersFollowTheNetStockSwitch)
{
    for (const int netStock : {0, 1}) {
        GLO->CalculateNetStock = netStock;
        EXPECT_EQ(openForItem("KW-PLT-01", CHOOSE_BALANCE).list().headers().size(), 7 + 4 * netStock);

        auto locations = open(TINLOCATION);
        locations.list().select("NJ-SHOW");
        auto balances = locations.press("Item Balance");
        EXPECT_EQ(balances.title(), "Item Balance in NJ-SHOW (Jakarta showroom) Period# 3");
        EXPECT_EQ(balances.list().headers().size(), 6 + 4 * netStock);
        EXPECT_EQ(balances.list().column("Item ID"), (Texts{"KW-PLT-01", "RT-CHR-01"}));
        EXPECT_EQ(print(balances).column("Item ID"), (Texts{"KW-PLT-01", "RT-CHR-01"}));
    }
}

TEST_F(Balances, AnItemIsRecountedOnlyWhenTheSettingAsksEvenWithAnApostrophe)
{
    db::execute("insert into INItem (ItemID) values ('O''NEIL')");
    db::execute("insert into INItemBalance (ItemID, LocationID, PeriodID, InQty) values ('O''NEIL', 'NJ-MAIN', 3, 7)");
    EXPECT_EQ(openForItem("O'NEIL", CHOOSE_BALANCE).text("In Qty"), "7.00");
    configure("IN_RecountStock_Balance", 1);
    EXPECT_EQ(openForItem("O'NEIL", CHOOSE_BALANCE).text("In Qty"), "0.00");
}

TEST_F(Balances, TheListOpensAfterARecountAndTotalsThatFail)
{
    configure("IN_RecountStock_Balance", 1);
    breakSums();
    openForItem("KW-PLT-01", CHOOSE_BALANCE);
    // Only the totals: the recount acts as the owner, who may still sum.
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_EQ(newest().list().selected("End Qty"), "222.00");
    EXPECT_EQ(newest().text("End Qty"), "0.00");
}

TEST_F(Balances, TheTotalsCountOrdersWithoutABalanceAndIgnoreTheLocator)
{
    auto list = openForItem("KW-MUG-01", TINITEMBALANCE);
    EXPECT_THAT(list.list().rows(), ElementsAre(Texts{"NJ-MAIN", "Jakarta main store", "Jakarta Distribution", "112.00",
                                                      "144.00", "160.00", "96.00", "0.00", "96.00", "0.00", "96.00"}));
    list.type("Search:", "none");
    EXPECT_FALSE(list.enabled("History"));
    EXPECT_EQ(textsOf(list, StockTotals), (Texts{"112.00", "144.00", "160.00", "96.00"}));
    EXPECT_EQ(textsOf(list, OrderTotals), (Texts{"48.00", "48.00", "0.00", "48.00"}));
    list.press("Clear Locator");
    EXPECT_TRUE(list.enabled("History"));
}

TEST_F(Balances, AnItemsRowsTotalsAndReportKeepToTheLoginsLocations)
{
    signOnClerkWith("TINItemBalance", 1);
    auto list = openForItem("KW-PLT-01", TINITEMBALANCE);
    const Texts jakarta{"NJ-MAIN", "NJ-SHOW", "NJ-TRN"};
    EXPECT_EQ(list.list().column("Location ID"), jakarta);
    EXPECT_EQ(print(list).column("Location ID"), jakarta);
    EXPECT_EQ(textsOf(list, StockTotals), (Texts{"252.00", "300.00", "294.00", "258.00"}));
    EXPECT_EQ(textsOf(list, OrderTotals), (Texts{"60.00", "198.00", "48.00", "246.00"}));
    EXPECT_THAT(list.list().menu(), IsEmpty());
    for (const char* button : {"History", "Lot", "FIFO"})
        EXPECT_FALSE(list.visible(button)) << button;

    Thread::endAll();
    signOn("ADMIN");
    GLO->SiteID1 = "SBY";
    EXPECT_EQ(openForItem("KW-PLT-01", TINITEMBALANCE_NC).list().column("Location ID"), Texts{"NS-MAIN"});
}

TEST_F(Balances, EmptyRowsCanBeHiddenButOrdersKeepOneInTheNetStockList)
{
    db::execute("insert into INItemBalance (ItemID, LocationID, PeriodID) "
                "values ('KW-MUG-01', 'NS-MAIN', 3), ('KW-MUG-01', 'NJ-QA', 3)");
    const auto locations = [this](void (*list)()) {
        return openForItem("KW-MUG-01", list).list().column("Location ID");
    };
    EXPECT_EQ(locations(TINITEMBALANCE), (Texts{"NJ-MAIN", "NJ-QA", "NS-MAIN"}));
    configure("IN_HideItemBalQty", 1);
    EXPECT_EQ(locations(TINITEMBALANCE), (Texts{"NJ-MAIN", "NS-MAIN"}));
    EXPECT_EQ(locations(TINITEMBALANCE_NC), Texts{"NJ-MAIN"});
}

TEST_F(Balances, LotsAndLayersAreOfferedWhereTheRowHasThem)
{
    auto list = openForBalance("KW-PLT-01", "KS-LOT", TINITEMBALANCE1);
    list.list().select("RM-OIL-01");
    EXPECT_TRUE(list.enabled("Lot") && list.enabled("FIFO"));
    list.list().select("FG-CHR-02");
    EXPECT_TRUE(list.enabled("Lot") && !list.enabled("FIFO"));
    EXPECT_FALSE(list.visible("Standard Cost History"));

    db::execute("update INLocation set UseLot_ = 0");
    EXPECT_FALSE(openForItem("RM-OIL-01", TINITEMBALANCE).enabled("Lot"));
    auto plain = openForItem("KW-PLT-01", TINITEMBALANCE);
    EXPECT_FALSE(plain.enabled("Lot") || plain.enabled("FIFO") || plain.visible("Standard Cost History"));
    EXPECT_EQ(plain.list().menu(), Texts{"Change"});
}

TEST_F(Balances, ACorrectionCostsTheBeginningAndReachesTheTotals)
{
    auto list = openForItem("KW-MUG-01", TINITEMBALANCE);
    auto form = list.change();
    EXPECT_EQ(form.tabs(), Texts{"Inventory Unit ( PCS )"});
    EXPECT_FALSE(form.enabled("Location ID:") || form.enabled("..."));

    form.type(INI27->BeginQty, "0");
    EXPECT_EQ(textsOf(form, {INI27->UnitCost1, INI27->UnitCost2}), (Texts{"0.00", "0.00"}));
    form.type(INI27->BeginQty, "10").type(INI27->UnitCost2, "9").type(INI27->BeginValue1, "25");
    form.type(INI27->InValue1, "1000").type(INI27->OutValue1, "0");
    EXPECT_EQ(textsOf(form, {Where{"Ending"}.next(), Where{"Ending"}.next(2)}), (Texts{"-6.00", "1,025.00"}));
    form.ok();

    EXPECT_EQ(list.text("End Qty"), "-6.00");
    INI27->fetch("KW-MUG-01", "NJ-MAIN", 3);
    EXPECT_EQ(INI27->UnitCost1.get(), 2.5_dec);
    EXPECT_EQ(INI27->UnitCost2.get(), 9);
}

TEST_F(Balances, ValuesAreHiddenWithoutTheRightButStillKeptUp)
{
    // The rights of the way there, through the item list and its balances, that let him change a balance.
    grant("CLERK", "TINItem", 1U | 1U << 8U);
    grant("CLERK", "TINItemBalance", 0b101);
    signOnClerkWith("fTINItemBalance", 1);
    auto form = open(
        [] {
            INI27->fetch("KW-MUG-01", "NJ-MAIN", 3);
            FTINITEMBALANCE();
        },
        RequestChange);
    EXPECT_FALSE(form.visible(INI27->BeginValue1) || form.visible(INI27->OutValue2) || form.visible(INI27->UnitCost1));
    form.type(INI27->BeginQty, "1").ok();
    INI27->fetch("KW-MUG-01", "NJ-MAIN", 3);
    EXPECT_EQ(INI27->UnitCost1.get(), INI27->BeginValue1.get());
}

TEST_F(Balances, ANewBalanceShowsTheOrdersOfItsOwnLocationOrNone)
{
    auto list = openForBalance("KW-PLT-01", "NJ-MAIN", TINITEMBALANCE1);
    auto form = list.list().select("KW-MUG-01").insert();
    const std::vector<Where> orders{"In SO:", "Available:", "In PO:", "Net Stock:"};
    EXPECT_EQ(textsOf(form, orders), Texts(4, "0.00"));

    form.type("Location ID:", "NOWHERE").top().list().pick("NS-MAIN");
    EXPECT_EQ(textsOf(form, orders), (Texts{"48.00", "-48.00", "0.00", "-48.00"}));
    form.type("Location ID:", "NJ-QA");
    EXPECT_EQ(textsOf(form, orders), Texts(4, "0.00"));
    form.ok();
    EXPECT_TRUE(INI27->fetch("KW-MUG-01", "NJ-QA", 3));
}

TEST_F(Balances, ANegativeValueIsListedOnlyWithStockAndInTheWorkingPeriod)
{
    db::execute(
        "insert into INItemBalance (ItemID, LocationID, PeriodID, BeginQty, BeginValue1) values "
        "('KW-MUG-02', 'NS-MAIN', 3, 2, -5), ('KW-MUG-02', 'NJ-QA', 3, 0, -5), ('KW-MUG-02', 'NJ-OLD', 3, -1, -5),"
        "('KW-MUG-02', 'NJ-TRN', 3, 2, 0), ('KW-MUG-02', 'NJ-MAIN', 2, 2, -5)");
    signOn("CLERK");
    auto list = open(TINNEGATIVEVALUE);
    EXPECT_EQ(list.list().column("LocationID"), Texts{"NS-MAIN"});
    EXPECT_EQ(print(list).column("Location ID"), Texts{"NS-MAIN"});
}

TEST_F(Balances, TheLayersOfABalanceCanOnlyBeCorrected)
{
    auto layers = openForItem("KW-MUG-01", TINITEMBALANCE).press("FIFO");
    EXPECT_EQ(layers.list().column("Qty"), (Texts{"0.00", "96.00"}));
    EXPECT_EQ(layers.list().menu(), Texts{"Change"});
    layers.list().select("96.00").change().type("Cost 1:", "13000").ok();
    EXPECT_EQ(layers.list().selected("Cost 1"), "13,000.00");

    signOnClerkWith("TINFIFOBalance", 0b011);
    EXPECT_THAT(openForBalance("KW-MUG-01", "NJ-MAIN", TINFIFOBALANCE).list().menu(), IsEmpty());
}

TEST_F(Balances, StandardCostsAreKeptInAWindowBesideTheBalances)
{
    auto balances = openForItem("KW-BRD-01", TINITEMBALANCE);
    balances.press("Standard Cost History");
    auto costs = newest();
    balances.close();
    EXPECT_EQ(costs.text("Description"), "Teak Cutting Board");

    costs.insert().type("Item ID:", "KW-BRD-01").type("Revalue Date:", "01-04-2026").type("Standard Cost:", "5").ok();
    EXPECT_EQ(costs.list().selected("Total Cost"), "5.0000");
    costs.list().select("01/02/2026").change().type("Standard Cost:", "7").ok();
    costs.list().select("01/01/2026").remove();
    costs.insert().type("Item ID:", "FG-CHR-02").type("Revalue Date:", "01-04-2026").ok();
    EXPECT_EQ(costs.list().column("Total Cost"), (Texts{"7.0000", "5.0000"}));

    signOnClerkWith("TStdCostList", 1);
    EXPECT_EQ(open([] { TSTDCOSTLIST("KW-BRD-01"); }).list().menu(), (Texts{"Insert", "Change"}));
}

// What the table cannot take is named by the form's prompt, in words alone, and the cursor goes there.
TEST_F(Balances, AStandardCostThatTheTableCannotTakeIsNamedByItsPrompt)
{
    auto costs = open([] { TSTDCOSTLIST("KW-BRD-01"); });
    for (const bool inserting : {true, false}) {
        auto form = inserting ? costs.insert().type("Item ID:", "KW-BRD-01").type("Revalue Date:", "01-04-2026")
                              : costs.list().select("01/02/2026").change();
        form.type("Standard Cost:", "-5").ok();
        const Message refusal = message();
        EXPECT_EQ(refusal.text, "Standard Cost: the value -5.0000 is not allowed.") << inserting;
        EXPECT_EQ(refusal.caption, "Warning");
        EXPECT_EQ(form.focus(), "Standard Cost:");
        form.type("Standard Cost:", "6").ok();
        EXPECT_FALSE(form.isOpen());
    }
    EXPECT_EQ(costs.list().column("Total Cost"), (Texts{"55,000.0000", "6.0000", "6.0000"}));
}

} // namespace
} // namespace stkbas
