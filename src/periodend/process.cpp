/*
 * Gives the process windows their common steps: running work once, explaining a stop, naming
 * documents and binding an item entry.
 */
#include "periodend/process.h"

#include "records/items.h"
#include "stkbas/items.h"

namespace stkbas {

Rule singlePass(Rule work, RefusalStyle refusals)
{
    return [work = std::move(work), refusals = std::move(refusals)] {
        Level level = LevelAbort;
        // Any level but LevelOk becomes LevelAbort, so work that objects cannot keep the window
        // open for a second try.
        return attempt([&] { level = work(); }, "File Error", refusals) && level == LevelOk ? LevelOk : LevelAbort;
    };
}

Level giveUp(const std::string& text, const std::string& caption)
{
    message(text, caption, Icon::Stop);
    return LevelAbort;
}

std::string namedDocuments(const Sql& numbers)
{
    constexpr int Named = 5;
    // Seven documents give five names "and 2 more". With none, string_agg yields null, which
    // coalesce turns into the empty text.
    const auto [count, first] = db::row<int, std::string>(
        R"(select count(*), coalesce(string_agg(TrNo, ', ' order by TrNo) filter (where Rank <= {}), '')
           from (select TrNo, row_number() over (order by TrNo) Rank from ({}) numbers (TrNo)) ranked)",
        Named, numbers);
    return count > Named ? fmt::format("{} and {} more", first, count - Named) : first;
}

void namesItem(Procedure& procedure, Entry& entry, Button& button, TextField& description)
{
    procedure.onChange(entry, [&] {
        if (!INI26->fetch(entry.field))
            entry.select();
        // Runs after a failed fetch too: writing the buffer back is what clears the entry.
        entry.field.set(INI26->ItemID);
        description = INI26->Description;
    });
    procedure.picks(button, entry, INI26->ItemID, TINITEM);
}

} // namespace stkbas
