#pragma once

#include "host/private_server.h"

namespace stkbas {

/// A server as the README has its administrator prepare it: it wants passwords over TCP, and the owner "dewi" of
/// its database "firm" is no superuser. The schema is not installed yet.
class SharedServer {
public:
    static constexpr const char* Password = "it's secret";

    SharedServer();

    std::string uri() const;
    db::Target owner() const { return {uri(), "dewi", Password}; }
    /// The database, as the server's superuser.
    db::Target administrator() const { return server_.target("firm"); }

    void crash() { server_.crash(); }

private:
    std::string address_;
    host::PrivateServer server_;
};

} // namespace stkbas
