/*
 * Opens the histories of items and lots on the demo data and checks their figures, rights, date
 * changes and the documents behind their rows. The two fixtures add ways of reaching a window to
 * InquiryTest; a test then presses, types and selects through Screen objects and compares the
 * texts shown with literals, with another window or with a fresh query. Several tests change the
 * database by SQL while a window is already open, so the place of such a statement between the
 * window calls is part of what is tested.
 */
#include "inquiries/inquiry_test.h"
#include "stkbas/catalogue.h"

namespace stkbas {
namespace {

// The order is that of the quantity columns in the balance and lot lists, because textsOf returns
// the texts in this order and they are compared with a slice of a row.
const std::vector<Where> PeriodFigures{"Beginning Quantity :", "IN", "OUT", "Ending Qty :"};

// The site belongs to the key, since addNamesake stores the same number under a second site.
// Adding date and time gives a timestamp, whose text is compared with literals such as "2026-03-05
// 09:10:00".
std::string momentOf(const char* number, const char* site = "JKT")
{
    return db::scalar<std::string>("select (TrDate + TrTime)::text from INTransHdr where TrNo = {} and SiteID = {}",
                                   number, site);
}

/// Another site's document under the same number.
void addNamesake(const char* number, int posted)
{
    // TrTime is not given here; the last check of ANewTimeSparesAPostedDocumentOfTheSameNumber
    // relies on its being midnight.
    db::execute("insert into INTransHdr (SiteID, Sys, EntityID, PeriodID, TrNo, TrType, TrDate, Posted, RO_) "
                "values ('SBY', -1, 'NIAGA', 3, {}, 'TR-NS', '2026-03-01', {}, 2)",
                number, posted);
}

struct ItemHistories : InquiryTest {
    Screen plates() { return openForBalance("KW-PLT-01", "NJ-MAIN", TINITEMHISTORY); }
};

TEST_F(ItemHistories, EveryHistoryAgreesWithItsBalance)
{
    // Each location is opened anew, and the assertion on the rows keeps an empty list from passing
    // without a single comparison.
    for (const char* location : {"NJ-MAIN", "KS-LOT"}) {
        auto balances = openForBalance("KW-PLT-01", location, TINITEMBALANCE1_NC);
        ASSERT_THAT(balances.list().rows(), Not(IsEmpty()));
        for (const Texts& row : balances.list().rows()) {
            balances.list().select(row[0]);
            auto history = balances.press("History");
            // The slice drops the first two columns, so a row must hold exactly the four figures
            // after them. row[0] is both the text by which the row is selected and the label of a
            // failure.
            EXPECT_EQ(textsOf(history, PeriodFigures), Texts(row.begin() + 2, row.end())) << row[0];
            history.close();
        }
    }
}

TEST_F(ItemHistories, AnotherPeriodHasItsOwnRowsFiguresAndReport)
{
    auto history = plates().choose("Period:", "February 2026");
    EXPECT_EQ(history.list().selected("Doc#"), "GR-NJ-2602-001");
    // The figures must balance: 234 + 240 - 246 = 228. The report reaches the same end row by row,
    // from 234 up to 474 and then down by 6, 180, 12 and 48, which together are the 246 that went
    // out.
    EXPECT_EQ(textsOf(history, PeriodFigures), (Texts{"234.0000", "240.0000", "246.0000", "228.0000"}));
    EXPECT_EQ(print(history).column("Balance"),
              (Texts{"234.0000", "474.0000", "468.0000", "288.0000", "276.0000", "228.0000"}));

    // A period without documents shows four zeros and leaves both buttons disabled, as there is no
    // row for them to act on.
    history.choose("Period:", "June 2026");
    EXPECT_EQ(textsOf(history, PeriodFigures), Texts(4, "0.0000"));
    EXPECT_FALSE(history.enabled("Source") || history.enabled("Change Date/Time"));
}

TEST_F(ItemHistories, TotalsThatFailAreZeroAndTheWindowStays)
{
    auto history = plates();
    // Comes after the window has opened, so that only the change of period meets the failure. The
    // beginning quantity survives it, and the ending is worked out from what is left: 234 + 0 - 0
    // = 234.
    breakSums();
    history.choose("Period:", "February 2026");
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_EQ(textsOf(history, PeriodFigures), (Texts{"234.0000", "0.0000", "0.0000", "234.0000"}));
}

TEST_F(ItemHistories, PricesAndCostsEachNeedTheirRight)
{
    // The two masks differ in the bits 0b100 and 0b010: with the first alone the costs show and
    // the prices do not, with the second it is the reverse. Neither has 0b100000, with which the
    // next test can press Source.
    signOnClerkWith("TINItemHistory", 0b101);
    auto history = plates();
    EXPECT_THAT(history.list().headers(), Not(Contains(testing::StartsWith("Unit Price"))));
    EXPECT_THAT(history.list().headers(), IsSupersetOf({"Unit Cost", "Unit Cost2"}));
    EXPECT_FALSE(history.visible("Beginning Value :") || history.visible("Print") ||
                 history.visible("Change Date/Time") || history.enabled("Source"));

    signOnClerkWith("TINItemHistory", 0b011);
    EXPECT_THAT(plates().list().headers(), Not(Contains(testing::StartsWith("Unit Cost"))));
}

TEST_F(ItemHistories, TheSourceShowsPricesOnlyWhereTheHistoryDoes)
{
    // Only the bit 0b10 changes between the rounds. Without it the document's list ends at "Unit"
    // and the gross amount is hidden, so the source cannot reveal what the history withholds.
    for (const bool priced : {false, true}) {
        signOnClerkWith("TINItemHistory", priced ? 0b100011 : 0b100001);
        auto document = plates().press("Source");
        EXPECT_EQ(document.list().headers().back(), priced ? "Net Amount" : "Unit");
        EXPECT_EQ(document.visible("Gross Amount:"), priced);
    }
}

TEST_F(ItemHistories, AnUnpostedDocumentMovesWithinTheShownPeriod)
{
    auto history = plates().choose("Period:", "February 2026");
    history.press("Change Date/Time");
    EXPECT_EQ(message().text, "Cannot change posted transaction!");

    // February is closed in the demo data, so it is reopened before the routine unposts. The
    // history stays open meanwhile, and its next press must find the document's new state.
    reopenFebruary();
    unpost("TrNo = 'GR-NJ-2602-001'");
    auto dialog = history.press("Change Date/Time");
    dialog.startTyping("Transaction Date:", "01-03-2026").ok();
    // A date outside the period is refused and the entry falls back to the stored date. The last
    // day itself is accepted, and there the document sorts behind the other rows while staying
    // selected.
    EXPECT_EQ(message().text, "Transaction Date must be between 01-02-2026 and 28-02-2026 for this period");
    EXPECT_EQ(dialog.text("Transaction Date:"), "05-02-2026");
    dialog.type("Transaction Date:", "28-02-2026").type("Transaction Time:", "00:00:00").ok();
    EXPECT_EQ(history.list().selected("Date/Time"), "2026-02-28 00:00:00");
    EXPECT_EQ(history.list().column("Doc#").back(), "GR-NJ-2602-001");
}

TEST_F(ItemHistories, ADocumentThatIsPostedMeanwhileKeepsItsDate)
{
    // The dialog opens while the document is still unposted, so its check on opening passes. OK
    // has to look again, or the update below would be overrun and a posted document moved.
    auto dialog = plates().press("Change Date/Time").type("Transaction Date:", "01-03-2026");
    db::execute("update INTransHdr set Posted = 1 where TrNo = 'GR-NJ-2603-001'");
    dialog.ok();
    EXPECT_EQ(message().text, "Cannot change posted transaction!");
    EXPECT_EQ(momentOf("GR-NJ-2603-001"), "2026-03-05 09:10:00");
}

// The start of a number does not settle the form: AD-NJ-2601-001 is a debit adjustment,
// AD-KS-2601-003 a product receipt and AD-KS-2601-002 a material issue.
TEST_F(ItemHistories, EachKindOfDocumentOpensInItsOwnForm)
{
    const struct {
        const char* item;
        const char* location;
        std::vector<std::pair<const char*, const char*>> titles;
    } cases[] = {
        {"KW-PLT-01",
         "NJ-MAIN",
         {{"GR-NJ-2601-001", "Goods Receipt"},
          {"RR-NJ-2601-001", "Receipt Return"},
          {"SH-NJ-2601-001", "Shipment"},
          {"AD-NJ-2601-001", "Debit Adjustment"},
          {"TR-NJ-2601-001", "Location Transfer"},
          {"TR-NJ-2601-002", "Transfer to Another Site"}}},
        {"KW-PLT-01", "NS-MAIN", {{"TR-NS-2601-001", "Receipt from Another Site"}}},
        {"EL-LMP-01", "NJ-MAIN", {{"SR-NJ-2601-001", "Sales Return"}}},
        {"KW-BWL-01", "NJ-MAIN", {{"AC-NJ-2601-001", "Credit Adjustment"}}},
        {"SA-LEG-01", "KS-FG", {{"AD-KS-2601-003", "Product Receipt"}, {"PR-KS-2601-002", "Production"}}},
        {"RM-TEAK-01",
         "KS-WIP",
         {{"TR-KS-2601-001", "Material Transfer to Production"},
          {"AC-KS-2601-001", "Material Issue"},
          {"AD-KS-2601-002", "Material Issue"},
          {"TR-KS-2601-003", "Material Return to Warehouse"}}},
        {"TL-SAW-01", "KS-WIP", {{"TR-KS-2601-002", "Tool Transfer"}, {"TR-KS-2601-004", "Tool Return"}}},
    };
    // The documents are of January, and openForBalance takes its period from here when the window
    // opens.
    GLO->CurrentPeriod = 1;
    for (const auto& [item, location, titles] : cases) {
        auto history = openForBalance(item, location, TINITEMHISTORY);
        for (const auto& [number, title] : titles) {
            history.list().select(number);
            auto document = history.press("Source");
            EXPECT_EQ(document.title(), title);
            EXPECT_EQ(document.text("Document No:"), number);
            // The item is checked besides the number, so that a form with the right heading but
            // another document's lines would fail.
            EXPECT_THAT(document.list().column("Item ID"), Contains(item));
            document.close();
        }
    }
}

TEST_F(ItemHistories, TheSourceIsTheRowsOwnDocumentOrNone)
{
    // With this setting the shipment that opens as "Shipment" in the test above must open as
    // "Shipment by Customer".
    GLO->ChooseCustomerFirst = 1;
    // The namesake exists before the site's own transfer is renamed to SHARED, so a lookup by
    // number alone would find two documents.
    addNamesake("SHARED", 0);
    db::execute("update INTransHdr set TrNo = 'SHARED' where TrNo = 'TR-NJ-2603-001'");
    db::execute("update INTransHdr set RO_ = 3 where TrNo = 'TR-NJ-2603-002'");
    auto history = plates();
    for (const auto& [number, title] :
         {std::pair{"SH-NJ-2603-001", "Shipment by Customer"}, {"SHARED", "Location Transfer"}}) {
        history.list().select(number);
        EXPECT_EQ(history.press("Source").title(), title);
        // The document was not kept in a variable, so it is closed as the topmost window before
        // the next row is selected.
        history.top().close();
    }
    history.list().select("TR-NJ-2603-002");
    // For the row whose RO_ was set to 3, Source opens nothing and the history itself is what
    // comes back.
    EXPECT_EQ(history.press("Source").title(), "Item History");

    history.list().select("GR-NJ-2603-001");
    // The row is selected before the right is withdrawn, so the failure falls on opening the
    // source. One error is told and no half-opened document may stay on top.
    otherUser().runScript("revoke select on INTransHdr from tolvo_user");
    history.press("Source");
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_EQ(history.top().title(), "Item History");
}

struct LotHistories : InquiryTest {
    // The same item and location serve both lists, TINLOT by default and TINLOT2 for the lots in
    // stock, so that their rows can be compared.
    Screen cookers(void (*list)() = TINLOT) { return openForBalance("EL-RCK-01", "NJ-LOT", list); }

