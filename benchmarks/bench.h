#pragma once

#include <functional>
#include <string>

/// A file in this folder defines its benchmarks at namespace scope:
///
///     const Benchmark units{"units", [] {
///         TestDatabase database;
///         figure("count the units", medianMilliseconds([] { ... }), 100, "ms");
///     }};
namespace stkbas::bench {

struct Benchmark {
    Benchmark(std::string name, std::function<void()> body);
};

/// Prints a line of the table. The run fails if `measured` is above `limit`.
void figure(std::string_view what, double measured, double limit, std::string_view unit);

double milliseconds(const std::function<void()>& work);
/// Of several runs, each after `prepare`, which is not timed.
double medianMilliseconds(const std::function<void()>& work, const std::function<void()>& prepare = {}, int runs = 5);

} // namespace stkbas::bench
