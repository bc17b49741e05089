/*
 * Names the store procedures for the catalogue and gives some of them a place in the Stores menu.
 */
#include "stkbas/catalogue.h"
#include "stkbas/stores.h"

namespace stkbas {
namespace {

// An entry without inMenu gets no menu place here; FTINLOCATION, for one, is opened from the
// location list. The forms that do have a place pass RequestInsert, so that they open on a new
// record, as no list has chosen a row for them to change.
const Catalogue stores{
    STKBAS_EXPORT(TINWAREHOUSEGROUP).inMenu(Menu::Stores, "Warehouse &Groups"),
    STKBAS_EXPORT(FTINWAREHOUSEGROUP),
    STKBAS_EXPORT(FTINWAREHOUSE),
    STKBAS_EXPORT(TINWAREHOUSE).inMenu(Menu::Stores, "&Warehouses"),
    STKBAS_EXPORT(FTINWAREHOUSE2),
    STKBAS_EXPORT(TINLOCATION).inMenu(Menu::Stores, "&Locations"),
    STKBAS_EXPORT(FTINLOCATION),
    STKBAS_EXPORT(SELECTLOCATION),
    STKBAS_EXPORT(TINUNIT).inMenu(Menu::Stores, "&Units"),
    STKBAS_EXPORT(FTINUNIT),
    STKBAS_EXPORT(TINUNITSET).inMenu(Menu::Stores, "Unit &Sets"),
    STKBAS_EXPORT(FTINUNITSET),
    STKBAS_EXPORT(FTINUNITSETDTL),
    STKBAS_EXPORT(VINUNITSET2),
    STKBAS_EXPORT(TINABCCLASS).inMenu(Menu::Stores, "&ABC Classes"),
    STKBAS_EXPORT(FTINABCCLASS),
    STKBAS_EXPORT(VINUNITSET).inMenu(Menu::Stores, "&Other Windows|View Unit Sets"),
    STKBAS_EXPORT(TINUNITSET2).inMenu(Menu::Stores, "&Other Windows|Unit Sets without Lines"),
    STKBAS_EXPORT(FTINUNIT2),
    STKBAS_EXPORT(SELECTINUNIT),
    STKBAS_EXPORT(FTUS).inMenu(Menu::Stores, "&Other Windows|New Unit Set Line", RequestInsert),
    STKBAS_EXPORT(FTINLOCATION2).inMenu(Menu::Stores, "&Other Windows|New Location (Older Form)", RequestInsert),
    STKBAS_EXPORT(FTINLOCATION_AWAL).inMenu(Menu::Stores, "&Other Windows|New Location (First Form)", RequestInsert),
};

} // namespace
} // namespace stkbas
