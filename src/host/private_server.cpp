#include "host/private_server.h"

#include <QProcess>
#include <fmt/ranges.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/shm.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace stkbas::host {
namespace {

namespace fs = std::filesystem;

constexpr const char* Owner = "postgres";
constexpr std::string_view SocketName = "/.s.PGSQL.5432";

/// How long the processes of a server whose main process was killed are given to finish their statements.
constexpr auto LeftoverPatience = std::chrono::seconds{60};

constexpr const char* Settings = "listen_addresses = ''\n"
                                 "port = 5432\n"
                                 "max_connections = 200\n" // one for each open thread
                                 "log_checkpoints = off\n";
constexpr const char* ThrowAwaySettings = "fsync = off\n"
                                          "full_page_writes = off\n"
                                          "autovacuum = off\n"
                                          "dynamic_shared_memory_type = mmap\n"; // leaves nothing outside the folder

struct Account {
    uid_t user;
    gid_t group;
};

/// Who runs the server in root's place, as PostgreSQL refuses to run as root. Anyone else runs it in person.
std::optional<Account> standIn()
{
    if (geteuid() != 0)
        return std::nullopt;
    for (const char* name : {"postgres", "nobody"}) {
        if (const passwd* entry = getpwnam(name))
            return Account{entry->pw_uid, entry->pw_gid};
    }
    throw std::runtime_error{"There is no user \"postgres\" or \"nobody\" to run the private database server."};
}

void makePrivateFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
}

/// A value in a libpq connection string.
std::string escaped(std::string_view value)
{
    std::string text;
    for (const char character : value) {
        if (character == '\'' || character == '\\')
            text += '\\';
        text += character;
    }
    return text;
}

/// How many processes are still attached to the shared memory that the server's lock file names. PostgreSQL refuses to
/// start while any is, which is the case when its main process was killed and a backend is still at work.
int attachedProcesses(const fs::path& cluster)
{
    std::ifstream lockFile{cluster / "postmaster.pid"};
    std::string line;
    for (int number = 1; number < 7 && std::getline(lockFile, line); ++number) {
    }
    long key = 0;
    int id = -1;
    shmid_ds status{};
    if (!(std::getline(lockFile, line) && std::istringstream{line} >> key >> id) || shmctl(id, IPC_STAT, &status) != 0)
        return 0;
    return static_cast<int>(status.shm_nattch);
}

/// Whether the main process that the lock file names has ended but is not yet gone, which it is only once its parent
/// has taken note. Until then PostgreSQL takes the lock file for that of a running server.
bool mainProcessUnreaped(const fs::path& cluster)
{
    std::ifstream lockFile{cluster / "postmaster.pid"};
    pid_t main = 0;
    if (!(lockFile >> main) || main <= 0)
        return false;
    std::ifstream status{fmt::format("/proc/{}/stat", main)};
    std::string line;
    std::getline(status, line);
    const std::size_t name = line.rfind(") ");
    return name != line.npos && line.compare(name + 2, 1, "Z") == 0;
}

/// The processes that work in the cluster's folder, as a server's do.
std::vector<std::string> processesIn(const fs::path& cluster)
{
    std::vector<std::string> found;
    std::error_code failure;
    for (const auto& process : fs::directory_iterator{"/proc", failure}) {
        std::error_code unreadable;
        if (fs::equivalent(process.path() / "cwd", cluster, unreadable))
            found.push_back(process.path().filename().string());
    }
    return found;
}

} // namespace

PrivateServer::PrivateServer(const fs::path& folder, const Furnish& furnish, Durability durability, Waiting waiting)
    : folder_{fs::absolute(folder)}, waiting_{std::move(waiting)}
{
    makePrivateFolder(folder_);
    const Descriptor turn = Descriptor::locked(folder_ / "turn", LOCK_EX);
    if (fs::exists(folder_ / "unfinished") || !fs::exists(clusterFolder())) {
        create(furnish, durability);
    } else {
        cluster_.emplace(clusterFolder(), O_DIRECTORY);
        start();
    }
    share_.emplace(Descriptor::locked(folder_ / "users", LOCK_SH));
}

PrivateServer::~PrivateServer()
{
    try {
        const Descriptor turn = Descriptor::locked(folder_ / "turn", LOCK_EX);
        if (flock(share_->number(), LOCK_EX | LOCK_NB) == 0)
            stopQuietly();
        share_.reset();
    } catch (const std::system_error&) {
        // The folder is gone, and a server that has lost its folder stops by itself.
    }
}

db::Target PrivateServer::target(std::string_view database) const
{
    std::string sockets = clusterFolder();
    // A socket's path is short, and libpq reads a comma as the start of another host.
    if (sockets.size() + SocketName.size() >= sizeof(sockaddr_un::sun_path) || sockets.find(',') != sockets.npos)
        sockets = fmt::format("/proc/{}/fd/{}", getpid(), cluster_->number());
    return {fmt::format("host='{}' port=5432 dbname='{}'", escaped(sockets), escaped(database)), Owner};
}

void PrivateServer::start()
{
    if (!answers())
        launch();
}

void PrivateServer::restart()
{
    const Descriptor turn = Descriptor::locked(folder_ / "turn", LOCK_EX);
    awaitLeftovers();
    if (!running())
        launch();
}

