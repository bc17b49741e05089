/*
 * Wraps the database's routines for recalculating and unposting stock, and adds the current period
 * or login to what the caller gives.
 */
#include "periodend/routines.h"

#include "platform/db/database.h"
#include "platform/tables/globals.h"

namespace stkbas {

RecalculationResult recalculateStock(const RecalculationRun& run)
{
    const Sql common = sql("{}, {}, {}, {}, {}", GLO->CurrentPeriod, run.toDate, run.toTime, run.option, run.method);
    // Both routines take the same five leading arguments. An item ID goes between these and the
    // manufacturing flag.
    const auto result = db::scalar<RecalculationResult>(
        "select {}", run.itemID.empty()
                         ? sql("IN_Recalculate({}, {})", common, run.withManufacturing)
                         : sql("IN_Recalculate2({}, {}, {})", common, run.itemID, run.withManufacturing));
    using enum RecalculationResult;
    // Only codes 1 and 2 are passed on. Another number from the database, say 5, becomes Done, so
    // callers have three cases to handle.
    return result == AnotherIsRunning || result == RollUpIsRunning ? result : Done;
}

std::string_view obstacleName(RecalculationResult result)
{
    // Done would get the second name too, so ask only after a refusal.
    return result == RecalculationResult::AnotherIsRunning ? "Another recalculate" : "Roll Up Standard Cost";
}

Sql PostingRange::arguments() const
{
    return sql("{}, {}, {}, {}, {}, {}, {}, {}", date1, date2, type1, type2, entity1, entity2, no1, no2);
}

void unpostStock(const PostingRange& range)
{
    db::execute("call IN_BatchUnPosting({}, {})", range.arguments(), GLO->CurrentLogin);
}

} // namespace stkbas
