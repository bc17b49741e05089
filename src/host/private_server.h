#pragma once

#include "host/descriptor.h"
#include "platform/db/connection.h"

#include <chrono>
#include <optional>

namespace stkbas::host {

/// A share in the PostgreSQL server of one folder, which only the folder's owner can reach, and without a password.
///
/// The first to come creates the cluster and starts the server, and the last to leave stops it. Each holds a shared
/// lock on the file `users`, so one that crashed no longer counts. What fails throws std::runtime_error.
class PrivateServer {
public:
    enum class Durability { Safe, ThrowAway };
    /// Runs once, on a new cluster. If it does not get through, the next use starts again from nothing.
    using Furnish = std::function<void(const PrivateServer&)>;
    /// Told about once a second while the server cannot start yet, as processes of one that stopped under its users
    /// still finish their work: how many there are, and how long they are given at most.
    using Waiting = std::function<void(int processes, std::chrono::seconds left)>;

    explicit PrivateServer(const std::filesystem::path& folder, const Furnish& furnish = {},
                           Durability durability = Durability::Safe, Waiting waiting = {});
    PrivateServer(const PrivateServer&) = delete;
    ~PrivateServer();

    /// A database of this server, as the cluster's owner unless the target is given another user.
    db::Target target(std::string_view database = "postgres") const;
    std::filesystem::path clusterFolder() const { return folder_ / "cluster"; }

    /// Does nothing when the server is running.
    void start();
    /// The same, for a server that stopped under its users, which another of them may have started already. It does
    /// not ask the server, so it may run on a thread of its own.
    void restart();
    /// Stops the server under all its users, without a checkpoint.
    void crash();

private:
    void create(const Furnish& furnish, Durability durability);
    bool answers() const;
    bool running() const;
    void awaitLeftovers() const;
    void launch();
    void stop(const std::string& mode);
    void stopQuietly() noexcept;
    std::string serversPath() const;
    void runTool(const std::string& tool, const std::vector<std::string>& arguments) const;
    /// Its exit code.
    int runToolFor(const std::string& tool, const std::vector<std::string>& arguments) const;

    std::filesystem::path folder_;
    Waiting waiting_;
    std::optional<Descriptor> cluster_;
    std::optional<Descriptor> share_;
};

} // namespace stkbas::host
