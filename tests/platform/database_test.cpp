#include "support/database_test.h"

#include "platform/classes/errors.h"
#include "platform/classes/ini.h"
#include "platform/tables/settings.h"
#include "records/stores.h"
#include "support/driver.h"

namespace stkbas {
namespace {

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
