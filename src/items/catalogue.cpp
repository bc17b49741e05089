/*
 * Exports TINITEM and gives it a place in the Items menu.
 */
#include "stkbas/catalogue.h"
#include "stkbas/items.h"

namespace stkbas {
namespace {

const Catalogue items{
    STKBAS_EXPORT(TINITEM).inMenu(Menu::Items, "&Items"),
};

} // namespace
} // namespace stkbas
