#pragma once

#include "platform/runtime/controls.h"

namespace stkbas {

/// Heads the columns of a lot's two unique IDs with their names in the set-up, and hides one that has none.
void nameUniqueIDs(ListColumn& first, ListColumn& second);

} // namespace stkbas
