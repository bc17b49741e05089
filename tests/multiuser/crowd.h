#pragma once

#include "platform/db/connection.h"

#include <sys/mman.h>
#include <sys/types.h>

namespace stkbas {

/// Users who work at the same time, each signed on in a process of their own.
class Crowd {
public:
    Crowd() = default;
    Crowd(const Crowd&) = delete;
    ~Crowd() { awaitAll(); }

    /// `work` fails by an expectation, or by throwing what its user would have been shown.
    void add(const db::Target& login, const std::function<void()>& work);
    /// Fails the test for each user whose work failed.
    void awaitAll();

private:
    std::vector<std::pair<pid_t, std::string>> users_;
};

/// Atomic values that the test and all its users see.
template <class T>
std::shared_ptr<T> sharedWithCrowd()
{
    void* const memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc{};
    return {new (memory) T{}, [](T* values) { munmap(values, sizeof(T)); }};
}

} // namespace stkbas
