/*
 * Opens the program's database, on a given target or on a private server with a demo company, and
 * turns the driver's refusals into text for the user. A target goes through connectTo, and then
 * has its schema checked by requireSchema or created by install. PrivateInstallation starts its
 * server, checks it through the same two functions and registers itself with the db layer as the
 * one to restart it. Connections that find the server gone meet in one shared Restart, while
 * Notice reports how long leftover processes hold up a start.
 */
#include "host/installation.h"

#include "platform/db/schema.h"
#include "platform/tables/globals.h"
#include "platform/values/text.h"
#include "stkbas/library.h"

#include "host/widgets.h"
#include "platform/runtime/thread.h"

#include <QApplication>
#include <QDialog>
#include <QStandardPaths>
#include <QThread>
#include <QVBoxLayout>
#include <sys/eventfd.h>
#include <unistd.h>

#include <future>

namespace stkbas::host {
namespace {

// Goes unquoted into `create database`, where PostgreSQL folds it to lower case, but literally
// into the connection string. An upper-case letter here would make the two differ.
constexpr const char* PrivateDatabase = "tolvo";

// The generic data folder does not depend on the names set on the QApplication, so the program's
// own part of the path is added by hand.
std::filesystem::path privateFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path{data.toStdString()} / AppNameDesc / "server";
}

// PrivateServer calls this while a new cluster still carries its "unfinished" mark. If a step
// throws, the mark stays, and the next start builds the cluster anew instead of using half a
// company.
void furnishWithDemoCompany(const PrivateServer& server)
{
    // The database cannot be connected to before it exists, so this goes through the server's
    // default target.
    db::Connection{server.target()}.runScript(fmt::format("create database {}", PrivateDatabase));
    db::Connection connection{server.target(PrivateDatabase)};
    db::installSchema(connection);
    installWindowWrites(server.target(PrivateDatabase));
    db::loadDemoCompany(connection);
}

/// A refused connection has no SQLSTATE, so the driver's text is all there is to go by.
[[noreturn]] void explainRefusal(const std::string& driverText)
{
    const auto says = [&](std::string_view words) { return driverText.find(words) != driverText.npos; };
    if (says("no password supplied"))
        throw PasswordNeeded{"The server needs the password of this login."};
    if (says("password authentication failed"))
        throw std::runtime_error{"The login or the password is wrong."};
    // Both parts are needed, as the server also says "does not exist" of a missing database.
    if (says("FATAL:  role \"") && says("does not exist"))
        throw std::runtime_error{"There is no such login."};

    constexpr std::string_view ServersWord = "FATAL:  ";
    // For example, `FATAL:  database "x" does not exist` becomes `The database server refuses:
    // database "x" does not exist`. What precedes the eight characters of ServersWord is dropped,
    // and so are further lines.
    const std::string firstLine = driverText.substr(0, driverText.find('\n'));
    if (const std::size_t at = firstLine.find(ServersWord); at != firstLine.npos)
        throw std::runtime_error{"The database server refuses: " + firstLine.substr(at + ServersWord.size())};
    throw std::runtime_error{"The database server cannot be reached: " + firstLine};
}

} // namespace

db::Connection connectTo(const db::Target& target)
{
    db::Connection connection{target};
    try {
        // A `select` without columns is valid in PostgreSQL and needs no table, so it succeeds
        // with or without the schema. An error here is therefore read as a refused connection.
        connection.runScript("select");
    } catch (const db::Error& error) {
        explainRefusal(error.what());
    }
    return connection;
}

void requireSchema(db::Connection& connection)
{
    const std::string installed = db::installedVersion(connection);
    if (installed.empty())
        throw std::runtime_error{"The database has no schema yet. Create it with --install."};
    // The versions must be equal: a newer schema is refused just as an older one is, and nothing
    // is migrated.
    if (installed != db::schemaVersion())
        throw std::runtime_error{
            fmt::format("The database has version {} of the schema, and this program needs {}. Nothing was changed.",
                        installed, db::schemaVersion())};
}

std::optional<std::string> install(const db::Target& target)
{
    db::Connection connection = connectTo(target);
    const std::string role = connection.run(sql("select session_user")).value(0, 0).text();
    // The login returned is the role in upper case, so only a role all in lower case can be led
    // back from it. The role budi gives BUDI, while Budi gets no login, and neither does a name
    // with more characters than the login's type holds.
    const bool fits = role == lower(role) && std::cmp_less_equal(characterCount(role), GLO->CurrentLogin.type().size);
    // One transaction, so that a failed insert does not leave a schema behind without its
    // supervisor.
    connection.transaction([&] {
        db::installSchema(connection);
        if (fits)
            connection.run(sql("insert into Logins (LoginID, Name, Level) values (CurrentLogin(), 'Supervisor', 3)"));
    });
    // This gets the target and not the connection, so it waits until the transaction has ended and
    // other sessions can see the schema.
    installWindowWrites(target);
    return fits ? std::optional{upper(role)} : std::nullopt;
}

