#include "host/installation.h"
#include "host/session.h"
#include "host/sign_on_dialog.h"
#include "platform/tables/globals.h"
#include "support/host_process.h"
#include "support/shared_server.h"
#include "support/test_program.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <future>
#include <thread>

namespace stkbas {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

const HostProcess::Environment NoDisplay{{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};

void expectOneMessage(HostProcess&& host, int status, const std::string& text)
{
    const HostProcess::Outcome outcome = host.awaitEnd();
    EXPECT_EQ(outcome.status, status) << text;
    EXPECT_THAT(outcome.errors, StartsWith("tolvo: "));
    EXPECT_THAT(outcome.errors, HasSubstr(text));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
}

TEST(Program, BadOptionsGiveOneMessage)
{
    const std::pair<HostProcess::Arguments, const char*> cases[] = {
        {{"--nonesuch"}, "Unknown option 'nonesuch'"},
        {{"TINUNIT"}, "Unexpected argument 'TINUNIT'"},
        {{"--login"}, "Missing value after '--login'"},
        {{"--database", ""}, "Missing value after '--database'"},
        {{"--database", "--install"}, "Missing value after '--database'"},
        {{"--language", "fr"}, "not 'fr'"},
        {{"--open", "NONESUCH"}, "no procedure 'NONESUCH'"},
        {{"--open", "stkbas:init"}, "STKBAS:INIT cannot be opened on its own"},
        {{"--install"}, "--install needs --database"},
    };
    for (const auto& [arguments, text] : cases)
        expectOneMessage(HostProcess{arguments}, 2, text);
}

TEST(Program, WithoutADisplayItListsAndHelpsAndOtherwiseSaysWhatToDo)
{
    const auto data = TestProgram::newFolder();
    HostProcess::Environment environment = NoDisplay;
    environment["XDG_DATA_HOME"] = data;

    const auto listed = HostProcess{{"--list"}, environment}.awaitEnd();
    EXPECT_EQ(listed.status, 0);
    EXPECT_THAT(listed.output, HasSubstr("STKBAS:INIT\nSTKBAS:KILL\n"));
    EXPECT_THAT(HostProcess({"--help"}, environment).awaitEnd().output, StartsWith("Usage: tolvo"));

    expectOneMessage(HostProcess{{}, environment}, 1, "no display");
    environment["DISPLAY"] = ":4711";
    expectOneMessage(HostProcess{{}, environment}, 1, "no display");
    EXPECT_TRUE(std::filesystem::is_empty(data));
}

TEST(Program, HostsShareThePrivateServerAndTheLastToLeaveStopsIt)
{
    const auto data = TestProgram::newFolder();
    const HostProcess::Environment environment{{"XDG_DATA_HOME", data}};
    const auto folder = data / "tolvo/server";
    const auto running = [&] { return std::filesystem::exists(folder / "cluster/postmaster.pid"); };

    // All three start on the empty folder at once.
    HostProcess crashing{{}, environment};
    HostProcess first{{"--login", "clerk", "--language", "id"}, environment};
    HostProcess last{{"--login", "ADMIN", "--open", "TINUNIT"}, environment};
    crashing.awaitWindow("sign-on");
    first.awaitWindow("main window");
    last.awaitWindow("main window");

    crashing.endBy(SIGKILL);
    EXPECT_EQ(first.endBy(SIGINT).status, 0);
    EXPECT_TRUE(running());
    EXPECT_EQ(last.endBy(SIGTERM).status, 0);
    EXPECT_FALSE(running());

    {
        const host::PrivateServer server{folder};
        db::Connection{server.target("tolvo")}.runScript("comment on schema dba is 'older'");
    }
    expectOneMessage(HostProcess{{}, environment}, 1, "remove the folder " + folder.string());
    EXPECT_FALSE(running());
}

// A backend of a killed server runs on until its statement ends, and the program cannot start before it has.
TEST(Program, SaysWhatItWaitsForBeforeTheServerCanStartAgain)
{
    const auto data = TestProgram::newFolder();
    const HostProcess::Environment environment{{"XDG_DATA_HOME", data}};
    HostProcess{{}, environment}.awaitWindow("sign-on");
    const auto folder = data / "tolvo/server";

    std::optional<host::PrivateServer> server{std::in_place, folder};
    auto busy = std::async(std::launch::async, [target = server->target()] {
        db::Connection{target}.runScript(
            "do $$ begin while clock_timestamp() < now() + interval '2 s' loop end loop; end $$");
    });
    std::this_thread::sleep_for(std::chrono::milliseconds{100});
    pid_t postmaster = 0;
    std::ifstream{folder / "cluster/postmaster.pid"} >> postmaster;
    ASSERT_EQ(kill(postmaster, SIGKILL), 0);

    HostProcess host{{}, environment};
    host.awaitWindow("sign-on");
    EXPECT_THAT(host.endBy(SIGTERM).errors,
                testing::ContainsRegex("The private database server stopped while [0-9]+ of its processes (was|were) "
                                       "still at work.* at most [0-9]+ s more"));
    EXPECT_NO_THROW(busy.get());
    server.reset();
}

class OnASharedServer : public testing::Test, public SharedServer {
protected:
    HostProcess tolvo(HostProcess::Arguments arguments, const std::string& password,
                      HostProcess::Environment environment = {}) const
    {
        arguments.insert(arguments.end(), {"--database", uri()});
        environment["PGPASSWORD"] = password;
        return HostProcess{arguments, environment};
    }
};

TEST_F(OnASharedServer, IsInstalledOnceAndThenLetsItsLoginsInByPassword)
{
    expectOneMessage(tolvo({"--login", "dewi"}, Password), 1, "no schema yet");
    expectOneMessage(tolvo({"--login", "dewi", "--install"}, "guess"), 1, "password is wrong");
    EXPECT_THAT(tolvo({"--login", "dewi", "--install"}, Password, NoDisplay).awaitEnd().output,
                HasSubstr("Sign on as DEWI"));
    expectOneMessage(tolvo({"--login", "dewi", "--install"}, Password), 1, "already has the schema");

    db::Connection supervisor{owner()};
    EXPECT_TRUE(supervisor.run(sql("select IsSupervisor()")).value(0, 0).as<bool>());
    supervisor.runScript("call AddLogin('BUDI', 'Budi', 1, 'rahasia')");

    tolvo({"--login", "DEWI"}, Password).awaitWindow("main window");
    tolvo({"--login", "BUDI"}, "rahasia").awaitWindow("main window");
    tolvo({"--login", "BUDI"}, "").awaitWindow("sign-on");
    expectOneMessage(tolvo({"--login", "BUDI"}, Password), 1, "password is wrong");

    crash();
    expectOneMessage(tolvo({"--login", "BUDI"}, "rahasia"), 1, "cannot be reached");
}

TEST_F(OnASharedServer, ARoleWhoseNameIsTooLongInstallsWithoutBecomingALogin)
{
    db::Connection superuser{administrator()};
    superuser.runScript("create role administrator login superuser");
    EXPECT_EQ(host::install({administrator().uri, "administrator"}), std::nullopt);
    EXPECT_EQ(superuser.run(sql("select from Logins")).size(), 0);
}

TEST_F(OnASharedServer, TheSignOnDialogStaysOpenWithTheReasonUntilThePasswordIsRight)
{
    host::install(owner());
    host::SignOnDialog dialog{uri(), "", host::SignOnDialog::Server::Shared};
    dialog.show();
    const auto enter = [&](const char* text) {
        QTest::keyClicks(dialog.focusWidget(), text);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        return dialog.isVisible() ? dialog.findChild<QLabel*>("refusal")->text().toStdString() : "signed on";
    };

    EXPECT_THAT(enter("Dewi"), HasSubstr("needs the password"));
    EXPECT_EQ(enter("guess"), "The login or the password is wrong.");
    EXPECT_EQ(enter(Password), "signed on");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(GLO->CurrentLogin.get(), "DEWI");
}

} // namespace
} // namespace stkbas
