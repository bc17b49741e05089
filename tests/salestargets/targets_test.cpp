/*
 * Follows sales targets through their windows: header, items, shares of the sales reps,
 * allocation, confirmation, copying and unallocation. The tests work on the demo targets named in
 * the fixture or on a new one built by fillHeader, and compare the texts shown with rows counted
 * or fetched from the database. Scripts run as another user play two parts: they change data
 * behind an open window, and they make statements fail by a trigger or a renamed table. Messages
 * must be taken in the order they appear, since each call of message() deals with one.
 */
#include "salestargets/fixture.h"

namespace stkbas {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Adds to the demo data what the tests need for next year, so that they do not depend on the day
// they run.
struct SalesTargets : SalesTargetTest {
    void SetUp() override
    {
        // The calendar NEXT gets June 2, 9 and 10 of next year. By integer division 23 + d / 7
        // gives 23, 24 and 24, so two of the dates share a number. DEALER keeps N30 as its only
        // term, which the tests of terms rely on.
        run(fmt::format("insert into QWYear values ({0}), ({1}) on conflict do nothing;"
                        "delete from INPriceList where PriceID = 'DEALER' and TOP_ID <> 'N30';"
                        "insert into ARSalesRepRouteCalendar values ('NEXT', 'NIAGA', 'JKT', '{1}', 'Next year');"
                        "insert into ARSalesRepRouteCalendarDtl "
                        "select 'NEXT', make_date({1}, 6, d), 23 + d / 7 from unnest(array[2, 9, 10]) d",
                        today.year(), nextYear));
    }

    /// A new target for NIAGA in June of next year, all but saved.
    Screen fillHeader(Screen list)
    {
        // The order matters: a later change of the entity clears the calendar, and a change of the
        // price clears the term. Both are therefore chosen before what depends on them.
        auto form = list.insert();
        form.choose("Entity ID:", "PT Arunika Niaga").choose("Year ID:", nextYear);
        form.choose("Month ID:", "6 - June").choose("Currency  ID:", "IDR");
        form.lookUp("CalendarID:").list().pick("NEXT");
        form.lookUp("PriceID:").list().pick("RETAIL");
        form.lookUp("TOP_ID:").list().pick("N30");
        return form;
    }

    /// Both totals of a view, which must also be the sums of its rows.
    static Texts totalsOf(const Screen& view)
    {
        // Cells are parsed and summed as decimals, then formatted with the same picture, so that
        // the comparison is one of exact texts.
        const Picture figure = "n-26.2";
        // The views do not agree on the caption; whichever is visible leads to the first total,
        // and the control after it to the second.
        const Where total = view.visible("Total :") ? "Total :" : "Total:";
        Texts totals{view.text(total), view.text(total.next())};
        for (int at = 0; const char* header : {"Qty", "Amount"}) {
            Decimal sum;
            for (const std::string& cell : view.list().column(header))
                sum += figure.parse(cell).value().decimal();
            EXPECT_EQ(figure.format(sum), totals[at++]) << view.title();
        }
        return totals;
    }

    /// Of the selected share, from both sides, and of the first customer and item by row, date and week.
    static void expectEveryViewAgrees(Screen shareList, const Texts& allocated)
    {
        // Each side must add up to the whole share, and each drill-down to the row selected in its
        // summary.
        for (const char* side : {"Customer", "Item"}) {
            auto summary = shareList.press(side);
            EXPECT_EQ(totalsOf(summary), allocated) << side;
            // Read before a drill-down opens, because the totals of all three are held against
            // these two figures.
            const Texts first{summary.list().selected("Qty"), summary.list().selected("Amount")};
            for (const char* button : {"Detail", "Date", "Week"}) {
                auto view = summary.press(button);
                EXPECT_EQ(totalsOf(view), first) << view.title();
                view.cancel();
            }
            summary.press("Close");
        }
    }

