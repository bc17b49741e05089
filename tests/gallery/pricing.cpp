#include "stkbas/pricing.h"
#include "gallery/gallery.h"
#include "records/price_masters.h"

namespace stkbas {
namespace {

void readVersion()
{
    INP3->fetch("RETAIL", 1);
}

const Samples pricing{
    {"FTINPRICEMASTER", [] { FTINPRICEMASTER("S"); }, RequestChange, readVersion},
};

} // namespace
} // namespace stkbas
