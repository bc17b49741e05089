#pragma once

#include <filesystem>

namespace stkbas::host {

/// An open file or folder that child processes do not inherit. A lock on it ends with it, or with the process.
class Descriptor {
public:
    /// `flags` are those of open(2). Throws std::system_error.
    Descriptor(const std::filesystem::path& path, int flags);
    Descriptor(Descriptor&& other) noexcept;
    ~Descriptor();

    /// Opens a file, which is created if need be, and waits for a lock on it: LOCK_SH or LOCK_EX.
    static Descriptor locked(const std::filesystem::path& path, int kind);

    int number() const { return number_; }

private:
    int number_;
};

} // namespace stkbas::host
