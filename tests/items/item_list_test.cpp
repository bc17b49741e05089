/*
 * Drives the TINITEM window as a user would and checks its rows, stock figures, panels, buttons
 * and report. A test prepares rows, settings or rights, opens the window and reads texts back from
 * the screen; ItemLists holds the shared steps for that. State passes through the database, the
 * configuration and the global records GLO, PST and INI26, so whatever should affect the opening
 * has to be set before open(). Several tests change one setting at a time and reopen, which makes
 * the order of their steps part of the test.
 */
#include "platform/tables/globals.h"
#include "records/items.h"
#include "records/orders.h"
#include "stkbas/items.h"
#include "support/driver.h"
#include "support/report_preview.h"

namespace stkbas {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Not;
using testing::StartsWith;

struct ItemLists : WindowTest {
    // Opens and closes the window on each call, so successive calls show the effect of a setting
    // changed in between.
    Texts listed(Request request = RequestNone)
    {
        auto list = open(TINITEM, request);
        Texts ids = list.list().column("Item ID");
        list.close();
        return ids;
    }

    // Column 0 reads the first quantity beside each caption and column 1 the second quantity, in
    // the order stock, available, net.
    static Texts figures(const Screen& list, int column = 0)
    {
        return {list.text(Where{"Stock on Hand"}.next(column)), list.text(Where{"Available"}.next(column)),
                list.text(Where{"Net Stock"}.next(column))};
    }

    /// In Jakarta it has 10, with 4 sold and 3 on order; Surabaya has 100, and the inspection bay does not count.
    void addStockedItem()
    {
        // The period 2 row holds 55 so that a sum across periods would show up: the expected stock
        // is 10 + 100, without 55 and without the 7 of NJ-QA.
        otherUser().runScript(R"(
            insert into INItem (ItemID, Unit2) values ('A1', 'KG');
            insert into INItemBalance (ItemID, LocationID, PeriodID, BeginQty, BeginQty2) values
                ('A1', 'NJ-MAIN', 3, 10, 20), ('A1', 'NS-MAIN', 3, 100, 200), ('A1', 'NJ-QA', 3, 7, 7),
                ('A1', 'NJ-MAIN', 2, 55, 55);
            insert into PSTransHdr (SiteID, Sys, EntityID, PeriodID, TrNo, TransCode, Approved) values
                ('JKT', 9001, 'NIAGA', 3, 'SOLD', 52, 1), ('JKT', 9002, 'NIAGA', 3, 'BOUGHT', 51, 1);
            insert into PSTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, LocationID, Qty, Qty2) values
                ('JKT', 9001, 1, 52, 'A1', 'NJ-MAIN', 4, 8), ('JKT', 9002, 1, 51, 'A1', 'NJ-MAIN', 3, 6))");
    }
};

TEST_F(ItemLists, ThePanelsAndButtonsFollowTheSelectedItemWithoutResizingTheWindow)
{
    auto list = open(TINITEM);
    // The size is taken before any selection, since the two items show different panels and the
    // window must keep its size through both.
    const auto size = list.size();
    list.list().select("FG-CHR-02");
    EXPECT_EQ(list.text("Model"), "Ubud");
    EXPECT_EQ(list.text("GL group"), "Finished Goods");
    EXPECT_EQ(list.text(INI26->Sales_Price), "1,650,000.00");
    EXPECT_TRUE(list.enabled("BOM") && list.enabled("Routing") && list.enabled("Copy"));
    EXPECT_TRUE(list.visible("Std Cost Hist"));
    EXPECT_THAT(list.labels(), Not(Contains("2nd Qty (Secondary Unit)")));

    list.list().select("TX-CUR-01");
    EXPECT_FALSE(list.enabled("BOM") || list.enabled("Routing") || list.enabled("Copy"));
    EXPECT_FALSE(list.visible("Std Cost Hist"));
    EXPECT_THAT(list.labels(), Contains("2nd Qty (Secondary Unit)"));
    EXPECT_EQ(list.size(), size);
}

TEST_F(ItemLists, TheFiguresCountTheNettableStockThatTheLoginMaySee)
{
    addStockedItem();
    auto list = open(TINITEM);
    // Stock is 10 + 100 = 110, available is 110 - 4 sold = 106, and net stock is 106 + 3 on order
    // = 109.
    EXPECT_EQ(figures(list), (Texts{"110.0000", "106.0000", "109.0000"}));
    list.close();

    configure("IN_QtyFormat", 2);
    grant("CLERK", "TINItem", 1 | 131072);
    signOn("CLERK");
    list = open(TINITEM);
    // The clerk's figures leave out Surabaya: 10, then 10 - 4 = 6, then 6 + 3 = 9. The second unit
    // follows the same path with 20, 20 - 8 = 12 and 12 + 6 = 18. Two decimals come from
    // IN_QtyFormat.
    EXPECT_EQ(figures(list), (Texts{"10.00", "6.00", "9.00"}));
    EXPECT_EQ(figures(list, 1), (Texts{"20.00", "12.00", "18.00"}));
    EXPECT_FALSE(list.visible(INI26->Sales_Price) || list.visible(INI26->Purchase_Price) || list.visible("Balance"));
    EXPECT_EQ(list.list().menu(), Texts{});
}

