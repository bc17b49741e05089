/*
 * Checks how stock documents are posted to the general ledger, working against a real database. A
 * test enters documents, has them recalculated so that their lines carry a cost, posts them, and
 * compares the journals, the Posted flags and the list a run keeps with literal figures. The order
 * matters: a document whose cost is missing or out of date stays unposted, and several tests
 * change data between the recalculation and the posting to show just that. Others cover the guards
 * on posted documents and on costs, unposting, and runs that overlap or are killed. Documents are
 * numbered D1, D2 and so on as they are entered.
 */
#include "books.h"

namespace stkbas::books {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Posting : public Books {
protected:
    static Figures posted() { return figures(sql("select TrNo from INTransHdr where Posted = 1 order by Sys")); }

    // Leaves two documents costed but not yet posted. The receipt sets an average of 1000 / 10 =
    // 100, so the shipment of 4 costs 400.
    void enterTrade()
    {
        enter({{{Receipt, "AVG", 10, 1000}}});
        enter({{{Shipment, "AVG", 4}}});
        recalculate();
    }
};

// The first receipt sets an average of 100 for AVG and no later case moves it, so each later
// amount on Stock is 100 times the quantity.
TEST_F(Posting, EachKindOfDocumentGetsItsJournal)
{
    // In the receipt, STD enters stock at 110 each (3100 - 2000 = 1100 for 10), the 150 paid above
    // that is the variance, and 2000 + 1250 + 60 = 3310 is owed. The return to the supplier takes
    // out 100 but is credited at 90, which leaves 10 for Sold. The 999 and 333 on the shipment and
    // the sales return do not reach the journal, and neither does the shipped WORK line. An
    // arrival at FAR books into the accounts of a second entity, so each side also gets a due-to
    // or due-from line.
    const std::pair<std::vector<Line>, Figures> cases[] = {
        {{{Receipt, "AVG", 20, 2000}, {Receipt, "STD", 10, 1250}, {Receipt, "WORK", 1, 60}},
         {"Stock 3100", "Variance 150", "Services 60", "Uninvoiced -3310"}},
        {{{ReceiptReturn, "AVG", 1, 90}}, {"Sold 10", "Uninvoiced 90", "Stock -100"}},
        {{{Shipment, "AVG", 3, 999}, {Shipment, "WORK", 1, 50}}, {"Sold 300", "Stock -300"}},
        {{{SalesReturn, "AVG", 1, 333}}, {"Stock 100", "Sold -100"}},
        {{{Debit, "AVG", 1}}, {"Stock 100", "Sold -100"}},
        {{{Credit, "AVG", 2}}, {"Sold 200", "Stock -200"}},
        {{{Issue, "AVG", 2}, {Issue, "WORK", 1, 60}, {Product, "MADE", 1}},
         {"Products 260", "Stock -200", "Services -60"}},
        {{{Leave, "AVG", 1}, {Arrive, "AVG", 1, 0, "B"}}, {"Stock 100", "Stock -100"}},
        {{{Leave, "AVG", 1}, {Arrive, "AVG", 1, 0, "FAR"}},
         {"DueFromTwo 100", "Stock2 100", "Stock -100", "DueToOne -100"}},
    };
    // The cases share one stock and one posting run, so they build on each other. Their place in
    // the array gives the document number that the loop below counts up to.
    for (const auto& [lines, expected] : cases)
        enter({lines});
    recalculate();
    post();

    int document = 0;
    for (const auto& [lines, expected] : cases)
        EXPECT_EQ(journal(++document), expected) << "D" << document;
    // Document 3 is the shipment of 300, which is 150 in the second pair of amounts, with debit
    // and credit equal. Grouping by the header's key alone lets PostgreSQL select the other header
    // columns as well.
    EXPECT_THAT(figures(sql(R"(select JournalNo, JournalType, EntityID, TRDate, BatchID, sum(Dr2), sum(Cr2)
                               from GLTRHdr join GLTRDtl using (Sys) where DocSys = 3 group by GLTRHdr.Sys)")),
                ElementsAre("D3 T3 ONE 2026-01-15 INV 150 150"));
}

// Without these two settings a debit books Stock against Sold. Here the location's account 7 takes
// the place of Stock, and account 6 on the document takes the place of Sold.
TEST_F(Posting, ADocumentsOwnAccountAndThatOfAWipLocationPrevail)
{
    db::execute("update INLocation set LocationType = 3, WIP_Acc = 7 where LocationID = 'B'");
    enter({{{Debit, "AVG", 1, 40, "B"}}});
    db::execute("update INTransHdr set ContraAcc = 6");
    recalculate();
    post();
    EXPECT_THAT(journal(1), ElementsAre("InProcess 40", "Services -40"));
}

// The seven documents go through one run, which shows that a document that cannot be booked does
// not hold up the others. D3 has one line that could be booked and one that could not, and stays
// unposted as a whole.
TEST_F(Posting, WhatCannotBeBookedStaysUnpostedAndIsListed)
{
    db::execute("update INGLGroupDtl set Inventory_Acc = null where ID = 'PRODUCTS'");
    db::execute("update GLCOA set Blocked = 1 where Code_ = 'Services'");
    enter({{{Receipt, "AVG", 5, 500}}});
    enter({{{Receipt, "FIFO", 5, 0}}});                           // worth nothing, so no journal is due
    enter({{{Receipt, "AVG", 1, 100}, {Receipt, "MADE", 1, 9}}}); // no account
    enter({{{Receipt, "WORK", 1, 9}}});                           // a blocked account
    enter({{{Leave, "AVG", 1}}});                                 // never arrives
    const int changed = enter({{{Receipt, "LIFO", 1, 100}}});
    // D6 is costed here and altered right afterwards, so its cost is out of date. D7 is entered
    // after this call, so it has no cost at all.
    recalculate();
    db::execute("update INTransDtl set NetAmt = 120 where Sys = {}", changed);
    enter({{{Shipment, "LIFO", 1}}}); // not costed yet
    post();

    EXPECT_THAT(posted(), ElementsAre("D1", "D2"));
    EXPECT_THAT(figures(sql("select JournalNo from GLTRHdr")), ElementsAre("D1"));
    // The list keeps the posted documents next to the failed ones. Journal is 0 for D2 alone, the
    // one that is posted without a journal.
    EXPECT_THAT(figures(sql("select TrNo, Journal from QW_TempPostTrNo where SessionID = 1 order by Sys")),
                ElementsAre("D1 1", "D2 0", "D3 1", "D4 1", "D5 1", "D6 1", "D7 1"));

    // D2 is posted and has no journal, yet the view must not report it, because none is due. Once
    // the journals are deleted, D1 is reported and D2 still is not.
    EXPECT_FALSE(db::exists("select from vIN_PostedNoJurnal"));
    db::execute("delete from GLTRHdr");
    EXPECT_THAT(figures(sql("select trno from vIN_PostedNoJurnal")), ElementsAre("D1"));
}

// One story for the parameterized test below. The defaults let a story name only what differs from
// an AVG item with nothing to prepare.
struct Change {
    const char* change;
    const char* shipped; ///< what the shipment costs once it is recalculated
    const char* item = "AVG";
    // A bare select is valid in PostgreSQL and does nothing, so the test can run this script
    // unconditionally.
    const char* before = "select";
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Change. Without it a failing story would not be shown by its SQL.
void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.change;
}

class PostingAfterAChange : public Posting, public testing::WithParamInterface<Change> {
protected:
    // The coalesce covers a ledger without entries, where sum gives null rather than 0.
    static Decimal stockAccount()
    {
        return db::scalar<Decimal>(R"(select coalesce(sum(Dr1 - Cr1), 0) from GLTRDtl join GLCOA using (COAID)
                                      where Code_ = 'Stock')");
    }
};

// Receipts of 10 at 100 and 10 at 300 make a shipment of 10 cost 2,000. Then the second receipt changes or goes, or
// gets another line, or another receipt is entered before the shipment.
TEST_P(PostingAfterAChange, LeavesTheOtherDocumentsUnpostedUntilTheyAreRecalculated)
{
    const auto& [change, shipped, item, before] = GetParam();
    // The view makes this a comparison of text; two const char pointers would be compared by
    // address.
    const std::string lots = item == std::string_view{"LOT"} ? "L1:10" : "";
    enter({{{Receipt, item, 10, 1000, "A", lots}}, "2026-01-05"});
    enter({{{Receipt, item, 10, 3000, "A", lots}}, "2026-01-10"});
    enter({{{Shipment, item, 10, 0, "A", lots}}, "2026-01-15"});
    // As the owner: one of them is what only the recalculation writes.
    otherUser().runScript(before);
    // Runs after the preparation and before the change, so that the change is the only thing that
    // can make the costs out of date.
    recalculate();
    otherUser().runScript(change);
    post();
    EXPECT_THAT(posted(), Not(Contains("D3")));
    // Which receipts got posted depends on the story and is not checked. Whatever was posted must
    // stand in the ledger at the cost its movements show.
    EXPECT_EQ(stockAccount(), db::scalar<Decimal>("select coalesce(sum(Cost1), 0) from vINMovement where Posted = 1"));

    // A second round is all it takes to recover: the shipment gets its new cost, is posted, and
    // the account agrees with the closing value of the stock.
    recalculate();
    post();
    EXPECT_THAT(posted(), Contains("D3"));
    EXPECT_THAT(figures(sql("select Cost1 from INTransDtl where Sys = 3")), ElementsAre(shipped));
    EXPECT_EQ(stockAccount(), db::scalar<Decimal>("select sum(EndValue1) from vINItemBalance where PeriodID = 1"));
}

// A line of 10 at 300 more on the second receipt, and a receipt of 10 at 100 entered on the 12th.
constexpr const char* AddedLine = R"(
    insert into INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, LocationID, Qty, NetAmt)
    values ('S', 2, 2, 1, 'AVG', 'A', 10, 3000))";
