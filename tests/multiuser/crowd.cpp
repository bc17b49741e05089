#include "multiuser/crowd.h"

#include "host/session.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace stkbas {
namespace {

/// Ends a user who waits for ever.
constexpr unsigned PatienceSeconds = 300;

} // namespace

void Crowd::add(const db::Target& login, const std::function<void()>& work)
{
    std::fflush(nullptr);
    const pid_t process = fork();
    ASSERT_NE(process, -1);
    if (process != 0) {
        users_.emplace_back(process, login.user);
        return;
    }

    alarm(PatienceSeconds);
    try {
        host::signOn(login);
        work();
    } catch (const std::exception& error) {
        ADD_FAILURE() << login.user << " was shown: " << error.what();
    }
    std::fflush(nullptr);
    // No destructor may run: the server and the other connections are the parent's.
    _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void Crowd::awaitAll()
{
    for (const auto& [process, user] : std::exchange(users_, {})) {
        int status = -1;
        waitpid(process, &status, 0);
        EXPECT_EQ(status, 0) << "the work of " << user;
    }
}

} // namespace stkbas
