/*
 * Runs the overhead allocation for March, period 3, and compares its closing message with stock
 * values, ledger balances and posted flags. A run creates debit adjustments, unposts GL, AR, AP
 * and inventory documents in that order, and then recalculates the inventory. The tests let it
 * succeed, withhold a right, take away a routine or hold a lock, and check how far it got. They
 * share postEverything for the starting state and process for opening the window and starting the
 * run.
 */
#include "month_end.h"

namespace stkbas {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr auto Automatic = "Automatically Unpost All Transaction and Recalculate Inventory";
const std::string Created = "Overhead Allocation: 9 debit adjusment transaction(s) created successfully";
// Built from Created, so it must stay below it: strings at namespace scope are initialised in the
// order in which a file defines them. The "|" stands for a line break, as told() writes it.
const std::string Finished = Created + ".|Unposting and Recalculating Inventory processed successfully.";

struct OverheadRun : MonthEnd {
    // Returns while the message of the run is still on show, so a caller has to answer it before
    // using the window again.
    Screen process()
    {
        auto window = open(IN_OVERHEADALLOCATION);
        window.press("Process");
        return window;
    }

    /// Every kind of document is posted in March: also those of manufacturing and of the point of sale.
    void postEverything()
    {
        postMarch();
        run(R"(update INTransHdr set Mf = 1 where PeriodID = 3 and TrType in ('AD-NJ', 'AC-NJ', 'TR-NS', 'IS-KS');
               update INTransHdr set POS_ = 1 where PeriodID = 3 and TrType in ('SH-NS', 'SR-NJ');
               update GLTRHdr set Posted = 1 where PeriodID = 3;
               update RPTransHdr set Posted = 1 where PeriodID = 3)");
    }

    // The union must keep duplicates. A plain union would merge equal pairs of period and flag,
    // and fifty posted journals of March would count as one.
    static int posted(const Sql& periods)
    {
        return db::scalar<int>(R"(select count(*) from (select PeriodID, Posted from GLTRHdr
                                                        union all select PeriodID, Posted from RPTransHdr
                                                        union all select PeriodID, Posted from INTransHdr) documents
                                  where Posted = 1 and {})",
                               periods);
    }

    static Decimal finishedGoods()
    {
        return db::scalar<Decimal>(
            "select sum(EndValue1) from vINItemBalance join INItem using (ItemID) where PeriodID = 3 and GL_GroupID = 'FG'");
    }

    // Both ends are included, so giving the same code twice yields the balance of that single
    // account.
    static Decimal balance(const char* from, const char* to)
    {
        return db::scalar<Decimal>(
            "select sum(Ending1) from vGLBalanceSummary where PeriodID = 3 and Code between {} and {}", from, to);
    }

    static bool allocated() { return db::exists("select from INOvhAllocation"); }

    // Both assignments read the row as it was before the update, so debit and credit change places
    // without a temporary value. The accounts then end negative, which is what the check for
    // negative overhead looks for.
    void reverseWagesAndDepreciation() { run("update GLTRDtl set Dr1 = Cr1, Cr1 = Dr1 where COAID in (25610, 25730)"); }
};

TEST_F(OverheadRun, FinishedGoodsRiseByWhatIsAllocatedAndMarchThenPostsAndCloses)
{
    const Decimal before = finishedGoods();
    // PLANT is allocated at 80 percent, hence the factor 0.8 on its accounts K-5720 to K-5730. The
    // sum is rounded to four decimals before it is compared.
    const Decimal due = (4800000 + 650000 + 1240000 + balance("K-5720", "K-5730") * 0.8_dec).rounded(4);
    // The value before is taken once, outside the loop. A second run must therefore replace the
    // adjustments of the first; if it added to them, the rise would be twice the amount due.
    for (int pass = 0; pass < 2; ++pass) {
        const auto window = process();
        EXPECT_EQ(told(), Finished);
        expectEnded(window);
        EXPECT_EQ(finishedGoods() - before, due);
    }
    EXPECT_FALSE(db::exists("select from INTroubleRecalc where PeriodID = 3"));

    openPosting().ok();
    EXPECT_THAT(told(), EndsWith("|0 Journal(s) failed to be posted."));
    // Once posted, the allocation accounts carry the same amount as a credit, and the line below
    // ties the stock accounts of the ledger to the value of the finished goods.
    EXPECT_EQ(balance("K-5690", "K-5690") + balance("K-5790", "K-5790"), -due);
    EXPECT_EQ(balance("K-1340", "K-1340") + balance("N-1340", "N-1340"), finishedGoods());
    open(IN_CLOSEPERIOD).press("Close");
    EXPECT_EQ(told(), "Close Period: Success : Closing Accounting Period 3");
}

