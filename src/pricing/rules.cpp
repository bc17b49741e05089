/*
 * Supplies input checks and OK handling for pricing windows, as handlers that answer with a Level.
 */
#include "pricing/rules.h"

namespace stkbas {

void capsAtHundred(Procedure& window, FivePercentages& percentages)
{
    for (Entry& entry : percentages.entries) {
        // Exactly 100 passes, while 100.01 is cleared and refused. Each entry is tested by itself,
        // not their sum.
        window.onChange(entry, [](Input& percentage) {
            if (percentage.field.value().decimal() <= 100)
                return LevelOk;
            percentage.field.clear();
            return refuse(percentage, "Discount cannot greater than 100", "Error", Icon::Stop);
        });
    }
}

Level refuseNegativeAmount(Input& amount)
{
    if (amount.field.value().decimal() >= 0)
        return LevelOk;
    amount.field.clear();
    return stayOn(amount);
}

void copiesOnOk(DialogFrame& dialog, std::function<void()> copy, RefusalStyle refusals)
{
    dialog.onOk([copy = std::move(copy), refusals = std::move(refusals)] {
        // A failed copy answers LevelAbort, not LevelStay, so the user is not held in the dialog.
        return attempt(copy, "File Error", refusals) ? LevelOk : LevelAbort;
    });
}

} // namespace stkbas
