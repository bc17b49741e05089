#pragma once

#include "support/test_database.h"

namespace stkbas::bench {

/// Fills April (period 4) of the demo company with uncosted documents of four lines, spread over the new items
/// "B-1", "B-2" ... at the location NJ-MAIN. Of every twenty documents nine are receipts, seven shipments, and one
/// each a production, a sales return, a credit adjustment and a transfer to NJ-SHOW. Their numbers begin with "B",
/// beside the few documents that April already has.
void fillBusyMonth(TestDatabase& database, int lines, int items);

} // namespace stkbas::bench
