/*
 * Asks the database for the rights mask, level and name of the current login, and words the
 * messages for refused access. No answer is kept: each call runs its query again, so a changed
 * level or right shows at the next call.
 */
#include "platform/access/rights.h"

#include "platform/db/database.h"
#include "platform/runtime/message.h"

namespace stkbas {

RightsMask ds_Allowed(const std::string& key)
{
    return db::scalar<RightsMask>("select AllowedRights({})", key);
}

int ds_CurrentLevel()
{
    return db::scalar<int>("select Level from Logins where LoginID = CurrentLogin()");
}

std::string ds_CurrentName()
{
    return db::scalar<std::string>("select Name from Logins where LoginID = CurrentLogin()");
}

void ds_GatekeepMessage(Gatekeeping which)
{
    message(which == Gatekeeping::AccessRestricted
                ? "You do not have the right to open this window.|A supervisor can grant it."
                : "Only a supervisor can change access rights.",
            "Access Restricted", Icon::Stop);
}

} // namespace stkbas
