/*
 * Drives the month-end windows the way a user does and compares the messages they give. One test
 * takes March through recalculating, posting, closing and transferring and then back through
 * reopening and unposting. The others start from a posted March or a given status, bring in a
 * fault by SQL and expect a refusal. A window's message is taken before the window is expected to
 * have ended. The current period, the settings and the faulty rows are shared state, so within a
 * table of cases the later ones build on what the earlier ones left.
 */
#include "month_end.h"
#include "records/stock.h"
#include "stkbas/inquiries.h"

namespace stkbas {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST_F(MonthEnd, MarchIsRecalculatedPostedClosedAndCarriedOnAndThenTakenBack)
{
    for (const char* key : {"CheckNegativeStock_", "CheckLastRecalcNegativeStock_"})
        configure(key, 1);
    // Raising these amounts by 37 percent gives the recalculation new costs to work out, so the
    // cycle does not merely confirm figures that were there before.
    run(R"(update INTransDtl set NetAmt = NetAmt * 1.37 where TransCode = 1
           and Sys in (select Sys from INTransHdr where PeriodID = 3))");
    // Counted before the cycle starts, because both the posting and the unposting have to report
    // this number.
    const int all = documents(sql("true"));

    proceed(open(IN_RECALCULATE));
    EXPECT_EQ(told(), "Batch Recalculation: Success : Recalculating Period 3");
    openPosting().ok();
    EXPECT_EQ(told(),
              fmt::format("IN Post to GL: {} Journal(s) posted successfully.|0 Journal(s) failed to be posted.", all));
    auto window = open(IN_CLOSEPERIOD);
    EXPECT_EQ(openWindows(), 1);
    window.press("Close");
    EXPECT_EQ(told(), "Close Period: Success : Closing Accounting Period 3");
    expectEnded(window);
    EXPECT_EQ(status(3), 1);
    open(IN_TRANSFERBALANCE).ok();
    EXPECT_EQ(told(), "Transfer Balance: Success : Balance Transfer from Period 3 to Period 4");

    // The books began with nothing, so April begins with what stands on the stock's accounts.
    const auto [ledger1, ledger2] = db::row<Decimal, Decimal>(R"(
        select sum(Dr1 - Cr1), sum(Dr2 - Cr2) from GLTRDtl
        where COAID in (select Inventory_Acc from INGLGroupDtl join INItem on GL_GroupID = ID where IsStocked(ItemType)
                        union select WIP_Acc from INLocation)
          and Sys in (select Sys from GLTRHdr where DocSys is not null))");
    // Two zeros would agree as well, so the ledger must first be shown to hold something.
    EXPECT_GT(ledger1, 0);
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_EQ(
        (db::row<Decimal, Decimal>("select sum(BeginValue1), sum(BeginValue2) from INItemBalance where PeriodID = 4")),
        std::tuple(ledger1, ledger2));

    // March has to be open again before its documents can be unposted. That its balance has
    // already been transferred to April does not stand in the way.
    open(IN_REOPENPERIOD).ok();
    EXPECT_EQ(told(), "Reopen Period: Success : Re-opening Accounting Period 3");
    window = open(IN_UNPOST);
    window.ok();
    EXPECT_EQ(told(), fmt::format("IN Unpost from GL: {} Journal(s) unposted successfully.|"
                                  "0 Journal(s) failed to be unposted.",
                                  all));
    expectEnded(window);
    EXPECT_FALSE(db::exists("select from GLTRHdr where PeriodID = 3 and DocSys is not null"));
}

// Starts from a posted March, so that what holds up a close is the fault that the test itself
// adds.
struct Closing : MonthEnd {
    Closing() { postMarch(); }

