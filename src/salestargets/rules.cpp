/*
 * Holds the steps that several sales target windows repeat: typing or picking a key, reading a
 * target, and reading totals again. The functions work through the shared INST buffer. readTarget
 * fills it, and calendarOfTarget builds its condition from the entity and year found there, so
 * those must be set first.
 */
#include "salestargets/rules.h"

#include "records/sales_routes.h"
#include "records/sales_targets.h"

namespace stkbas::targets {

void namesRequest(FormFrame& form, Label& label)
{
    form.keepsTitle(&label);
    form.setRequestTexts({.insert = "Record will be Added", .change = "Record will be Changed"});
}

void picksKey(Procedure& window, Entry& entry, Button& button, Field& key, std::function<void()> selector,
              std::function<bool()> takes)
{
    // The window keeps this handler after picksKey has returned, so `takes` is moved into it,
    // while `entry` is held by reference and must live as long as the window.
    window.onChange(entry, [&entry, takes = std::move(takes)] {
        if (takes())
            return LevelOk;
        entry.field.clear();
        return stayOn(entry);
    });
    window.picks(button, entry, key, std::move(selector));
}

Level readTarget(std::int64_t sys)
{
    if (INST->fetch(sys))
        return LevelOk;
    message("This sales target no longer exists.", "Warning");
    return LevelAbort;
}

Sql calendarOfTarget()
{
    return equals(ARRC->EntityID, INST->EntityID) && equals(ARRC->YearID, INST->YearID.value().text());
}

void holdUnallocated(std::int64_t sys)
{
    db::execute("call IN_HoldUnallocatedTarget({})", sys);
}

void keepsTotals(Procedure& window, SqlList& list, std::function<void()> read)
{
    list.afterRead([&window, read = std::move(read)] {
        if (!attempt(read))
            window.close(ResponseCancelled);
    });
}

} // namespace stkbas::targets
