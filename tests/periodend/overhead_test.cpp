/*
 * Checks how overhead is allocated: the balance of a range of ledger accounts is shared out among
 * the items made in a period and credited to an allocation account. The tests enter products and
 * expenses, call INProcess_BOPAllocation and read the shares from its movements. Those that follow
 * a share into stock and ledger then recalculate and post, in that order. An allocation is held to
 * the total due, so a repeated, later or concurrent run may bring in no more than what is still
 * missing.
 */
#include "books.h"

namespace stkbas::books {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The rule R takes all of the accounts 71 to 72 through 79, by quantity, to every item that is made in any month.
class Overhead : public Books {
protected:
    // Setting the sequence to 1000 makes the next generated document key 1001, clear of the low
    // keys that tests name directly, such as Sys = 3.
    Overhead()
    {
        run(R"(
            insert into GLCOA (COAID, Code_, EntityID) values
                (70, '70', 'ONE'), (71, '71', 'ONE'), (72, '72', 'ONE'), (79, '79', 'ONE'), (715, '715', 'TWO');
            insert into INStdOvh (PeriodID, OvhID, COAID1, COAID2, AllocAcc, FactorType, DBAdjType, Pct, AllocType)
            select PeriodID, 'R', 71, 72, 79, 4, 'T5', 100, 2 from QWPeriod;
            insert into INOvhAllocItems select OvhID, ItemID, PeriodID from INStdOvh, INItem;
            insert into INOvhAllocTypes select OvhID, 'T7', PeriodID from INStdOvh;
            insert into GLJournalType (JournalType, Budget_) values ('GJ', 0), ('PLAN', 1);
            select setval(pg_get_serial_sequence('INTransHdr', 'sys'), 1000))");
    }

    void run(const std::string& script) { otherUser().runScript(script); }

    /// At half the amount in the second valuation.
    static void spend(Decimal amount, int period = 1, int account = 71)
    {
        // The amount is passed once and named in a subselect, since four columns need it. A
        // negative amount becomes a credit: -50 gives credits of 50 and 25 and debits of 0.
        db::execute(R"(with journal as (insert into GLTRHdr (JournalType, EntityID, PeriodID, Approved, Posted)
                                        values ('GJ', 'ONE', {}, 1, 1) returning Sys)
                       insert into GLTRDtl
                       select Sys, 1, {}, greatest(amount, 0), greatest(-amount, 0),
                              greatest(amount, 0) / 2, greatest(-amount, 0) / 2
                       from journal, (select {}::numeric) given (amount))",
                    period, account, amount);
    }

    void make(const std::string& item, Decimal qty, Decimal value, const std::string& when = "2026-01-15 12:00")
    {
        db::execute("update INTransHdr set ContraAcc = 7 where Sys = {}", enter({{{Product, item, qty, value}}, when}));
    }

    // Returns the number of entries made, 0 if nothing is due. The range '0' to 'Z' takes in R and
    // also the names NEW and RENAMED that tests give the rule.
    static int allocate(int period = 1, int consent = 0)
    {
        return db::scalar<int>("select INProcess_BOPAllocation({}, '0', 'Z', {})", period, consent);
    }

    /// "item amount" of what a period has allocated in all.
    static Figures shares(int period = 1)
    {
        // Direction gives the sign, so entries that cancel each other drop out instead of showing
        // as 0. The join leaves out the value of the production itself.
        return figures(sql(R"(select ItemID, sum(Direction * NetAmt)
                              from vINMovement m join INOvhAllocation using (SiteID, Sys, PeriodID)
                              where PeriodID = {} group by 1 having sum(Direction * NetAmt) <> 0 order by 1)",
                           period));
    }

    static Figures booked(int account)
    {
        return figures(sql("select sum(Dr1 - Cr1), sum(Dr2 - Cr2) from GLTRDtl where COAID = {}", account));
    }
};