    // Returns the message after checking that the window has ended and that period 3 is still
    // open. This makes it unfit for a close that is meant to succeed.
    std::string refusal(const char* button = "Close")
    {
        auto window = open(IN_CLOSEPERIOD);
        window.press(button);
        std::string text = told();
        expectEnded(window);
        EXPECT_EQ(status(3), 0);
        return text;
    }
};

// The argument holds the values of TransCode, Mf, MfRet and POS_ and is used twice: as these
// values and, hashed and cut to 15 characters, as the document number. Different values therefore
// give different numbers, and one test can enter several such documents.
std::string unposted(std::string_view columns)
{
    return fmt::format(R"(insert into INTransHdr (SiteID, EntityID, PeriodID, TrType, TrNo, TransCode, Mf, MfRet, POS_)
                          values ('JKT', 'NIAGA', 3, 'AD-NJ', left(md5('{0}'), 15), {0}))",
                       columns);
}

// The step fills two places: "posted" gives both "have not been posted" and "should be posted".
std::string awaiting(std::string_view what, std::string_view step)
{
    return fmt::format(
        "Failed: There are some transactions in {0} have not been {1}.|They should be {1} before closing "
        "period",
        what, step);
}

// Frees all accounts before it fixes the given ones, so that a case is judged by its own group and
// not by that of the case before.
std::string fixCurrency(std::string_view accounts)
{
    return fmt::format("update GLCOA set CurrencyID = null; update GLCOA set CurrencyID = 'USD' where COAID in ({})",
                       accounts);
}

// The argument gives the location, the quantity and the two values, in this order. Item and period
// are fixed, and the calls in the table below each name another location.
std::string balance(std::string_view figures)
{
    return fmt::format(R"(insert into INItemBalance (ItemID, PeriodID, LocationID, BeginQty, BeginValue1, BeginValue2)
                          values ('TL-GUN-01', 3, {}))",
                       figures);
}

