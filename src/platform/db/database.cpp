#include "platform/db/database.h"

#include "platform/runtime/thread.h"

namespace stkbas::db {
namespace {

struct ThreadConnection {
    std::shared_ptr<const Target> madeFor;
    std::optional<Connection> connection;
};

std::shared_ptr<const Target> targetInUse;
const ThreadLocal<ThreadConnection> own;

} // namespace

void use(Target target)
{
    targetInUse = std::make_shared<const Target>(std::move(target));
}

Connection& connection()
{
    if (!targetInUse)
        throw Error{"Nobody has signed on to a database."};
    if (own->madeFor != targetInUse) {
        own->madeFor = targetInUse;
        own->connection.emplace(*targetInUse);
    }
    return *own->connection;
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
