/*
 * Checks the catalogue of exported procedures: names and menu entries are unique, and no two
 * entries of one menu share an access key. The second test rebuilds the menu tree from the path of
 * each export, then compares keys within each menu, once in English and once in the Indonesian
 * translation.
 */
#include "frame/translations.h"
#include "platform/values/text.h"
#include "stkbas/catalogue.h"
#include "support/access_keys.h"

#include <gtest/gtest.h>

#include <map>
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
            // An export that takes arguments may have no opener, but a menu has nothing to pass,
            // so its entries must have one.
            EXPECT_TRUE(procedure.open) << procedure.name;
            EXPECT_TRUE(entries.emplace(procedure.menu, procedure.path).second) << procedure.path;
        }
    }
    // Pins the size of the catalogue, so adding or removing an export means changing this number
    // as well.
    EXPECT_EQ(names.size(), 283U) << "The suite's other modules call these by name.";
}

TEST(Exports, TheEntriesOfAMenuAnswerToKeysOfTheirOwnInEitherLanguage)
{
    // Each menu by its path, with the entries and submenus in it.
    std::map<std::string, std::set<std::string>> menus;
    for (const Export& procedure : allExports()) {
        if (procedure.menu == Menu::None)
            continue;
        std::string menu = "menu " + std::to_string(static_cast<int>(procedure.menu));
        // A path such as "Lists|Items" in menu 1 puts "Lists" into "menu 1" and "Items" into "menu
        // 1|Lists". The sets absorb a submenu that several entries share.
        for (const std::string& step : split(procedure.path, '|')) {
            menus[menu].insert(step);
            menu += '|' + step;
        }
    }
    TRANSLATORCLASS indonesian;
    indonesian.AddTranslation(LibraryTranslations);
    for (const auto& [menu, entries] : menus) {
        std::map<char, std::string> english;
        std::map<char, std::string> translated;
        for (const std::string& entry : entries) {
            // An entry without an access key gives 0 and is skipped. emplace keeps the first
            // holder of a key, which lets the message name both entries.
            if (const char key = accessKey(entry); key && !english.emplace(key, entry).second)
                ADD_FAILURE() << menu << ": \"" << entry << "\" and \"" << english[key] << "\" share Alt+" << key;
            const std::string shown = indonesian.translate(entry);
            if (const char key = accessKey(shown); key && !translated.emplace(key, shown).second)
                ADD_FAILURE() << menu << ": \"" << shown << "\" and \"" << translated[key] << "\" share Alt+" << key;
        }
    }
}

} // namespace
} // namespace stkbas
