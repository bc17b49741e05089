#include "month_end.h"
#include "stkbas/stores.h"

#include <QScopeGuard>

namespace stkbas {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

struct RecalculationWindow : MonthEnd {
    static std::string lastStarter()
    {
        return db::scalar<std::string>("select GetConfig('IN_RecalculateInProcessUsr', 'G', 'G', 'nobody')");
    }

    /// Has the routine log its arguments in the place of doing its work.
    void overhearArguments()
    {
        run(R"(create or replace function IN_Recalculate2(p_period integer, p_date date, p_time time, p_option integer,
                                                          p_method integer, p_item text, p_use_mf integer)
               returns integer language sql as $$
                   insert into QWExceptionLog (EventStr)
                   values (concat_ws(' ', p_period, p_date, p_time, p_option, p_method, p_item, p_use_mf)) returning 0
               $$)");
    }
    static std::string arguments()
    {
        return db::scalar<std::string>("select EventStr from QWExceptionLog order by Sys desc");
    }
};

TEST_F(RecalculationWindow, TheRoutineGetsWhatWasConfiguredOrChosen)
{
    overhearArguments();
    proceed(open(IN_RECALCULATE));
    message();
    EXPECT_EQ(arguments(), "3 2026-03-31 23:59:59 0 1 0");
    EXPECT_EQ(lastStarter(), "ADMIN");

    configure("INRecalculate_Option", 2);
    configure("INRecalculate_Method", 3);
    auto window = open(IN_RECALCULATE).check("Include Manufacturing Recalculate");
    proceed(window.type("Recalculate up to date:", "15-03-2026").type("time:", "00:00:00"));
    message();
    EXPECT_EQ(arguments(), "3 2026-03-15 00:00:00 2 3 1");

    window = open(IN_RECALCULATE).check("Include Manufacturing Recalculate").check("Specific Item Only");
    EXPECT_FALSE(window.enabled("Include Manufacturing Recalculate"));
    proceed(window.type("Item ID", "KW-MUG-01").choose("Sort by:", "Transaction Time"));
    EXPECT_EQ(message().text, "Success : Recalculating Period 3 for Item = KW-MUG-01");
    EXPECT_EQ(arguments(), "3 2026-03-31 23:59:59 1 3 KW-MUG-01 0");
}

TEST_F(RecalculationWindow, AnItemMustExistAndEmptyFieldsKeepTheWindowOpen)
{
    configure("PP_UseMFModule", 0);
    auto window = open(IN_RECALCULATE);
    EXPECT_FALSE(window.visible("Include Manufacturing Recalculate") || window.visible("Item ID"));
    const Where description = Where{"Item ID"}.next(2);
    window.check("Specific Item Only").lookUp("Item ID").list().pick("EL-FAN-01");
    EXPECT_EQ(window.text(description),
              db::scalar<std::string>("select Description from INItem where ItemID = 'EL-FAN-01'"));
    window.check("Specific Item Only", false).check("Specific Item Only");
    EXPECT_EQ(window.text("Item ID") + window.text(description), "");

    window.type("Item ID", "KW-MUG-01").type("Item ID", "NO-SUCH");
    EXPECT_EQ(window.text("Item ID") + window.text(description), "");
    EXPECT_EQ(window.focus(), "Item ID");
    EXPECT_EQ(window.ok().focus(), "Item ID");
    EXPECT_EQ(window.type("time:", "").ok().focus(), "time:");
    EXPECT_EQ(window.type("Recalculate up to date:", "").ok().focus(), "Recalculate up to date:");

    // By Sequence a later run would order the day otherwise than one cut off inside it.
    window.type("Recalculate up to date:", "31-03-2026").type("time:", "12:00:00").ok();
    EXPECT_EQ(told(), "Warning: Sort by Sequence recalculates whole days.|"
                      "Recalculate up to 23:59:59, or sort by Transaction Time.");
    EXPECT_EQ(window.focus(), "time:");
}

TEST_F(RecalculationWindow, RefusalsEndItBeforeAnythingIsWritten)
{
    run("update INTransHdr set Posted = 1 where TrNo in ('SH-NJ-2603-002', 'PR-KS-2603-001')"); // 14th 15:05, 13th
    const auto upTo = [&](const char* date, const char* time) {
        auto window = open(IN_RECALCULATE);
        window.type("Recalculate up to date:", date).type("time:", time).choose("Sort by:", "Transaction Time").ok();
        std::string text = told(window.top().title() == "Recalculate" ? Answer::No : Answer::Ok);
        expectEnded(window);
        return text;
    };
    const char* const posted = "Warning: Cannot recalculate because there are posted transactions";
    EXPECT_THAT(upTo("14-03-2026", "15:04:59"), StartsWith("Recalculate: All inventory transactions"));
    EXPECT_EQ(upTo("14-03-2026", "15:05:00"), posted);
    EXPECT_EQ(upTo("15-03-2026", "08:00:00"), posted);
    run("update QWPeriod set IN_Status = 1 where PeriodID = 3");
    EXPECT_EQ(upTo("01-03-2026", "08:00:00"),
              "Warning: Cannot recalculate because there are closed or permanently closed inventory period");
    run("update QWPeriod set IN_Status = 0 where PeriodID = 3; alter table INTransHdr rename Posted to Gone");
    EXPECT_THAT(upTo("01-03-2026", "08:00:00"), StartsWith("File Error: "));
    EXPECT_EQ(lastStarter(), "nobody");
}