TEST_F(OverheadRun, ItUnpostsEveryKindOfDocumentOfThePeriodUnlessToldNotTo)
{
    postEverything();
    const int inMarch = posted(sql("PeriodID = 3"));
    const int earlier = posted(sql("PeriodID < 3"));
    const Decimal before = finishedGoods();
    auto window = open(IN_OVERHEADALLOCATION);
    // LABOUR sorts before PLANT and falls outside the range, so 6 of the 9 adjustments are made.
    // With the box cleared nothing is unposted or recalculated, which is why the stock value does
    // not move yet.
    window.type("From Overhead ID :", "PLANT").type("to", "POWER").check(Automatic, false).press("Process");
    EXPECT_EQ(told(), "Overhead Allocation: 6 debit adjusment transaction(s) created successfully");
    expectEnded(window);
    EXPECT_EQ(posted(sql("PeriodID = 3")), inMarch);
    EXPECT_EQ(finishedGoods(), before);

    // A newly opened window has the box ticked, so this run does unpost. Only March may drop to
    // zero; the count of earlier periods must stay as it was.
    process();
    EXPECT_EQ(told(), Finished);
    EXPECT_EQ(posted(sql("PeriodID = 3")), 0);
    EXPECT_EQ(posted(sql("PeriodID < 3")), earlier);
}

TEST_F(OverheadRun, ItStopsAtTheFirstLayerThatTheLoginMayNotUnpost)
{
    postEverything();
    run(R"(delete from GLJournalTypeUsers where JournalType = 'GJ';
           delete from RPTRTypeUsers;
           delete from QWTrTypeUsers where TrType = 'SH-NS')");
    // The entries follow the order in which the run unposts. Each remedy lifts one obstacle only,
    // so the next run fails one layer further on. AR and AP read their rights from the same table,
    // yet SI helps the first and PI the second.
    const std::pair<const char*, const char*> layers[] = {
        {"|Unposting GL journals failed", "insert into GLJournalTypeUsers values ('ADMIN', 'GJ')"},
        {"|Unposting AR transactions failed", "insert into RPTRTypeUsers values ('ADMIN', 'SI')"},
        {"|Unposting AP transactions failed", "insert into RPTRTypeUsers values ('ADMIN', 'PI')"},
        {"|Unposting inventory transactions failed", "insert into QWTrTypeUsers values ('ADMIN', 'SH-NS')"},
    };
    auto window = process();
    // Each pass reads the message of the previous press, grants the missing right and presses
    // again. Four failures thus take five presses, and the message of the last one is read after
    // the loop.
    for (const auto& [failure, remedy] : layers) {
        EXPECT_THAT(told(), testing::AllOf(StartsWith(Created), HasSubstr(failure)));
        run(remedy);
        window.press("Process");
    }
    EXPECT_EQ(told(), Finished);
}

TEST_F(OverheadRun, AFailedStepEndsTheRunWithoutAWordOfSuccess)
{
    postEverything();
    const int all = posted(sql("true"));
    // Hides a routine or table under another name for one run and returns the first message. No
    // second message may follow, and the window must stay open. The name is put back before
    // returning, so that later steps find everything in place.
    const auto failWithout = [&](const char* kind, const char* name) {
        run(fmt::format("alter {} {} rename to Gone", kind, name));
        auto window = process();
        std::string failure = told();
        EXPECT_FALSE(hasMessage()) << name;
        EXPECT_TRUE(window.isOpen()) << name;
        window.cancel();
        run(fmt::format("alter {} Gone rename to {}", kind, name));
        return failure;
    };
    for (const char* routine : {"IN_CheckNegativeOverhead", "INProcess_BOPAllocation"}) {
        EXPECT_THAT(failWithout("routine", routine), StartsWith("File Error: "));
        EXPECT_FALSE(allocated());
    }
    EXPECT_THAT(failWithout("routine", "GL_BatchUnPostJournal"), HasSubstr("gl_batchunpostjournal"));
    // The GL routine comes first among the unposting steps, so its failure must leave every
    // document posted.
    EXPECT_EQ(posted(sql("true")), all);
    EXPECT_THAT(failWithout("routine", "RP_BatchUnpost"), HasSubstr("RP_BatchUnpost="));

    // Without its table the routine still has nothing to do, and it is the count that fails.
    run(R"(create or replace procedure RP_BatchUnpost(p_login text, p_date1 date, p_date2 date, p_type1 text,
           p_type2 text, p_no1 text, p_no2 text, p_side integer, p_entity1 text, p_entity2 text) language sql as '')");
    EXPECT_THAT(failWithout("table", "RPTransHdr"), StartsWith("File Error: "));
    // Inventory comes after AR and AP, so its documents are still posted when the count fails.
    EXPECT_GT(documents(sql("Posted = 1")), 0);

    run("update RPTransHdr set Posted = 0");
    EXPECT_THAT(failWithout("routine", "IN_Recalculate"), StartsWith("File Error: "));
}

