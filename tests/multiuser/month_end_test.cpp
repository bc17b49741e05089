#include "host/session.h"
#include "multiuser/firm.h"
#include "periodend/month_end.h"
#include "periodend/routines.h"
#include "platform/tables/globals.h"

#include <QScopeGuard>

#include <map>

namespace stkbas {
namespace {

using namespace std::chrono_literals;
using testing::MatchesRegex;

/// The words of a step that another login holds up.
std::string heldUpBy(const std::string& login, const std::string& since)
{
    return fmt::format("This step waited for {0}, who has held data that it needs since {1}.\nNothing of it was "
                       "written. Ask {0} to finish, then try again.",
                       login, since);
}

/// A login of the suite that holds no right of this library keeps a transaction open, holding a lock, while the
/// supervisor works through the month end.
class HeldUpMonthEnd : public MonthEnd {
protected:
    HeldUpMonthEnd() : limit_{std::exchange(db::BriefLockWaits::limit, 1500ms)}
    {
        run("call AddLogin('NOBODY', 'Nobody', 1)");
    }
    ~HeldUpMonthEnd() override { db::BriefLockWaits::limit = limit_; }

    /// Takes the lock in a transaction that stays open, and tells since when; nothing if he may not take it, which
    /// then holds nothing up.
    std::optional<std::string> hold(const std::string& lock)
    {
        try {
            nobody.runScript("begin; " + lock);
        } catch (const db::Error& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("permission denied")) << lock;
            nobody.runScript("rollback");
            return std::nullopt;
        }
        return otherUser()
            .run(sql("select to_char(xact_start, 'HH24:MI:SS') from pg_stat_activity "
                     "where usename = 'nobody' and state = 'idle in transaction'"))
            .value(0, 0)
            .text();
    }

    /// Each table's rows, as the owner reads them, but who last started a recalculation, which its window stamps
    /// before the run, and the values that windows keep for their users.
    std::map<std::string, std::string> everything()
    {
        const db::Rows tables = otherUser().run(
            sql("select relname from pg_class where relnamespace = 'dba'::regnamespace and relkind = 'r' "
                "and relname not in ('qwconfig', 'preservedvalues') order by 1"));
        std::vector<Sql> each;
        for (int row = 0; row < tables.size(); ++row) {
            const Sql table = Sql::trusted(tables.text(row, 0));
            each.push_back(sql("select {}::text, md5(coalesce(string_agg(t::text, '' order by t::text), '')) from {} t",
                               std::string{tables.text(row, 0)}, table));
        }
        const db::Rows digests = otherUser().run(Sql::join(each, " union all "));
        std::map<std::string, std::string> all;
        for (int row = 0; row < digests.size(); ++row)
            all.emplace(digests.text(row, 0), digests.text(row, 1));
        return all;
    }

