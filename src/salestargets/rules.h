#pragma once

#include "frame/form.h"

/// What the windows of sales targets and daily news have in common.
namespace stkbas::targets {

/// Keeps the form's title, and names its request in a label.
void namesRequest(FormFrame& form, Label& label);

/// A key that is typed, or picked with a button from a selector that leaves it in `key`. One that `takes` turns down
/// is cleared, without a message, and the cursor stays.
void picksKey(Procedure& window, Entry& entry, Button& button, Field& key, std::function<void()> selector,
              std::function<bool()> takes);

/// Reads a target into the INSALESTARGET buffer. When it is gone, says so and ends the window.
Level readTarget(std::int64_t sys);

/// The condition that a route calendar is of the entity and year in that buffer.
Sql calendarOfTarget();

/// Within a transaction: refuses a target that has been allocated, as it may have been since the window read it.
void holdUnallocated(std::int64_t sys);

/// Has the figures around a list read anew whenever its rows are. A window that cannot read them ends.
void keepsTotals(Procedure& window, SqlList& list, std::function<void()> read);

} // namespace stkbas::targets
