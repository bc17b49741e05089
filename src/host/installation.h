#pragma once

#include "host/private_server.h"

/// Where the schema lives. What fails throws std::runtime_error, whose text is for the user.
namespace stkbas::host {

/// The server lets the user in only with a password, and none was given.
struct PasswordNeeded : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A connection that the server has accepted.
db::Connection connectTo(const db::Target& target);

/// Refuses a database whose schema is missing, or is not the one that this program was built with.
void requireSchema(db::Connection& connection);

/// Creates the schema in the target's database, with the installing role as its supervisor, and returns that login.
/// Nothing when the role's name does not fit a login.
std::optional<std::string> install(const db::Target& target);

/// The demo company on the private server in the user's data directory, which is set up on first use.
///
/// While it lives, a connection that finds the server gone has it started again (see db::keepServer).
class PrivateInstallation {
public:
    PrivateInstallation();
    PrivateInstallation(const PrivateInstallation&) = delete;
    ~PrivateInstallation();

    std::string uri() const;

private:
    class Restart;
    class Notice;

    void restartServer();

    std::filesystem::path folder_;
    std::unique_ptr<Notice> notice_;
    PrivateServer server_;
    std::shared_ptr<Restart> restart_;
};

} // namespace stkbas::host
