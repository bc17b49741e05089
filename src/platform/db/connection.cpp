#include "platform/db/connection.h"

#include "platform/runtime/thread.h"

#include <QByteArrayView>
#include <QScopeGuard>
#include <libpq-fe.h>
#include <poll.h>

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

/// A statement that only reads, when it is run on its own, may be lost without a word of what it wrote. A select of a
/// routine that writes is taken for one, so its caller runs it in a transaction of its own.
bool onlyReads(const Sql& statement)
{
    const std::string numbered = statement.numbered();
    std::string_view text = numbered;
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n("), text.size()));
    return QByteArrayView{text.substr(0, 6)}.compare("select", Qt::CaseInsensitive) == 0;
}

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
    // Run alone, the statement would be its own transaction, which a lost connection would leave in doubt.
    if (!inTransaction() && !onlyReads(statement)) {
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
        runScript(fmt::format("select pg_sleep({} * 0.04 * (1 + random()))", tries));
    }
}

void Connection::transactOnce(const std::function<void()>& work)
{
    const bool nested = inTransaction();
    runScript(nested ? "savepoint nested" : "begin");
    ++depth_;
    try {
        work();
        // A failed transaction answers COMMIT by rolling back without an error.
        if (PQtransactionStatus(handle_.get()) == PQTRANS_INERROR)
            throw Error{"Nothing was written, because one of the statements failed."};
        if (nested)
            runScript("release nested");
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
        runScript("commit");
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
    const QScopeGuard restore{[&] { depth_ = depth; }};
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
            runScript("select pg_sleep(0.1)");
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
    runScript(SessionSettings);
}

Rows Connection::awaitResult()
{
    Thread& thread = Thread::current();
    Rows last{nullptr};
    std::optional<Error> failure;
    // If the thread is ended while it waits, the statement must not be left running for the connection's next user.
    QScopeGuard abandoned{[this] { handle_.reset(); }};
    for (;;) {
        while (PQisBusy(handle_.get())) {
            const int socket = PQsocket(handle_.get());
            if (!readable(socket, PatienceMs) && thread.canSuspend())
                thread.awaitReadable(socket);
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