// Sys 4 follows the three documents the test enters. Its date falls between the second receipt and
// the shipment, so although it is entered last it changes what the shipment costs.
constexpr const char* BackDatedReceipt = R"(
    insert into INTransHdr (SiteID, Sys, EntityID, PeriodID, TrNo, TrType, TransCode, TrDate, TrTime, SuppID, Rate2,
                            Approved)
    values ('S', 4, 'ONE', 1, 'D4', 'T1', 1, '2026-01-12', '12:00', 'V', 0.5, 1);
    insert into INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, LocationID, Qty, NetAmt)
    values ('S', 4, 1, 1, 'AVG', 'A', 10, 1000))";

INSTANTIATE_TEST_SUITE_P(Stories, PostingAfterAChange,
                         testing::Values(Change{"update INTransHdr set Void_ = 1 where Sys = 2", "1000"},
                                         Change{"update INTransHdr set Void_ = 0 where Sys = 2", "2000", "AVG",
                                                "update INTransHdr set Void_ = 1 where Sys = 2"},
                                         Change{"delete from INTransHdr where Sys = 2", "1000"},
                                         Change{"delete from INTransDtl where Sys = 2", "1000"},
                                         Change{"update INTransDtl set Qty = 5 where Sys = 2", "2666.6667"},
                                         Change{"update INTransDtl set NetAmt = 1000 where Sys = 2", "1000"},
                                         Change{"update INTransDtl set ItemID = 'FIFO' where Sys = 2", "1000"},
                                         Change{"update INTransDtl set LocationID = 'B' where Sys = 2", "1000"},
                                         Change{"update INTransLot set LotID = 'L2' where Sys = 2", "2000", "LOT"},
                                         Change{"update INTransLot set Qty = 4 where Sys = 2", "2000", "LOT"},
                                         Change{"update INItemPeriodLog set LastRecalc = null", "2000"},
                                         Change{AddedLine, "2333.3333"}, Change{BackDatedReceipt, "1666.6667"}));