void PrivateServer::launch()
{
    awaitLeftovers();
    fs::remove(folder_ / "server.log");
    runTool("pg_ctl", {"start", "--wait", "--timeout=600", "--options=-k " + serversPath()});
}

void PrivateServer::crash()
{
    stop("immediate");
}

void PrivateServer::create(const Furnish& furnish, Durability durability)
{
    const Descriptor mark{folder_ / "unfinished", O_WRONLY | O_CREAT};
    if (fs::exists(clusterFolder())) {
        cluster_.emplace(clusterFolder(), O_DIRECTORY);
        if (answers())
            crash();
        fs::remove_all(clusterFolder());
    }
    makePrivateFolder(clusterFolder());
    cluster_.emplace(clusterFolder(), O_DIRECTORY);
    if (const auto account = standIn(); account && fchown(cluster_->number(), account->user, account->group) != 0)
        throw std::system_error{errno, std::generic_category(), clusterFolder().string()};

    runTool("initdb", {"--encoding=UTF8", "--locale=C", "--lc-ctype=C.UTF-8", "--auth-local=trust",
                       "--auth-host=scram-sha-256", "--no-sync", "--no-instructions", "--username", Owner});
    std::ofstream{clusterFolder() / "postgresql.conf", std::ios::app}
        << Settings << (durability == Durability::ThrowAway ? ThrowAwaySettings : "");
    start();
    try {
        if (furnish)
            furnish(*this);
    } catch (...) {
        stopQuietly();
        throw;
    }
    // One flush of the file system is much quicker than initdb's own, file by file.
    if (durability == Durability::Safe)
        syncfs(cluster_->number());
    fs::remove(folder_ / "unfinished");
}

/// By its main process, which pg_ctl finds through the server's lock file.
bool PrivateServer::running() const
{
    constexpr int NotRunning = 3;
    return runToolFor("pg_ctl", {"status"}) != NotRunning;
}

bool PrivateServer::answers() const
{
    try {
        db::Connection{target()}.runScript("select");
        return true;
    } catch (const db::Error&) {
        return false;
    }
}

// A backend notices that its server is gone only when its statement ends, and the server cannot start again before.
void PrivateServer::awaitLeftovers() const
{
    const auto until = std::chrono::steady_clock::now() + LeftoverPatience;
    auto nextWord = std::chrono::steady_clock::now();
    for (;;) {
        const int attached = attachedProcesses(clusterFolder());
        if (attached == 0 && !mainProcessUnreaped(clusterFolder()))
            return;
        const auto now = std::chrono::steady_clock::now();
        if (waiting_ && attached > 0 && now >= nextWord) {
            waiting_(attached, std::chrono::ceil<std::chrono::seconds>(until - now));
            nextWord = now + std::chrono::seconds{1};
        }
        if (now > until) {
            const std::vector<std::string> processes = processesIn(clusterFolder());
            throw std::runtime_error{fmt::format(
                "The private database server cannot start: its main process has ended, but {} of its processes "
                "still finish work that they began before.\nWait until they have ended, or end them{}, and then "
                "start again.",
                processes.empty() ? "some" : fmt::format("{}", processes.size()),
                processes.empty() ? "" : fmt::format(" (kill {})", fmt::join(processes, " ")))};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds{100});
    }
}

void PrivateServer::stop(const std::string& mode)
{
    runTool("pg_ctl", {"stop", "--wait", "--mode=" + mode});
}

void PrivateServer::stopQuietly() noexcept
{
    try {
        stop("fast");
    } catch (const std::exception&) {
        // It was not running; and if it still is, the next to come takes it over.
    }
}

/// The server reaches its folder through an inherited descriptor. That path is short enough for a socket, and open
/// to root's stand-in although the folders above the cluster are not.
std::string PrivateServer::serversPath() const
{
    return fmt::format("/proc/self/fd/{}", cluster_->number());
}

void PrivateServer::runTool(const std::string& tool, const std::vector<std::string>& arguments) const
{
    if (runToolFor(tool, arguments) != 0)
        throw std::runtime_error{fmt::format("The private database server failed in {}. The reason is in {}.", tool,
                                             (folder_ / "server.log").string())};
}

int PrivateServer::runToolFor(const std::string& tool, const std::vector<std::string>& arguments) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (name.startsWith("PG"))
            environment.remove(name);
    }
    environment.insert("PGDATA", QString::fromStdString(serversPath()));
    environment.insert("LC_ALL", "C");

    QStringList words;
    for (const std::string& argument : arguments)
        words << QString::fromStdString(argument);

    const fs::path log = folder_ / "server.log";
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory("/");
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(QString::fromStdString(log), QProcess::Append);
    process.setChildProcessModifier([cluster = cluster_->number(), account = standIn()] {
        fcntl(cluster, F_SETFD, 0);
        if (account && (setgroups(0, nullptr) != 0 || setgid(account->group) != 0 || setuid(account->user) != 0))
            _exit(EXIT_FAILURE);
    });
    const std::string program = POSTGRES_PROGRAMS "/" + tool;
    process.start(QString::fromStdString(program), words);
    if (!process.waitForFinished(-1))
        throw std::runtime_error{fmt::format("{} cannot be run. Is the PostgreSQL server installed?", program)};
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace stkbas::host
