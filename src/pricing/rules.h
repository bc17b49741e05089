#pragma once

#include "frame/dialog.h"
#include "resources/windows/pricing/discount_controls.h"

/// Rules that several pricing windows share.
namespace stkbas {

/// Refuses and clears a percentage that is typed above 100.
void capsAtHundred(Procedure& window, FivePercentages& percentages);
/// Clears an amount below 0 and stays on it, without a word.
Level refuseNegativeAmount(Input& amount);
/// Has OK run a copy routine, and close the dialog whether or not that succeeds. The routine's refusals show in the
/// style of the dialog's own.
void copiesOnOk(DialogFrame& dialog, std::function<void()> copy, RefusalStyle refusals = {});

} // namespace stkbas