TEST_F(OverheadRun, ARecalculationThatCannotStartIsSaidToHaveFailed)
{
    for (const auto& [lock, obstacle] : {std::pair{1, "Another recalculate"}, {2, "Roll Up Standard Cost"}}) {
        otherUser().runScript("begin");
        // The row lock lasts as long as the other user's transaction, which is why it was begun
        // first and is rolled back only after the run. Marker 1 blocks as another recalculation,
        // marker 2 as a cost roll-up.
        otherUser().run(sql("select from CostingRuns where Marker = {} for update", lock));
        const auto window = process();
        EXPECT_THAT(told(), EndsWith(fmt::format("|Recalculating FAILED : {} process is running", obstacle)));
        // The window closes even though the recalculation failed, whereas a failure while
        // unposting keeps it open.
        expectEnded(window);
        // The adjustments stay, and the receipts that they add to wait for a recalculation before the next run.
        otherUser().runScript("rollback");
        run("select IN_Recalculate(3, '2026-03-31', '23:59:59', 0, 1, 1)");
    }
}

TEST_F(OverheadRun, NegativeOverheadIsListedUnlessTheUserGoesOn)
{
    reverseWagesAndDepreciation();
    auto window = process();
    EXPECT_EQ(told(Answer::No), "Warning: There is some Overhead with negative value.|Continue ?");
    auto list = window.top();
    EXPECT_THAT(list.list(0).column("Overhead ID"), ElementsAre("LABOUR", "PLANT"));
    EXPECT_THAT(list.list(1).column("Code"), ElementsAre("K-5610", "K-5620", "K-5690"));
    // Captures the window by reference, so after list is assigned again further down it reads the
    // new window.
    const auto totals = [&] {
        return Texts{list.text("Total :"), list.text("Debit"), list.text("Credit"), list.text("Ending")};
    };
    // The opening balance is zero, and 650,000 - 4,800,000 gives the ending of -4,150,000.
    EXPECT_THAT(totals(), ElementsAre("0.0000", "650,000.0000", "4,800,000.0000", "-4,150,000.0000"));
    list.list(0).select("PLANT");
    EXPECT_THAT(list.list(1).column("Description"), ElementsAre("Factory Maintenance", "Factory Depreciation"));
    EXPECT_EQ(list.text("Credit"), "1,500,000.0000");
    // The printed report covers the accounts of both rules, although the screen shows only those
    // of the selected one.
    EXPECT_THAT(printed(list).column("Code"), ElementsAre("K-5610", "K-5620", "K-5690", "K-5720", "K-5730"));

    // Ending the range at K-5720 drops the reversed depreciation in K-5730. PLANT is then no
    // longer negative and leaves the list, and the totals go back to those of LABOUR.
    list.list(0).change().type("To COA Code:", "K-5720").ok();
    EXPECT_THAT(list.list(0).column("Overhead ID"), ElementsAre("LABOUR"));
    EXPECT_EQ(list.text("Ending"), "-4,150,000.0000");
    list.close();
    EXPECT_FALSE(allocated());

    window.press("Process");
    // Two messages come in turn: the warning, answered with Yes here, and then the report of
    // success. The negative amount of LABOUR is allocated as it stands.
    told(Answer::Yes);
    EXPECT_EQ(told(), Finished);
    EXPECT_EQ(db::scalar<Decimal>("select sum(NetAmt) from INTransHdr where TrManualRef = 'LABOUR'"), -4150000);

    // LABOUR sorts before "M" and PLANT is no longer negative, so no rule is left to list. The
    // totals must then show zeros and not blanks.
    list = open([] { TINSTDOVHNEGATIVERPT(3, "M", "Z"); });
    EXPECT_THAT(list.list(1).rows(), IsEmpty());
    EXPECT_THAT(totals(), testing::Each("0.0000"));
}

} // namespace
} // namespace stkbas
