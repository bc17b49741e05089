/*
 * Tests two stages of a sales target. IN_SalesTargetPercentage splits the item amounts over
 * representatives, their customers and the calendar's days, and Allocation checks its sums,
 * coverage and refusals. Redistribution drives the windows that shift quantity and amount between
 * the resulting rows. There Save writes the new values to the table and marks the row as Changed,
 * and Apply makes them the real ones once the totals of the group equal the old totals. Saved rows
 * therefore outlast the editor that wrote them.
 */
#include "salestargets/fixture.h"

namespace stkbas {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Allocation : SalesTargetTest {
    static void allocate() { db::execute("call IN_SalesTargetPercentage({})", Shared); }

    static Texts amountsByRepresentative()
    {
        Texts sums;
        for (const auto& [rep, amount] : db::rows<std::string, Decimal>(
                 "select SalesRepID, sum(TargetAmount) from INSalesTargetByItemBySalesRepCustomer "
                 "where Sys = {} group by 1 order by 1",
                 Shared))
            sums.push_back(fmt::format("{} {}", rep, amount));
        return sums;
    }

    // The except leaves the items whose quantity or amount differs from the sum of their allocated
    // rows, or that have no such rows; true means that none is left.
    static bool everyItemIsExact()
    {
        return !db::exists("select ItemID, Qty, TargetAmount from INSalesTargetItem where Sys = {} except "
                           "select ItemID, sum(Qty), sum(TargetAmount) from INSalesTargetByItemBySalesRepCustomer "
                           "where Sys = {} group by 1",
                           Shared, Shared);
    }
};

TEST_F(Allocation, EveryItemAndEveryShareComesOutExactly)
{
    // Each expected list adds up to 300.0003, and the odd 0.0003 falls to its last representative.
    // Entered amounts hold if they fit the total; otherwise the percentages do, so 1 and 3 become
    // 25% and 75%. Representatives not listed share the rest, 300.0003 - 120 = 180.0003 for R01
    // and R04, but one entered with 0 gets nothing. Above 100%, or with nobody left for the rest,
    // the shares are scaled: 300 and 150 become 200 and 100.0003.
    const struct {
        const char* why;
        const char* shares; ///< representative, percentage, amount
        Texts allocated;
    } cases[] = {
        {"amounts as entered", "('R01', 33.3333, 100), ('R02', 66.6667, 200)", {"R01 100", "R02 200.0003"}},
        {"the rest to the others", "('R02', 40, 120), ('R03', 0, 0)", {"R01 90", "R02 120", "R04 90.0003"}},
        {"a total that has changed", "('R01', 25, 1), ('R02', 75, 3)", {"R01 75", "R02 225.0003"}},
        {"an amount entered before there were items",
         "('R01', 0, 100), ('R02', 66.6667, 200)",
         {"R01 100", "R02 200.0003"}},
        {"more than the whole", "('R01', 100, 300), ('R02', 50, 150)", {"R01 200", "R02 100.0003"}},
        {"nobody left for the rest",
         "('R01', 10, 30), ('R02', 20, 60), ('R03', 0, 0), ('R04', 0, 0)",
         {"R01 100", "R02 200.0003"}},
    };
    // 259.9603 for one item and 10.01 for each of four others make the total of 300.0003. The
    // literal 3 must stay the target that Shared names, or the checks would read other rows.
    run("update INSalesTargetItem set Qty = 1.0001, "
        "TargetAmount = case ItemID when 'FG-CHR-01' then 259.9603 else 10.01 end where Sys = 3");
    for (const auto& [why, entered, allocated] : cases) {
        // An allocated target refuses a second allocation, so each round first takes back the last
        // one and replaces the shares.
        run(fmt::format("call IN_UnallocateSalesTarget(3); delete from INSalesTargetSalesRep where Sys = 3;"
                        "insert into INSalesTargetSalesRep (Sys, SalesRepID, Percentage, Amount) "
                        "select 3, * from (values {}) s",
                        entered));
        allocate();
        EXPECT_EQ(amountsByRepresentative(), allocated) << why;
        EXPECT_TRUE(everyItemIsExact()) << why;
    }
}

TEST_F(Allocation, ItCoversTheCalendarsDaysAndTheCustomersWhoAreNotBlocked)
{
    allocate();
    // The rows repeat for each item, so distinct is needed to count customers and dates. The
    // calendar has 26 of April's 30 days, and 1 April 2026 lies in ISO week 14.
    const auto [customers, days, first, week] = db::row<std::string, int, Date, int>(
        "select string_agg(distinct CustID, ' '), count(distinct DateID), min(DateID), min(WeekID) "
        "from INSalesTargetByItemBySalesRepCustomer where Sys = {} and SalesRepID = 'R02'",
        Shared);
    EXPECT_EQ(customers, "C003 C004");
    EXPECT_EQ(days, 26);
    EXPECT_EQ(first, Date(2026, 4, 1));
    EXPECT_EQ(week, 14);
}

TEST_F(Allocation, ATargetThatCannotBeAllocatedSaysWhy)
{
    const std::pair<const char*, const char*> cases[] = {
        {"delete from INSalesTargetItem", "no item amounts"},
        {"delete from ARSalesRepRouteCalendarDtl where DateID between '2026-04-01' and '2026-04-30'", "no days"},
        {"update ARCustomer set Blocked = 1 where SalesRepID = 'R03'", "R03 has no customer"},
        {"update INSalesTargetSalesRep set Percentage = -5 where SalesRepID = 'R02'", "R02 is negative"},
        {"delete from INSalesTargetSalesRep; update ARSalesRepDtl set Blocked = 1", "no sales representative"},
        {"update INSalesTarget set Status_ = 1", "has been confirmed"},
        {"call IN_SalesTargetPercentage(3)", "has been allocated"},
    };
    for (const auto& [cause, reason] : cases) {
        const auto spoilAndAllocate = [statements = cause] {
            db::connection().runScript(statements);
            allocate();
        };
        try {
            // The refusal thrown by allocate leaves the transaction and so undoes the spoiling;
            // each case starts from the same data.
            db::transaction(spoilAndAllocate);
            ADD_FAILURE() << cause;
        } catch (const db::Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(reason));
            EXPECT_TRUE(error.isRefusal()) << "a refusal in words, not a fault: " << reason;
        }
    }
}