// From the last check to the first, and the faults pile up: so each is also shown to come before all later ones.
TEST_F(Closing, EachCheckRefusesWithItsOwnMessage)
{
    const std::string cannot = "Warning: IN module can't be closed because ";
    // Two cases lead here. Switching the manufacturing module off makes the second value of -1,
    // entered one case earlier, count. With the module on again, it takes a first value of -1.
    const std::string negativeValue = cannot + "one or more ItemID has negative ending value.";
    // Two checks share this text. A balance of -1 is refused where the location does not allow it.
    // AllowMinus = 1 lifts that refusal but does not excuse a lot with 9999 issued.
    const std::string negativeQuantity = cannot + "one or more ItemID or LotID has negative ending quantity.";
    // A row in either TempItem or TempItemTrail is enough; the second case empties the first table
    // to show it.
    const std::string negativeStock =
        cannot + "one or more ItemID has negative stock.|Please check Negative Stock Report and recalculate again!";
    // Two conditions lead here, each tried with the other one met: a roll-up that is not earlier
    // than the recalculation, and a recalculation for which LastRecalcUseMF_ is 0.
    const std::string notRolledUp = cannot + "last roll-up standart cost is not including inventory and manufacturing "
                                             "recalculation.|Please recalculate again!";
    // Appears once both stock settings are on. Marking the unposted documents '#Write Off Value'
    // takes them out of this comparison, so the roll-up message shows through again. Deleting the
    // log lines of the recalculation brings this one back.
    const std::string enteredLater =
        cannot + "last entry time transaction is greater than last recalculation.|Please recalculate again!";
    const std::string fixed = "Failed: There are some accounts with fixed currency in ";
    // Pairs of a fault and the message due once it is in. Machine usage of period 2 counts through
    // a detail dated 31 March, and an order of period 2 through being closed on 1 March. The
    // replica role switches off ordinary triggers and foreign key checks, so that period 4 can be
    // deleted even if rows refer to it. The document with POS_ = 1 goes before the one with code 6
    // comes, because both give the same message and the first would hide whether the second is
    // noticed.
    const std::pair<std::string, std::string> cases[] = {
        {"update QWPeriod set IN_Status = 0 where PeriodID = 2", "Failed: Previous period has not been closed."},
        {"set session_replication_role = replica; delete from QWPeriod where PeriodID = 4; reset session_replication_role",
         "Failed: Next Accounting Period has not been set."},
        {"insert into MF_HATransHdr (SiteID, PeriodID) values ('SBY', 3)", awaiting("Hours Accounting that", "posted")},
        {R"(insert into MF_MCHTransHdr (SiteID, Sys, TransCode, PeriodID) values ('SBY', 901, 1, 2);
            insert into MF_MCHTransDtl values ('SBY', 901, 1, '2026-03-31 23:00'))",
         awaiting("Machine Usage that have details in this period and", "approved")},
        {"insert into MF_MCHTransHdr (SiteID, TransCode, PeriodID) values ('SBY', 1, 3)",
         awaiting("Machine Usage that", "approved")},
        {"insert into MF_OrderHdr (SiteID, TransCode, PeriodID, Status, Date_Closed) values ('SBY', 7, 2, 6, '2026-03-01')",
         awaiting("Production Order that have been closed in this period and", "posted")},
        {"insert into MF_OrderHdr (SiteID, TransCode, PeriodID, Status) values ('SBY', 7, 3, 3)",
         awaiting("Production Order that", "approved")},
        {unposted("20, 1, 1, 0"), awaiting("Return Material to Warehouse that", "posted")},
        {unposted("5, 1, 0, 1"), awaiting("Issue Material that", "posted")},
        {"delete from INTransHdr where PeriodID = 3 and POS_ = 1;" + unposted("6, 1, 0, 0"),
         awaiting("Issue Material that", "posted")},
        {unposted("6, 3, 0, 0"), awaiting("Inspection Receipt FG/Product that", "posted")},
        {unposted("5, 1, 0, 0"), awaiting("Receive FG/Product that", "posted")},
        {unposted("20, 1, 0, 0"), awaiting("Transfer Material to Production that", "posted")},
        {unposted("5, 0, 0, 0"), "Failed: There are some Inventory transactions that have not been posted.|"
                                 "They should be posted before closing period"},
        {fixCurrency("select Inventory_Acc from INGLGroupDtl where ID = 'MERCH'"), fixed + "IN GL Group."},
        {fixCurrency("select AR_Acc from ARGLGroupDtl"), fixed + "AR GL Group."},
        {fixCurrency("select AP_Acc from APGLGroupDtl"), fixed + "AP GL Group."},
        // With manufacturing the second valuation may be negative, so the refusal stays the one before.
        {balance("'NJ-MAIN', 1, 1, -1"), fixed + "AP GL Group."},
        {"update QWConfig set Setting = '0' where Config = 'PP_UseMFModule'", negativeValue},
        {"update QWConfig set Setting = '1' where Config = 'PP_UseMFModule';" + balance("'NJ-SHOW', 1, -1, 1"),
         negativeValue},
        {balance("'NJ-CONS', 0, 1, 0"), "Warning: There are some item in item balance that had zero ending qty but had "
                                        "ending value.|Please Write Off value or Recalculate first."},
        {"update INLocation set AllowMinus = 0;" + balance("'NS-MAIN', -1, 0, 0"), negativeQuantity},
        {"update INLocation set AllowMinus = 1; update INLot set OutQty = 9999 where PeriodID = 3", negativeQuantity},
        {"insert into TempItem values ('TL-GUN-01', 3, 'NJ-MAIN')", negativeStock},
        {"delete from TempItem; insert into TempItemTrail values ('TL-GUN-01', 3, 'NJ-MAIN')", negativeStock},
        {"update INItemPeriodLog set LastRollUp = LastRecalc, LastRecalcUseMF_ = 1", notRolledUp},
        {"update INItemPeriodLog set LastRollUp = '2000-01-01', LastRecalcUseMF_ = 0", notRolledUp},
        {"insert into QWConfig (Config, Setting) values ('CheckNegativeStock_', 1), ('CheckLastRecalcNegativeStock_', 1)",
         enteredLater},
        {"update INTransHdr set TrManualRef = '#Write Off Value' where PeriodID = 3 and Posted = 0", notRolledUp},
        {"delete from QWExceptionLog where EventStr like 'Recalculate period 3%'", enteredLater},
        {"update QWPeriod set IN_TransferAllowed = 0 where PeriodID = 3",
         "Failed: Closing Accounting Period is failed.||Balance Transfer for Inventory isn't allowed for this period."},
    };
    for (const auto& [fault, expected] : cases) {
        // Nothing is undone between the rounds. A new window is opened for each, so the checks run
        // afresh on the state that has built up.
        run(fault);
        EXPECT_EQ(refusal(), expected) << fault;
    }
}