TEST_F(RecalculationWindow, AFailedRunOrCountIsNoSuccess)
{
    overhearArguments();
    for (const char* fault :
         {"alter table TempItem rename to Gone", "alter table Gone rename to TempItem; drop function IN_Recalculate"}) {
        run(fault);
        const auto window = open(IN_RECALCULATE);
        proceed(window);
        EXPECT_EQ(message().caption, "File Error");
        expectEnded(window);
    }
}

TEST_F(RecalculationWindow, DuringARunItIsBusyAndOthersWorkOrLearnWhoStartedIt)
{
    // The run waits for the lock below for as long as the test takes, which on a busy machine may be a while.
    const auto limit = std::exchange(db::BriefLockWaits::limit, std::chrono::minutes{1});
    const QScopeGuard restore{[&] { db::BriefLockWaits::limit = limit; }};
    auto other = open(TINUNIT);
    auto first = open(IN_RECALCULATE);
    auto second = open(IN_RECALCULATE);
    run("begin; select from QWPeriod for share");
    {
        const Impatience impatience;
        proceed(first);
        while (db::scalar<int>("select IN_RecalculateInProcess()") == 0)
            settle();
        EXPECT_TRUE(first.isBusy());
        EXPECT_EQ(other.list().select("KG").selected("Unit ID"), "KG");

        GLO->CurrentLogin = "CLERK";
        proceed(second);
        while (!hasMessage())
            settle();
        EXPECT_EQ(told(), "Batch Recalculation: Failed : Another recalculate process is running. |User : ADMIN. |"
                          "IP : Server");
        EXPECT_FALSE(second.isOpen());
    }
    run("commit");
    settle();
    EXPECT_EQ(message().text, "Success : Recalculating Period 3");

    run("begin; select from CostingRuns where Marker = 2 for update");
    proceed(open(IN_RECALCULATE));
    EXPECT_THAT(message().text, StartsWith("Failed : Roll Up Standard Cost process is running."));
}

// The server ends the run's connection: the clerk reads once, in plain words, that nothing was done.
TEST_F(RecalculationWindow, ARunWhoseConnectionIsLostSaysSoOnce)
{
    auto window = open(IN_RECALCULATE);
    run("begin; select from QWPeriod for share");
    {
        const Impatience impatience;
        proceed(window);
        while (db::scalar<int>("select IN_RecalculateInProcess()") == 0)
            settle();
        run("select pg_terminate_backend(pid) from pg_stat_activity "
            "where wait_event_type = 'Lock' and datname = current_database()");
        while (!hasMessage())
            settle();
    }
    EXPECT_EQ(told(), "Connection Lost: The connection to the database was lost, and nothing of this step was written.|"
                      "Try it again once the database can be reached.");
    run("commit");
    expectEnded(window);
    EXPECT_EQ(db::scalar<int>("select IN_RecalculateInProcess()"), 0);
}

TEST_F(RecalculationWindow, WithoutAStarterStampedTheRefusalNamesNone)
{
    run("begin; select from CostingRuns where Marker = 2 for update");
    proceed(open(IN_RECALCULATE));
    EXPECT_EQ(message().text, "Failed : Roll Up Standard Cost process is running.");
}

TEST_F(RecalculationWindow, ItsFindingsAreCountedListedAndPrinted)
{
    run(R"(update INTransHdr set Void_ = 1 where TrNo in ('GR-NJ-2603-001', 'GR-NJ-2603-002');
           update INTransDtl set Qty = 3 where LineNo = 2 and Sys = (select Sys from INTransHdr where TrNo = 'TR-NJ-2603-001');
           insert into INTroubleRecalc (PeriodID, TRNo) values (2, 'February');
           update QWSetup set Unique2Name = '')");
    const auto window = open(IN_RECALCULATE);
    auto summary = proceed(window);

    auto errors = summary.press("2 error(s) encountered");
    EXPECT_THAT(errors.list().column("Transaction No"), ElementsAre("TR-NJ-2603-001", "TR-NJ-2603-001"));
    EXPECT_EQ(printed(errors).rows, errors.list().rows());
    errors.close();

    const int count = db::scalar<int>("select count(*) from TempItem where PeriodID = 3");
    auto negative = summary.press(fmt::format("{} negative stock(s)", count));
    const Listing plain = negative.list(0);
    const Listing lots = negative.list(1);
    EXPECT_THAT(plain.column("Item ID"), Contains("KW-MUG-01"));
    EXPECT_THAT(lots.column("Lot ID"), AllOf(Not(testing::IsEmpty()), Not(Contains(""))));
    EXPECT_EQ(plain.rows().size() + lots.rows().size(), count);
    EXPECT_EQ(lots.headers().back(), "Maker's Batch");
    EXPECT_THAT(printed(negative).column("Lot ID"), IsSupersetOf(lots.column("Lot ID")));
    negative.close();
    summary.press("Close");
    expectEnded(window);
}

TEST_F(RecalculationWindow, WithoutFindingsThereIsNothingToOpenOrPrint)
{
    EXPECT_FALSE(open([] { INAFTERRECALC(0, 4); }).enabled("0 error(s) encountered"));
    EXPECT_FALSE(open(INERRORRECALC).enabled("Print"));
    EXPECT_FALSE(open(INNEGATIVERECALC).enabled("Print"));
}

} // namespace
} // namespace stkbas
