#pragma once

#include "frame/procedure.h"

/// What the routing and bill-of-material windows share.
namespace stkbas::manufacturing {

/// The `Sys` of the routing that the thread's line form has chosen, or 0. SELECTOPERATION lists its operations.
extern ThreadLocal<std::int64_t> SelectedRoutingSys;

/// FTBOM, for a caller that names a new line's parent itself.
void editBillLine(const std::string& parent);

/// As messages write it.
std::string dateText(Date date);

/// Empties an entry whose value is refused, and stays on it. One that the user has emptied may be left.
Level clearAndStay(Entry& entry);
/// Has a lookup field drop, without a word, a value that names no row or a row that does not fit.
void clearsUnknown(
    Procedure& procedure, Entry& entry, Lookup& lookup, std::function<bool()> fits = [] { return true; });

/// The routing's `Sys`, or 0 when the item has no such routing.
std::int64_t findRouting(const Value& item, const Value& number);
/// Empties a routing number that another of the item's routings than `ownSys` has.
Level refuseTakenRoutingNumber(Entry& number, const Value& item, std::int64_t ownSys = 0);

Level refuseReversedDates(Entry& effective, Date expired, Icon icon);
/// Refuses a validity that shares a day with that of a row of `rivals`, a table with a where clause. No date is no
/// limit.
Level refuseOverlap(Entry& effective, Date expired, const Sql& rivals, Icon icon);

/// Runs a dialog's copy routine. The dialog ends either way: after a failure as cancelled.
Level runCopy(const Sql& routine);

} // namespace stkbas::manufacturing
