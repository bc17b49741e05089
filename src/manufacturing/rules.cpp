/*
 * The entry checks here answer LevelOk to let a value pass, and otherwise either empty the entry
 * through clearAndStay or hand a text to refuse. The date checks work on whole days and count the
 * expiry day as still valid.
 */
#include "manufacturing/rules.h"

namespace stkbas::manufacturing {

ThreadLocal<std::int64_t> SelectedRoutingSys;

std::string dateText(Date date)
{
    return Picture{"d6-"}.format(date);
}

Level clearAndStay(Entry& entry)
{
    if (entry.field.empty())
        return LevelOk;
    entry.field.clear();
    return stayOn(entry);
}

void clearsUnknown(Procedure& procedure, Entry& entry, Lookup& lookup, std::function<bool()> fits)
{
    procedure.beforeAccepted(entry, [&, fits = std::move(fits)] {
        // While the procedure is reaccepting, the value stands without a fetch. Otherwise `fits`
        // runs only after a successful fetch, so it may read the fetched row.
        return procedure.reaccepting() || (lookup.fetch() && fits()) ? LevelOk : clearAndStay(entry);
    });
}

std::int64_t findRouting(const Value& item, const Value& number)
{
    return db::scalar<std::int64_t>("select Sys from MF_Routing where ItemID = {} and RouID = {}", item, number);
}

Level refuseTakenRoutingNumber(Entry& number, const Value& item, std::int64_t ownSys)
{
    std::int64_t holder = 0;
    if (!attempt([&] { holder = findRouting(item, number.field); }, "Error"))
        return LevelStay;
    // With `ownSys` 7, a holder of 7 is the routing itself and passes, while 9 is refused. With
    // the default 0, any existing holder is refused.
    return holder == 0 || holder == ownSys ? LevelOk : clearAndStay(number);
}

Level refuseReversedDates(Entry& effective, Date expired, Icon icon)
{
    if (effective.field.value().date() <= expired)
        return LevelOk;
    return refuse(effective, "Date Effective must be less than or equal to date expired (" + dateText(expired) + ")",
                  "Warning", icon);
}

Level refuseOverlap(Entry& effective, Date expired, const Sql& rivals, Icon icon)
{
    // The '[]' bounds include both end days, so a rival that expires on 31 January collides with a
    // validity that starts on 31 January.
    if (!db::exists("select from {} and daterange(Date_Effective, Date_Expired, '[]') && daterange({}, {}, '[]')",
                    rivals, effective.field, expired))
        return LevelOk;
    return refuse(effective,
                  " Ranges Date for this following entry has already exist.|Cannot create overlapped effective date.",
                  "Warning", icon);
}

Level runCopy(const Sql& routine)
{
    return attempt([&] { db::execute("call {}", routine); }) ? LevelOk : LevelAbort;
}

} // namespace stkbas::manufacturing
