#pragma once

#include <string_view>

/// Units, unit sets, ABC classes, warehouses and locations.
namespace stkbas {

void TINUNIT();
void FTINUNIT();

void TINUNITSET();
void FTINUNITSET();
/// A new line belongs to the set in the INUNITSET buffer.
void FTINUNITSETDTL();
void FTUS();
/// Shows the sets and their lines, and changes nothing.
void VINUNITSET();
/// The item form's lookup, which also maintains the sets.
void VINUNITSET2();
void TINUNITSET2();
void FTINUNIT2();
void SELECTINUNIT();

void TINABCCLASS();
void FTINABCCLASS();

void TINWAREHOUSEGROUP();
void FTINWAREHOUSEGROUP();
/// A new warehouse belongs to the group in the INWAREHOUSEGROUP buffer.
void FTINWAREHOUSE();
void TINWAREHOUSE();
void FTINWAREHOUSE2();

/// The locations of the login's sites and entities. A pick also leaves its warehouse in the INWAREHOUSE buffer.
void TINLOCATION();
/// Every location, or with "Y" every WIP location. A pick also leaves its warehouse in the INWAREHOUSE buffer.
void SELECTLOCATION(std::string_view onlyWip);

enum class LocationOrigin { LocationList = 1, WarehouseGroups = 2 };
/// A new location starts in the warehouse in the INWAREHOUSE buffer; from the warehouse groups it must stay there.
void FTINLOCATION(LocationOrigin origin);
void FTINLOCATION2();
void FTINLOCATION_AWAL();

} // namespace stkbas
