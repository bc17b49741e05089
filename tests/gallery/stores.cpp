/*
 * Lists samples of the unit, warehouse, location and class windows, with the request each opens
 * under and often the row it starts from. Four of the unit windows share readUnitSetLine, which
 * fetches a line and then the set it belongs to.
 */
#include "stkbas/stores.h"
#include "gallery/gallery.h"
#include "records/stores.h"

namespace stkbas {
namespace {

void readUnitSetLine()
{
    // Lines with a conversion of 1 are passed over, so one of, say, 12 is found. The set is then
    // read through that line's UnitSetID, which fixes the order.
    INU3->fetchWhere(sql("Conversion > 1"));
    INU2->fetch(INU3->UnitSetID);
}

void readWarehouse()
{
    INW->fetch("NJ-CONS");
}

const Samples stores{
    {"SELECTINUNIT", SELECTINUNIT, RequestSelect},
    {"VINUNITSET2", VINUNITSET2, RequestSelect, [] { INU2->fetch("PACK"); }},
    {"FTINUNIT2", FTINUNIT2, RequestChange, readUnitSetLine},
    {"FTINABCCLASS", FTINABCCLASS, RequestChange, [] { INA->fetch("A"); }},
    {"FTINWAREHOUSEGROUP", FTINWAREHOUSEGROUP, RequestChange, [] { INW2->fetch("DIST"); }},
    {"FTINWAREHOUSE", FTINWAREHOUSE, RequestChange, readWarehouse},
    {"FTINWAREHOUSE2", FTINWAREHOUSE2, RequestInsert},
    {"SELECTLOCATION", [] { SELECTLOCATION("N"); }, RequestSelect},
    {"FTINLOCATION", [] { FTINLOCATION(LocationOrigin::LocationList); }, RequestChange, [] { INL->fetch("KJ-WIP"); }},
    {"FTINLOCATION2", FTINLOCATION2, RequestChange, [] { INL->fetch("NJ-CONS"); }},
    {"FTINUNIT", FTINUNIT, RequestChange, [] { INU->fetch("PCS"); }},
    {"FTINUNITSET", FTINUNITSET, RequestChange, readUnitSetLine},
    {"FTINUNITSETDTL", FTINUNITSETDTL, RequestChange, readUnitSetLine},
    {"FTUS", FTUS, RequestChange, readUnitSetLine},
};

} // namespace
} // namespace stkbas
