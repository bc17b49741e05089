/*
 * Times the host from its launch to the sign-on window, first in a new data folder and then again
 * in the same one, and reads its peak memory. The first start must therefore be timed just once,
 * before the others.
 */
#include "bench.h"

#include "support/host_process.h"
#include "support/test_program.h"

#include <thread>

namespace stkbas::bench {
namespace {

void startUp()
{
    const HostProcess::Environment fresh{{"XDG_DATA_HOME", TestProgram::newFolder()}};
    std::optional<HostProcess> host;
    const auto reachSignOn = [&] { host.emplace(HostProcess::Arguments{}, fresh).awaitWindow("sign-on"); };

    figure("first start to the sign-on, creating the demo company", milliseconds(reachSignOn), 15000, "ms");
    // The old process is ended in the preparation, as emplace would otherwise do so within the
    // timed part.
    figure("later start to the sign-on, starting the server", medianMilliseconds(reachSignOn, [&] { host.reset(); }),
           2000, "ms");

    host.emplace(HostProcess::Arguments{"--login", "ADMIN", "--open", "TINUNITSET"}, fresh).awaitWindow("main window");
    std::this_thread::sleep_for(std::chrono::seconds{1}); // for the list to be filled and painted
    figure("peak memory with the main window and a list open", host->peakMegabytes(), 150, "MB");
}

const Benchmark host{"host", startUp};

} // namespace
} // namespace stkbas::bench
