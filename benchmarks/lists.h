#pragma once

#include <functional>
#include <string>

namespace stkbas::bench {

/// A list window whose table can be filled to any size.
struct LongList {
    void (*procedure)();
    /// Adds the rows that are numbered from `first` to `last`.
    std::function<void(int first, int last)> addRows;
    /// Typed into the locator; it finds a few rows at either size.
    std::string search;
    /// The header of a second column that has an index.
    std::string sortHeader;
};

/// Times what a user does in the list at 1,000 rows and at 1,000,000, and leaves the table at that size.
/// Each step must take under 100 ms, and at most twice as long as in the short list.
void measureList(const LongList& list);

} // namespace stkbas::bench
