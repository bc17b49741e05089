#pragma once

#include "platform/classes/rule.h"

/// A process window ends after its one run, whatever comes of it.
namespace stkbas {

/// The work of such a window. An objection, or a statement that fails, ends the window as cancelled.
Rule singlePass(Rule work);

/// Says why the run does not go on.
[[nodiscard]] Level giveUp(const std::string& text, const std::string& caption);

} // namespace stkbas
