#pragma once

#include "platform/db/sql.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_set>

struct pg_conn;
struct pg_result;

namespace stkbas::db {

/// A statement failed, or the server cannot be reached. `what()` is the driver's message.
struct Error : std::runtime_error {
    using runtime_error::runtime_error;

    /// The server undid the work to let another user's go on. `what()` then says so in the user's words.
    bool isCollision() const;
    /// A routine refused in the user's words, under the SQLSTATE class of our own, or a figure was too large to be
    /// stored: nothing is broken.
    bool isRefusal() const;
    /// The connection went away, or could not be made. `what()` says in the user's words whether the work was done.
    bool isLost() const;
    /// Row security, or a routine that checks its caller, refused the login a right that it does not hold. A
    /// privilege that the installation lacks ("permission denied") is a fault, not this.
    bool lacksRight() const;
    /// Another session held a lock for longer than the statement would wait. `what()` names its login, and nothing of
    /// the statement's transaction was written.
    bool isHeldUp() const;

    std::string state; ///< the SQLSTATE, when the server gave one
    std::string table;
    std::string constraint;
    std::string column; ///< of a value that a column refuses, such as a missing one
    std::string detail; ///< of a lost connection, what the driver said
};

/// The result of a statement.
class Rows {
public:
    explicit Rows(pg_result* result);

    int size() const;
    int columns() const;
    /// How many rows the statement wrote.
    std::int64_t affected() const;
    std::string_view name(int column) const;
    Kind kind(int column) const;
    /// As the server wrote it; null is an empty text.
    std::string_view text(int row, int column) const;
    /// Null is the empty value of the column's kind, and a boolean is 0 or 1.
    Value value(int row, int column) const;

private:
    std::shared_ptr<pg_result> result_;
};

/// Where the database is, and who signs on.
struct Target {
    std::string uri;      ///< a libpq URI or connection string
    std::string user;     ///< when empty, the one that `uri` names
    std::string password; ///< when empty, libpq's usual sources
};

/// What a program that runs its own database server does when that server cannot be reached: it starts the server
/// again, and if it still cannot be reached the user is given its advice, as nobody else looks after that server.
struct ServerKeeper {
    std::function<void()> restart;
    std::string advice;
};
/// Empty for a shared server, which is looked after by others.
void keepServer(std::optional<ServerKeeper> keeper);

/// One connection, made when first needed and made again when it was lost between transactions.
/// Whatever fails throws Error. A transaction, or a statement outside one, that collides with another user's (a
/// deadlock) has written nothing, and is first tried again several times. When the connection is lost during a
/// write, it is made again to look up whether the server committed the write, and the Error says which. So a statement
/// outside a transaction runs in one of its own unless it only reads.
class Connection {
public:
    explicit Connection(Target target);

    Rows run(const Sql& statement);
    /// Runs several statements that are part of the program.
    void runScript(const std::string& script);
    /// Commits what `work` wrote, or nothing if it throws. Inside another transaction it is a savepoint.
    /// `work` may be run again, so it must not rely on what an earlier run has left in memory.
    void transaction(const std::function<void()>& work);
    bool inTransaction() const { return depth_ > 0; }

    /// Whether the statement, run on its own, writes nothing: a select that calls no routine of the schema but those
    /// declared stable or immutable, as the schema stood when this connection first looked.
    bool onlyReads(const Sql& statement);

    /// From the next transaction on, every statement runs in a transaction that waits at most this long for a lock
    /// that another session holds, and then fails as held up. Zero waits for as long as it takes.
    void limitLockWaits(std::chrono::milliseconds most) { lockWaitLimit_ = most; }

private:
    enum class Outcome { NotWritten, Written, Unknown };

    /// The routines of the schema that may write.
    const std::unordered_set<std::string>& writers();
    /// Runs statements of the connection's own, such as its commit.
    void send(const std::string& script);
    void repeatAfterCollision(const std::function<void()>& work);
    void transactOnce(const std::function<void()>& work);
    void commit();
    /// Asks a new connection whether the transaction of this number was committed.
    Outcome outcomeOf(const std::string& transaction);
    [[noreturn]] void lose(Outcome outcome, const std::string& driverText) const;
    void makeReady();
    void connect();
    Rows awaitResult();
    void rollBack(bool toSavepoint) noexcept;
    [[noreturn]] void fail() const;

    Target target_;
    std::unique_ptr<pg_conn, void (*)(pg_conn*)> handle_;
    int depth_ = 0;
    bool connected_ = false; ///< has been connected once
    std::chrono::milliseconds lockWaitLimit_{};
    std::optional<std::unordered_set<std::string>> writers_;
};

} // namespace stkbas::db
