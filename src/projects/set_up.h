#pragma once

#include "platform/tables/globals.h"
#include "platform/tables/settings.h"

/// What an installation has decided about its projects.
namespace stkbas::projects {

inline constexpr Setting<> UsePF_and_InvSch{"UsePF_and_InvSch"};
inline constexpr Setting<> IN_UseCustomerInMasterProject{"IN_UseCustomerInMasterProject"};

/// Whether each project has a location under its own ID.
inline bool hasOwnLocation()
{
    return GLO->LocationID_Is_ProjectID == 1;
}

/// Whether it also has a cost centre under that ID.
inline bool hasOwnCostCenter()
{
    return hasOwnLocation() && GLO->UseCC4Project == 1;
}

/// The warehouse of a new project's location.
inline Value defaultWarehouse()
{
    return preserved("IN", "IN.INI", "IN_PrjWarehouseID", "0");
}

/// The dimension of a new project's cost centre.
inline int defaultDimension()
{
    return preserved("IN", "IN.INI", "IN_PrjCCNo", "0").as<int>();
}

} // namespace stkbas::projects
