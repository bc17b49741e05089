#include "support/database_test.h"

#include "platform/classes/errors.h"
#include "platform/classes/ini.h"
#include "platform/tables/settings.h"
#include "records/stores.h"
#include "support/driver.h"

#include <QScopeGuard>

#include <future>
#include <thread>

namespace stkbas {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Database : DatabaseTest {
    static void addUnit(const char* id) { db::execute("insert into INUnit values ({})", id); }
};

TEST_F(Database, ATransactionIsUndoneWholeAndAnInnerOneAlone)
{
    db::transaction([] {
        addUnit("KEPT");
        EXPECT_THROW(db::transaction([] { addUnit("INNER"), addUnit("PCS"); }), db::Error);
    });
    EXPECT_TRUE(INU->fetch("KEPT"));
    EXPECT_FALSE(INU->fetch("INNER"));

    // A failure that the work swallows must not pass for a commit.
    EXPECT_THROW(db::transaction([] {
                     addUnit("LOST");
                     EXPECT_THROW(addUnit("PCS"), db::Error);
                 }),
                 db::Error);
    EXPECT_FALSE(INU->fetch("LOST"));
}

TEST_F(Database, ATransactionIsNotCarriedOnOverANewConnection)
{
    EXPECT_THROW(db::transaction([this] {
                     addUnit("ONE");
                     stopServer();
                     startServer();
                     addUnit("TWO");
                 }),
                 db::Error);
    EXPECT_FALSE(db::exists("select from INUnit where UnitID in ('ONE', 'TWO')"));
}

TEST_F(Database, ARoutinesRefusalAndAFigureTooLargeAreRefusalsInWordsAndOtherErrorsAreFaults)
{
    const struct {
        const char* statement;
        bool refusal;
        const char* text;
    } cases[] = {
        {"call RefuseUnlessOpen(3, 1)", true, "Period 3 is closed."},
        {"select 12345678901234567::numeric(19,4)", true, "would be too large to be stored"},
        {"select 1 / 0", false, "division by zero"},
        {"do $$ begin raise exception 'broken'; end $$", false, "broken"},
    };
    for (const auto& [statement, refusal, text] : cases) {
        try {
            db::execute("{}", Sql::trusted(statement));
            ADD_FAILURE() << statement;
        } catch (const db::Error& error) {
            EXPECT_EQ(error.isRefusal(), refusal) << statement;
            EXPECT_THAT(error.what(), HasSubstr(text));
        }
    }
}

struct LostConnections : Database {
    /// Runs `work` on a connection of its own, and ends that connection's server process, or the whole server, once
    /// it waits for `event`. Gives what the work threw, and whether the connection then worked again.
    std::pair<db::Error, bool> loseWhile(const char* event, const std::function<void(db::Connection&)>& work,
                                         bool crash = false)
    {
        auto running = std::async(std::launch::async, [to = target(), work] {
            db::Connection connection{to};
            db::Error lost{"Nothing was lost."};
            try {
                work(connection);
            } catch (const db::Error& error) {
                lost = error;
            }
            bool again = false;
            try {
                again = connection.run(sql("select 1")).text(0, 0) == "1";
            } catch (const db::Error&) {
                // the server is down
            }
            return std::pair{lost, again};
        });
        const Sql waiting = sql("from pg_stat_activity where wait_event = {} and datname = current_database()", event);
        for (int tries = 0; tries < 1000 && otherUser().run(sql("select {}", waiting)).size() == 0; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
        if (crash)
            stopServer();
        else
            otherUser().run(sql("select pg_terminate_backend(pid) {}", waiting));
        return running.get();
    }

    /// Commits then wait for a standby that never comes, after they were written.
    void awaitStandby(bool on)
    {
        otherUser().runScript(on ? "alter system set synchronous_standby_names = 'nobody'"
                                 : "alter system reset synchronous_standby_names");
        otherUser().runScript("select pg_reload_conf()");
        std::this_thread::sleep_for(std::chrono::milliseconds{200});
    }
};

// Whether a write whose connection was lost was done is looked up, and said in the user's words.
TEST_F(LostConnections, AWriteThatLostItsConnectionSaysWhetherItWasDone)
{
    const auto adding = [](const char* unit, const char* wait) {
        return [=](db::Connection& connection) {
            connection.run(sql("insert into INUnit (UnitID) select {} from (select pg_sleep({})) slept", unit,
                               Value{wait}.decimal()));
        };
    };
    // A select of a routine that writes is a write.
    const auto calling = [](const char* unit) {
        return [=](db::Connection& connection) { connection.run(sql("select AddUnitNamed({})", unit)); };
    };
    otherUser().runScript("create function AddUnitNamed(p_unit text) returns text language sql "
                          "as $$ insert into INUnit (UnitID) values (p_unit) returning UnitID $$");
    const auto inTransaction = [](db::Connection& connection) {
        connection.transaction([&] {
            connection.run(sql("insert into INUnit (UnitID) values ('LOST1')"));
            connection.run(sql("select pg_sleep(10)"));
        });
    };
    const struct {
        const char* event;
        std::function<void(db::Connection&)> work;
        bool standby;
        bool crash;
        const char* unit;
        const char* told;
        bool written;
    } cases[] = {
        {"PgSleep", inTransaction, false, false, "LOST1", "and nothing of this step was written", false},
        {"PgSleep", adding("LOST2", "10"), false, false, "LOST2", "and nothing of this step was written", false},
        {"SyncRep", adding("KEPT3", "0"), true, false, "KEPT3", "but the step was carried out and written", true},
        {"SyncRep", adding("KEPT4", "0"), true, true, "KEPT4", "whether this step was written cannot be found out",
         true},
        {"SyncRep", calling("KEPT5"), true, false, "KEPT5", "but the step was carried out and written", true},
    };
    for (const auto& [event, work, standby, crash, unit, told, written] : cases) {
        awaitStandby(standby);
        const auto [error, again] = loseWhile(event, work, crash);
        EXPECT_TRUE(error.isLost()) << error.what();
        EXPECT_THAT(error.what(), HasSubstr(told));
        EXPECT_THAT(error.what(), Not(HasSubstr("\t")));
        EXPECT_EQ(again, !crash) << unit;
        if (crash)
            startServer();
        awaitStandby(false);
        EXPECT_EQ(INU->fetch(unit), written) << unit;
    }
}

// A select that calls a routine that may write is a write.
TEST_F(Database, ASelectThatCallsARoutineThatMayWriteIsAWrite)
{
    otherUser().runScript(R"(
        create function Reads() returns integer stable language sql as 'select 1';
        create function MayWrite() returns integer language sql as 'select 1')");
    db::Connection connection{target()};
    const struct {
        const char* statement;
        bool onlyReads;
    } cases[] = {
        {"select Reads(), upper('x'), count(*) from INUnit", true},
        {"select MayWrite()", false},
        {"select dba.maywrite ()", false},
        {"(select Reads() from INUnit where upper(UnitID) = 'KG' and MayWrite() = 1)", false},
        {"select IN_Recalculate(3, '2026-03-31', '23:59:59', 0, 1, 0)", false},
        {"select nextval('WorkSessions')", true},
        {"select Reads() where 'MayWrite()' <> 'it''s MayWrite()'", true},
        {"select Reads() from (select 1) \"MayWrite\" (x) -- MayWrite()\n", true},
        {"with t as (select) select Reads() from t", false},
        {"update INUnit set Description = Reads()::text where false", false},
    };
    for (const auto& [statement, reads] : cases)
        EXPECT_EQ(connection.onlyReads(Sql::trusted(statement)), reads) << statement;
    // A routine that an installation makes after the connection first looked.
    connection.runScript("create function MadeLater() returns integer language sql as 'select 1'");
    EXPECT_FALSE(connection.onlyReads(sql("select MadeLater()")));
}

// Another login's lock stops a statement that may wait only briefly: it names the login and since when his
// transaction has held it, and nothing of its own transaction stays.
TEST_F(Database, AStatementThatMayWaitOnlyBrieflyForALockNamesItsHolderAndWritesNothing)
{
    using namespace std::chrono_literals;
    const auto limit = std::exchange(db::BriefLockWaits::limit, 1s);
    const QScopeGuard restore{[&] { db::BriefLockWaits::limit = limit; }};
    grant("CLERK", "TINUnit", 15);
    db::Connection clerk{{target().uri, "clerk"}};
    const struct {
        const char* hold;
        const char* statement;
    } cases[] = {
        {"lock table INUnit in access exclusive mode", "select count(*) from INUnit"},
        {"lock table INUnit in share mode", "insert into INUnit (UnitID) values ('NEW')"},
        {"select from INUnit where UnitID = 'KG' for update",
         "update INUnit set Description = 'Kilo' where UnitID = 'KG'"},
    };
    for (const auto& [hold, statement] : cases) {
        const Sql write = Sql::trusted(statement);
        clerk.runScript(std::string{"begin; "} + hold);
        const std::string since = otherUser()
                                      .run(sql("select to_char(xact_start, 'HH24:MI:SS') from pg_stat_activity "
                                               "where usename = 'clerk' and state = 'idle in transaction'"))
                                      .value(0, 0)
                                      .text();
        const auto started = std::chrono::steady_clock::now();
        try {
            const db::BriefLockWaits brief;
            db::transaction([&] {
                addUnit("GONE");
                db::execute("{}", write);
            });
            ADD_FAILURE() << hold;
        } catch (const db::Error& error) {
            EXPECT_TRUE(error.isHeldUp()) << error.what();
            EXPECT_EQ(error.what(),
                      fmt::format("This step waited for CLERK, who has held data that it needs since {}.\n"
                                  "Nothing of it was written. Ask CLERK to finish, then try again.",
                                  since));
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s) << hold;
        clerk.runScript("rollback");
        EXPECT_FALSE(INU->fetch("GONE")) << hold;
    }
    // Without one, a statement waits for as long as it takes.
    clerk.runScript("begin; lock table INUnit in share mode");
    auto waiting = std::async(std::launch::async, [to = target()] {
        db::Connection{to}.run(sql("insert into INUnit (UnitID) values ('LATE')"));
    });
    EXPECT_EQ(waiting.wait_for(2s), std::future_status::timeout);
    clerk.runScript("commit");
    waiting.get();
    EXPECT_TRUE(INU->fetch("LATE"));
}

TEST_F(Database, WhatLosesADeadlockIsRunAgainWholeUntilItIsHopeless)
{
    otherUser().runScript(R"(
        create sequence Tries;
        grant usage on Tries to public;
        create procedure CollideUntil(p_try integer) language plpgsql as $$
        begin
            if nextval('Tries') < p_try then
                raise deadlock_detected;
            end if;
        end $$)");
    EXPECT_NO_THROW(db::execute("call CollideUntil(3)"));

    int runs = 0;
    db::transaction([&] {
        ++runs;
        addUnit("ONCE");
        db::transaction([] { db::execute("call CollideUntil(6)"); });
    });
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(INU->fetch("ONCE"));

    EXPECT_THAT([] { db::execute("call CollideUntil(1000)"); },
                testing::ThrowsMessage<db::Error>(testing::HasSubstr("Other users are working on the same data")));
}

TEST_F(Database, AThreadLeavesItsConnectionToTheNextOfTheSameSignOnUnlessItWasBusy)
{
    const auto backend = [] {
        int id = 0;
        start([&] { id = db::scalar<int>("select pg_backend_pid()"); });
        settle();
        return id;
    };
    const int first = backend();
    EXPECT_EQ(backend(), first);
    signOn("CLERK");
    const int clerks = backend();
    EXPECT_NE(clerks, first);

    {
        const Impatience impatient;
        start([] { db::execute("select pg_sleep(5)"); });
        settle();
        Thread::endAll();
    }
    EXPECT_THAT(backend(), testing::AllOf(testing::Ne(clerks), testing::Ne(0)));
}

TEST_F(Database, AnEmptyReferenceIsStoredAsNullAndReadAsEmpty)
{
    INU2->clear();
    INU2->UnitSetID = "NEW";
    INU2->insert();
    EXPECT_TRUE(db::exists("select from INUnitSet where UnitSetID = 'NEW' and BaseUnit is null and Description = ''"));
    EXPECT_TRUE(INU2->fetchWhere(equals(INU2->BaseUnit, "")));
    EXPECT_EQ(INU2->UnitSetID, "NEW");
}

TEST_F(Database, APreservedValueIsTheLoginsOwnOnlyWhenUsersAreLimited)
{
    ASSERT_TRUE(INICLASS{"IN.INI"}.update("Preserved", "Glo:Entry", "shared, by all"));
    SETPRESERVED("IN", "Glo:Entry", "own", "Preserved");
    EXPECT_EQ(preserved("IN", "IN.INI", "Glo:Entry", 0).text(), "shared, by all");
    KTV_UserLimited.store(1);
    EXPECT_EQ(preserved("IN", "IN.INI", "Glo:Entry", 0).text(), "own");
    signOn("CLERK");
    EXPECT_EQ(preserved("IN", "IN.INI", "Glo:Entry", 0).text(), "0");
}

} // namespace
} // namespace stkbas
