#include "host/installation.h"

#include "platform/db/schema.h"
#include "platform/tables/globals.h"
#include "platform/values/text.h"
#include "stkbas/library.h"

#include <QStandardPaths>

namespace stkbas::host {
namespace {

constexpr const char* PrivateDatabase = "tolvo";

std::filesystem::path privateFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path{data.toStdString()} / AppNameDesc / "server";
}

void furnishWithDemoCompany(const PrivateServer& server)
{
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
    if (says("FATAL:  role \"") && says("does not exist"))
        throw std::runtime_error{"There is no such login."};

    constexpr std::string_view ServersWord = "FATAL:  ";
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
    if (installed != db::schemaVersion())
        throw std::runtime_error{
            fmt::format("The database has version {} of the schema, and this program needs {}. Nothing was changed.",
                        installed, db::schemaVersion())};
}

std::optional<std::string> install(const db::Target& target)
{
    db::Connection connection = connectTo(target);
    const std::string role = connection.run(sql("select session_user")).value(0, 0).text();
    const bool fits = role == lower(role) && std::cmp_less_equal(characterCount(role), GLO->CurrentLogin.type().size);
    connection.transaction([&] {
        db::installSchema(connection);
        if (fits)
            connection.run(sql("insert into Logins (LoginID, Name, Level) values (CurrentLogin(), 'Supervisor', 3)"));
    });
    installWindowWrites(target);
    return fits ? std::optional{upper(role)} : std::nullopt;
}

PrivateInstallation::PrivateInstallation() : folder_{privateFolder()}, server_{folder_, furnishWithDemoCompany}
{
    db::Connection owner = connectTo(server_.target(PrivateDatabase));
    try {
        requireSchema(owner);
    } catch (const std::runtime_error& mismatch) {
        throw std::runtime_error{fmt::format("{} To start afresh with the demo company, which discards all that was "
                                             "entered, remove the folder {}",
                                             mismatch.what(), folder_.string())};
    }
}

std::string PrivateInstallation::uri() const
{
    return server_.target(PrivateDatabase).uri;
}

} // namespace stkbas::host
