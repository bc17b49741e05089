#include "platform/db/connection.h"

#include "platform/runtime/thread.h"
#include "platform/values/text.h"

#include <QByteArrayView>
#include <QScopeGuard>
#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <utility>

namespace stkbas::db {
namespace {

/// How long a statement may hold up every window before its thread makes way for the others.
constexpr int PatienceMs = 100;

constexpr int MostTries = 10;

constexpr std::string_view SerializationFailure = "40001";
constexpr std::string_view DeadlockDetected = "40P01";
constexpr std::string_view NumericOutOfRange = "22003";
constexpr std::string_view InsufficientPrivilege = "42501";
constexpr std::string_view LockNotAvailable = "55P03";
/// The class of SQLSTATEs under which our routines refuse in the user's words.
constexpr std::string_view RefusalClass = "SK";
constexpr std::string_view ConnectionClass = "08";
constexpr const char* ConnectionFailure = "08006";
constexpr const char* CannotConnect = "08001";

/// How long the outcome of a commit is awaited when the server still has it in progress.
constexpr int MostOutcomeWaits = 50;

// Compiling a plan costs more than any statement of a window gains from it. The routines take a lock and then read
// what its last holder wrote, which a stricter isolation would hide from them.
constexpr const char* SessionSettings =
    "set search_path = dba, public; set datestyle = iso; set jit = off; set client_min_messages = error; "
    "set default_transaction_isolation = 'read committed'";

/// The server's fixed type numbers.
enum TypeOid : Oid {
    Unknown = 0,
    Boolean = 16,
    Int8 = 20,
    Int2 = 21,
    Int4 = 23,
    Float4 = 700,
    Float8 = 701,
    DateOid = 1082,
    TimeOid = 1083,
    TimestampOid = 1114,
    TimestampTz = 1184,
    TimeTz = 1266,
    Numeric = 1700,
};

Oid typeOf(const Value& value)
{
    switch (value.kind()) {
    case Kind::Text: return Unknown;
    case Kind::Integer: return std::in_range<std::int32_t>(value.integer()) ? Int4 : Int8;
    case Kind::Decimal: return Numeric;
    case Kind::Date: return DateOid;
    case Kind::Time: return TimeOid;
    case Kind::Timestamp: return TimestampOid;
    }
    return Unknown;
}

bool readable(int socket, int milliseconds)
{
    pollfd wanted{socket, POLLIN, 0};
    return poll(&wanted, 1, milliseconds) > 0;
}

std::string oneMessage(const char* driverText)
{
    std::string text{driverText};
    text.erase(text.find_last_not_of('\n') + 1);
    return text;
}

bool meansCollision(std::string_view state)
{
    return state == DeadlockDetected || state == SerializationFailure;
}

/// The names that a statement calls, in lower case: each one that a parenthesis follows, outside quotes and comments.
std::vector<std::string> calledNames(std::string_view text)
{
    const auto partOfName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; };
    std::vector<std::string> names;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '\'' || c == '"') {
            at = std::min(text.find(c, at + 1), text.size() - 1) + 1;
        } else if (text.substr(at, 2) == "--") {
            at = std::min(text.find('\n', at), text.size());
        } else if (partOfName(c)) {
            const std::size_t start = at;
            while (at < text.size() && partOfName(text[at]))
                ++at;
            const std::size_t next = text.find_first_not_of(" \t\r\n", at);
            if (next != text.npos && text[next] == '(')
                names.push_back(lower(text.substr(start, at - start)));
        } else {
            ++at;
        }
    }
    return names;
}

/// The lock of another session that a statement of this connection's server process waits for, and who holds it, as
/// seen on a connection of its own while the statement runs.
class LockWatch {
public:
    LockWatch(const Target& target, int backend, std::chrono::milliseconds limit)
        : target_{target}, backend_{backend}, interval_{std::max(limit / 4, std::chrono::milliseconds{PatienceMs})},
          active_{limit > std::chrono::milliseconds::zero()}
    {}

