/*
 * Runs the benchmarks that other sources register through static Benchmark objects, and turns
 * their figures into a table and an exit code. main passes its first argument as a filter to run,
 * which calls each matching body in turn; the bodies time their work and hand the results to
 * figure. Both figure and run add to the failure counter, which decides the exit code at the end.
 */
#include "bench.h"

#include "support/test_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>

namespace stkbas::bench {
namespace {

constexpr std::string_view Line = "{:<64}{:>13}{:>13}  {}\n";

int figures = 0;
int failures = 0;

std::multimap<std::string, std::function<void()>>& registered()
{
    // Built on first use, because Benchmark objects in other sources may be constructed before the
    // globals of this one. Bodies run in order of name, and two of the same name are both kept.
    static std::multimap<std::string, std::function<void()>> benchmarks;
    return benchmarks;
}

int run(std::string_view filter)
{
    fmt::print(Line, "what", "measured", "limit", "");
    for (const auto& [name, body] : registered()) {
        if (name.find(filter) == name.npos)
            continue;
        fmt::print("{}\n", name);
        try {
            body();
        } catch (const std::exception& error) {
            // An exception ends only this benchmark; the figures that it has already printed stay
            // counted.
            fmt::print("  FAILED: {}\n", error.what());
            ++failures;
        }
    }
    // The test support reports through GoogleTest, also outside a test.
    if (testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed())
        ++failures;
    if (figures + failures == 0) {
        fmt::print(stderr, "No benchmark has \"{}\" in its name.\n", filter);
        return EXIT_FAILURE;
    }
    fmt::print("\n{}\n", failures == 0 ? "Every figure is within its limit." : fmt::format("{} FAILED.", failures));
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

Benchmark::Benchmark(std::string name, std::function<void()> body)
{
    registered().emplace(std::move(name), std::move(body));
}

void figure(std::string_view what, double measured, double limit, std::string_view unit)
{
    // A figure equal to its limit passes. One that is not a number fails, since the comparison is
    // then false.
    const bool met = measured <= limit;
    ++figures;
    failures += !met;
    const auto shown = [&](double number) { return fmt::format("{:.1f} {}", number, unit); };
    fmt::print(Line, fmt::format("  {}", what), shown(measured), shown(limit), met ? "" : "MISSED");
    std::fflush(stdout);
}

double milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

double medianMilliseconds(const std::function<void()>& work, const std::function<void()>& prepare, int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        times.push_back(milliseconds(work));
    }
    std::ranges::sort(times);
    // Five runs give index 2, the middle one; four also give index 2, the slower of the middle
    // two. There must be at least one run.
    return times[times.size() / 2];
}

} // namespace stkbas::bench

int main(int argc, char** argv)
{
    const stkbas::TestProgram program{argc, argv};
    return stkbas::bench::run(argc > 1 ? argv[1] : "");
}