// What the database refuses is told in the words and the style of the window that asked, never as a fault: with the
// stop icon where the window's own refusals have it.
TEST_F(Closing, TheDatabasesRefusalsAreToldAsTheWindowsOwn)
{
    // Returns the action instead of running it, because the window may open only after the case's
    // fault is in place. The two texts are captured by value, since the parameters are gone by
    // then. The action picks the last FIFO layer, overwrites one figure and confirms.
    const auto correctLayer = [this](const char* entry, const char* figure) {
        return [=, this] {
            auto layers = open([] {
                // TINFIFOBALANCE takes no arguments, so the record it is to work on is fetched
                // beforehand.
                INI27->fetch("KW-MUG-01", "NJ-MAIN", 3);
                TINFIFOBALANCE();
            });
            layers.list().select(layers.list().column("FIFO ID").back()).change().type(entry, figure).ok();
        };
    };
    // The fault is put in first, then ask does what the user does up to the refusal. The icon is
    // compared as well, because two messages can both be captioned "Warning" and still differ in
    // it.
    const struct {
        const char* fault;
        std::function<void()> ask;
        std::string expected;
        Icon icon;
    } cases[] = {
        // Each figure fits its column, but the layer's value, their product, does not.
        {"", correctLayer("Qty:", "999999999999999"),
         "Warning: The FIFO layer \"KW-MUG-01, 3, NJ-MAIN, 3\" cannot be written: a figure worked out from its figures "
         "would be too large to be stored.|Nothing was written. Enter smaller figures.",
         Icon::Exclamation},
        {"", correctLayer("Cost 1:", "999999999999999"),
         "Warning: The FIFO layer \"KW-MUG-01, 3, NJ-MAIN, 3\" cannot be written: a figure worked out from its figures "
         "would be too large to be stored.|Nothing was written. Enter smaller figures.",
         Icon::Exclamation},
        {"update INItemPeriodLog set LastRecalc = null where PeriodID = 3 and ItemID = 'KW-MUG-01'",
         [this] { open(IN_CLOSEPERIOD).press("Close"); },
         "Failed: Period 3 cannot be closed: the costs of KW-MUG-01 are out of date. Recalculate first.", Icon::Stop},
        {"",
         [this] {
             // The transfer from period 1 writes into period 2, and that is the period the refusal
             // names.
             GLO->CurrentPeriod = 1;
             open(IN_TRANSFERBALANCE).ok();
         },
         "Warning: Period 2 is closed.", Icon::Stop},
        // Another user does what the window was about to, after it looked.
        {"",
         [this] {
             GLO->CurrentPeriod = 2;
             auto window = open(IN_REOPENPERIOD);
             // The window was opened while period 2 was closed and so offered its OK. By the time
             // this is pressed, there is nothing left to reopen.
             run("update QWPeriod set IN_Status = 0 where PeriodID = 2");
             window.ok();
         },
         "Failed: Period 2 is already open.", Icon::Stop},
        {"",
         [this] {
             GLO->CurrentPeriod = 4;
             open(IN_RECALCULATE).type("Recalculate up to date:", "06-04-2026").ok(); // before the posted receipt
             // The window's question is still unanswered here, so the period closes between the
             // request and the Yes that lets the recalculation go ahead.
             run("update QWPeriod set IN_Status = 1 where PeriodID = 4");
             EXPECT_EQ(message(Answer::Yes).caption, "Recalculate");
         },
         "Warning: Period 4 is closed.", Icon::Stop},
    };
    for (const auto& [fault, ask, expected, icon] : cases) {
        // Some cases have no fault; the leading statement keeps their script from being empty and
        // changes nothing.
        run(std::string{"select;"} + fault);
        ask();
        Message shown = message();
        // The expected texts write a line break as a bar.
        std::ranges::replace(shown.text, '\n', '|');
        EXPECT_EQ(shown.caption + ": " + shown.text, expected);
        EXPECT_EQ(shown.icon, icon) << expected;
        // Ends what the case has left running, so that the next one starts without its windows.
        Thread::endAll();
    }
    // The refused quantity must not have reached the table.
    EXPECT_EQ(db::scalar<int>("select count(*) from INFIFOBalance where ItemID = 'KW-MUG-01' and Qty > 1e6"), 0);
}

