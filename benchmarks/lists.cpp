/*
 * Times the same six steps in a list window at 1,000 rows and again at 1,000,000, and reports each
 * step's time and its growth. measureList fills the table and calls timeSteps twice; the two
 * results are paired by position, so the steps must come in the same order both times. The
 * benchmark of the units uses this with generated rows, then opens the full table in a host
 * process to read its peak memory.
 */
#include "lists.h"

#include "bench.h"
#include "platform/classes/errors.h"
#include "stkbas/stores.h"
#include "support/driver.h"
#include "support/host_process.h"

#include <thread>

namespace stkbas::bench {
namespace {

constexpr int Few = 1'000;
constexpr int Many = 1'000'000;
constexpr int Runs = 15;

using Timings = std::vector<std::pair<std::string, double>>;

Timings timeSteps(const LongList& subject)
{
    Timings timings;
    const auto step = [&](const char* name, const std::function<void()>& work, const std::function<void()>& prepare) {
        timings.emplace_back(name, medianMilliseconds(work, prepare, Runs));
    };

    // Each run of the first step overwrites this, and the window of its last run stays open for
    // the steps that follow.
    int thread = 0;
    const auto open = [&] {
        thread = start(subject.procedure);
        settle();
    };
    step("open", open, Thread::endAll);

    Screen window = Screen::topOf(thread);
    Listing list = window.list();
    const auto key = [&](const char* keys) { return [&list, keys] { list.key(keys); }; };
    // Typing is only preparation; the Tab that follows it is what the search step times.
    const auto type = [&] { window.press("Clear Locator"), window.startTyping("Search:", subject.search); };
    step(
        "search", [&] { window.key("Tab"); }, type);
    // Back to the whole list, which the next steps move through.
    window.press("Clear Locator");
    step("End", key("End"), key("Home"));
    // Each is the key that takes the list beyond the rows that it has read.
    step("page up", key("PgUp"), key("End, PgUp, PgUp, PgUp"));
    step("page down", key("PgDown"), key("Home, PgDown, PgDown, PgDown"));
    step("sort", [&] { list.clickHeader(subject.sortHeader); }, {});
    Thread::endAll();
    return timings;
}

void measureUnits()
{
    TestDatabase database{TestDatabase::Empty};
    const auto addRows = [&](int first, int last) {
        db::execute("insert into INUnit select lpad(to_hex(n), 5, '0'), left(md5(n::text), 25) "
                    "from generate_series({}, {}) n",
                    first, last);
        database.otherUser().runScript("analyze INUnit");
    };
    // Sixteen codes begin with 002A at either size: 002A0 to 002AF, the numbers 672 to 687.
    measureList({TINUNIT, addRows, "002A", "Description"});

    HostProcess host{{"--database", database.target().uri, "--login", "ADMIN", "--open", "TINUNIT"}};
    host.awaitWindow("main window");
    std::this_thread::sleep_for(std::chrono::seconds{1}); // for the list to be filled and painted
    figure("the host's peak memory, 1,000,000 rows", host.peakMegabytes(), 150, "MB");
}

const Benchmark units{"lists", measureUnits};

} // namespace

void measureList(const LongList& list)
{
    list.addRows(1, Few);
    const Timings few = timeSteps(list);
    list.addRows(Few + 1, Many);
    const Timings many = timeSteps(list);
    for (std::size_t at = 0; at < many.size(); ++at) {
        const auto& [name, milliseconds] = many[at];
        figure(name + ", 1,000,000 rows", milliseconds, 100, "ms");
        // A step of 30 ms against 20 ms is 1.5 times and passes; 44 ms would be 2.2 times and
        // fail.
        figure(name + ", against 1,000 rows", milliseconds / few[at].second, 2, "times");
    }
}

} // namespace stkbas::bench