    // Must stay declared before nextYear, whose initializer uses it.
    const Date today = db::now().date;
    const std::string nextYear = std::to_string(today.year() + 1);
};

TEST_F(SalesTargets, ATargetGoesTheWholeRoadToItsConfirmation)
{
    auto list = open(TINSALESTARGET);
    fillHeader(list).ok();
    EXPECT_EQ(list.list().selected("Year ID"), nextYear);
    // Without items the amount is empty, not zero.
    EXPECT_EQ(list.list().selected("Target Amount"), "");

    auto lines = list.press("Item");
    auto line = lines.insert();
    line.lookUp("Item ID:").list().pick("FG-CHR-01");
    line.type("Qty:", "100").type("Target Amount:", "1000").ok();
    // The odd cent makes the total 1,000.01, which does not divide evenly and so puts the rounding
    // of the allocation to the test.
    lines.insert().type("Item ID:", "KW-PLT-01").type("Qty:", "7").type("Target Amount:", "0.01").ok();
    EXPECT_EQ(lines.text("Total:"), "1,000.01");
    lines.press("Exit");
    EXPECT_EQ(list.list().selected("Target Amount"), "1,000.01");
    EXPECT_FALSE(list.enabled("Confirm"));

    auto reps = list.press("Sales Rep");
    auto share = reps.insert();
    share.lookUp("SalesRepID:").list().pick("R01");
    // 700 is entered for one rep only; the other reps are left to the allocation.
    share.type("Amount:", "700").ok();
    EXPECT_FALSE(reps.enabled("Customer"));
    reps.press("Allocated");
    // The remaining 300.01 goes to three reps as 100.00, 100.01 and 100.00, so the cent is neither
    // lost nor doubled.
    EXPECT_THAT(reps.list().column("Amount"), ElementsAre("700.00", "100.00", "100.01", "100.00"));
    EXPECT_EQ(reps.text("Remain Target Amount:"), "0.00");
    EXPECT_FALSE(reps.enabled("Insert"));
    // The items have 100 + 7 = 107 pieces, of which 70 percent is 74.90. The amount stays as
    // entered.
    expectEveryViewAgrees(reps, {"74.90", "700.00"});

    auto customers = reps.press("Customer");
    auto rows = customers.press("Detail");
    // The first three rows add up to 35.00 and the last three to 2.45, halves of 70.00 and 4.90.
    // The middle row of each three takes the rounding difference.
    EXPECT_THAT(rows.list().column("Qty"), ElementsAre("11.67", "11.66", "11.67", "0.82", "0.81", "0.82"));
    auto editor = rows.change();
    // Ten pieces move from the first row to the fifth: 11.67 becomes 1.67 and 0.81 becomes 10.81,
    // which leaves the sum at 37.45. The list still shows them only after Apply.
    editor.type("New Qty :", "1.67").press("Save");
    editor.list().select("0.81");
    editor.type("New Qty :", "10.81").press("Save");
    editor.press("Apply");
    EXPECT_THAT(rows.list().column("Qty"), ElementsAre("1.67", "11.66", "11.67", "0.82", "10.81", "0.82"));
    rows.cancel();
    customers.press("Close");
    // The split has changed but not the share, so the totals are the same as before the edit while
    // the rows beneath them differ.
    expectEveryViewAgrees(reps, {"74.90", "700.00"});
    reps.press("Exit");

    EXPECT_FALSE(list.enabled("Delete"));
    list.press("Confirm");
    EXPECT_EQ(list.list().selected("C"), "*");
    EXPECT_FALSE(list.enabled("Confirm"));
    // A confirmed target can still be opened and left with OK, but its fields are locked.
    auto header = list.change();
    EXPECT_EQ(header.text("Status:"), "Close");
    EXPECT_FALSE(header.enabled("PriceID:"));
    header.ok();
    EXPECT_FALSE(list.press("Sales Rep").enabled("Unallocated"));
}

TEST_F(SalesTargets, AClerkSeesTheOwnEntitysTargetsUnderTheRightsGranted)
{
    // Granted before the sign-on. With this mask the clerk gets Item, but neither Sales Rep nor
    // Confirm.
    grant("CLERK", "TINSalesTarget", 0b0011);
    signOn("CLERK");
    auto list = open(TINSALESTARGET);
    EXPECT_THAT(list.list().column("Entity ID"), testing::Each("NIAGA"));
    list.list().clickHeader("Target Amount");
    // Clicking the header has the search work on that column. The digits are typed without
    // separators and find 977,900,000.00, the target of March.
    list.type("Search:", "977900000");
    EXPECT_THAT(list.list().column("Month ID"), ElementsAre("3"));
    EXPECT_TRUE(list.enabled("Item"));
    EXPECT_FALSE(list.enabled("Sales Rep"));
    EXPECT_FALSE(list.enabled("Confirm"));
}

TEST_F(SalesTargets, WhatAnotherUserHasDoneMeanwhileIsRespected)
{
    auto list = open(TINSALESTARGET);
    // The list is already open, so target 2 loses its allocation and target 3 gains one behind its
    // back. The deletion must go by the table and not by the row shown.
    run("call IN_UnallocateSalesTarget(2); call IN_SalesTargetPercentage(3)");
    list.list().select("1,075,690,000.00").remove();
    EXPECT_THAT(message().text, HasSubstr("NIAGA for 4/2026 has been allocated"));

    // Target 2 is allocated again so that Confirm can be pressed, and loses it once more after the
    // return from Item. The button then acts on a state that has passed.
    run("call IN_SalesTargetPercentage(2)");
    list.list().key("Ctrl+Home").select("977,900,000.00");
    list.press("Item").press("Exit");
    run("call IN_UnallocateSalesTarget(2)");
    list.press("Confirm");
    EXPECT_EQ(message().text, "This sales target is no longer allocated.");
    EXPECT_EQ(list.list().selected("C"), "");
}

TEST_F(SalesTargets, TheCurrentYearOffersOnlyTheMonthsToComeAndKeepsTheChosenOne)
{
    auto form = open(TINSALESTARGET).insert();
    const std::string thisYear = std::to_string(today.year());
    EXPECT_EQ(form.choices("Year ID:").front(), thisYear);
    form.choose("Entity ID:", "PT Arunika Niaga").choose("Year ID:", thisYear);
    // Only months after the current one count: in August that is 12 - 8 = 4, in December none.
    // std::ssize keeps the comparison signed.
    EXPECT_EQ(std::ssize(form.choices("Month ID:")), 12 - today.month());
    EXPECT_EQ(form.text("Month ID:"), "");

    // January is never a month to come, whatever the day of the run, so it is sure to be the extra
    // choice below.
    form.choose("Year ID:", nextYear).choose("Month ID:", "1 - January");
    EXPECT_EQ(form.choices("Month ID:").size(), 12U);
    form.choose("Year ID:", thisYear);
    EXPECT_EQ(form.text("Month ID:"), "1 - January");
    EXPECT_EQ(form.choices("Month ID:").front(), "1 - January");
    // The months to come plus the kept January, which stands first.
    EXPECT_EQ(std::ssize(form.choices("Month ID:")), 12 - today.month() + 1);
    // OK gets as far as the currency, so the kept month itself is no obstacle.
    form.ok();
    EXPECT_EQ(form.focus(), "Currency  ID:");
}

TEST_F(SalesTargets, AKeyThatDoesNotFitTheTargetIsCleared)
{
    auto form = fillHeader(open(TINSALESTARGET));
    // The second control after the prompt shows the description of the key.
    EXPECT_EQ(form.text(Where{"PriceID:"}.next(2)), "Retail, second half 2026");
    // The term goes although DEALER has N30 too: a new price asks for a new choice.
    form.type("PriceID:", "DEALER");
    EXPECT_EQ(form.text("TOP_ID:"), "");
    // NEXT is a calendar of NIAGA, so it cannot stay with KARYA.
    form.choose("Entity ID:", "PT Arunika Karya");
    EXPECT_EQ(form.text("CalendarID:"), "");

    // The form now has KARYA and DEALER: COD is not among DEALER's terms, NEXT belongs to the
    // other entity, and NONE is no price. The price comes last because changing it would disturb
    // the check of the term.
    for (const auto& [prompt, key] : {std::pair{"TOP_ID:", "COD"}, {"CalendarID:", "NEXT"}, {"PriceID:", "NONE"}}) {
        form.type(prompt, key);
        EXPECT_EQ(form.text(prompt), "");
        EXPECT_EQ(form.focus(), prompt);
    }
    form.type("PriceID:", "BUY").type("TOP_ID:", "N30");
    EXPECT_EQ(form.text("TOP_ID:"), "") << "a purchase term";
}

TEST_F(SalesTargets, AMonthTakesOneTargetAndACheckThatFailsWritesNothing)
{
    auto list = open(TINSALESTARGET);
    auto form = fillHeader(list);
    // With the table away the check for an existing target cannot be answered, and the form must
    // not take that for a no.
    run("alter table INSalesTarget rename to Away");
    form.ok();
    EXPECT_EQ(message().caption, "File Error");
    run("alter table Away rename to INSalesTarget");
    // The same form now saves without the message about a duplicate, which shows that the failed
    // attempt stored nothing.
    form.ok();

    fillHeader(list).ok();
    EXPECT_EQ(message().text,
              "Sales target for Entity ID = NIAGA, Year ID = " + nextYear + ", and Month ID = 6 already exists.");
}

TEST_F(SalesTargets, TheSelectorsOfferOnlyWhatATargetMayUse)
{
    // One reason to be left out for each selector: a price on hold, a blocked item, and a rep
    // without detail rows.
    run("update INPriceMaster set Hold_ = 1 where (PriceID, VersionNo) = ('RETAIL', 2);"
        "update INItem set Blocked = 1 where ItemID = 'FG-CHR-02'; delete from ARSalesRepDtl where SalesRepID = 'R03'");
    // Opens the selector for a choice and returns one column of what it lists.
    const auto offered = [this](std::function<void()> selector, const char* header) {
        return open(std::move(selector), RequestSelect).list().column(header);
    };
    EXPECT_THAT(offered([] { SELECTINPRICEMASTER2(""); }, "PriceID"),
                AllOf(Contains("DEALER"), Not(Contains(testing::AnyOf("RETAIL", "PROMO", "BUY")))));
    EXPECT_THAT(offered([] { SELECTTOP_ID("DEALER", 1); }, "TOP ID"), ElementsAre("N30"));
    EXPECT_THAT(offered([] { SELECTTOP_ID("BUY", 1); }, "TOP ID"), ElementsAre());
    // R03 is missing for want of detail rows. R04 appears under both entities.
    EXPECT_THAT(offered([] { TARSALESREP3("NIAGA"); }, "Sales Rep ID"), ElementsAre("R01", "R02", "R04"));
    EXPECT_THAT(offered([] { TARSALESREP3("KARYA"); }, "Sales Rep ID"), ElementsAre("R04"));
    EXPECT_THAT(items(Bare).insert().lookUp("Item ID:").list().column("Item ID"),
                AllOf(Contains("FG-CHR-01"), Not(Contains(testing::AnyOf("FG-CHR-02", "KW-PLT-01")))));
}

TEST_F(SalesTargets, ACopyTakesTheItemsAndTheEnteredSharesToAFreeMonth)
{
    auto dialog = open([] { FCOPYSALESTARGET(Confirmed); });
    // Two fields share the prompt "To:", so the index tells them apart: 0 is the month, 1 the
    // calendar.
    const Where month{"To:", 0};
    const Where calendar{"To:", 1};
    // Month and calendar are both wrong here, and the message is about the month: that check comes
    // first.
    dialog.choose(month, "3 - March").type(calendar, "KARYA-2026-5").ok();
    EXPECT_EQ(message().text,
              "Cannot copy sales target for Entity ID = NIAGA, Year ID = 2026 and Month ID = 3 already exists.");
    dialog.choose(month, "1 - January").ok();
    EXPECT_EQ(message().text, "Failed to copy sales target !") << "another entity's calendar";

    dialog.lookUp(calendar).list().pick("NIAGA-2026-6");
    // Makes the check for the month fail. Exactly one message may follow, as a second would come
    // from the copying itself.
    run("alter table INSalesTarget rename to Away");
    dialog.ok();
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_FALSE(hasMessage()) << "the routine is not called";
    run("alter table Away rename to INSalesTarget");

    dialog.ok();
    EXPECT_EQ(message().text, "Successfully copied !");
    // The source is confirmed, yet the copy starts neither allocated nor closed. This is an ASSERT
    // because the counts below take the Sys of the row fetched here.
    ASSERT_TRUE(INST->fetchWhere(sql("MonthID = 1 and CalendarID = 'NIAGA-2026-6' and Allocated = 0 and Status_ = 0")));
    EXPECT_EQ(count("INSalesTargetItem", INST->Sys), 5);
    EXPECT_EQ(count("INSalesTargetSalesRep", INST->Sys), 3);
}

TEST_F(SalesTargets, ABatchFillsAnEmptyTargetExactlyAndDeleteAllEmptiesIt)
{
    auto list = items(Bare);
    EXPECT_FALSE(list.enabled("Delete All"));
    auto batch = list.press("Batch Insert");
    // A negative amount is refused by returning the focus, without a message.
    batch.type("Target Amount:", "-1").press("Process");
    EXPECT_EQ(batch.focus(), "Target Amount:");

    // Fails the first insert of the batch. The target has to stay empty for the second Process to
    // succeed from the same window.
    breaks("insert", "INSalesTargetItem");
    batch.type("Target Amount:", "100000.01").press("Process");
    EXPECT_THAT(message().text, HasSubstr("Disk full"));
    // Cascade takes the trigger along with its function.
    run("drop function Fail cascade");
    batch.press("Process");
    EXPECT_EQ(message().text, "Success.");
    // The items add up to the entered amount to the cent, however the single lines are rounded.
    EXPECT_EQ(list.text("Total:"), "100,000.01");
    EXPECT_THAT(list.list().rows(), Contains(ElementsAre("FG-TBL-01", testing::_, "27.78", "PCS", "10,000.00")));
    EXPECT_FALSE(list.enabled("Batch Insert"));

    list.press("Delete All");
    message(Answer::Yes);
    EXPECT_EQ(list.text("Total:"), "0.00");
    EXPECT_TRUE(list.enabled("Batch Insert"));
    // Another target keeps its items, so Delete All is bound to its own Sys.
    EXPECT_EQ(count("INSalesTargetItem", Shared), 5);
}

TEST_F(SalesTargets, SharesAndAnAllocationLockTheItems)
{
    auto shared = items(Shared);
    EXPECT_FALSE(shared.enabled("Delete All"));
    // The line is filled in before the other user allocates, so only a check made on OK can refuse
    // it.
    auto line = shared.insert().type("Item ID:", "FG-CHR-02").type("Qty:", "1").type("Target Amount:", "1");
    run("call IN_SalesTargetPercentage(3)");
    line.ok();
    EXPECT_THAT(message().text, HasSubstr("has been allocated"));

    // Under an allocation, items and shares can still be opened to look at, but not altered.
    auto allocated = items(Allocated);
    EXPECT_FALSE(allocated.enabled("Insert"));
    EXPECT_FALSE(allocated.enabled("Delete"));
    EXPECT_FALSE(allocated.change().enabled("Item ID:"));
    EXPECT_FALSE(shares(Allocated).change().enabled("OK"));
}

TEST_F(SalesTargets, ALineOffersTheUnitsOfItsItemAndNeedsAllItsFigures)
{
    // Gives the item a second unit. It is offered first, while PCS remains the one selected.
    run("update INItem set USEQTY2CALC_ = 1, Unit2 = 'CRATE' where ItemID = 'KW-PLT-01'");
    auto form = items(Bare).insert();
    form.type("Item ID:", "KW-PLT-01");
    EXPECT_EQ(form.choices("Unit ID:").front(), "CRATE");
    EXPECT_EQ(form.text("Unit ID:"), "PCS");
    form.ok();
    EXPECT_EQ(form.focus(), "Qty:");
    // OK stops at the first figure missing. With something typed in Qty, even a negative number,
    // that is the target amount.
    form.type("Qty:", "-2").ok();
    EXPECT_EQ(form.focus(), "Target Amount:");
    form.type("Item ID:", "NONE");
    EXPECT_EQ(form.text("Item ID:"), "");
    EXPECT_THAT(form.choices("Unit ID:"), ElementsAre());
}

TEST_F(SalesTargets, ASharesPercentageAndAmountFollowEachOther)
{
    // Three shares of 12.5 percent make 37.50 and leave 62.50. R09 has no detail rows, so the form
    // clears it.
    run("update INSalesTargetSalesRep set Percentage = 12.5 where Sys = 3;"
        "insert into ARSalesRep values ('R09', 'No route')");
    auto list = shares(Shared);
    EXPECT_EQ(list.text("Total:"), "37.50");
    EXPECT_EQ(list.text("Remain Target Percentage:"), "62.50");

    auto form = list.insert();
    EXPECT_EQ(form.type("SalesRepID:", "R09").text("SalesRepID:"), "");
    // The target is 1,075,690,000, of which 10 percent is 107,569,000. The other way round,
    // 268,922,500 is 25 percent of it.
    EXPECT_EQ(form.type("Percentage:", "10").text("Amount:"), "107,569,000.00");
    EXPECT_EQ(form.type("Amount:", "268922500").text("Percentage:"), "25.00");
    form.type("SalesRepID:", "R04").ok();
    // 37.50 + 25.00; that this equals the former remainder is a coincidence.
    EXPECT_EQ(list.text("Total:"), "62.50");

    // A target without items has no total to divide by, and the percentage is 0.00.
    EXPECT_EQ(shares(Bare).insert().type("Amount:", "5").text("Percentage:"), "0.00");
}

TEST_F(SalesTargets, AnUnallocationIsAllOrNothing)
{
    // Taken beforehand, since the failed attempt must leave precisely this many rows.
    const int allocatedRows = count("INSalesTargetByItemBySalesRepCustomer", Allocated);
    auto list = shares(Allocated);
    // Only the deletion of shares fails; rows of the other tables deleted in the same run have to
    // come back.
    breaks("delete", "INSalesTargetSalesRep");
    list.press("Unallocated");
    message(Answer::Yes);
    EXPECT_THAT(message().text, HasSubstr("Disk full"));
    EXPECT_EQ(count("INSalesTargetByItemBySalesRepCustomer", Allocated), allocatedRows);

    run("drop function Fail cascade");
    list.press("Unallocated");
    message(Answer::Yes);
    // The shares of R01 to R03 outlive the unallocation, so the target can be allocated again.
    EXPECT_THAT(list.list().column("Sales Rep ID"), ElementsAre("R01", "R02", "R03"));
    EXPECT_TRUE(list.enabled("Allocated"));
    for (const char* table : {"INSalesTargetByItemBySalesRepCustomer", "INSalesTargetByItemBySalesRep",
                              "INSalesTargetCustomer", "INSalesTargetSalesRepDetail"}) {
        EXPECT_EQ(count(table, Allocated), 0) << table;
        // Guards against a deletion that does not stop at its own target.
        EXPECT_GT(count(table, Confirmed), 0) << table;
    }
}

TEST_F(SalesTargets, AWindowWhoseTotalsFailEnds)
{
    auto list = shares(Shared);
    // The list has read its totals already. Change makes the form fail on them, and then the list
    // when it reads them again.
    run("alter view vSumINSalesTargetItem rename to Away");
    list.change();
    EXPECT_EQ(message().caption, "File Error") << "the form";
    EXPECT_EQ(message().caption, "File Error") << "the list";
    EXPECT_EQ(response(), ResponseCancelled);

    // Breaks the sum itself instead of a view, so that the items window fails while opening.
    breakSums();
    items(Shared);
    EXPECT_THAT(message().text, HasSubstr("Disk full"));
    EXPECT_EQ(response(), ResponseCancelled);
}

} // namespace
} // namespace stkbas
