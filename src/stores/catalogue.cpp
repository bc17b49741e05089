#include "stkbas/catalogue.h"
#include "stkbas/stores.h"

namespace stkbas {
namespace {

const Catalogue stores{
    STKBAS_EXPORT(TINUNIT).inMenu(Menu::Stores, "&Units"),
    STKBAS_EXPORT(FTINUNIT),
    STKBAS_EXPORT(TINUNITSET).inMenu(Menu::Stores, "Unit &Sets"),
    STKBAS_EXPORT(FTINUNITSET),
    STKBAS_EXPORT(FTINUNITSETDTL),
    STKBAS_EXPORT(FTUS).inMenu(Menu::Stores, "&Other Windows|New Unit Set Line", RequestInsert),
};

} // namespace
} // namespace stkbas