struct Redistribution : SalesTargetTest {
    /// R01 has two items, two customers and two days, with 10 for 100 in each row.
    void SetUp() override
    {
        // This leaves groups of four rows, one customer's two items or one item's two customers on
        // two days, so the old totals are 40 and 400. NewQty, NewTargetAmount and Changed are not
        // reset.
        run("delete from INSalesTargetByItemBySalesRepCustomer "
            "where ItemID not like 'FG%' or DateID not in ('2026-03-02', '2026-03-03');"
            "update INSalesTargetByItemBySalesRepCustomer set Qty = 10, TargetAmount = 100");
    }

    // The side chooses the group: Customer gives the rows of one customer, Item those of one item.
    // The editor's heading names the other of the two.
    Screen rowsOfFirst(const char* side) { return shares(Allocated).press(side).press("Detail"); }
};

TEST_F(Redistribution, ApplyWaitsForEqualTotalsAndASavedZeroKeepsTheOldValue)
{
    for (const auto& [side, heading] : {std::pair{"Customer", "For Item: FG-CHR-01(Teak Dining Chair Jepara)"},
                                        {"Item", "For Customer: C001(Toko Mebel Sumber Rejeki)"}}) {
        SetUp();
        auto rows = rowsOfFirst(side);
        auto editor = rows.change();
        EXPECT_EQ(editor.title(), fmt::format("Edit Sales Target Detail by {}", side));
        EXPECT_EQ(editor.text(Where{"Record will be Changed"}.next(-1)), heading);
        editor.type("New Qty :", "4").type("New Amount:", "130").press("Save");
        EXPECT_EQ(editor.list().selected("Discre QTy"), "-6.00");
        EXPECT_EQ(editor.text("New Qty"), "34.00");
        editor.press("Apply");
        EXPECT_EQ(message().text, "Total old qty is not equals with total new qty");

        editor.list().key("Down");
        editor.type("New Qty :", "16").type("New Amount:", "0").press("Save");
        editor.press("Apply");
        EXPECT_EQ(message().text, "Total old amount is not equals with total new amount");

        editor.list().key("Down");
        // A saved zero counts as the old value, so both totals now agree: 4 + 16 + 10 + 10 = 40
        // and 130 + 100 + 70 + 100 = 400.
        editor.type("New Qty :", "0").type("New Amount:", "70").press("Save");
        editor.press("Apply");
        EXPECT_THAT(rows.list().column("Qty"), ElementsAre("4.00", "16.00", "10.00", "10.00"));
        EXPECT_THAT(rows.list().column("Amount"), ElementsAre("130.00", "100.00", "70.00", "100.00"));
    }
}