TEST_F(Closing, DraftsBudgetsAndTheDocumentsOfAnUnusedModuleAreNoObstacle)
{
    // Such an order and such machine usage stop the close in the table of refusals, but numbered
    // ':1' they are passed over. The message about the previous period proves it, as that check
    // comes last.
    run(R"(insert into MF_OrderHdr (SiteID, TrNo, TransCode, PeriodID, Status) values ('SBY', ':1', 7, 3, 3);
           insert into MF_MCHTransHdr (SiteID, TrNo, TransCode, PeriodID) values ('SBY', ':1', 1, 3))");
    EXPECT_EQ(refusal("Close Permanently"), "Failed: Previous period has not been closed permanently.");

    // With the module off, the unposted hours entered next no longer stop the close. Periods 1 and
    // 2 become permanently closed, which the permanent close of period 3 requires.
    configure("PP_UseMFModule", 0);
    run("insert into MF_HATransHdr (SiteID, PeriodID) values ('SBY', 3); update QWPeriod set IN_Status = 2 where PeriodID < 3");
    // Pressed directly, because the helper expects period 3 to stay open.
    open(IN_CLOSEPERIOD).press("Close Permanently");
    EXPECT_EQ(message().caption, "Close Period");
    EXPECT_EQ(status(3), 2);
}

