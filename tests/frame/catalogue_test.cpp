#include "stkbas/catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace stkbas {
namespace {

TEST(Exports, EachIsListedOnceAndAMenuOpensOnlyWhatNeedsNoArgument)
{
    std::set<std::string> names;
    std::set<std::pair<Menu, std::string>> entries;
    for (const Export& procedure : allExports()) {
        EXPECT_TRUE(names.insert(procedure.name).second) << procedure.name;
        if (procedure.menu != Menu::None) {
            EXPECT_TRUE(procedure.open) << procedure.name;
            EXPECT_TRUE(entries.emplace(procedure.menu, procedure.path).second) << procedure.path;
        }
    }
    EXPECT_EQ(names.size(), 283U) << "The suite's other modules call these by name.";
}

} // namespace
} // namespace stkbas
