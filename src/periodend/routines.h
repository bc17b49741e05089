#pragma once

#include "platform/db/sql.h"
#include "platform/tables/settings.h"

/// The database routines that more than one process window calls. Each throws when its statement fails.
namespace stkbas {

inline constexpr Setting<> INRecalculate_Option{"INRecalculate_Option", "0"};
inline constexpr Setting<> INRecalculate_Method{"INRecalculate_Method", "1"};

inline const Time LastSecondOfDay{23, 59, 59};

/// A recalculation of the current period. Its order and method are the configured ones unless they are given.
struct RecalculationRun {
    Date toDate;
    Time toTime = LastSecondOfDay;
    int option = INRecalculate_Option();
    int method = INRecalculate_Method();
    /// Empty for all items.
    std::string itemID;
    bool withManufacturing = false;
};

/// After the last two nothing was recalculated.
enum class RecalculationResult { Done = 0, AnotherIsRunning = 1, RollUpIsRunning = 2 };

/// What recalculateStock() calls, for the windows that do: IN_Recalculate leaves it to this one.
inline constexpr const char* RecalculationRoutine = "IN_Recalculate2";

[[nodiscard]] RecalculationResult recalculateStock(const RecalculationRun& run);
/// The process that kept a recalculation from running, as messages name it.
std::string_view obstacleName(RecalculationResult result);

/// The documents that a posting or unposting run covers, bounds included.
struct PostingRange {
    Date date1;
    Date date2;
    std::string type1;
    std::string type2;
    std::string entity1;
    std::string entity2;
    std::string no1 = "0";
    std::string no2 = "Z";

    /// The eight bounds, in the order in which every posting routine takes them.
    Sql arguments() const;
};

/// Unposts those of the range's documents whose types the login may use.
void unpostStock(const PostingRange& range);

} // namespace stkbas