TEST_F(Closing, MissingJournalsAndUnpairedTransfersAreShown)
{
    // A posted transfer keeps its lines now, so only one posted before that can have lost a side.
    run(R"(alter table INTransDtl disable trigger guard_period;
           delete from INTransDtl where LineNo = 6 and Sys = (select Sys from INTransHdr where TrNo = 'TR-NJ-2603-001');
           alter table INTransDtl enable trigger guard_period)");
    configure("RPT_ShowUser", 1);
    configure("RPT_ShowUserName", 1);
    auto window = open(IN_CLOSEPERIOD);
    window.press("Close");
    EXPECT_THAT(told(), StartsWith("Failed: There are some transfer or inter-site transaction that no have couple"));
    const auto transfers = readPreview();
    // All the lines that the transfer still has are listed, not only the one that lost its
    // counterpart.
    EXPECT_THAT(transfers.column("Line"), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_THAT(transfers.stamp, HasSubstr("Dewi Lestari Wibowo"));
    expectEnded(window);

    // The broken transfer is still there, so the new message also shows that missing journals are
    // looked for first. Both journals are gone, but only the March one is listed, because only
    // March is being closed.
    run("delete from GLTRHdr where JournalNo in ('SH-NJ-2602-001', 'SH-NJ-2603-001')");
    window = open(IN_CLOSEPERIOD);
    window.press("Close");
    EXPECT_THAT(told(), StartsWith("Failed: There are some transactions that already posted and should had journal.|"));
    auto list = window.top();
    EXPECT_THAT(list.list().column("No"), ElementsAre("SH-NJ-2603-001"));
    EXPECT_THAT(printed(list).column("No"), ElementsAre("SH-NJ-2603-001"));
    // The list lies on top of the closing window and is closed first, before that window is
    // expected to have ended.
    list.close();
    expectEnded(window);
    EXPECT_EQ(status(3), 0);
}

TEST_F(Closing, ACheckThatCannotRunRefuses)
{
    // One of the checks now fails with a database error instead of giving an answer. This has to
    // keep the period open just as a failed check does.
    run("drop function CheckCOAFixedAcc");
    EXPECT_THAT(refusal(), StartsWith("File Error: "));
}

TEST_F(MonthEnd, TheButtonsFollowTheStatusAndTheRights)
{
    // 0 is open, 1 closed and 2 permanently closed. A closed period can still be made permanent or
    // reopened; a permanently closed one offers none of the three buttons.
    for (const int state : {0, 1, 2}) {
        run(fmt::format("update QWPeriod set IN_Status = {} where PeriodID = 3", state));
        auto close = open(IN_CLOSEPERIOD);
        EXPECT_EQ(close.enabled("Close"), state == 0);
        EXPECT_EQ(close.enabled("Close Permanently"), state < 2);
        // The key must leave the window without closing the period. In state 0 the reopening
        // window confirms this: its OK would be enabled if the period had been closed.
        close.key("Return");
        EXPECT_FALSE(close.isOpen());
        auto reopen = open(IN_REOPENPERIOD);
        EXPECT_EQ(reopen.enabled("OK"), state == 1);
        reopen.cancel();
    }
    // These rights open the closing window and show its ordinary button, but not the permanent
    // one.
    grant("CLERK", "IN_ClosePeriod", 1 | 2);
    signOn("CLERK");
    auto close = open(IN_CLOSEPERIOD);
    EXPECT_TRUE(close.visible("Close"));
    EXPECT_FALSE(close.visible("Close Permanently"));
    close.cancel();
    // The test grants CLERK nothing for these procedures, so each has to answer with a message and
    // end. The message is taken before the end is checked.
    for (const auto procedure : {IN_RECALCULATE, IN_POST, IN_UNPOST, IN_TRANSFERBALANCE, IN_REOPENPERIOD}) {
        const auto refused = open(procedure);
        message();
        expectEnded(refused);
    }
}

TEST_F(MonthEnd, TransferAndReopenRefuseAndEnd)
{
    // The order of the cases counts, because the faults stay in force. Reopening period 1 first
    // fails on the closed period 2. Once AR_Status is 1, the same request is refused for the other
    // applications, which shows that this check comes earlier.
    const struct {
        void (*procedure)();
        int period;
        const char* fault;
        const char* expected;
    } cases[] = {
        {IN_TRANSFERBALANCE, 12, "", "Warning: Next Accounting Period has not been set."},
        {IN_TRANSFERBALANCE, 1, "", "Warning: Period 2 is closed."},
        {IN_TRANSFERBALANCE, 3, "update QWPeriod set IN_TransferAllowed = 0",
         "Warning: Balance Transfer for Inventory isn't allowed for this period."},
        {IN_REOPENPERIOD, 1, "", "Failed: Next period has to be reopened first."},
        {IN_REOPENPERIOD, 1, "update QWPeriod set AR_Status = 1",
         "Failed: Other applications have to be reopened first."},
    };
    for (const auto& [procedure, period, fault, expected] : cases) {
        run(std::string{"select;"} + fault);
        // Set before the window opens, since the procedures take no argument and work on the
        // current period.
        GLO->CurrentPeriod = period;
        auto window = open(procedure);
        window.ok();
        EXPECT_THAT(told(), StartsWith(expected));
        expectEnded(window);
    }
}

} // namespace
} // namespace stkbas
