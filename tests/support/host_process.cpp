/*
 * Runs the built program as a child process and follows it by what it writes. The constructor
 * starts it with its log on standard error; the waits gather that stream in one buffer, so text
 * read by an earlier wait stays there for later searches, error messages and the outcome.
 */
#include "support/host_process.h"

#include <QProcess>
#include <fmt/core.h>

#include <csignal>
#include <fstream>

namespace stkbas {
namespace {

// Bounds a single wait. awaitWindow() begins a new one after each piece of output, so it may take
// longer in all.
constexpr int PatienceMs = 60'000;

} // namespace

HostProcess::HostProcess(const Arguments& arguments, const Environment& environment)
    : process_{std::make_unique<QProcess>()}
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert("QT_LOGGING_RULES", "tolvo.info=true");
    variables.insert("QT_FORCE_STDERR_LOGGING", "1");
    for (const auto& [name, value] : environment) {
        if (value.empty())
            variables.remove(name.c_str());
        else
            variables.insert(name.c_str(), value.c_str());
    }
    QStringList words;
    for (const std::string& argument : arguments)
        words << QString::fromStdString(argument);

    process_->setProcessEnvironment(variables);
    // waitForReadyRead() heeds just the current read channel, and the lines that awaitWindow()
    // looks for come on standard error.
    process_->setReadChannel(QProcess::StandardError);
    process_->start(STKBAS_BUILD_DIR "/bin/tolvo", words);
    if (!process_->waitForStarted())
        throw std::runtime_error{process_->errorString().toStdString()};
}

HostProcess::~HostProcess()
{
    process_->terminate();
    process_->waitForFinished(PatienceMs);
}

void HostProcess::awaitWindow(const std::string& name)
{
    while (errors_.find(name + " shown") == errors_.npos) {
        if (!process_->waitForReadyRead(PatienceMs))
            throw std::runtime_error{fmt::format("The host showed no {}. It said: {}", name, errors_)};
        errors_ += process_->readAllStandardError().toStdString();
    }
}

HostProcess::Outcome HostProcess::awaitEnd()
{
    // waitForFinished() also returns false for a process that has already ended, hence the look at
    // its state first.
    const bool ended = process_->state() == QProcess::NotRunning || process_->waitForFinished(PatienceMs);
    errors_ += process_->readAllStandardError().toStdString();
    if (!ended)
        throw std::runtime_error{"The host did not end. It said: " + errors_};
    return {process_->exitStatus() == QProcess::NormalExit ? process_->exitCode() : -1,
            process_->readAllStandardOutput().toStdString(), errors_};
}

HostProcess::Outcome HostProcess::endBy(int signal)
{
    // After the end the process id reads 0, and kill() with 0 would signal this program's own
    // process group.
    if (process_->state() == QProcess::Running)
        kill(static_cast<pid_t>(process_->processId()), signal);
    return awaitEnd();
}

double HostProcess::peakMegabytes() const
{
    std::ifstream status{fmt::format("/proc/{}/status", process_->processId())};
    for (std::string word; status >> word;) {
        // The kernel gives the figure in kB, so 204800 returns 200.
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes)
            return kilobytes / 1024;
    }
    throw std::runtime_error{"The host is not running."};
}

} // namespace stkbas