TEST_F(ItemLists, FiguresThatCannotBeReadAreBlankAndHiddenOnesAreNotRead)
{
    addStockedItem();
    auto list = open(TINITEM);
    // The function disappears while the window is open, so the first figures were read normally
    // and moving down a row forces the read that fails.
    otherUser().runScript("drop function PO_OutStandingQty");
    list.list().key("Down");
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_EQ(figures(list), (Texts{"", "", ""}));
    list.close();

    configure("IN_HideSOHItem", 1);
    GLO->CalculateNetStock = 0;
    // The function is still missing here. Opening without a message therefore shows that hidden
    // figures are not queried.
    list = open(TINITEM);
    EXPECT_FALSE(hasMessage());
    EXPECT_FALSE(list.visible("Stock on Hand"));
}

TEST_F(ItemLists, BlockedItemsTheGroupRangeAndTheLoginLimitTheRows)
{
    // BARE has nothing but an ID. It is listed while no login limit applies and drops out once the
    // limit is 1.
    otherUser().runScript("insert into INItem (ItemID) values ('BARE')");
    EXPECT_THAT(listed(), AllOf(Contains("KW-MUG-02"), Contains("BARE")));
    // A lookup leaves out the blocked mug even before IN_BlockedItem is set; the setting extends
    // this to plain browsing.
    EXPECT_THAT(listed(RequestSelect), AllOf(Not(Contains("KW-MUG-02")), Contains("KW-MUG-01")));
    configure("IN_BlockedItem", 1);
    EXPECT_THAT(listed(), Not(Contains("KW-MUG-02")));

    configure("KTV_Item_UserLimited", 1);
    EXPECT_THAT(listed(), AllOf(Not(Contains("BARE")), Contains("KW-MUG-01")));
    configure("KTV_Item_UserLimited", 2);
    EXPECT_EQ(listed(), Texts{});

    // The login limit is lifted first, otherwise the list would stay empty and the group range
    // could not be observed.
    configure("KTV_Item_UserLimited", 0);
    GLO->Range1 = GLO->Range2 = 220;
    // Each() also accepts an empty list, so Contains() is needed to prove that rows remain.
    EXPECT_THAT(listed(), AllOf(Each(StartsWith("TX-")), Contains("TX-RUG-01")));
}

TEST_F(ItemLists, SettingsThatCannotBeReadEndOnlyThisWindow)
{
    otherUser().runScript("revoke select on QWConfig from tolvo_user");
    open(TINITEM);
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_EQ(response(), ResponseCancelled);
}

TEST_F(ItemLists, ALookupStartsAtTheCallersLineAndShowsItsPartnersIds)
{
    configure("IN_ShowCustSuppItemID", 1);
    EXPECT_THAT(open(TINITEM).list().headers(), AllOf(Contains("Supplier Desc"), Not(Contains("Customer Desc"))));

    std::string picked;
    // The caller's line is filled in the same call that runs TINITEM, and picked is assigned after
    // TINITEM returns. It can be checked only once Select has ended the window.
    auto list = open(
        [&] {
            PST->ItemID = "RT-MIR-01";
            PST->TransCode = 52;
            TINITEM();
            picked = INI26->Description;
        },
        RequestSelect);
    // Transaction code 52 brings the customer column, whereas the plain opening above showed the
    // supplier column.
    EXPECT_THAT(list.list().headers(), AllOf(Contains("Customer Desc"), Not(Contains("Supplier Desc"))));
    EXPECT_EQ(list.focus(), "Search:");
    list.press("Select");
    EXPECT_EQ(response(), ResponseCompleted);
    EXPECT_EQ(picked, "Rattan Wall Mirror 60 cm");
}

TEST_F(ItemLists, TheButtonsOpenTheWindowsOfTheSelectedItem)
{
    auto list = open(TINITEM);
    list.list().select("FG-CHR-01");
    // Pairs a button with a cell expected in the first row of the window it opens. That window is
    // closed before the next button is pressed.
    for (const auto& [button, cell] : {std::pair{"Alternate", "GN-77120"},
                                       {"Substitutes", "FG-CHR-02"},
                                       {"Ext Files", ":/resources/pictures/dining-chair.svg"},
                                       {"Specification", "Timber"}}) {
        auto window = list.press(button);
        EXPECT_THAT(window.list().rows().at(0), Contains(cell));
        window.close();
    }
    list.press("Print");
    const auto report = openPreview().value();
    EXPECT_EQ(report.title, "Master Item");
    EXPECT_THAT(report.column("Item ID"), Contains("FG-CHR-01"));
    report.close();
}

} // namespace
} // namespace stkbas
