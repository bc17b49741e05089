/*
 * Owns a file descriptor from opening to closing. A moved-from object holds -1, which the
 * destructor skips, so that the number is closed once.
 */
#include "host/descriptor.h"

#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace stkbas::host {

Descriptor::Descriptor(const std::filesystem::path& path, int flags)
    : number_{open(path.c_str(), flags | O_CLOEXEC, 0600)}
{
    if (number_ < 0)
        throw std::system_error{errno, std::generic_category(), path.string()};
}

Descriptor::Descriptor(Descriptor&& other) noexcept : number_{std::exchange(other.number_, -1)} {}

Descriptor::~Descriptor()
{
    if (number_ >= 0)
        close(number_);
}

Descriptor Descriptor::locked(const std::filesystem::path& path, int kind)
{
    Descriptor file{path, O_RDWR | O_CREAT};
    // A signal may interrupt the wait, which then starts again; any other failure throws, and the
    // file is closed on the way out.
    while (flock(file.number(), kind) != 0) {
        if (errno != EINTR)
            throw std::system_error{errno, std::generic_category(), path.string()};
    }
    return file;
}

} // namespace stkbas::host