    db::Connection nobody{{target().uri, "nobody"}};

private:
    std::chrono::milliseconds limit_;
};

/// What locks a login can take whom the suite lets write its documents.
constexpr const char* WholeTable = "lock table INTransHdr in access exclusive mode";
constexpr const char* Rights = "lock table Logins in access exclusive mode";
constexpr const char* Balances = "lock table INItemBalance in share mode";
constexpr const char* Lines = "lock table INTransDtl in share mode";
constexpr const char* Documents = "select from INTransHdr where PeriodID = 3 for update";
constexpr const char* DocumentLines =
    "select from INTransDtl where Sys in (select Sys from INTransHdr where PeriodID = 3) for update";
constexpr const char* Periods = "lock table QWPeriod in share mode";

struct Step {
    const char* name;
    std::function<void()> procedure;
    std::function<void(Screen&)> act;
    /// What the owner does first, so that the step has something to do.
    const char* before = "";
};

TEST_F(HeldUpMonthEnd, EveryStepEndsWithinSecondsNamingWhoHoldsItUpAndWritesNothing)
{
    // Row locks take the right to change what is locked, which every module's clerk has on its documents.
    grant("NOBODY", "SelectINTransHdr", 1);
    const auto ok = [](Screen& window) { window.ok(); };
    // A receipt's amount that changed makes every cost after it out of date.
    const Step recalculate{"recalculate", IN_RECALCULATE, ok,
                           "update INTransDtl set NetAmt = NetAmt * 1.37 where TransCode = 1 "
                           "and Sys in (select Sys from INTransHdr where PeriodID = 3)"};
    const Step post{"post", IN_POST,
                    [](Screen& window) { window.choose("Destination Batch ID:", "Inventory postings").ok(); },
                    "select IN_Recalculate(3, '2026-03-31', '23:59:59', 0, 1, 0)"};
    const Step allocate{"allocate overhead", IN_OVERHEADALLOCATION, [](Screen& window) { window.press("Process"); }};
    const Step copyOverhead{"copy overhead", PRE_COPYPERIOD,
                            [](Screen& window) { window.choose("To Period:", "5 - May 2026").ok(); }};
    const Step unpost{
        "unpost", IN_UNPOST, ok,
        "call IN_BatchPosting('2026-03-01', '2026-03-31', '0', 'Z', '0', 'Z', '0', 'Z', 'INV', 'ADMIN', 0);"
        "delete from QW_TempPostTrNo"};
    const Step close{"close", IN_CLOSEPERIOD, [](Screen& window) { window.press("Close"); }};
    const Step transfer{"transfer", IN_TRANSFERBALANCE, ok, "call INCreate_ClosePeriod(3, 1, 'ADMIN')"};
    const Step reopen{"reopen", IN_REOPENPERIOD, ok};
    const struct {
        const Step& step;
        const char* lock;
    } cases[] = {
        {recalculate, Rights},     {recalculate, Balances}, {recalculate, Lines}, {recalculate, DocumentLines},
        {recalculate, WholeTable}, {post, WholeTable},      {post, Documents},    {allocate, Lines},
        {allocate, Rights},        {copyOverhead, Rights},  {unpost, Documents},  {unpost, WholeTable},
        {close, WholeTable},       {close, Rights},         {transfer, Balances}, {transfer, WholeTable},
        {reopen, Periods},         {reopen, Rights},
    };
    const Step* prepared = nullptr;
    for (const auto& [step, lock] : cases) {
        SCOPED_TRACE(fmt::format("{} while NOBODY holds: {}", step.name, lock));
        if (prepared != &step)
            run(step.before);
        prepared = &step;
        const auto before = everything();
        const std::optional<std::string> since = hold(lock);
        if (!since)
            continue;

        const auto started = std::chrono::steady_clock::now();
        auto window = open(step.procedure);
        if (!hasMessage())
            step.act(window);
        if (messageAsks()) // whether to go on
            message(Answer::Yes);
        const Message first = message();
        const auto took = std::chrono::steady_clock::now() - started;
        EXPECT_EQ(first.caption + ": " + first.text, "Warning: " + heldUpBy("NOBODY", *since));
        EXPECT_LT(took, 6s);
        while (hasMessage())
            message();
        if (window.isOpen())
            window.close();

        nobody.runScript("rollback");
        EXPECT_EQ(everything(), before);
    }
}

/// On a shared server whose owner is no superuser, the supervisor learns since when too.
class SharedMonthEnd : public Firm {
protected:
    SharedMonthEnd() : limit_{std::exchange(db::BriefLockWaits::limit, 1500ms)} {}
    ~SharedMonthEnd() override { db::BriefLockWaits::limit = limit_; }

private:
    std::chrono::milliseconds limit_;
};

TEST_F(SharedMonthEnd, ARecalculationHeldUpByAClerkNamesHimAndLeavesTheBalancesAsTheyWere)
{
    db::Connection budi{addLogin("BUDI")};
    const db::Target supervisor = addLogin("SARI");
    dewi.run(sql("update dba.Logins set Level = 3 where LoginID = 'SARI'"));
    EXPECT_EQ(budi.run(sql("show idle_in_transaction_session_timeout")).text(0, 0), "10min");
    host::signOn(supervisor);

    const auto balances = [] {
        return db::scalar<std::string>("select md5(string_agg(b::text, '' order by b::text)) from INItemBalance b");
    };
    const std::string before = balances();
    budi.runScript("begin; lock table INTransDtl in share mode");
    const std::string since =
        texts(sql("select to_char(xact_start, 'HH24:MI:SS') from pg_stat_activity where usename = 'budi'")).front();
    EXPECT_THAT(since, MatchesRegex("[0-9][0-9]:[0-9][0-9]:[0-9][0-9]"));
    const auto started = std::chrono::steady_clock::now();
    try {
        const db::BriefLockWaits brief;
        std::ignore = recalculateStock({.toDate = Date{2026, 3, 31}});
        ADD_FAILURE() << "the recalculation went through";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.what(), heldUpBy("BUDI", since));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 4s);
    budi.runScript("rollback");
    EXPECT_EQ(balances(), before);
}

} // namespace
} // namespace stkbas