// A return of 1 from a shipment of 2 that cost 100 costs 50; from a shipment of 3 that cost 350, 116.6667.
TEST_F(Posting, AReturnPointedAtAnotherShipmentWaitsForItsNewCost)
{
    // The first shipment empties the stock, so the second is costed from the later receipt alone:
    // 700 / 6 x 3 = 350.
    enter({{{Receipt, "AVG", 2, 100}}, "2026-01-05"});
    const int first = enter({{{Shipment, "AVG", 2}}, "2026-01-06"});
    enter({{{Receipt, "AVG", 6, 700}}, "2026-01-07"});
    const int second = enter({{{Shipment, "AVG", 3}}, "2026-01-08"});
    const int back = enter({{{SalesReturn, "AVG", 1, 0, "A", "", first}}, "2026-01-20"});
    // Kept as a statement and run again at each check, so it reads the cost of that moment.
    const Sql returned = sql("select Cost1 from INTransDtl where Sys = {}", back);
    recalculate();
    EXPECT_THAT(figures(returned), ElementsAre("50"));

    db::execute("update INTransDtl set ShippedSys = {} where Sys = {}", second, back);
    post();
    EXPECT_THAT(posted(), Not(Contains("D5")));
    recalculate();
    post();
    EXPECT_THAT(posted(), Contains("D5"));
    EXPECT_THAT(figures(returned), ElementsAre("116.6667"));
    EXPECT_THAT(journal(back), ElementsAre("Stock 116.6667", "Sold -116.6667"));
    // Once the return is posted, even its pointer to the shipment line is locked.
    EXPECT_THAT(refusal([&] { db::execute("update INTransDtl set ShippedLineNo = 2 where Sys = {}", back); }),
                HasSubstr("D5 is posted"));
}

