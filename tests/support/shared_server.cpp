#include "support/shared_server.h"

#include "support/test_program.h"

#include <unistd.h>

namespace stkbas {
namespace {

/// A loopback address of this process's own, so that test runs side by side do not meet.
std::string ownAddress()
{
    return fmt::format("127.{}.{}.{}", 64 + (getpid() >> 16), getpid() >> 8 & 255, getpid() & 255);
}

} // namespace

SharedServer::SharedServer()
    : address_{ownAddress()}, server_{TestProgram::newFolder(), {}, host::PrivateServer::Durability::ThrowAway}
{
    db::Connection administrator{server_.target()};
    administrator.runScript("create role dewi login createrole password 'it''s secret'");
    administrator.runScript(
        "create database firm owner dewi template template0 encoding 'UTF8' lc_collate 'C' lc_ctype 'C.UTF-8'");
    administrator.runScript(fmt::format("alter system set listen_addresses = '{}'", address_));
    server_.crash();
    server_.start();
}

std::string SharedServer::uri() const
{
    return fmt::format("postgresql://{}:5432/firm", address_);
}

} // namespace stkbas
