#include "stkbas/catalogue.h"
#include "stkbas/pricing.h"

namespace stkbas {
namespace {

const Catalogue pricing{
    STKBAS_EXPORT(TINPRICEMASTER).inMenu(Menu::Pricing, "&Price Masters"),
    STKBAS_EXPORT(FTINPRICEMASTER),
};

} // namespace
} // namespace stkbas