    /// How often to look, or zero when not at all.
    std::chrono::milliseconds interval() const { return active_ ? interval_ : std::chrono::milliseconds::zero(); }
    std::function<void()> looking()
    {
        return active_ ? std::function<void()>{[this] { look(); }} : nullptr;
    }

    /// Looks when it has not done so for an interval.
    void lookWhenDue()
    {
        if (active_ && std::chrono::steady_clock::now() - lastLook_ >= interval_)
            look();
    }

    /// The failure's words, naming whoever held the lock last seen.
    Error told(const Error& failure) const
    {
        std::string text;
        if (holders_.empty()) {
            text = "This step waited for another user, who holds data that it needs.\nNothing of it was written. Try "
                   "again once that user has finished.";
        } else {
            std::string who = holders_.front();
            for (std::size_t at = 1; at < holders_.size(); ++at)
                who += (at + 1 == holders_.size() ? " and " : ", ") + holders_[at];
            const bool one = holders_.size() == 1;
            const std::string holds =
                since_.empty() ? (one ? "holds" : "hold") : fmt::format("{} held", one ? "has" : "have");
            text = fmt::format("This step waited for {0}, who {1} data that it needs{2}.\nNothing of it was written. "
                               "Ask {0} to finish, then try again.",
                               who, holds, since_.empty() ? "" : " since " + since_);
        }
        Error error{text};
        error.state = failure.state;
        error.detail = failure.what();
        return error;
    }

private:
    void look()
    {
        lastLook_ = std::chrono::steady_clock::now();
        try {
            if (!side_)
                side_ = std::make_unique<Connection>(target_);
            const Rows found = side_->run(sql("select LoginID, coalesce(Since, '') from LockHolders({})", backend_));
            if (found.size() == 0)
                return;
            holders_.clear();
            for (int row = 0; row < found.size(); ++row)
                holders_.emplace_back(found.text(row, 0));
            since_ = found.text(0, 1);
        } catch (const Error&) {
            // Then the words name nobody.
        }
    }

    const Target& target_;
    const int backend_;
    const std::chrono::milliseconds interval_;
    const bool active_;
    std::chrono::steady_clock::time_point lastLook_ = std::chrono::steady_clock::now();
    std::unique_ptr<Connection> side_;
    std::vector<std::string> holders_;
    std::string since_;
};

Error errorOf(const PGresult* result)
{
    const auto part = [&](int code) -> std::string {
        const char* text = PQresultErrorField(result, code);
        return text ? text : "";
    };
    const std::string state = part(PG_DIAG_SQLSTATE);
    std::string primary = part(PG_DIAG_MESSAGE_PRIMARY);
    if (meansCollision(state))
        primary = "Other users are working on the same data.\nThis step was not carried out. Try again in a moment.";
    // Each figure fitted where it was entered, but one that a routine works out from them may not fit where it goes.
    if (state == NumericOutOfRange)
        primary = "A figure worked out from the ones entered would be too large to be stored.\n"
                  "Nothing was written. Enter smaller figures.";
    Error error{primary.empty() ? oneMessage(PQresultErrorMessage(result)) : primary};
    error.state = part(PG_DIAG_SQLSTATE);
    error.table = part(PG_DIAG_TABLE_NAME);
    error.constraint = part(PG_DIAG_CONSTRAINT_NAME);
    error.column = part(PG_DIAG_COLUMN_NAME);
    error.detail = part(PG_DIAG_MESSAGE_DETAIL);
    return error;
}

std::optional<ServerKeeper>& keeper()
{
    static std::optional<ServerKeeper> kept;
    return kept;
}

} // namespace

void keepServer(std::optional<ServerKeeper> keeper)
{
    db::keeper() = std::move(keeper);
}

bool Error::isCollision() const
{
    return meansCollision(state);
}

bool Error::isRefusal() const
{
    return state.starts_with(RefusalClass) || state == NumericOutOfRange;
}

bool Error::isLost() const
{
    return state.starts_with(ConnectionClass);
}