TEST_F(Redistribution, WhatIsTypedStaysWhenApplyIsRefusedOrSaveFails)
{
    for (const char* side : {"Item", "Customer"}) {
        SCOPED_TRACE(side);
        SetUp();
        // SetUp leaves these columns alone, and the first round is cancelled with its saved rows
        // still pending.
        run("update INSalesTargetByItemBySalesRepCustomer set NewQty = 0, NewTargetAmount = 0, Changed = 0");
        auto editor = rowsOfFirst(side).change();
        editor.type("New Qty :", "4").press("Save");
        editor.list().key("Down");
        // Apply counts saved rows only, so the 16 is not in yet and the total is 4 + 30 = 34.
        editor.type("New Qty :", "16").type("New Amount:", "90").press("Apply");
        EXPECT_EQ(message().text, "Total old qty is not equals with total new qty");
        EXPECT_EQ(editor.text("New Qty :"), "16.00");
        EXPECT_EQ(editor.text("New Amount:"), "90.00");
        EXPECT_EQ(editor.press("Save").text("New Qty"), "40.00");

        if (side == std::string_view{"Customer"}) { // the last, as the table cannot be written after this
            breaks("update", "INSalesTargetByItemBySalesRepCustomer");
            editor.list().key("Down");
            editor.type("New Qty :", "7").press("Save");
            EXPECT_EQ(message().caption, "File Error");
            EXPECT_EQ(editor.text("New Qty :"), "7.00");
            EXPECT_EQ(editor.text("New Qty"), "40.00");
        }
        editor.cancel();
    }
}

TEST_F(Redistribution, ASavedRowStaysPendingUntilOneOfItsOwnGroupsIsApplied)
{
    auto rows = rowsOfFirst("Customer");
    rows.list().select("FG-TBL-01");
    auto editor = rows.change();
    editor.type("New Qty :", "1").press("Save");
    editor.cancel();

    // Here the group is that of another item, so Apply must not touch the row saved above.
    rowsOfFirst("Item").change().press("Apply");
    EXPECT_TRUE(INST2->fetchWhere(sql("Changed = 1 and ItemID = 'FG-TBL-01' and Qty = 10 and NewQty = 1")));
    // The customer's group still counts the pending row: 1 + 30 = 31.
    EXPECT_EQ(rows.change().text("New Qty"), "31.00");
}

TEST_F(Redistribution, ApplyAddsUpWhatAColleagueHasSavedInTheGroupMeanwhile)
{
    const auto pending = [] {
        return db::scalar<int>("select count(*) from INSalesTargetByItemBySalesRepCustomer "
                               "where (Sys, SalesRepID, CustID) = (2, 'R01', 'C001') and Changed = 1");
    };
    auto rows = rowsOfFirst("Customer");
    auto editor = rows.change();
    editor.type("New Qty :", "4").press("Save");
    editor.list().key("Down");
    editor.type("New Qty :", "16").press("Save");
    EXPECT_EQ(editor.text("New Qty"), "40.00");
    // From the table's side of the customer, one more for the 3rd.
    run("update INSalesTargetByItemBySalesRepCustomer set NewQty = 11, Changed = 1 "
        "where (Sys, SalesRepID, CustID, ItemID, DateID) = (2, 'R01', 'C001', 'FG-TBL-01', '2026-03-03')");
    // The editor last showed 40.00, but Apply adds up the table again: 4 + 16 + 11 + 10 = 41. So
    // it refuses, and all three rows stay pending.
    editor.press("Apply");
    EXPECT_EQ(message().text, "Total old qty is not equals with total new qty");
    EXPECT_EQ(editor.text("New Qty"), "41.00");
    EXPECT_EQ(pending(), 3);

    editor.list().select("11.00");
    editor.type("New Qty :", "10").press("Save");
    editor.press("Apply");
    EXPECT_FALSE(editor.isOpen());
    EXPECT_THAT(rows.list().column("Qty"), ElementsAre("4.00", "16.00", "10.00", "10.00"));
    EXPECT_EQ(pending(), 0);
}

TEST_F(Redistribution, TotalsThatFailEndTheEditorAndAreBlankInTheView)
{
    auto rows = rowsOfFirst("Customer");
    auto editor = rows.change();
    breakSums();
    editor.type("New Qty :", "1").press("Save");
    EXPECT_THAT(message().text, HasSubstr("Disk full"));
    // Not a repetition: each call takes one message, and the sums fail both for the editor and for
    // the view beneath it.
    EXPECT_THAT(message().text, HasSubstr("Disk full"));
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(rows.text("Total:"), "");
    // The row was saved before the sums failed, so it stays pending.
    EXPECT_TRUE(INST2->fetchWhere(sql("Changed = 1")));
}

} // namespace
} // namespace stkbas