    // Reached this way the history has no location yet, and it lists nothing until one is typed or
    // picked.
    Screen fromLotStatus(const char* lot)
    {
        return open(IN_LOTSTATUS).type("Search:", lot).press("Lot/Serial History");
    }
};

TEST_F(LotHistories, TheLotsAddUpToTheirBalanceAndEachHistoryToItsLot)
{
    auto balances = openForItem("EL-RCK-01", TINITEMBALANCE);
    const std::vector<Where> totals{"Begin Qty", "In Qty", "Out Qty", "End Qty"};
    // Read before Lot is pressed, so that the expectation comes from the balance window and not
    // from the window under test.
    const Texts ofBalance = textsOf(balances, totals);
    auto lots = balances.press("Lot");
    EXPECT_EQ(textsOf(lots, totals), ofBalance);
    ASSERT_EQ(lots.list().rows().size(), 9);
    for (const Texts& row : lots.list().rows()) {
        lots.list().select(row[0]);
        auto history = lots.press("Lot History");
        // Here one column, the lot, precedes the four figures, hence the slice from 1 to 5. The
        // location is fixed by the lot list, which is why its entry and lookup button are
        // disabled.
        EXPECT_EQ(textsOf(history, PeriodFigures), Texts(row.begin() + 1, row.begin() + 5)) << row[0];
        EXPECT_FALSE(history.enabled("Location:") || history.enabled("..."));
        history.close();
    }
}

TEST_F(LotHistories, ACorrectedLotReachesTheTotalsAndTheListOfLotsInStock)
{
    auto lots = cookers();
    auto form = lots.change();
    EXPECT_TRUE(form.visible("Maker's Batch"));
    // The entry is found by the record's field instead of by a prompt.
    form.type(INL2->OutQty, "3").ok();
    EXPECT_EQ(lots.text("End Qty"), "4.0000");

    auto inStock = cookers(TINLOT2);
    // Seven of the nine lots remain, and they add up to the total above: -2 + 6 * 1 = 4. A
    // negative lot therefore counts as in stock.
    EXPECT_EQ(inStock.list().column("End Qty"),
              (Texts{"-2.0000", "1.0000", "1.0000", "1.0000", "1.0000", "1.0000", "1.0000"}));
    EXPECT_FALSE(inStock.visible("End Qty"));
}

TEST_F(LotHistories, TheMenuAsksForTheItemAndLocationOfTheLotsInStock)
{
    auto items = open(findExport("TINLOT2")->open).type("Search:", "EL-RCK-01");
    // The first Select takes the item and leads to its locations, the second takes the location
    // and leads to the lots.
    EXPECT_EQ(items.press("Select").press("Select").list().selected("Lot ID"), "RCK2602-010");
}

TEST_F(LotHistories, UniqueIDsNeedANameAndInTheFormASerializedItem)
{
    // Blanking the second name ends the lists at "Maker's Batch". The oil's form hides UniqueID1
    // for the item's sake, the cooker's form hides UniqueID2 for want of a name.
    db::execute("update QWSetup set Unique2Name = ''");
    EXPECT_EQ(open(IN_LOTSTATUS).list().headers(), (Texts{"Lot ID", "Item ID", "Description", "Maker's Batch"}));
    auto lots = openForBalance("RM-OIL-01", "KS-LOT", TINLOT);
    EXPECT_EQ(lots.list().headers().back(), "Maker's Batch");
    EXPECT_FALSE(lots.change().visible(INL2->UniqueID1));
    EXPECT_FALSE(cookers().change().visible(INL2->UniqueID2));
}

TEST_F(LotHistories, CostsNeedTheirRightInTheFormAndTheHistory)
{
    grant("CLERK", "fTINLot", 1);
    grant("CLERK", "TINItemLotHistory", 0b10111);
    signOnClerkWith("TINLot", 0b101);
    auto form = cookers().change();
    EXPECT_FALSE(form.visible(INL2->BeginValue1) || form.visible(INL2->UnitCost2));
    // Cancelling the form gives back the lot list, from which the chain goes on. The history must
    // end at its quantity column, without any cost behind it.
    EXPECT_EQ(form.cancel().press("Lot History").list().headers().back(), "Inventory Unit\nOUT");
}

TEST_F(LotHistories, OnlyALocationThatTheUserMayFollowLotsAtIsTaken)
{
    // Lets the blocked location follow lots, so that the block is the one reason left for refusing
    // it below.
    db::execute("update INLocation set UseLot_ = 1 where LocationID = 'NJ-OLD'");
    signOnClerkWith("TINItemLotHistory", 0b11);
    auto history = fromLotStatus("RCK2602-007");
    EXPECT_THAT(history.list().rows(), IsEmpty());

    auto selector = history.lookUp("Location:");
    EXPECT_EQ(selector.list().column("Location ID"), Texts{"NJ-LOT"});
    selector.list().pick("NJ-LOT");
    // Unknown, blocked, without lots, and of a site that is not the login's.
    for (const char* location : {"NOWHERE", "NJ-OLD", "NJ-MAIN", "NS-LOT"}) {
        history.type("Location:", location);
        EXPECT_EQ(history.text("Location:"), "NJ-LOT") << location;
        EXPECT_EQ(history.focus(), "Location:");
    }
    // Left without a pick, the lookup checks what is typed as leaving the entry would.
    history.startTyping("Location:", "NJ-OLD").lookUp("Location:").press("Exit");
    EXPECT_EQ(history.text("Location:"), "NJ-LOT");
    EXPECT_EQ(history.focus(), "Location:");
    // The lot balances as 1 + 0 - 1 = 0. In the report the row without a document number is the
    // opening balance, ahead of the one shipment.
    EXPECT_EQ(textsOf(history, PeriodFigures), (Texts{"1.0000", "0.0000", "1.0000", "0.0000"}));
    EXPECT_EQ(print(history).column("Doc#"), (Texts{"", "SH-NJ-2603-003"}));
}

TEST_F(LotHistories, ANewTimeSparesAPostedDocumentOfTheSameNumber)
{
    // The namesake is posted. If the check went by number alone the change would be refused, and
    // if the update did, the other site's moment would change too.
    addNamesake("SH-NJ-2603-003", 1);
    auto history = cookers().press("Lot History");
    history.press("Change Time").type("Transaction Time:", "18:00:00").ok();
    EXPECT_EQ(history.list().selected("Date/Time"), "2026-03-15 18:00:00");
    EXPECT_EQ(momentOf("SH-NJ-2603-003", "SBY"), "2026-03-01 00:00:00");
}

TEST_F(LotHistories, AManufacturingDocumentOpensInThePlainForm)
{
    db::execute("update INTransHdr set Mf = 1 where TrNo = 'AD-KS-2601-001'");
    // The document is of January and the status list gives no location, so both must be set before
    // its row appears.
    auto history = fromLotStatus("OIL").type("Location:", "KS-LOT").choose("Period:", "January 2026");
    EXPECT_EQ(history.press("Source").title(), "Debit Adjustment");
}

} // namespace
} // namespace stkbas