// A receipt of 10 at 10 and 10 at 30, and shipments of 8 and 4 that take 160 of its 400 by FIFO.
TEST_F(Posting, APostedDocumentChangesOnlyByUnpostingWhoeverWrites)
{
    // The first shipment takes 8 x 10 = 80, the second 2 x 10 + 2 x 30 = 80, which leaves 240 in
    // stock.
    enter({{{Receipt, "FIFO", 10, 100}, {Receipt, "FIFO", 10, 300}}, "2026-01-05"});
    enter({{{Shipment, "FIFO", 8}}, "2026-01-10"});
    enter({{{Shipment, "FIFO", 4}}, "2026-01-15"});
    recalculate();
    post();
    EXPECT_THAT(journal(1), ElementsAre("Stock 400", "Uninvoiced -400"));
    const Figures before = everything();

    // Each of these must be refused, including those that touch no amount, such as the
    // description, and those that clear Posted or Costed directly.
    const char* const changes[] = {
        "delete from INTransDtl where Sys = 1 and LineNo = 2",
        "update INTransDtl set Costed = 0 where Sys = 1",
        "update INTransDtl set Qty = 5 where Sys = 1 and LineNo = 2",
        "update INTransDtl set Description = 'Teak' where Sys = 1",
        "insert into INTransDtl (SiteID, Sys, LineNo, TransCode, ItemID, LocationID, Qty) "
        "values ('S', 1, 3, 1, 'FIFO', 'A', 1)",
        "update INTransHdr set Posted = 0 where Sys = 1",
        "update INTransHdr set Void_ = 1, Posted = 0 where Sys = 1",
        "update INTransHdr set Approved = 0 where Sys = 1",
        "update INTransHdr set TrDate = '2026-01-06', TrTime = '08:00' where Sys = 1",
        "delete from INTransHdr where Sys = 1",
        // Anyone may name himself the unposting, but it takes a routine to be it.
        "select set_config('stkbas.writer', 'unposting', false); update INTransHdr set Posted = 0 where Sys = 1",
    };
    for (const char* change : changes)
        EXPECT_THAT(refusal([&] { db::connection().runScript(change); }), HasSubstr("D1 is posted")) << change;
    EXPECT_EQ(everything(), before);
    // Not everything is locked: the remarks of a posted document may still change.
    db::execute("update INTransHdr set Remarks = 'Checked' where Sys = 1");

    unpost();
    // Deleting the line changes what both shipments cost, so the next posting finds nothing it may
    // post, D1 included. Afterwards 10 are received against 12 shipped, and the account must still
    // agree with the stock value.
    db::execute("delete from INTransDtl where Sys = 1 and LineNo = 2");
    post();
    EXPECT_THAT(posted(), IsEmpty());
    recalculate();
    post();
    EXPECT_THAT(posted(), ElementsAre("D1", "D2", "D3"));
    EXPECT_EQ(db::scalar<Decimal>("select sum(Dr1 - Cr1) from GLTRDtl join GLCOA using (COAID) where Code_ = 'Stock'"),
              db::scalar<Decimal>("select sum(EndValue1) from vINItemBalance"));
}

// The recalculation alone writes what a line costs; anyone may forget it.
TEST_F(Posting, OnlyTheRecalculationWritesACost)
{
    enter({{{Receipt, "LOT", 2, 100, "LOTS", "L1:2"}}});
    recalculate();
    // Clearing Costed is allowed and setting it again is not, so the third script fails at its
    // second statement.
    for (const char* change : {"update INTransDtl set Cost1 = 1", "update INTransDtl set Variance2 = 1",
                               "update INTransDtl set Costed = 0; update INTransDtl set Costed = 1"})
        EXPECT_THAT(refusal([&] { db::connection().runScript(change); }),
                    HasSubstr("The cost of line 1 of D1 is written by the recalculation only."))
            << change;
    EXPECT_THAT(refusal([] { db::execute("update INTransLot set Value1 = 1"); }),
                HasSubstr("The value of lot L1 of line 1 of D1 is written by the recalculation only."));
    db::execute("update INTransDtl set Costed = 0, Description = 'Unchecked'");
    post();
    EXPECT_THAT(posted(), IsEmpty());
}

