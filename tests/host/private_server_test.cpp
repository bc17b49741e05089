#include "host/private_server.h"
#include "support/test_program.h"

#include <gmock/gmock.h>
#include <signal.h>

#include <fstream>
#include <future>
#include <thread>

namespace stkbas {
namespace {

namespace fs = std::filesystem;
using host::PrivateServer;

constexpr auto ThrowAway = PrivateServer::Durability::ThrowAway;

std::string answer(const PrivateServer& server, const Sql& query)
{
    return db::Connection{server.target()}.run(query).value(0, 0).text();
}

TEST(PrivateServer, WorksInAnAwkwardFolderAndIsOpenToItsOwnerOnly)
{
    const fs::path folder = TestProgram::newFolder() / std::string(120, 'x') / "it's a \"folder\", $too";
    const PrivateServer server{folder, {}, ThrowAway};

    EXPECT_EQ(answer(server, sql("select concat_ws(' ', pg_encoding_to_char(encoding), datcollate, upper('é')) "
                                 "from pg_database where datname = current_database()")),
              "UTF8 C É");
    EXPECT_EQ(answer(server, sql("show listen_addresses")), "");
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
}

TEST(PrivateServer, AFirstUseThatFailedIsMadeAgainFromNothingAndOnlyOnce)
{
    const fs::path folder = TestProgram::newFolder() / "o'brien";
    int attempts = 0;
    const auto furnish = [&](const PrivateServer& server) {
        db::Connection{server.target()}.runScript("create table public.Kept as select 7");
        if (++attempts == 1)
            throw std::runtime_error{"interrupted"};
    };
    EXPECT_THROW((PrivateServer{folder, furnish, ThrowAway}), std::runtime_error);
    EXPECT_FALSE(fs::exists(folder / "cluster/postmaster.pid"));

    for (int use = 0; use < 2; ++use)
        EXPECT_EQ(answer(PrivateServer{folder, furnish, ThrowAway}, sql("table Kept")), "7");
    EXPECT_EQ(attempts, 2);
}

// A backend outlives its killed server until its statement ends, and until then no new server can start.
TEST(PrivateServer, StartsAgainOnceTheBackendsOfAKilledServerHaveEnded)
{
    const fs::path folder = TestProgram::newFolder() / "killed";
    std::optional<PrivateServer> server{std::in_place, folder, PrivateServer::Furnish{}, ThrowAway};
    auto busy = std::async(std::launch::async, [target = server->target()] {
        db::Connection{target}.runScript(
            "do $$ begin while clock_timestamp() < now() + interval '3 s' loop end loop; end $$");
    });
    std::this_thread::sleep_for(std::chrono::milliseconds{100});
    std::ifstream lockFile{server->clusterFolder() / "postmaster.pid"};
    pid_t postmaster = 0;
    lockFile >> postmaster;
    ASSERT_GT(postmaster, 0);
    ASSERT_EQ(kill(postmaster, SIGKILL), 0);
    while (kill(postmaster, 0) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds{10});

    const auto killed = std::chrono::steady_clock::now();
    server->start();
    EXPECT_GT(std::chrono::steady_clock::now() - killed, std::chrono::seconds{1});
    EXPECT_EQ(answer(*server, sql("select 1 + 1")), "2");
    EXPECT_NO_THROW(busy.get());
}

} // namespace
} // namespace stkbas