/// Says what the server's start waits for: on the terminal once, and in a window while the program has no other.
class PrivateInstallation::Notice {
public:
    // The server calls this about once a second while it waits, so the seconds in the window count
    // down, while the terminal gets a single line.
    void tell(int processes, std::chrono::seconds left)
    {
        const std::string text = fmt::format(
            "The private database server stopped while {} of its processes {} still at work, and it can start again "
            "only once {} finished. That takes at most {} s more.",
            processes, processes == 1 ? "was" : "were", processes == 1 ? "that one has" : "they have", left.count());
        if (!told_)
            fmt::print(stderr, "tolvo: {}\n", text);
        told_ = true;
        // A restart runs on a thread of its own, beneath a window that shows that it is busy.
        const QCoreApplication* const application = QCoreApplication::instance();
        // The order counts: the application is tested before its thread is asked for, and widgets
        // may be touched on that thread only.
        if (!application || QThread::currentThread() != application->thread() || !shown_)
            return;
        if (!window_) {
            window_ = std::make_unique<QDialog>(); // which the screen centres, as the sign-on
            window_->setWindowTitle(QString::fromStdString(AppNameDesc));
            applyHostStyle(*window_);
            auto* layout = new QVBoxLayout{window_.get()};
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(brand());
            text_ = label({}, "hint");
            text_->setWordWrap(true);
            text_->setFixedWidth(360);
            auto* body = new QVBoxLayout;
            body->setContentsMargins(20, 20, 20, 20);
            body->addWidget(text_);
            layout->addLayout(body);
        }
        text_->setText(QString::fromStdString(text));
        window_->show();
        // The server's start blocks this thread and no event loop runs meanwhile, so without this
        // call the window would stay unpainted.
        QCoreApplication::processEvents();
    }

    /// From now on the program has windows of its own.
    void close()
    {
        // Clearing told_ gives the first wait during a later restart its own line on the terminal.
        // Clearing shown_ keeps tell() away from text_, which went with the window.
        window_.reset();
        shown_ = false;
        told_ = false;
    }

private:
    bool told_ = false;
    bool shown_ = true;
    std::unique_ptr<QDialog> window_;
    QLabel* text_ = nullptr;
};

/// One start of the server that stopped under the program, on a thread of its own. The connections that find it gone
/// meanwhile await the same one, and the other windows go on.
class PrivateInstallation::Restart {
public:
    // done_ is declared before work_, so the descriptor exists when the thread starts. A failed
    // restart is printed and not passed on: await() returns either way, and the connection learns
    // the outcome when it tries again.
    explicit Restart(PrivateServer& server)
        : done_{eventfd(0, EFD_CLOEXEC)}, work_{std::async(std::launch::async, [&server, done = done_] {
              try {
                  server.restart();
              } catch (const std::exception& failure) {
                  // The connection that asked tells the user what to do.
                  fmt::print(stderr, "tolvo: {}\n", failure.what());
              }
              // Written after success and failure alike. Nothing here reads the counter back, so
              // the descriptor stays readable for all who wait, however late they come.
              eventfd_write(done, 1);
          })}
    {}
    Restart(const Restart&) = delete;
    ~Restart()
    {
        // The thread writes to done_ at its end. Closed earlier, the number could by then belong
        // to another file.
        work_.wait();
        ::close(done_);
    }

    bool finished() const { return work_.wait_for(std::chrono::seconds{0}) == std::future_status::ready; }

    void await() const
    {
        // The descriptor turns readable a moment before the future is ready, so the loop may go
        // round again. A thread that cannot suspend blocks on the future instead.
        while (!finished()) {
            Thread& thread = Thread::current();
            if (thread.canSuspend())
                thread.awaitReadable(done_);
            else
                work_.wait();
        }
    }

private:
    int done_;
    std::future<void> work_;
};

// The members' order matters: server_ calls notice_ through a bare pointer while it starts, so
// notice_ must be built before it and destroyed after it.
PrivateInstallation::PrivateInstallation()
    : folder_{privateFolder()}, notice_{std::make_unique<Notice>()},
      server_{folder_, furnishWithDemoCompany, PrivateServer::Durability::Safe,
              [notice = notice_.get()](int processes, std::chrono::seconds left) { notice->tell(processes, left); }}
{
    notice_->close();
    db::Connection owner = connectTo(server_.target(PrivateDatabase));
    // connectTo stands outside the try, so that a failed connection does not lead to the advice to
    // remove the folder.
    try {
        requireSchema(owner);
    } catch (const std::runtime_error& mismatch) {
        throw std::runtime_error{fmt::format("{} To start afresh with the demo company, which discards all that was "
                                             "entered, remove the folder {}",
                                             mismatch.what(), folder_.string())};
    }
    // Registered last, because the destructor that withdraws it does not run when the constructor
    // throws, and the keeper would then hold a dangling `this`.
    db::keepServer(db::ServerKeeper{
        .restart = [this] { restartServer(); },
        .advice = "The program's own database server has stopped, and it could not be started again.\nClose the "
                  "program and open it again.",
    });
}

PrivateInstallation::~PrivateInstallation()
{
    // The keeper's callback uses this object, so it is withdrawn before the members go.
    db::keepServer(std::nullopt);
}

std::string PrivateInstallation::uri() const
{
    return server_.target(PrivateDatabase).uri;
}

void PrivateInstallation::restartServer()
{
    // Connections that come during a restart join it; one that comes after its end begins another,
    // which launches nothing if the server runs by then.
    if (!restart_ || restart_->finished())
        restart_ = std::make_shared<Restart>(server_);
    // Kept, as a later connection may replace the member meanwhile.
    const std::shared_ptr<Restart> restart = restart_;
    restart->await();
}

} // namespace stkbas::host