bool Error::lacksRight() const
{
    return state == InsufficientPrivilege && !std::string_view{what()}.starts_with("permission denied");
}

bool Error::isHeldUp() const
{
    return state == LockNotAvailable;
}

Rows::Rows(pg_result* result) : result_{result, PQclear} {}

int Rows::size() const
{
    return PQntuples(result_.get());
}

int Rows::columns() const
{
    return PQnfields(result_.get());
}

std::int64_t Rows::affected() const
{
    return Value{PQcmdTuples(result_.get())}.integer();
}

std::string_view Rows::name(int column) const
{
    return PQfname(result_.get(), column);
}

Kind Rows::kind(int column) const
{
    switch (PQftype(result_.get(), column)) {
    case Boolean:
    case Int2:
    case Int4:
    case Int8: return Kind::Integer;
    case Float4:
    case Float8:
    case Numeric: return Kind::Decimal;
    case DateOid: return Kind::Date;
    case TimeOid:
    case TimeTz: return Kind::Time;
    case TimestampOid:
    case TimestampTz: return Kind::Timestamp;
    default: return Kind::Text;
    }
}

std::string_view Rows::text(int row, int column) const
{
    if (row >= size() || column >= columns())
        throw std::out_of_range{fmt::format("The result has no column {} in row {}.", column + 1, row + 1)};
    return PQgetvalue(result_.get(), row, column);
}

Value Rows::value(int row, int column) const
{
    const std::string_view written = text(row, column);
    return PQftype(result_.get(), column) == Boolean ? Value{written == "t"} : Value{written}.to(kind(column));
}

Connection::Connection(Target target) : target_{std::move(target)}, handle_{nullptr, PQfinish} {}

Rows Connection::run(const Sql& statement)
{
    std::vector<std::string> texts;
    std::vector<const char*> values;
    std::vector<Oid> types;
    texts.reserve(statement.values().size());
    for (const Value& value : statement.values()) {
        const std::string& text = texts.emplace_back(value.text());
        values.push_back(text.empty() && value.kind() != Kind::Text ? nullptr : text.c_str());
        types.push_back(typeOf(value));
    }

    Rows result{nullptr};
    // Run alone, a statement that writes would be its own transaction, which a lost connection would leave in doubt.
    // One that must not wait long for a lock runs in a transaction that says so.
    if (!inTransaction() && (lockWaitLimit_ > std::chrono::milliseconds::zero() || !onlyReads(statement))) {
        transaction([&] { result = run(statement); });
        return result;
    }
    repeatAfterCollision([&] {
        makeReady();
        if (!PQsendQueryParams(handle_.get(), statement.numbered().c_str(), static_cast<int>(values.size()),
                               types.data(), values.data(), nullptr, nullptr, 0))
            fail();
        result = awaitResult();
    });
    return result;
}

void Connection::runScript(const std::string& script)
{
    // It may create routines, or drop them.
    writers_.reset();
    send(script);
}

