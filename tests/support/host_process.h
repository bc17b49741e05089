#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class QProcess;

namespace stkbas {

/// The real program `tolvo`, on the offscreen platform. Waiting for what does not happen throws.
class HostProcess {
public:
    using Arguments = std::vector<std::string>;
    /// Added to this process's own; an empty value removes the variable.
    using Environment = std::map<std::string, std::string>;

    struct Outcome {
        int status; ///< -1 after a crash
        std::string output;
        std::string errors;
    };

    explicit HostProcess(const Arguments& arguments, const Environment& environment = {});
    ~HostProcess();

    /// "sign-on" or "main window".
    void awaitWindow(const std::string& name);
    Outcome awaitEnd();
    /// Sends it a signal and waits for its end.
    Outcome endBy(int signal);

    /// The most memory that it has had resident.
    double peakMegabytes() const;

private:
    std::unique_ptr<QProcess> process_;
    std::string errors_;
};

} // namespace stkbas