TEST_F(Posting, OnlyApprovedDocumentsOfTheRangeAndOfTheLoginsTypesArePosted)
{
    // Each entry makes a document differ from D1 in a way that must keep it out. PLAN and T2 lie
    // within the type range '0' to 'T7', so the range alone would not exclude them; T2 is barred
    // by the login's rights, removed below.
    const Sql outsiders[] = {sql("Approved = 0"),
                             sql("Void_ = 1"),
                             sql("Mf = 1"),
                             sql("POS_ = 1"),
                             sql("TrType = 'PLAN'"),
                             sql("TrType = 'T2'"),
                             sql("TrType = 'T8'"),
                             sql("TrNo = 'E1'"),
                             sql("TrDate = '2026-01-16'"),
                             sql("EntityID = 'TWO', ContraAcc = 13")};
    enter({{{Receipt, "AVG", 1, 10}}});
    for (const Sql& difference : outsiders)
        db::execute("update INTransHdr set {} where Sys = {}", difference, enter({{{Receipt, "AVG", 1, 10}}}));
    otherUser().runScript("delete from QWTrTypeUsers where TrType = 'T2'");
    recalculate();

    // The number range compares text, so D10 and D11 fall between D1 and D9 and are not left out
    // by their number.
    const auto postInto = [](const char* batch) {
        db::execute(
            "call IN_BatchPosting('2026-01-15', '2026-01-15', '0', 'T7', 'ONE', 'ONE', 'D1', 'D9', {}, 'ADMIN', 1)",
            batch);
    };
    EXPECT_THAT(refusal([&] { postInto("OTHER"); }), HasSubstr("may not post into the batch"));
    postInto("INV");
    EXPECT_THAT(posted(), ElementsAre("D1"));
}

TEST_F(Posting, UnpostingUndoesItUnlessTheLedgerHasPostedTheJournal)
{
    enterTrade();
    const Figures before = everything();
    post();
    unpost();
    EXPECT_EQ(everything(), before);

    post();
    // Stands in for the ledger posting the journal of D2. Unposting then still undoes D1 and skips
    // D2.
    db::execute("update GLTRHdr set Posted = 1 where JournalNo = 'D2'");
    unpost();
    EXPECT_THAT(posted(), ElementsAre("D2"));
    EXPECT_THAT(journal(2), ElementsAre("Sold 400", "Stock -400"));
}

TEST_F(Posting, OfTwoRunsAtOnceTheSecondFindsNothingLeft)
{
    enterTrade();
    const int first = db::scalar<int>("select IN_NewPostingSession()");
    const int second = db::scalar<int>("select IN_NewPostingSession()");
    ASSERT_NE(first, second);
    // Declared outside the transaction because the second run can finish only after the first has
    // committed. Waiting for it inside the lambda would never end.
    std::future<void> run;
    otherUser().transaction([&] {
        otherUser().run(posting(first));
        run = startBlocked(posting(second));
    });
    run.get();

    EXPECT_THAT(figures(sql("select JournalNo from GLTRHdr order by 1")), ElementsAre("D1", "D2"));
    EXPECT_FALSE(db::exists("select from QW_TempPostTrNo where SessionID = {}", second));
}

TEST_F(Posting, ARunKilledBeforeItsLastStepLeavesNothing)
{
    enterTrade();
    const Figures before = everything();
    otherUser().transaction([&] {
        // PostgreSQL takes the strictest lock by default, so the run stops as soon as it needs
        // this table and can be killed at that point.
        otherUser().run(sql("lock QW_TempPostTrNo"));
        auto run = startBlocked(posting());
        killBlocked();
        EXPECT_THROW(run.get(), db::Error);
    });
    EXPECT_EQ(everything(), before);

    // The killed run must not keep the next one from posting the same documents.
    post();
    EXPECT_THAT(posted(), ElementsAre("D1", "D2"));
}

} // namespace
} // namespace stkbas::books
