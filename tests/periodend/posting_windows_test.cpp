/*
 * Drives the windows for posting to and unposting from the ledger, and checks the fields, the
 * messages and what is left in the database. A test opens a window, types or chooses bounds,
 * confirms with ok, and reads the messages in the order they appear; told() hands out one at a
 * time. The later tests break a database routine or close the period to see what the window
 * reports and whether anything was posted.
 */
#include "month_end.h"

namespace stkbas {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct PostingWindow : MonthEnd {};

TEST_F(PostingWindow, ItProposesThePeriodAndWhatTheLoginMayPost)
{
    grant("CLERK", "IN_Post", 1);
    signOn("CLERK");
    auto window = open(IN_POST);
    Texts shown;
    for (const char* prompt :
         {"From Date:", "To Date:", "From Type:", "To Type:", "From Entity:", "To Entity:", "From No:", "To No:"})
        shown.push_back(window.text(prompt));
    EXPECT_THAT(shown, ElementsAre("01-03-2026", "31-03-2026", "AC-NJ", "TR-NJ", "KARYA", "NIAGA", "0", "Z"));
    // Choosing a lower bound narrows the upper list to the types from that one on.
    EXPECT_THAT(window.choose("From Type:", "SH-NJ").choices("To Type:"), ElementsAre("SH-NJ", "SR-NJ", "TR-NJ"));
    EXPECT_THAT(window.choices("Destination Batch ID:"), Not(Contains("General journals")));
    // No batch is proposed, so confirming at once only moves the focus to that field.
    window.ok();
    EXPECT_EQ(window.focus(), "Destination Batch ID:");
}

TEST_F(PostingWindow, DatesStayInThePeriodAndBoundsInOrder)
{
    auto window = open(IN_UNPOST);
    EXPECT_FALSE(window.visible("Destination Batch ID:"));
    // Takes the next message, so it must be called once for each refusal and in the order they
    // occur.
    const auto expectRefused = [&](const char* prompt, const std::string& text) {
        EXPECT_EQ(told(), "Warning: " + text);
        EXPECT_EQ(window.focus(), prompt);
    };
    window.type("From Date:", "28-02-2026");
    expectRefused("From Date:", "From Date must be between 01-03-2026 and 31-03-2026");
    EXPECT_EQ(window.text("From Date:"), "01-03-2026");
    // The accepted From Date becomes the lower limit for To Date. A refused date is replaced by
    // the limit of the period.
    window.type("From Date:", "10-03-2026").type("To Date:", "09-03-2026");
    expectRefused("To Date:", "To Date must be between 10-03-2026 and 31-03-2026");
    EXPECT_EQ(window.text("To Date:"), "31-03-2026");

    // The period is shortened while the window is open, so the proposed 31-03-2026 is no longer
    // valid and ok has to notice.
    run("update QWPeriod set EndDate = '2026-03-30' where PeriodID = 3");
    window.ok();
    expectRefused("To Date:", "Date must be in 01-03-2026 until 30-03-2026 for this period");

    window.type("To Date:", "10-03-2026").type("From Date:", "11-03-2026").type("From No:", "");
    // The upper bound is chosen first, because choosing SH-NJ as From Type would take GR-NJ out of
    // the list for To Type. Reversed bounds are therefore possible and are caught by ok.
    window.choose("To Type:", "GR-NJ").choose("From Type:", "SH-NJ");
    window.choose("To Entity:", "KARYA").choose("From Entity:", "NIAGA").ok();
    EXPECT_EQ(window.focus(), "From No:");
    // Each ok reports only the first fault, in the order dates, types, entities, numbers, so every
    // step mends one and meets the next. ZZ sorts after the proposed Z; equal bounds are accepted.
    window.type("From No:", "ZZ").ok();
    expectRefused("To Date:", "To Date must be later than or equal with From Date");
    window.type("From Date:", "10-03-2026").ok();
    expectRefused("To Type:", "To Type must be greater than or equal with From Type");
    window.choose("To Type:", "SH-NJ").ok();
    expectRefused("To Entity:", "To Entity must be greater than or equal with From Entity");
    window.choose("To Entity:", "NIAGA").ok();
    expectRefused("To No:", "To No must be greater than or equal with From No");
    window.type("To No:", "ZZ").ok();
    EXPECT_THAT(told(), StartsWith("IN Unpost from GL: 0 Journal(s) unposted"));
}

TEST_F(PostingWindow, WhatWasNotPostedIsCountedListedAndThenForgotten)
{
    // The second site's document has the number of one that does get its journal.
    run(R"(update INTransHdr set Approved = 0 where TrNo = 'SH-NJ-2603-001';
           update INTransDtl set Costed = 0 where Sys = (select Sys from INTransHdr where TrNo = 'SH-NS-2603-001');
           update INTransHdr set TrNo = 'SH-NJ-2603-002' where TrNo = 'SH-NS-2603-001';
           insert into QW_TempPostTrNo (SessionID, SiteID, Sys, Journal, date_)
           values (-1, 'JKT', 1, 1, localtimestamp - interval '25 hours'), (-2, 'JKT', 1, 1, localtimestamp))");
    auto window = openPosting().choose("From Type:", "SH-NJ").choose("To Type:", "SH-NS");
    window.ok();
    EXPECT_EQ(told(), "IN Post to GL: 2 Journal(s) posted successfully.|2 Journal(s) failed to be posted.");
    // Two documents fail but only the one with outdated costs is named; the unapproved one is just
    // counted.
    EXPECT_EQ(told(), "Warning: Not posted, because the costs are out of date: SH-NJ-2603-002.|"
                      "Recalculate first, then post again.");
    EXPECT_EQ(message().text, "Some transaction cannot be posted by system.");
    auto list = window.top();
    // The number alone would fit two documents, so the site shows that the right one is listed.
    EXPECT_THAT(list.list().column("Site ID"), ElementsAre("SBY"));
    EXPECT_EQ(printed(list).rows, list.list().rows());
    list.close();
    expectEnded(window);
    // The run's own rows are gone once the window ends, and so is the row of 25 hours ago. The
    // fresh row of another session must survive.
    EXPECT_EQ(db::scalar<std::string>("select string_agg(SessionID::text, ' ') from QW_TempPostTrNo"), "-2");
    EXPECT_EQ(db::scalar<int>("select count(*) from GLTRHdr where PeriodID = 3 and BatchID = 'INV' and DocSys > 0"), 2);

    run("update GLTRHdr set Posted = 1 where JournalNo = 'SH-NJ-2603-003'");
    open(IN_UNPOST).ok();
    EXPECT_EQ(told(), "IN Unpost from GL: 1 Journal(s) unposted successfully.|1 Journal(s) failed to be unposted.");
}

TEST_F(PostingWindow, NothingIsPostedWithoutASessionNumberOrTheFirstCount)
{
    for (const char* routine : {"IN_NewPostingSession", "IN_PostingRange"}) {
        // Renaming makes the window's call fail. The name is restored at the end of each round,
        // since the other routine has to work in the next one.
        run(fmt::format("alter function {} rename to Gone", routine));
        auto window = openPosting();
        window.ok();
        EXPECT_EQ(message().caption, "File Error");
        expectEnded(window);
        EXPECT_EQ(documents(sql("Posted = 1")), 0);
        run(fmt::format("alter function Gone rename to {}", routine));
    }
}

TEST_F(PostingWindow, AFailedLastCountIsNoSuccess)
{
    // The counts work until a document has been posted or unposted.
    run(R"(create function Sabotage() returns trigger language plpgsql security definer
           as 'begin alter function IN_PostingRange rename to Gone; return null; end';
           create trigger sabotage after update of Posted on INTransHdr execute function Sabotage())");
    // Posting comes first because unposting needs posted documents. The trigger renames the
    // routine again in the second round.
    for (const bool posting : {true, false}) {
        auto window = posting ? openPosting() : open(IN_UNPOST);
        window.ok();
        EXPECT_EQ(message().caption, "File Error");
        expectEnded(window);
        // The error concerns the count alone: the work done before it stays, so documents are
        // posted after the first round and none after the second.
        EXPECT_EQ(documents(sql("Posted = 1")) > 0, posting);
        EXPECT_FALSE(db::exists("select from QW_TempPostTrNo"));
        run("alter function Gone rename to IN_PostingRange");
    }
}

TEST_F(PostingWindow, ARunThatTheRoutineRefusesCountsEverythingAsFailed)
{
    // The window opens as usual and the refusal comes from the routine. The count that follows
    // must still account for each document, as failed.
    run("update QWPeriod set IN_Status = 1 where PeriodID = 3");
    openPosting().ok();
    EXPECT_THAT(told(), StartsWith("Warning: Period 3 is closed."));
    EXPECT_THAT(told(), HasSubstr(fmt::format(": 0 Journal(s) posted successfully.|{} ", documents(sql("true")))));
}

} // namespace
} // namespace stkbas
