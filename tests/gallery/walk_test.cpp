#include "gallery/gallery.h"
#include "gallery/walker.h"
#include "platform/classes/errors.h"
#include "support/driver.h"

namespace stkbas {
namespace {

/// WALK_SEED=text and WALK_STEPS=number take other and longer walks than the usual ones.
std::string fromEnvironment(const char* name, const char* otherwise)
{
    const char* given = std::getenv(name);
    return given ? given : otherwise;
}

/// Notes every failure but a refusal: by the data, or by a routine in the user's words.
struct Watchman final : ERRORCLASS {
    Watchman() { ErrorsInUse = this; }
    ~Watchman() override { ErrorsInUse = relieved; }

    void report(const Failure& failure) override
    {
        constexpr std::string_view RaisedByRoutine = "P0001";
        if (!failure.isRefusal && failure.state != RaisedByRoutine)
            faults.push_back(GetProcedureName() + ": " + failure.text);
        message(failure.text, failure.caption);
    }

    ERRORCLASS* relieved = ErrorsInUse;
    Texts faults;
};

class Walk : public testing::TestWithParam<std::string> {
protected:
    /// Opens the window again whenever the walk has closed it.
    void walk(const char* login, const std::function<void()>& procedure)
    {
        Watchman watchman;
        Walker walker{GetParam() + login + fromEnvironment("WALK_SEED", "")};
        for (auto left = Value{fromEnvironment("WALK_STEPS", "40")}.integer(); left > 0 && watchman.faults.empty();
             --left) {
            if (!walker.step()) {
                start(procedure);
                settle();
            }
        }
        Thread::endAll();
        settle();
        EXPECT_EQ(watchman.faults, Texts{}) << "as " << login << walker.trail();
    }

    /// The clerk may open every window, and has no other right.
    static void admitClerk(TestDatabase& database)
    {
        database.otherUser().runScript(
            "create or replace function AllowedRights(p_key text) returns bigint language sql as 'select 1::bigint'");
        database.signOn("CLERK");
    }
};

TEST_P(Walk, BreaksNothingOnTheDemoCompany)
{
    const Sample sample = sampleOf(GetParam());
    if (!sample.open)
        return;
    // A sample's rows are made once. The walk may then delete them, which a window must stand as well.
    TestDatabase database;
    const auto reopen = [&] {
        try {
            sample.prepare();
        } catch (const std::exception&) {
        }
        call(sample.request, sample.open);
    };
    walk("ADMIN", reopen);
    // What the server refuses him for want of a right is a refusal in his words (see tests/multiuser/window_rights).
    admitClerk(database);
    walk("CLERK", reopen);
}

TEST_P(Walk, BreaksNothingOnAnEmptyInstallation)
{
    const Sample sample = sampleOf(GetParam());
    if (!sample.open)
        return;
    TestDatabase database{TestDatabase::Empty};
    const auto reopen = [&] { call(sample.request == RequestChange ? RequestInsert : sample.request, sample.open); };
    walk("ADMIN", reopen);
    database.otherUser().runScript("call AddLogin('CLERK', 'Clerk', 1)");
    admitClerk(database);
    walk("CLERK", reopen);
}

INSTANTIATE_TEST_SUITE_P(Every, Walk, testing::ValuesIn(procedureNames()),
                         [](const auto& test) { return asIdentifier(test.param); });

} // namespace
} // namespace stkbas