TEST_F(Overhead, EachFactorSharesThePercentageExactly)
{
    // A G counts as 0.001 KG, so by weight AVG has 1 x 2 KG and FIFO 2 x 250 G = 0.5 KG. Of the
    // 100 to be shared, half of 150 + 50, they get 80 and 20.
    run(R"(insert into INUnit values ('KG'), ('G'), ('M3');
           insert into INUnitSet values ('MASS');
           insert into INUnitSetDtl values ('MASS', 1, 'KG', 1), ('MASS', 2, 'G', 0.001);
           update INItem set Volume = 3, Weight = 2, Weight_Unit = 'KG', WEIGHTINGFACTOR = 1 where ItemID = 'AVG';
           update INItem set Volume = 1, Weight = 250, Weight_Unit = 'G', WEIGHTINGFACTOR = 1 where ItemID = 'FIFO';
           update INItem set WEIGHTINGFACTOR = 1 where ItemID = 'MADE';
           update INStdOvh set Pct = 50)");
    make("AVG", 1, 10);
    make("FIFO", 2, 30);
    make("MADE", 3, 60);
    spend(150);
    spend(50, 1, 72);
    run("update INStdOvh set FactorType = 1");
    EXPECT_THAT(refusal([] { allocate(); }), HasSubstr("D1 has not been costed"));
    recalculate();

    // One row for each factor: value, volume, weight, quantity and weighted quantity. By volume
    // AVG has 1 x 3 and FIFO 2 x 1, hence 60 and 40. In the last row each item weighs 6, and the
    // 0.0001 that three thirds leave over goes to FIFO, which keeps the total at 100.
    const Figures byFactor[] = {{"AVG 10", "FIFO 30", "MADE 60"},
                                {"AVG 60", "FIFO 40"},
                                {"AVG 80", "FIFO 20"},
                                {"AVG 16.6667", "FIFO 33.3333", "MADE 50"},
                                {"AVG 33.3333", "FIFO 33.3334", "MADE 33.3333"}};
    for (int factor = 1; factor <= 5; ++factor) {
        db::execute("update INStdOvh set FactorType = {}", factor);
        if (factor == 5)
            run("update INItem set WEIGHTINGFACTOR = case ItemID when 'AVG' then 6 when 'FIFO' then 3 else 2 end");
        EXPECT_EQ(allocate(), std::ssize(byFactor[factor - 1]));
        EXPECT_EQ(shares(), byFactor[factor - 1]) << "factor " << factor;
    }

    // M3 is not in the set MASS, so the weights have no common measure. The refusal must leave the
    // shares of the last run in place.
    run("update INStdOvh set FactorType = 3; update INItem set Weight_Unit = 'M3' where ItemID = 'AVG'");
    EXPECT_THAT(refusal([] { allocate(); }), HasSubstr("measured in G and M3"));
    EXPECT_EQ(shares(), byFactor[4]);
}

TEST_F(Overhead, OnlyTheRulesAccountsItemsAndTypesTakePart)
{
    for (const char* item : {"AVG", "FIFO", "LIFO", "MADE", "WORK"})
        make(item, 1, 10);
    enter({{{Receipt, "AVG", 5, 50}, {Receipt, "LOT", 5, 50}}});
    // Powers of two let a wrong total tell which journal slipped in: 3 would mean that the voided
    // 2 was counted.
    for (const int amount : {1, 2, 4, 8})
        spend(amount);
    spend(16, 1, 70);
    spend(32, 1, 715);
    spend(64, 2);
    // Only the first journal stays eligible: 2 is voided, 3 unapproved and 4 a budget. FIFO leaves
    // the rule's list, LIFO gets a type outside the rule and MADE is voided, so AVG takes the
    // whole 1.
    run(R"(update GLTRHdr set Void_ = (Sys = 2)::integer, Approved = (Sys <> 3)::integer,
                              JournalType = case Sys when 4 then 'PLAN' else 'GJ' end;
           delete from INOvhAllocItems where ItemID = 'FIFO' and PeriodID = 1;
           insert into QWTrType (TrType, Transcode) values ('OTHER', 7);
           update INTransHdr set TrType = 'OTHER' where Sys = 3;
           update INTransHdr set Void_ = 1 where Sys = 4)");
    EXPECT_EQ(db::scalar<int>("select INProcess_BOPAllocation(1, 'S', 'Z', 0)"), 0);
    allocate();
    EXPECT_THAT(shares(), ElementsAre("AVG 1"));
}

TEST_F(Overhead, WhatWasSoldTakesItsPartAndAStandardItemsIsVariance)
{
    run("update INGLGroupDtl set FOH_Variance = 70");
    make("MADE", 4, 400);
    make("STD", 4, 440);
    enter({{{Shipment, "MADE", 3}}, "2026-01-20 12:00"});
    // Equal quantities split the 200 into 100 each. MADE comes to 500 / 4 = 125 a unit, also for
    // the three already shipped, while STD keeps its 440 and its 100 goes to account 70.
    spend(200);
    allocate();
    for (const Order order : {BySequence, ByTime, ByEntry}) {
        recalculate(1, OwnMethod, order);
        EXPECT_THAT(endings(), ElementsAre("MADE A 1 125", "STD A 4 440"));
    }
    post();
    EXPECT_THAT(booked(79), ElementsAre("-200 -100"));
    EXPECT_THAT(booked(70), ElementsAre("100 50"));
    EXPECT_THAT(booked(3), ElementsAre("375 187.5"));

    close(1);
    EXPECT_THAT(refusal([] { allocate(); }), HasSubstr("Period 1 is closed"));
}

