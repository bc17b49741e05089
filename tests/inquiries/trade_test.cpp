/*
 * Checks the trade inquiries of an item: purchase and sales histories, open orders, prices and the
 * service visits of lots and customers. Most windows are opened through InquiryTest with the item
 * in the record buffer, and lists are compared with literal document numbers of the demo data. The
 * service tests start from the lot status or from a customer and read a second list that follows
 * the row selected in the first.
 */
#include "inquiries/inquiry_test.h"
#include "records/partners.h"

namespace stkbas {
namespace {

struct Trade : InquiryTest {};

TEST_F(Trade, TheHistoriesListOnlyReceiptsOrShipmentsNewestFirst)
{
    auto purchases = openForItem("KW-PLT-01", TPURCHASEHISTORY);
    const Texts receipts{"GR-NJ-2603-001", "GR-NJ-2602-001", "GR-NJ-2601-001"};
    EXPECT_EQ(purchases.list().column("No"), receipts);
    EXPECT_EQ(print(purchases).column("No"), receipts);

    // March also has a void shipment.
    auto sales = openForItem("KW-PLT-01", TSALESHISTORY);
    // Newest first over both sites, so the numbers fall by month and not by their alphabetical
    // order. The report is held to the same order as the list.
    const Texts shipments{"SH-NS-2603-001", "SH-NJ-2603-001", "SH-NS-2602-001",
                          "SH-NJ-2602-001", "SH-NS-2601-001", "SH-NJ-2601-001"};
    EXPECT_EQ(sales.list().column("No"), shipments);
    EXPECT_EQ(print(sales).column("No"), shipments);
    EXPECT_THAT(sales.list().headers(), Not(Contains("Order No")));
    sales.choose("Sort By:", "Customer").press("Click again for reverse sorting,\nwithout changing the sort by.");
    EXPECT_EQ(sales.list().selected("Customer Name"), "Toko Mebel Sumber Rejeki");
}

TEST_F(Trade, WithoutThePriceRightNeitherListNorReportHasPrices)
{
    auto permitted = openForItem("KW-PLT-01", TSALESHISTORY);
    // Shows first that the headings exist for a login with the right; otherwise a renamed column
    // would make the checks for their absence pass.
    EXPECT_THAT(print(permitted).headers, IsSupersetOf({"Unit Price", "Net Amount"}));

    signOnClerkWith("TSalesHistory", 0b011);
    auto sales = openForItem("KW-PLT-01", TSALESHISTORY);
    for (const Texts& headers : {sales.list().headers(), print(sales).headers}) {
        EXPECT_THAT(headers, Not(Contains(testing::AnyOf("Unit Price", "Net Amount"))));
        EXPECT_THAT(headers, Contains("Gross Amount"));
    }
}

TEST_F(Trade, AnOpenOrderShowsWhatIsLeftAndItsSchedule)
{
    auto purchases = openForItem("KW-PLT-01", TOUTSTANDINGPO);
    EXPECT_EQ(purchases.list().column("Received Qty"), Texts{"240.0000"});
    EXPECT_EQ(purchases.list().column("Outstanding Qty"), Texts{"48.0000"});
    auto schedule = purchases.press("Schedule");
    EXPECT_EQ(schedule.text("Order No:"), "PO-NJ-2603-001");
    EXPECT_EQ(schedule.list().column("Delivery Date"), (Texts{"16-03-2026", "30-03-2026"}));

    EXPECT_EQ(openForItem("KW-MUG-01", TOUTSTANDINGSO).press("Schedule").title(), "Sales Order Schedule");
    // A change of this one setting disables the schedule of the same order that opened just
    // before.
    GLO->SiteID2 = "JKT";
    EXPECT_FALSE(openForItem("KW-MUG-01", TOUTSTANDINGSO).enabled("Schedule"));

    signOnClerkWith("TOutstandingPO", 1);
    auto restricted = openForItem("KW-PLT-01", TOUTSTANDINGPO);
    // With the lowest right alone the list stops at the currency, and Schedule is hidden instead
    // of disabled.
    EXPECT_EQ(restricted.list().headers().back(), "Curr");
    EXPECT_FALSE(restricted.visible("Schedule"));
}

TEST_F(Trade, PricesAreOfOneSideInEveryVersionHeldOrNot)
{
    const auto priceIDs = [this](const char* kind) {
        // Opens a fresh window for each kind. The word "Sales" and the single letter "P" both name
        // a side, while an empty kind lists nothing instead of everything.
        return openForItem("KW-PLT-01", [=] { TINITEMPRICE(kind); }).list().column("Price ID");
    };
    EXPECT_THAT(priceIDs("Sales"), testing::AllOf(Contains("PROMO"), Contains("RETAIL"), Not(Contains("BUY"))));
    EXPECT_THAT(priceIDs("P"), testing::AllOf(Contains("BUY"), Not(Contains("RETAIL"))));
    EXPECT_THAT(priceIDs(""), IsEmpty());
}

struct ServiceHistory : InquiryTest {};

TEST_F(ServiceHistory, ASerialNumbersVisitsShowWhatTheirWorkOrdersShipped)
{
    auto service = open(IN_LOTSTATUS).type("Search:", "RCK2601-001").press("Service History");
    EXPECT_EQ(service.title(), "Service History for Lot ID = RCK2601-001");
    EXPECT_EQ(service.list().column("Work Order\nClosed Date"), (Texts{"24-02-2026", ""}));
    // list(1) is the lower list. It shows the lines of the visit selected above and empties when a
    // visit without shipped lines is selected.
    EXPECT_EQ(service.list(1).column("Item ID"), (Texts{"SV-REP-01", "EL-LED-01"}));
    service.list().select("Q-2603-031");
    EXPECT_THAT(service.list(1).rows(), IsEmpty());

    // Without a search the selected lot has no visits, and the window still opens, with an empty
    // list.
    EXPECT_THAT(open(IN_LOTSTATUS).press("Service History").list().rows(), IsEmpty());
    configure("IN_ShowServiceHistory", 0);
    EXPECT_FALSE(open(IN_LOTSTATUS).visible("Service History"));
}

TEST_F(ServiceHistory, VoidDocumentsAreLeftOutOfACustomersHistory)
{
    const auto ofCustomer = [] {
        ARC7->fetch("C006");
        TINSERVICEHISTORY("AR");
    };
    reopenFebruary();
    unpost("OrderNo = 'SO-NJ-2602-002'");
    // Voiding the shipment takes its lines away and leaves the visit. The second update voids the
    // work order itself, and then the visit goes as well, leaving Q-2603-031.
    db::execute("update INTransHdr set Void_ = 1 where OrderNo = 'SO-NJ-2602-002'");
    auto service = open(ofCustomer);
    EXPECT_EQ(service.title(), "Service History for Our ID = AR-C006");
    EXPECT_EQ(service.list().selected("Work Order No"), "SO-NJ-2602-002");
    EXPECT_THAT(service.list(1).rows(), IsEmpty());

    db::execute("update RPTransHdr set Void_ = 1 where OrderNo = 'SO-NJ-2602-002'");
    EXPECT_EQ(open(ofCustomer).list().column("Queue No"), Texts{"Q-2603-031"});
}

} // namespace
} // namespace stkbas
