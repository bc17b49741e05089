#pragma once

#include "platform/db/sql.h"

/// Which rows of CACASHACCOUNTS may finance a project: the selectors list by these, and the form tests by them.
namespace stkbas::projects {

Sql servesAsEscrow();
Sql servesAsLoan();
/// Also one that is no longer on offer.
Sql isBankLoan();

} // namespace stkbas::projects
