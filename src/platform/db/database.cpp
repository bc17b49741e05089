#include "platform/db/database.h"

#include "platform/runtime/thread.h"

#include <utility>

namespace stkbas::db {
namespace {

/// A new connection knows no table yet, which costs a large window more time than all the rest of its opening. So a
/// thread that ends leaves its connection to the next one, and nothing may rely on a connection ending with its thread.
struct SignOn {
    Target target;
    std::unique_ptr<Connection> spare;
};

struct ThreadConnection {
    ~ThreadConnection()
    {
        if (connection && !connection->inTransaction())
            madeFor->spare = std::move(connection);
    }

    std::shared_ptr<SignOn> madeFor;
    std::unique_ptr<Connection> connection;
};

std::shared_ptr<SignOn> signOn;
const ThreadLocal<ThreadConnection> own;
const ThreadLocal<std::chrono::milliseconds> lockWaitLimit;

} // namespace

void use(Target target)
{
    signOn = std::make_shared<SignOn>(SignOn{std::move(target)});
}

ScopedUse::ScopedUse(Target target) : previous_{signOn}
{
    use(std::move(target));
}

ScopedUse::~ScopedUse()
{
    // Its connection ends with it.
    if (own->madeFor == signOn) {
        own->connection.reset();
        own->madeFor.reset();
    }
    signOn = std::static_pointer_cast<SignOn>(previous_);
}

Connection& connection()
{
    if (!signOn)
        throw Error{"Nobody has signed on to a database."};
    if (own->madeFor != signOn) {
        own->madeFor = signOn;
        own->connection = signOn->spare ? std::move(signOn->spare) : std::make_unique<Connection>(signOn->target);
    }
    own->connection->limitLockWaits(*lockWaitLimit);
    return *own->connection;
}

std::chrono::milliseconds BriefLockWaits::limit{5000};

BriefLockWaits::BriefLockWaits() : previous_{std::exchange(*lockWaitLimit, limit)} {}

BriefLockWaits::~BriefLockWaits()
{
    *lockWaitLimit = previous_;
}

bool inTransaction()
{
    return own->connection && own->connection->inTransaction();
}

Timestamp now()
{
    return scalar<Timestamp>("select localtimestamp(0)");
}

} // namespace stkbas::db