TEST_F(Overhead, AnotherRunBringsTheAllocationToWhatIsDueAndNoFurther)
{
    // The range now includes 79, the account that the allocation credits, so its own postings must
    // not reduce what it finds to allocate.
    run("update INStdOvh set COAID2 = 79");
    make("MADE", 1, 10);
    spend(100);
    const auto expectAfterMonthEnd = [&](int entered, const char* ending, const char* credited) {
        EXPECT_EQ(allocate(), entered);
        recalculate();
        post();
        run("update GLTRHdr set Posted = 1");
        EXPECT_THAT(endings(), ElementsAre(ending));
        EXPECT_THAT(booked(79), ElementsAre(credited));
    };
    // The next run follows with nothing posted in between and must replace this one: 10 + 100 is
    // 110, not 210.
    allocate();
    expectAfterMonthEnd(1, "MADE A 1 110", "-100 -50");
    run("update INStdOvh set OvhID = 'RENAMED'");
    expectAfterMonthEnd(0, "MADE A 1 110", "-100 -50");
    spend(20);
    expectAfterMonthEnd(1, "MADE A 1 130", "-120 -60");
    // A quarter of 120 is 30, so 90 of the 120 already allocated is taken back.
    run("update INStdOvh set Pct = 25");
    expectAfterMonthEnd(1, "MADE A 1 40", "-30 -15");
    run("delete from INStdOvh");
    expectAfterMonthEnd(1, "MADE A 1 10", "0 0");
}

class OverheadAcrossPeriods : public Overhead, public testing::WithParamInterface<int> {};

TEST_P(OverheadAcrossPeriods, APeriodTakesWhatEarlierOnesLeftAndNothingTwice)
{
    db::execute("update INStdOvh set COAID2 = {}", GetParam());
    const auto month = [&](int period, Decimal spent) {
        if (period > 1)
            transfer(period - 1);
        make("MADE", 1, 10, fmt::format("2026-{}-15 12:00", period));
        spend(spent, period);
        allocate(period);
        recalculate(period);
        post();
        return shares(period);
    };
    // Period 1 allocates 60 of its 100. The 40 left over joins the 10 of period 2, although the
    // rule has changed its name by then.
    run("update INStdOvh set Pct = 60 where PeriodID = 1; update INStdOvh set OvhID = 'NEW' where PeriodID > 1");
    EXPECT_THAT(month(1, 100), ElementsAre("MADE 60"));
    EXPECT_THAT(month(2, 10), ElementsAre("MADE 50"));
    EXPECT_THAT(month(3, 7), ElementsAre("MADE 7"));
    // The ledger clears the expenses against the allocation account.
    spend(-117, 3);
    // 117 is the 60 + 50 + 7 allocated so far. A range up to 72 sees only the -117, one up to 79
    // sees both entries, and period 4 must come to 5 either way.
    spend(117, 3, 79);
    EXPECT_THAT(month(4, 5), ElementsAre("MADE 5"));
    EXPECT_THAT(refusal([] { allocate(1); }), HasSubstr("period 2 has already allocated"));
}

INSTANTIATE_TEST_SUITE_P(RangeWithoutAndWithTheAllocationAccount, OverheadAcrossPeriods, testing::Values(72, 79));

TEST_F(Overhead, ANegativeBalanceLowersTheValueOnlyWithConsent)
{
    const auto negative = [](const char* from, const char* to) {
        return db::scalar<std::string>("select IN_CheckNegativeOverhead(2, {}, {})", from, to);
    };
    make("MADE", 1, 100, "2026-02-15 12:00");
    // Accounts and periods are judged together: the -50 of period 1 and the 50 on account 72
    // cancel out.
    spend(-50, 1);
    spend(50, 2, 72);
    EXPECT_EQ(negative("0", "Z"), "");
    spend(-30, 2);
    EXPECT_EQ(negative("R", "R"), "R");
    EXPECT_EQ(negative("S", "Z"), "");

    EXPECT_THAT(refusal([] { allocate(2); }), HasSubstr("overhead R have a negative balance"));
    EXPECT_THAT(shares(2), IsEmpty());
    allocate(2, 1);
    recalculate(2);
    post();
    EXPECT_THAT(endings(2), ElementsAre("MADE A 1 70"));
    EXPECT_THAT(booked(79), ElementsAre("30 15"));
}

TEST_F(Overhead, OfTwoRunsAtOnceTheSecondReplacesTheFirst)
{
    make("MADE", 1, 10);
    spend(100);
    std::future<void> second;
    // The second run starts before the first has committed and has to wait. If it did not take the
    // first run's shares into account, MADE would end with 200.
    db::transaction([&] {
        allocate();
        second = startBlocked(sql("select INProcess_BOPAllocation(1, '0', 'Z', 0)"));
    });
    second.get();
    EXPECT_THAT(shares(), ElementsAre("MADE 100"));
}

} // namespace
} // namespace stkbas::books
