/*
 * Sets up the surroundings of a test program and sees to their removal. The constructor makes and
 * locks a temporary folder, starts the application and leaves a detached shell waiting for that
 * lock. The database server and its templates come with the first call of server(). The static
 * methods reach the one instance through a global pointer, so they need a living TestProgram.
 */
#include "support/test_program.h"

#include "frame/survey.h"
#include "platform/db/database.h"
#include "platform/db/schema.h"
#include "platform/runtime/qt/look.h"
#include "stkbas/library.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/file.h>

namespace stkbas {
namespace {

TestProgram* program = nullptr;

// Automatic removal is turned off because the QTemporaryDir ends with this function, and would
// take the folder with it.
std::filesystem::path temporaryFolder()
{
    QTemporaryDir folder{QDir::tempPath() + "/stkbas-test-XXXXXX"};
    if (!folder.isValid())
        throw std::runtime_error{folder.errorString().toStdString()};
    folder.setAutoRemove(false);
    return folder.path().toStdString();
}

/// Starts a process, out of reach of whatever ends this one, that clears up once our lock on `alive` has gone.
void startSweeper(const std::filesystem::path& folder)
{
    // flock blocks until this process lets go of the lock, which the kernel sees to even after a
    // crash. The first line of each postmaster.pid is the server's process id; the script waits up
    // to ten seconds for that file to vanish before it deletes the folder. If flock fails, nothing
    // is deleted.
    constexpr const char* Script = R"sh(
        flock "$1/alive" true || exit
        find "$1" -name postmaster.pid | while read -r file; do
            kill -QUIT "$(head -n 1 "$file")" && timeout 10 sh -c 'while [ -e "$0" ]; do sleep 0.1; done' "$file"
        done
        rm -rf "$1")sh";
    QProcess sweeper;
    sweeper.setProgram("/bin/sh");
    sweeper.setArguments({"-c", Script, "sweeper", QString::fromStdString(folder)});
    // With inherited streams the sweeper would keep a pipe open, and a reader of the tests' output
    // would wait for it too.
    sweeper.setStandardInputFile(QProcess::nullDevice());
    sweeper.setStandardOutputFile(QProcess::nullDevice());
    sweeper.setStandardErrorFile(QProcess::nullDevice());
    if (!sweeper.startDetached())
        throw std::runtime_error{sweeper.errorString().toStdString()};
}

/// The offscreen platform remarks on every window that it cannot raise or give size hints to.
void dropPlatformRemarks()
{
    // A lambda can only become a plain function pointer without captures, so the previous handler
    // is kept in a static.
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support"))
                usual(type, context, text);
        });
}

/// For a pass of the window tests under a login that holds every right of every window, with its sites and entities,
/// but is no supervisor: then ADMIN is such a login, and the server must let the windows do all that they let him.
void makeAdminAHolderOfEveryRight(const db::Target& database)
{
    std::set<std::string> keys;
    {
        const db::ScopedUse reading{database};
        keys = surveyWrites().rightsKeys;
    }
    db::Connection owner{database};
    owner.run(sql("update Logins set Level = 1 where LoginID = 'ADMIN'"));
    for (const std::string& key : keys)
        owner.run(sql("insert into AccessRights values ('ADMIN', {}, {}) on conflict (LoginID, RightsKey) "
                      "do update set Mask = excluded.Mask",
                      key, std::int64_t{std::numeric_limits<RightsMask>::max()}));
}

// The order matters: "demo" is copied from "empty" once the schema and the window writes are in,
// but before ADMIN is added there. PostgreSQL refuses to copy a database that has other sessions,
// so the connection to "empty" is closed in a block of its own.
void createTemplates(const host::PrivateServer& server)
{
    db::Connection owner{server.target()};
    owner.runScript("create database empty");
    {
        db::Connection empty{server.target("empty")};
        db::installSchema(empty);
    }
    installWindowWrites(server.target("empty"));
    owner.runScript("create database demo template empty");
    db::Connection{server.target("empty")}.runScript("call AddLogin('ADMIN', 'Administrator', 3)");
    db::Connection demo{server.target("demo")};
    db::loadDemoCompany(demo);
    if (TestProgram::signsOnAsRightsHolder()) {
        for (const char* database : {"empty", "demo"})
            makeAdminAHolderOfEveryRight(server.target(database));
    }
}

} // namespace

TestProgram::TestProgram(int& argc, char** argv)
    : folder_{temporaryFolder()}, alive_{host::Descriptor::locked(folder_ / "alive", LOCK_EX)}
{
    // newFolder() works through this pointer, so it is set before the first folder is made. The
    // platform variable must be in place before QApplication is constructed, which reads it.
    program = this;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, newFolder().c_str());
    dropPlatformRemarks();
    application_ = std::make_unique<QApplication>(argc, argv);
    // Otherwise closing a test's last window would tell the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    qt::applyLook();
    // The lock on "alive" is already held here; without it the sweeper would delete the folder at
    // once.
    startSweeper(folder_);
}

TestProgram::~TestProgram()
{
    // Stops the server before its files are removed. The error_code overload does not throw in a
    // destructor, and the sweeper deletes whatever remains.
    server_.reset();
    std::error_code leftToTheSweeper;
    std::filesystem::remove_all(folder_ / "server", leftToTheSweeper);
}

std::filesystem::path TestProgram::newFolder()
{
    std::filesystem::path folder = program->folder_ / std::to_string(++program->folderCount_);
    std::filesystem::create_directory(folder);
    // Qt expects XDG_RUNTIME_DIR to be open to its owner alone, whatever the umask allows.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return folder;
}

bool TestProgram::signsOnAsRightsHolder()
{
    // Only the variable's presence counts, so "0" or an empty value also turns this on.
    return qEnvironmentVariableIsSet("STKBAS_TEST_RIGHTS_HOLDER");
}

host::PrivateServer& TestProgram::server()
{
    if (!program->server_)
        program->server_.emplace(program->folder_ / "server", createTemplates,
                                 host::PrivateServer::Durability::ThrowAway);
    return *program->server_;
}

} // namespace stkbas
