/*
 * Publishes the inquiry procedures in one table, pairing each with the name it is exported under
 * and, for three of them, with an entry in the Inquiries menu. Lots in Stock is the entry that
 * goes through a wrapper: TINLOT2 works from record buffers, so the wrapper first fills them from
 * an item and a location that the user selects.
 */
#include "stkbas/catalogue.h"
#include "platform/tables/globals.h"
#include "records/items.h"
#include "records/stock.h"
#include "records/stores.h"
#include "stkbas/inquiries.h"
#include "stkbas/items.h"

namespace stkbas {
namespace {

/// A menu has no rows to hand over, so the user picks them.
void lotsInStockOfPickedItem()
{
    if (!call(RequestSelect, TINITEM))
        return;
    // TINLOT2 filters by the item and period in INI27 and by the location in INL. The item's
    // default location is put in INL before the location list opens, and leaving either list
    // without a choice ends here with no lots shown.
    INI27->ItemID = INI26->ItemID;
    INI27->PeriodID = GLO->CurrentPeriod;
    INL->LocationID = INI26->DEFLOCID;
    if (call(RequestSelect, SELECTLOCATION_HISTORY))
        TINLOT2();
}

const Catalogue inquiries{
    STKBAS_EXPORT(IN_LOTSTATUS).inMenu(Menu::Inquiries, "&Lot/Serial Status"),
    Export{"TINLOT2", lotsInStockOfPickedItem}.inMenu(Menu::Inquiries, "Lots in &Stock"),
    STKBAS_EXPORT(TINNEGATIVEVALUE).inMenu(Menu::Inquiries, "&Negative Value Item Balances"),
    STKBAS_EXPORT(CHOOSE_BALANCE),
    STKBAS_EXPORT(TINITEMBALANCE),
    STKBAS_EXPORT(TINITEMBALANCE_NC),
    STKBAS_EXPORT(CHOOSE_BALANCE1),
    STKBAS_EXPORT(TINITEMBALANCE1),
    STKBAS_EXPORT(TINITEMBALANCE1_NC),
    STKBAS_EXPORT(FTINITEMBALANCE),
    STKBAS_EXPORT(TINFIFOBALANCE),
    STKBAS_EXPORT(FTINFIFOBALANCE),
    STKBAS_EXPORT(TINLOT),
    STKBAS_EXPORT(FTINLOT),
    STKBAS_EXPORT(TINITEMHISTORY),
    STKBAS_EXPORT(CHANGEINITEMHISTORY),
    STKBAS_EXPORT(TINITEMLOTHISTORY),
    STKBAS_EXPORT(CHANGETIMEINITEMLOT),
    STKBAS_EXPORT(SELECTLOCATION_HISTORY),
    STKBAS_EXPORT(TINSERVICEHISTORY),
    STKBAS_EXPORT(TSTDCOSTLIST),
    STKBAS_EXPORT(FSTDCOSTLIST),
    STKBAS_EXPORT(TPURCHASEHISTORY),
    STKBAS_EXPORT(TSALESHISTORY),
    STKBAS_EXPORT(TOUTSTANDINGPO),
    STKBAS_EXPORT(TOUTSTANDINGSO),
    STKBAS_EXPORT(TINITEMPRICE),
};

} // namespace
} // namespace stkbas
