/*
 * Checks the exception log window and the two inventory transaction forms, both by what they show
 * and by what the database holds afterwards. The form tests share the global buffers INT4 and
 * INT2: openOn fills them from one shipment, lets the test alter them and only then starts the
 * form. A form can therefore be seen to work on the values its caller left in memory.
 */
#include "month_end.h"
#include "platform/values/picture.h"
#include "records/stock.h"
#include "stkbas/catalogue.h"

namespace stkbas {
namespace {

using testing::ElementsAre;

struct ExceptionLog : MonthEnd {};

TEST_F(ExceptionLog, ShowsTheModulesLinesOfTheDaysAndLeavesOtherSessionsAlone)
{
    // The rows sit just inside and just outside 2 to 3 May: 23:59 on the 1st and midnight on the
    // 4th must be left out, midnight on the 2nd and 23:59:59 on the 3rd kept. The apostrophe in
    // the login would end a quoted SQL literal early if it were not doubled. The row of session -1
    // stands for somebody else's work.
    run(R"(call AddLogin('O''HARA', 'Apostrophe', 1);
           insert into AccessRights values ('O''HARA', 'BrowseIN_QWEXceptionLog', 255);
           insert into QWExceptionLog (EventDate, Module, EventStr) values
               ('2001-05-01 23:59', 'IN', 'before'), ('2001-05-02 00:00', 'IN', 'first'),
               ('2001-05-02 12:00', 'GL', 'ledger'), ('2001-05-03 23:59:59', 'IN', 'last'), ('2001-05-04', 'IN', 'after');
           insert into QWTempExceptionLog (SessionID, Sys, EventDate) values (-1, 1, '2001-05-02'))");
    signOn("O'HARA");
    auto window = open(IN_EXCEPTIONLOG);
    EXPECT_EQ(window.text("To Date:"), Picture{"d6-"}.format(Date::today()));
    auto list = window.type("From Date:", "02-05-2001").type("To Date:", "03-05-2001").ok();
    EXPECT_THAT(list.list().column("Event"), ElementsAre("first", "last"));
    EXPECT_THAT(printed(list).column("Event"), ElementsAre("first", "last"));
    list.close();
    expectEnded(window);
    // The sum stays at -1 only while the foreign row is there. If that row were deleted too, the
    // sum would be null, and a row left under a positive session number would raise it.
    EXPECT_EQ(db::scalar<int>("select sum(SessionID) from QWTempExceptionLog"), -1);
}

struct TransactionForms : MonthEnd {
    /// Opens a form on the first line of a shipment, as a caller who has changed its buffers.
    Screen openOn(void (*form)(), Request request, const std::function<void()>& prepare)
    {
        // The order matters: the line is fetched by the site and number of the header just read,
        // and prepare comes last because a fetch after it would overwrite its changes.
        return open(
            [=] {
                INT4->fetchWhere(sql("TrNo = 'SH-NJ-2603-001'"));
                INT2->fetch(INT4->SiteID, INT4->Sys, 1);
                prepare();
                form();
            },
            request);
    }
};

TEST_F(TransactionForms, TheyWriteTheirOwnRowAsTheCallerLeftIt)
{
    auto form = openOn(FTINTRANSHDR, RequestInsert, [] {
        INT4->Sys = 0;
        INT4->TrNo = "COPY";
    });
    form.type("Entity ID:", "KARYA").ok();
    // The type SH-NJ was never typed. It comes from the shipment still in the buffer, which became
    // a new row through Sys 0 and another number.
    EXPECT_TRUE(db::exists("select from INTransHdr where (TrNo, TrType, EntityID) = ('COPY', 'SH-NJ', 'KARYA')"));

    // The entity is changed in the header buffer only. The line form shows it, but OK saves just
    // the line, so the stored header still says NIAGA.
    form = openOn(FTINTRANSDTL, RequestChange, [] {
        INT4->EntityID = "KARYA";
        INT2->Description = "Reworded";
    });
    EXPECT_EQ(form.text("Entity ID:"), "KARYA");
    form.ok();
    EXPECT_EQ(response(), ResponseCompleted);
    EXPECT_TRUE(db::exists("select from vINMovement where Description = 'Reworded' and EntityID = 'NIAGA'"));

    EXPECT_EQ(openOn(FTINTRANSHDR, RequestNone, [] {}).title(), "Update Trans. Header");
}

TEST_F(TransactionForms, TheMenuAsksForAnUnpostedDocumentOfTheLoginsOwn)
{
    run("update INTransHdr set Posted = 1 where TrNo = 'GR-NJ-2603-001'");
    grant("CLERK", "SelectINTransHdr", 1);
    signOn("CLERK");
    auto documents = open(findExport("FTINTRANSHDR")->open);
    EXPECT_THAT(documents.list().column("Site ID"), testing::Each("JKT"));
    EXPECT_THAT(documents.list().column("No"), testing::Not(testing::Contains("GR-NJ-2603-001")));
    documents.list().select("SH-NJ-2603-001");
    documents.press("Select").type("Period ID:", "4").ok();
    // The period moves to 4 while the date stays in March. Aggregating the numbers also proves
    // that no other document was moved along.
    EXPECT_EQ(db::scalar<std::string>(
                  "select string_agg(TrNo, ' ') from INTransHdr where PeriodID = 4 and TrDate < '2026-04-01'"),
              "SH-NJ-2603-001");

    EXPECT_EQ(open(findExport("FTINTRANSDTL")->open).press("Select").text("Site ID:"), "JKT");
}

TEST_F(TransactionForms, APeriodThatDoesNotExistIsNamed)
{
    const struct {
        Request request;
        const char* typed;
    } cases[] = {{RequestChange, "99"}, {RequestChange, "-1"}, {RequestInsert, "99"}};
    for (const auto& [request, typed] : cases) {
        const bool inserting = request == RequestInsert;
        auto form = openOn(FTINTRANSHDR, request, [inserting] {
            if (inserting) {
                INT4->Sys = 0;
                INT4->TrNo = "NEW";
            }
        });
        form.type("Period ID:", typed).ok();
        const auto told = message();
        EXPECT_EQ(told.text, fmt::format("The period \"{}\" does not exist.", typed));
        EXPECT_EQ(told.caption, "Warning");
        // The refused value stays in the field for correction, and cancelling leaves nothing
        // behind for the next case.
        EXPECT_EQ(form.text("Period ID:"), typed);
        form.cancel();
    }
    EXPECT_FALSE(db::exists("select from INTransHdr where PeriodID not in (select PeriodID from QWPeriod)"));
}

TEST_F(TransactionForms, ABufferThatHasGoneStaleOverwritesNothing)
{
    // The update runs after the line was fetched, so the buffer is older than its row by the time
    // OK tries to save it.
    auto form = openOn(FTINTRANSDTL, RequestChange, [] {
        db::execute("update INTransDtl set Description = 'Theirs' where Sys = {}", INT2->Sys);
        INT2->Description = "Mine";
    });
    form.ok();
    EXPECT_EQ(message().caption, "Warning");
    EXPECT_FALSE(db::exists("select from INTransDtl where Description = 'Mine'"));
}

} // namespace
} // namespace stkbas
