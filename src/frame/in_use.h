#pragma once

#include "platform/db/sql.h"

/// The tests by which a form locks what must not change any more. One that fails is shown, and answers true.
namespace stkbas {

/// Whether a query has a row.
bool findsOrFails(const Sql& query);
/// Whether any of the rows of INItemBalance that meet a condition has a figure other than 0.
bool BalanceInUse(const Sql& which);

} // namespace stkbas
