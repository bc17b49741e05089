/*
 * Gives the manufacturing tests their ways to open a window for an item, to change the data and to
 * read back what was stored.
 */
#pragma once

#include "records/items.h"
#include "stkbas/manufacturing.h"
#include "support/driver.h"

namespace stkbas {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct ManufacturingTest : WindowTest {
    Screen openForItem(const std::string& item, void (*procedure)())
    {
        // The item is captured by value and its record is read just before the window's procedure
        // runs, which relies on it.
        return open([=] {
            INI26->fetch(item);
            procedure();
        });
    }

    Screen routingsOf(const std::string& item) { return openForItem(item, TROUTINGHDR); }

    Screen billOf(const std::string& item)
    {
        // The bill window takes its item from this global when it opens, so it must be set first.
        GLO->ItemID = item;
        return open(TBOM);
    }

    void given(const std::string& statements) { otherUser().runScript(statements); }

    /// A query's rows, each with a blank between its columns and "-" for null.
    Texts stored(std::string_view query)
    {
        const db::Rows rows = otherUser().run(Sql::trusted(query));
        Texts lines;
        for (int row = 0; row < rows.size(); ++row) {
            std::string& line = lines.emplace_back();
            // An empty string also becomes "-", so a row always splits into as many parts as the
            // query has columns, unless a value contains blanks.
            for (int at = 0; at < rows.columns(); ++at)
                line += fmt::format("{}{}", at > 0 ? " " : "", rows.text(row, at).empty() ? "-" : rows.text(row, at));
        }
        return lines;
    }
};

} // namespace stkbas
