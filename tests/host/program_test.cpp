#include "host/installation.h"
#include "host/session.h"
#include "host/sign_on_dialog.h"
#include "platform/tables/globals.h"
#include "support/host_process.h"
#include "support/test_program.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>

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

/// A server that wants passwords over TCP, with the database "firm" whose owner "dewi" is no superuser.
class SharedServer : public testing::Test {
protected:
    SharedServer()
    {
        db::Connection owner{server_.target()};
        owner.runScript("create role dewi login createrole password 'it''s secret'");
        owner.runScript("create database firm owner dewi");
        owner.runScript(fmt::format("alter system set listen_addresses = '{}'", address_));
        server_.crash();
        server_.start();
    }

    std::string uri() const { return fmt::format("postgresql://{}:5432/firm", address_); }

    HostProcess tolvo(HostProcess::Arguments arguments, const std::string& password,
                      HostProcess::Environment environment = {}) const
    {
        arguments.insert(arguments.end(), {"--database", uri()});
        environment["PGPASSWORD"] = password;
        return HostProcess{arguments, environment};
    }

    static constexpr const char* Password = "it's secret";
    /// A loopback address of this process's own, so that test runs side by side do not meet.
    const std::string address_ =
        fmt::format("127.{}.{}.{}", 64 + (getpid() >> 16), getpid() >> 8 & 255, getpid() & 255);
    host::PrivateServer server_{TestProgram::newFolder(), {}, host::PrivateServer::Durability::ThrowAway};
};

TEST_F(SharedServer, IsInstalledOnceAndThenLetsItsLoginsInByPassword)
{
    expectOneMessage(tolvo({"--login", "dewi"}, Password), 1, "no schema yet");
    expectOneMessage(tolvo({"--login", "dewi", "--install"}, "guess"), 1, "password is wrong");
    EXPECT_THAT(tolvo({"--login", "dewi", "--install"}, Password, NoDisplay).awaitEnd().output,
                HasSubstr("Sign on as DEWI"));
    expectOneMessage(tolvo({"--login", "dewi", "--install"}, Password), 1, "already has the schema");

    db::Connection supervisor{{uri(), "dewi", Password}};
    EXPECT_TRUE(supervisor.run(sql("select IsSupervisor()")).value(0, 0).as<bool>());
    supervisor.runScript("call AddLogin('BUDI', 'Budi', 1, 'rahasia')");

    tolvo({"--login", "DEWI"}, Password).awaitWindow("main window");
    tolvo({"--login", "BUDI"}, "rahasia").awaitWindow("main window");
    tolvo({"--login", "BUDI"}, "").awaitWindow("sign-on");
    expectOneMessage(tolvo({"--login", "BUDI"}, Password), 1, "password is wrong");

    server_.crash();
    expectOneMessage(tolvo({"--login", "BUDI"}, "rahasia"), 1, "cannot be reached");
}

TEST_F(SharedServer, ARoleWhoseNameIsTooLongInstallsWithoutBecomingALogin)
{
    db::Connection owner{server_.target("firm")};
    owner.runScript("create role administrator login superuser");
    EXPECT_EQ(host::install({server_.target("firm").uri, "administrator"}), std::nullopt);
    EXPECT_EQ(owner.run(sql("select from Logins")).size(), 0);
}

TEST_F(SharedServer, TheSignOnDialogStaysOpenWithTheReasonUntilThePasswordIsRight)
{
    host::install({uri(), "dewi", Password});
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
