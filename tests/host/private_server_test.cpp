#include "host/installation.h"
#include "host/private_server.h"
#include "support/test_program.h"

#include <gmock/gmock.h>
#include <signal.h>

#include <fstream>
#include <future>
#include <ranges>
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

/// Kills the server's main process, as someone might, and returns once it has gone.
void killMainProcess(const fs::path& cluster)
{
    std::ifstream lockFile{cluster / "postmaster.pid"};
    pid_t postmaster = 0;
    lockFile >> postmaster;
    ASSERT_GT(postmaster, 0);
    ASSERT_EQ(kill(postmaster, SIGKILL), 0);
    while (kill(postmaster, 0) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
}

// A backend outlives its killed server until its statement ends, and until then no new server can start. Whoever
// waits is told what for, as it takes a while.
TEST(PrivateServer, StartsAgainOnceTheBackendsOfAKilledServerHaveEnded)
{
    for (const bool restart : {false, true}) {
        const fs::path folder = TestProgram::newFolder() / "killed";
        std::vector<std::pair<int, std::chrono::seconds>> told;
        std::optional<PrivateServer> server{
            std::in_place, folder, PrivateServer::Furnish{}, ThrowAway,
            [&](int processes, std::chrono::seconds left) { told.emplace_back(processes, left); }};
        auto busy = std::async(std::launch::async, [target = server->target()] {
            db::Connection{target}.runScript(
                "do $$ begin while clock_timestamp() < now() + interval '3 s' loop end loop; end $$");
        });
        std::this_thread::sleep_for(std::chrono::milliseconds{100});
        killMainProcess(server->clusterFolder());

        const auto killed = std::chrono::steady_clock::now();
        if (restart)
            server->restart();
        else
            server->start();
        EXPECT_GT(std::chrono::steady_clock::now() - killed, std::chrono::seconds{1});
        EXPECT_EQ(answer(*server, sql("select 1 + 1")), "2");
        EXPECT_NO_THROW(busy.get());
        ASSERT_FALSE(told.empty()) << restart;
        EXPECT_GE(told.front().first, 1);
        EXPECT_EQ(told.front().second, std::chrono::seconds{60});
        EXPECT_TRUE(std::ranges::is_sorted(told | std::views::values, std::greater{}));
    }
}

// The program owns its private server, so it starts the server again when a connection finds it gone, and then looks
// up the outcome of a lost step as with any lost connection. Only when that fails is the user told what to do.
TEST(PrivateServer, TheProgramStartsItsOwnServerAgainWhenItHasStopped)
{
    const fs::path data = TestProgram::newFolder();
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    const host::PrivateInstallation own;
    const fs::path cluster = data / "tolvo/server/cluster";
    db::Connection connection{{own.uri(), "postgres"}};
    // As a step commits, the server's main process is killed, and then the step's own process ends.
    connection.runScript("create table public.Probe (Number integer);"
                         "create function public.Vanish() returns trigger language plpgsql as $$ begin"
                         " copy (select) to program 'kill -9 $(head -1 postmaster.pid)';"
                         " perform pg_terminate_backend(pg_backend_pid()); perform pg_sleep(5); return null; end $$;"
                         "create constraint trigger vanish after insert on public.Probe deferrable initially deferred"
                         " for each row execute function public.Vanish()");
    const auto lostStep = [&] {
        try {
            connection.transaction([&] { connection.run(sql("insert into public.Probe values (1)")); });
        } catch (const db::Error& error) {
            return std::string{error.what()};
        }
        return std::string{"written"};
    };
    const auto idleConnection = [&] {
        killMainProcess(cluster);
        return connection.run(sql("select 1 + 1")).value(0, 0).text();
    };
    const auto unstartable = [&] {
        std::ofstream{cluster / "postgresql.conf", std::ios::app} << "max_connections = many\n";
        killMainProcess(cluster);
        try {
            connection.run(sql("select 1"));
        } catch (const db::Error& error) {
            return std::string{error.what()};
        }
        return std::string{"answered"};
    };
    const struct {
        std::function<std::string()> step;
        std::string told;
    } cases[] = {
        {idleConnection, "2"},
        {lostStep, "The connection to the database was lost, and nothing of this step was written.\n"
                   "Try it again once the database can be reached."},
        {unstartable, "The database cannot be reached, so nothing was done.\nThe program's own database server has "
                      "stopped, and it could not be started again.\nClose the program and open it again."},
    };
    for (const auto& [step, told] : cases)
        EXPECT_EQ(step(), told);

    std::ofstream{cluster / "postgresql.conf", std::ios::app} << "max_connections = 200\n";
    EXPECT_EQ(connection.run(sql("select count(*) from public.Probe")).value(0, 0).text(), "0");
}

} // namespace
} // namespace stkbas
