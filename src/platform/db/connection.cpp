#include "platform/db/connection.h"

#include "platform/runtime/thread.h"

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

Error errorOf(const PGresult* result)
{
    const auto part = [&](int code) -> std::string {
        const char* text = PQresultErrorField(result, code);
        return text ? text : "";
    };
    const std::string primary =
        meansCollision(part(PG_DIAG_SQLSTATE))
            ? "Other users are working on the same data.\nThis step was not carried out. Try again in a moment."
            : part(PG_DIAG_MESSAGE_PRIMARY);
    Error error{primary.empty() ? oneMessage(PQresultErrorMessage(result)) : primary};
    error.state = part(PG_DIAG_SQLSTATE);
    error.table = part(PG_DIAG_TABLE_NAME);
    error.constraint = part(PG_DIAG_CONSTRAINT_NAME);
    error.detail = part(PG_DIAG_MESSAGE_DETAIL);
    return error;
}

} // namespace

bool Error::isCollision() const
{
    return meansCollision(state);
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
        runScript(nested ? "release nested" : "commit");
    } catch (...) {
        --depth_;
        rollBack(nested);
        throw;
    }
    --depth_;
}

void Connection::rollBack(bool toSavepoint) noexcept
{
    // The server rolls back a connection that was given up.
    if (handle_)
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
        throw Error{"The connection to the database was lost."};
    connect();
}

void Connection::connect()
{
    const char* const keys[] = {"connect_timeout", "application_name", "dbname", "user",
                                "password",        "client_encoding",  nullptr};
    const char* const values[] = {"10",   "tolvo", target_.uri.c_str(), target_.user.c_str(), target_.password.c_str(),
                                  "UTF8", nullptr};
    handle_.reset(PQconnectdbParams(keys, values, 1));
    if (PQstatus(handle_.get()) != CONNECTION_OK)
        fail();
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
    if (failure)
        throw *failure;
    return last;
}

void Connection::fail() const
{
    throw Error{oneMessage(PQerrorMessage(handle_.get()))};
}

} // namespace stkbas::db
