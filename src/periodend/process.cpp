#include "periodend/process.h"

#include "records/items.h"
#include "stkbas/items.h"

namespace stkbas {

Rule singlePass(Rule work, RefusalStyle refusals)
{
    return [work = std::move(work), refusals = std::move(refusals)] {
        Level level = LevelAbort;
        return attempt([&] { level = work(); }, "File Error", refusals) && level == LevelOk ? LevelOk : LevelAbort;
    };
}

Level giveUp(const std::string& text, const std::string& caption)
{
    message(text, caption, Icon::Stop);
    return LevelAbort;
}

void namesItem(Procedure& procedure, Entry& entry, Button& button, TextField& description)
{
    procedure.onChange(entry, [&] {
        if (!INI26->fetch(entry.field))
            entry.select();
        entry.field.set(INI26->ItemID);
        description = INI26->Description;
    });
    procedure.picks(button, entry, INI26->ItemID, TINITEM);
}

} // namespace stkbas
