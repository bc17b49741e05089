/*
 * Checks what the status of an accounting period allows and what has to be in order before it may
 * change. The tests enter documents, take them through recalculating, posting, closing and
 * transferring, disturb one step and expect a refusal whose text tells which check caught it.
 * Costs pass from one period to the next through the transferred beginning balance, so several
 * tests change period 1 and then look at period 2.
 */
#include "books.h"

namespace stkbas::books {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PeriodStatus : public Books {
protected:
    static void reopen(int period) { db::execute("call INCreate_ReopenPeriod({}, 'ADMIN')", period); }
};

TEST_F(PeriodStatus, NothingChangesAClosedPeriod)
{
    enter({{{Receipt, "LOT", 10, 1000, "LOTS", "L1:10"}}, "2026-02-10"});
    enter({{{Receipt, "AVG", 1, 10}}, "2026-03-10"});
    const int made = enter({{{Receipt, "AVG", 1, 10}}, "2026-02-12"});
    // With Mf set, post passes the document over and the close accepts it unposted. Setting Mf
    // back to 0 at the end brings it within reach of post, which then has to refuse.
    db::execute("update INTransHdr set Mf = 1 where Sys = {}", made); // which its own module posts
    recalculate(2);
    post();
    close(1);
    close(2);
    // The true quantities are 10 and 1, so a recount that wrote to the closed period would differ
    // from the snapshot taken next.
    db::execute("update INItemBalance set InQty = 7");
    const Figures before = everything();

    // The changes reach period 2 by different ways: recalculating, unposting, a transfer from
    // period 1, moving a document within, out of or into the period, and altering lines or lots.
    const Sql changes[] = {
        recalculation(2),
        sql("call IN_BatchUnPosting('2026-01-01', '2026-12-31', '0', 'Z', '0', 'Z', '0', 'Z', 'ADMIN')"),
        sql("call INCreate_TransferBalance(1)"),
        sql("update INTransHdr set TrDate = '2026-02-11' where Sys = 1"),
        sql("update INTransHdr set PeriodID = 3 where Sys = 1"),
        sql("update INTransHdr set PeriodID = 2 where Sys = 2"),
        sql("update INTransDtl set Qty = 9 where Sys = 1"),
        sql("delete from INTransLot"),
    };
    for (const Sql& change : changes)
        EXPECT_THAT(refusal([&] { db::execute("{}", change); }), HasSubstr("Period 2 is closed")) << change.numbered();
    // Counting is not refused, but it has to leave the closed period as it is, even with the wrong
    // 7 in it.
    db::execute("call IN_CountStock('LOT', 2)");
    EXPECT_EQ(everything(), before);

    db::execute("update INTransHdr set Mf = 0 where Sys = {}", made);
    EXPECT_THAT(refusal(post), HasSubstr("Period 2 is closed"));
}

TEST_F(PeriodStatus, PeriodsCloseForwardsAndReopenBackwards)
{
    EXPECT_THAT(refusal([] { close(2); }), HasSubstr("Previous period has not been closed."));
    close(1);
    EXPECT_THAT(refusal([] { close(1); }), HasSubstr("Period 1 is closed."));
    // The 2 asks for a permanent close, which needs a permanently closed predecessor. Period 1 is
    // closed in the ordinary way only, which is enough for the ordinary close that follows.
    EXPECT_THAT(refusal([] { close(2, 2); }), HasSubstr("Previous period has not been closed permanently."));
    close(2);
    EXPECT_THAT(refusal([] { reopen(1); }), HasSubstr("Next period has to be reopened first."));
    db::execute("update QWPeriod set AP_Status = 1");
    EXPECT_THAT(refusal([] { reopen(2); }), HasSubstr("Other applications have to be reopened first."));
    db::execute("update QWPeriod set AP_Status = 0");
    reopen(2);
    EXPECT_THAT(refusal([] { reopen(2); }), HasSubstr("Period 2 is already open."));
    close(1, 2);
    EXPECT_THAT(refusal([] { reopen(1); }), HasSubstr("Period 1 is permanently closed."));
    EXPECT_THAT(refusal([] { close(9); }), HasSubstr("Period 9 does not exist."));

    db::execute("call QWInsert_QWExceptionLog(0, 'Of another module', 'GL', '', '')");
    // This entry lies after the range asked for, and would still do so if midnight passed before
    // the query. Starting the range yesterday likewise keeps entries made just before midnight.
    db::execute("insert into QWExceptionLog (EventDate, EventStr, Module) values (current_date + 2, 'Later', 'IN')");
    const int session =
        db::scalar<int>("select QW_InsertTempExceptionLog(current_date - 1, current_date, 'ADMIN', 'IN')");
    // Only the four changes that went through are listed; the refused attempts leave no line.
    EXPECT_THAT(figures(sql("select EventStr from QWTempExceptionLog where SessionID = {} order by Sys", session)),
                ElementsAre("Close period 1 (Month 1)", "Close period 2 (Month 2)", "Reopen period 2 (Month 2)",
                            "Close period 1 (Month 1) permanently"));
}

TEST_F(PeriodStatus, TheCloseRefusesWhileStockAndLedgerDisagree)
{
    enter({{{Receipt, "AVG", 10, 1000}}});
    const int shipment = enter({{{Shipment, "AVG", 1}}});
    recalculate();
    EXPECT_THAT(refusal([] { close(1); }), HasSubstr("D1 has not been posted"));

    db::execute("update INTransHdr set Void_ = 1 where Sys = {}", shipment);
    post();
    EXPECT_THAT(refusal([] { close(1); }), HasSubstr("D1 has not been posted")); // the void made its cost out of date
    recalculate();
    post();
    // The receipt is worth 1000, so 900 contradicts the movements until the recalculation below
    // rebuilds the balance.
    db::execute("update INItemBalance set InValue1 = 900");
    EXPECT_THAT(refusal([] { close(1); }), HasSubstr("the balance of AVG at A differs from its transactions"));
    unpost();
    recalculate();
    post();
    EXPECT_THAT(refusal([] { db::execute("update INTransHdr set PeriodID = 2"); }), HasSubstr("D1 is posted"));
    close(1);

    EXPECT_THAT(refusal([] { close(2); }), HasSubstr("the balance of period 1 has to be transferred"));
    transfer(1);
    db::execute("update INItemBalance set BeginValue1 = 990 where PeriodID = 2"); // a correction by hand may stand
    close(2);
}

TEST_F(PeriodStatus, ADocumentEnteredWhileThePeriodClosesIsRefused)
{
    std::future<void> entry;
    // The close is not committed when the insert starts, so the insert must wait and go by the
    // status that the close leaves. Going by the last committed status would let it into a closed
    // period.
    otherUser().transaction([&] {
        otherUser().run(sql("call INCreate_ClosePeriod(1, 1, 'ADMIN')"));
        entry = startBlocked(
            sql("insert into INTransHdr (SiteID, EntityID, PeriodID, TrType) values ('S', 'ONE', 1, 'T1')"));
    });
    EXPECT_THAT(refusal([&] { entry.get(); }), HasSubstr("Period 1 is closed"));
}

TEST_F(PeriodStatus, ALaterTransferReplacesTheEarlierAndHoldsBackStaleCosts)
{
    // With this document FIFO begins February with 4 for 400, without it with 2 for 300. It is
    // also the only source of the lot.
    const int mistake = enter({{{Receipt, "FIFO", 2, 100}, {Receipt, "LOT", 1, 5, "LOTS", "L1:1"}}});
    enter({{{Receipt, "FIFO", 2, 300}, {Receipt, "AVG", 1, 10}}});
    enter({{{Shipment, "FIFO", 1}}, "2026-02-02"});
    enter({{{Shipment, "AVG", 1}}, "2026-02-02"});
    recalculate(1);
    transfer(1);
    recalculate(2);

    db::execute("delete from INTransHdr where Sys = {}", mistake);
    recalculate(1);
    // The second transfer changes the beginning of FIFO and so marks its February shipment as
    // uncosted. The beginning of AVG is the same as before, and its shipment stays costed.
    transfer(1);
    EXPECT_THAT(figures(sql("select ItemID, Costed from vINMovement where PeriodID = 2 order by 1")),
                ElementsAre("AVG 1", "FIFO 0"));
    EXPECT_FALSE(db::exists("select from INLot"));
    recalculate(2);
    EXPECT_THAT(endings(2), ElementsAre("AVG A 0 0", "FIFO A 1 150", "LOT LOTS 0 0"));
}

TEST_F(PeriodStatus, CostsPostedFromAnotherBeginningStopTheClose)
{
    const int receipt = enter({{{Receipt, "FIFO", 2, 100}}});
    enter({{{Receipt, "FIFO", 2, 500}}, "2026-02-01"});
    enter({{{Shipment, "FIFO", 1}}, "2026-02-02"});
    recalculate(1);
    transfer(1);
    recalculate(2);
    post();

    // February's shipment is posted at 100 / 2 = 50 and stays so, while the January receipt alone
    // is taken back and raised to 300. The new transfer then gives 150 a unit, which the posted
    // cost no longer matches.
    otherUser().run(sql("call UnpostDocuments(array[row('S', {})::DocumentKey])", receipt));
    db::execute("update INTransDtl set NetAmt = 300 where Sys = {}", receipt);
    recalculate(1);
    post();
    close(1);
    transfer(1);
    EXPECT_THAT(refusal([] { close(2); }), HasSubstr("the costs of FIFO are out of date"));

    db::execute("call IN_BatchUnPosting('2026-02-01', '2026-02-28', '0', 'Z', '0', 'Z', '0', 'Z', 'ADMIN')");
    // The shipment now costs 150, which leaves 300 + 500 - 150 = 650 for three units.
    recalculate(2);
    post();
    close(2);
    EXPECT_THAT(endings(2), ElementsAre("FIFO A 3 650"));
}

TEST_F(PeriodStatus, ADocumentThatMovesInTimeHasItsItemsCostedAgain)
{
    enter({{{Receipt, "FIFO", 1, 100}}, "2026-01-05 10:00"});
    const int dearer = enter({{{Receipt, "FIFO", 1, 300}}, "2026-01-05 11:00"});
    enter({{{Shipment, "FIFO", 1}}});
    enter({{{Receipt, "AVG", 1, 10}}});
    const Sql posted = sql("select TrNo from INTransHdr where Posted = 1 order by 1");

    // At 09:00 D2 comes before D1, and the shipment would cost 300 instead of 100. On 6 January it
    // comes after D1 again. Rate2 moves nothing in time, but it too puts the costs out of date.
    for (const Sql& change : {sql("TrTime = '09:00'"), sql("TrDate = '2026-01-06'"), sql("Rate2 = 2")}) {
        unpost();
        recalculate(1, OwnMethod, ByTime);
        db::execute("update INTransHdr set {} where Sys = {}", change, dearer);
        post();
        // D1, D2 and D3 share the item and all wait for a new costing; D4 holds another item and
        // is not affected.
        EXPECT_THAT(figures(posted), ElementsAre("D4")) << change.numbered();
    }

    recalculate(1, OwnMethod, ByTime);
    post();
    EXPECT_THAT(refusal([&] { db::execute("update INTransHdr set TrTime = '08:00' where Sys = {}", dearer); }),
                HasSubstr("D2 is posted"));
    close(1);
}

TEST_F(PeriodStatus, AFixedCurrencyAccountCountsForTheModuleThatUsesIt)
{
    const Sql counts = sql("select CheckCOAFixedAcc('AP'), CheckCOAFixedAcc('AR'), CheckCOAFixedAcc('IN')");
    db::execute("update GLCOA set CurrencyID = 'USD' where Code_ in ('Uninvoiced', 'InProcess')");
    EXPECT_THAT(figures(counts), ElementsAre("1 0 0"));
    // A case without else yields null, so this also frees the two accounts fixed before, and AP
    // falls back to 0.
    db::execute("update GLCOA set CurrencyID = case Code_ when 'Variance' then 'USD' end");
    EXPECT_THAT(figures(counts), ElementsAre("0 0 1"));
}

} // namespace
} // namespace stkbas::books
