/*
 * Answers yes-or-no questions about stored rows, the second through the first.
 */
#include "frame/in_use.h"

#include "platform/classes/errors.h"
#include "platform/db/database.h"

namespace stkbas {

bool findsOrFails(const Sql& query)
{
    // Stays true when the query throws, so a form locks rather than unlocks on an error.
    bool found = true;
    std::ignore = attempt([&] { found = db::exists("{}", query); });
    return found;
}

bool BalanceInUse(const Sql& which)
{
    return findsOrFails(sql("select from INItemBalance where {} and 0 <> any (array[BeginQty, BeginQty2, BeginValue1, "
                            "BeginValue2, InQty, InQty2, InValue1, InValue2, OutQty, OutQty2, OutValue1, OutValue2])",
                            which));
}

} // namespace stkbas
