#pragma once

#include "platform/db/database.h"

namespace stkbas {

/// A fresh database with ADMIN signed on to it, an empty configuration folder, and English as the language.
class TestDatabase {
public:
    /// The demo company, or a new installation whose only login is the supervisor ADMIN.
    enum Contents { Demo, Empty };

    explicit TestDatabase(Contents contents = Demo);
    TestDatabase(const TestDatabase&) = delete;
    ~TestDatabase();

    /// Signs on as the host does, which sets all of `GLO` afresh. No window may be open.
    void signOn(std::string_view login);
    /// A second connection, as the database's owner, whom no right restricts.
    db::Connection& otherUser() { return otherUser_; }
    /// The database, with its owner as the user.
    db::Target target() const;

    /// Stores a global setting. One that the host copies into `GLO` gets there with the next signOn().
    void configure(std::string_view key, const Value& value);
    /// Whether ADMIN is a supervisor, as in every pass but the one under a holder of every right
    /// (TestProgram::signsOnAsRightsHolder), where what only a supervisor may do has nothing to tell.
    static bool adminIsSupervisor();
    /// Sets the mask that a login holds for a rights key.
    void grant(std::string_view login, std::string_view key, std::uint32_t mask);

    /// At once, as in a crash.
    void stopServer();
    void startServer();

private:
    std::string name_;
    db::Connection otherUser_;
};

} // namespace stkbas