bool Connection::onlyReads(const Sql& statement)
{
    const std::string numbered = statement.numbered();
    std::string_view text = numbered;
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n("), text.size()));
    if (QByteArrayView{text.substr(0, 6)}.compare("select", Qt::CaseInsensitive) != 0)
        return false;
    return std::ranges::none_of(calledNames(text),
                                [this](const std::string& name) { return writers().contains(name); });
}

const std::unordered_set<std::string>& Connection::writers()
{
    if (!writers_) {
        // The look-up is itself a select, which must find the set there, if empty.
        writers_.emplace();
        Rows found{nullptr};
        try {
            found = run(sql("select lower(p.proname) from pg_proc p join pg_namespace n on n.oid = p.pronamespace "
                            "where n.nspname = any (current_schemas(false)) and p.provolatile = 'v'"));
        } catch (const Error&) {
            writers_.reset();
            throw;
        }
        for (int row = 0; row < found.size(); ++row)
            writers_->emplace(found.text(row, 0));
    }
    return *writers_;
}

void Connection::send(const std::string& script)
{
    makeReady();
    if (!PQsendQuery(handle_.get(), script.c_str()))
        fail();
    awaitResult();
}

void Connection::transaction(const std::function<void()>& work)
{
    repeatAfterCollision([&] { transactOnce(work); });
}

// Only the outermost level repeats, as the locks that the other user waits for go only with the whole transaction.
void Connection::repeatAfterCollision(const std::function<void()>& work)
{
    for (int tries = 1;; ++tries) {
        try {
            return work();
        } catch (const Error& error) {
            if (!error.isCollision() || inTransaction() || tries == MostTries)
                throw;
        }
        // A try at once could take the freed lock back before that user wakes. On the server, the pause holds up no
        // other window.
        send(fmt::format("select pg_sleep({} * 0.04 * (1 + random()))", tries));
    }
}

void Connection::transactOnce(const std::function<void()>& work)
{
    const bool nested = inTransaction();
    if (nested)
        send("savepoint nested");
    else if (lockWaitLimit_ > std::chrono::milliseconds::zero())
        send(fmt::format("begin; set local lock_timeout = {}", lockWaitLimit_.count()));
    else
        send("begin");
    ++depth_;
    try {
        work();
        // A failed transaction answers COMMIT by rolling back without an error.
        if (PQtransactionStatus(handle_.get()) == PQTRANS_INERROR)
            throw Error{"Nothing was written, because one of the statements failed."};
        if (nested)
            send("release nested");
        else
            commit();
    } catch (...) {
        --depth_;
        rollBack(nested);
        throw;
    }
    --depth_;
}

// What a transaction wrote is known only when the server answers its commit. If the connection is lost before it
// answers, the outcome is looked up on a new connection, by the number that the server gave the transaction.
void Connection::commit()
{
    // A transaction that wrote nothing has no number, and nothing to lose.
    const std::string number{run(sql("select pg_current_xact_id_if_assigned()::text")).text(0, 0)};
    std::optional<Error> lost;
    try {
        send("commit");
    } catch (const Error& error) {
        if (!error.isLost() || number.empty())
            throw;
        lost = error;
    }
    if (lost)
        lose(outcomeOf(number), lost->detail);
}

Connection::Outcome Connection::outcomeOf(const std::string& transaction)
{
    const int depth = std::exchange(depth_, 0);
    const auto limit = std::exchange(lockWaitLimit_, {});
    const QScopeGuard restore{[&] {
        depth_ = depth;
        lockWaitLimit_ = limit;
    }};
    try {
        connect();
        for (int waits = 0; waits < MostOutcomeWaits; ++waits) {
            // A server that crashed and started again has forgotten a number that it had not written down, and
            // with it a transaction that cannot have committed.
            const Rows status = run(sql("select case when {}::xid8 < pg_snapshot_xmax(pg_current_snapshot()) then "
                                        "pg_xact_status({}::xid8) else 'aborted' end",
                                        transaction, transaction));
            const std::string_view said = status.size() > 0 ? status.text(0, 0) : "";
            if (said == "committed")
                return Outcome::Written;
            if (said == "aborted")
                return Outcome::NotWritten;
            if (said != "in progress")
                return Outcome::Unknown;
            send("select pg_sleep(0.1)");
        }
    } catch (const Error&) {
        // The server cannot be asked.
    }
    return Outcome::Unknown;
}

void Connection::lose(Outcome outcome, const std::string& driverText) const
{
    Error error{[outcome] {
        switch (outcome) {
        case Outcome::NotWritten:
            return "The connection to the database was lost, and nothing of this step was written.\n"
                   "Try it again once the database can be reached.";
        case Outcome::Written:
            return "The connection to the database was lost as this step ended, but the step was carried out and "
                   "written.\nOpen the window again to see it.";
        case Outcome::Unknown: break;
        }
        return "The connection to the database was lost, and whether this step was written cannot be found out now.\n"
               "Once the database can be reached, look whether it was done before you do it again.";
    }()};
    error.state = ConnectionFailure;
    error.detail = driverText;
    throw error;
}

void Connection::rollBack(bool toSavepoint) noexcept
{
    // The server rolls back a connection that was given up.
    if (handle_ && PQstatus(handle_.get()) == CONNECTION_OK)
        PQclear(PQexec(handle_.get(), toSavepoint ? "rollback to nested; release nested" : "rollback"));
}

void Connection::makeReady()
{
    // A server that went away has left its farewell, and then the end of the stream, on the idle socket.
    while (PQstatus(handle_.get()) == CONNECTION_OK && readable(PQsocket(handle_.get()), 0) &&
           PQconsumeInput(handle_.get())) {
    }
    if (PQstatus(handle_.get()) == CONNECTION_OK)
        return;
    if (inTransaction())
        lose(Outcome::NotWritten, oneMessage(PQerrorMessage(handle_.get())));
    connect();
}

void Connection::connect()
{
    const char* const keys[] = {"connect_timeout", "application_name", "dbname", "user",
                                "password",        "client_encoding",  nullptr};
    const char* const values[] = {"10",   "tolvo", target_.uri.c_str(), target_.user.c_str(), target_.password.c_str(),
                                  "UTF8", nullptr};
    handle_.reset(PQconnectdbParams(keys, values, 1));
    if (PQstatus(handle_.get()) != CONNECTION_OK && connected_ && keeper()) {
        keeper()->restart();
        handle_.reset(PQconnectdbParams(keys, values, 1));
    }
    if (PQstatus(handle_.get()) != CONNECTION_OK && connected_) {
        // Someone who was working a moment ago needs no driver's words on why the server is gone.
        Error error{"The database cannot be reached, so nothing was done.\n" +
                    (keeper() ? keeper()->advice
                              : "Try again in a moment. If it still cannot be reached, ask whoever looks after the "
                                "database.")};
        error.state = CannotConnect;
        error.detail = oneMessage(PQerrorMessage(handle_.get()));
        throw error;
    }
    if (PQstatus(handle_.get()) != CONNECTION_OK)
        fail();
    connected_ = true;
    PQsetNoticeProcessor(
        handle_.get(), [](void*, const char*) {}, nullptr);
    send(SessionSettings);
}

Rows Connection::awaitResult()
{
    Thread& thread = Thread::current();
    Rows last{nullptr};
    std::optional<Error> failure;
    LockWatch watch{target_, PQbackendPID(handle_.get()), lockWaitLimit_};
    // If the thread is ended while it waits, the statement must not be left running for the connection's next user.
    QScopeGuard abandoned{[this] { handle_.reset(); }};
    for (;;) {
        while (PQisBusy(handle_.get())) {
            const int socket = PQsocket(handle_.get());
            if (!readable(socket, PatienceMs)) {
                if (thread.canSuspend())
                    thread.awaitReadable(socket, watch.interval(), watch.looking());
                else
                    watch.lookWhenDue();
            }
            if (!PQconsumeInput(handle_.get()))
                break;
        }
        PGresult* const result = PQgetResult(handle_.get());
        if (!result)
            break;
        last = Rows{result};
        if (PQresultStatus(result) == PGRES_FATAL_ERROR && !failure)
            failure = errorOf(result);
    }
    abandoned.dismiss();
    // The server's farewell, or the driver's, says nothing that the user could act on.
    if (PQstatus(handle_.get()) != CONNECTION_OK)
        lose(Outcome::NotWritten, failure ? failure->what() : oneMessage(PQerrorMessage(handle_.get())));
    if (failure && failure->isHeldUp())
        throw watch.told(*failure);
    if (failure)
        throw *failure;
    return last;
}

void Connection::fail() const
{
    if (connected_ && PQstatus(handle_.get()) != CONNECTION_OK)
        lose(Outcome::NotWritten, oneMessage(PQerrorMessage(handle_.get())));
    throw Error{oneMessage(PQerrorMessage(handle_.get()))};
}

} // namespace stkbas::db
