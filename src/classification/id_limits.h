#pragma once

#include "frame/form.h"
#include "frame/list.h"

/// The two limits on the IDs of masters and attributes.
namespace stkbas {

/// Has a lookup take up LookupRangeRequested, and if it was raised offer only the EntityIdRange of `setting`.
/// The flag is lowered at once, so that a list which then fails to open does not leave it to the next lookup.
void offersRequestedIdRange(ListFrame& list, SqlList& rows, const Field& id, const char* setting);

/// Has a form refuse, whatever its request, an ID that is too long for the component of the automatic item ID that is
/// named like `caption`. That is a field of a one-row set-up table, which is read for every check.
void limitsIdToItsComponent(FormFrame& form, Button& ok, Entry& id, const TextField& caption);

} // namespace stkbas
