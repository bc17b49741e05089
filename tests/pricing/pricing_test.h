#pragma once

#include "records/price_masters.h"
#include "support/driver.h"

namespace stkbas {

/// The demo company, with an empty exception log.
class PricingTest : public WindowTest {
protected:
    PricingTest() { given("delete from QWExceptionLog"); }

    void given(const std::string& script) { otherUser().runScript(script); }

    /// Opens a procedure as the price master list does, on a version.
    Screen openOn(const char* price, int version, void (*procedure)())
    {
        return open([=] {
            INP3->fetch(price, version);
            procedure();
        });
    }

    /// Leaves another version in the INPRICEMASTER buffer, as a user can from the item list.
    static void lookAtPricesInItemLookup(Screen form)
    {
        auto items = form.lookUp("Item ID:");
        items.list().select("EL-FAN-01");
        items.press("Sales Price").close();
        items.close();
    }

    /// Each row of a query as one text, with blanks between its columns.
    template <class... Arguments>
    static Texts stored(SqlText<sizeof...(Arguments)> query, const Arguments&... arguments)
    {
        const db::Rows rows = db::execute(query, arguments...);
        Texts texts(static_cast<std::size_t>(rows.size()));
        for (int row = 0; std::string & text : texts) {
            for (int column = 0; column < rows.columns(); ++column)
                text += (column == 0 ? "" : " ") + rows.value(row, column).text();
            ++row;
        }
        return texts;
    }

    static Texts auditLines()
    {
        return stored("select EventStr from QWExceptionLog where (EventStatus, Module, Menu, Submenu, LoginID) = "
                      "(0, 'IN', 'Master', 'Price Master', {}) order by Sys",
                      GLO->CurrentLogin);
    }

    /// Has every insert, update or delete of the table fail from now on.
    void breakWrites(const std::string& table, const std::string& action = "insert or update or delete")
    {
        given("create or replace function Broken() returns trigger language plpgsql as "
              "$$ begin raise exception 'The disk is full.'; end $$;"
              "create trigger broken before " +
              action + " on " + table + " for each row execute function Broken()");
    }
};

} // namespace stkbas
