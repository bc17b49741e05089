#include "stkbas/stores.h"
#include "gallery/gallery.h"
#include "records/stores.h"

namespace stkbas {
namespace {

void readUnitSetLine()
{
    INU3->fetchWhere(sql("Conversion > 1"));
    INU2->fetch(INU3->UnitSetID);
}

const Samples stores{
    {"FTINUNIT", FTINUNIT, RequestChange, [] { INU->fetch("PCS"); }},
    {"FTINUNITSET", FTINUNITSET, RequestChange, readUnitSetLine},
    {"FTINUNITSETDTL", FTINUNITSETDTL, RequestChange, readUnitSetLine},
    {"FTUS", FTUS, RequestChange, readUnitSetLine},
};

} // namespace
} // namespace stkbas
