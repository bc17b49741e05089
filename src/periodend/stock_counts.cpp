/*
 * Windows for stock counts: a menu leads to the count orders and to the count results, and each
 * list has its rows edited in a form of its own. The results go by the current item, which is the
 * row held in INI26. The list filters by it, a new result starts with it, and a saved result makes
 * the item just counted the current one.
 */
#include "resources/windows/periodend/stock_counts.h"

#include "frame/rules.h"
#include "records/items.h"
#include "records/stores.h"
#include "stkbas/periodend.h"
#include "stkbas/stores.h"

namespace stkbas {

void MN_CR()
{
    DialogProcedure<StockCountMenu> menu{"mn_cr"};
    menu.opens(menu.window().ORDERS, TINCOUNTORDER);
    menu.opens(menu.window().RESULTS, TINCOUNTRESULT);
    menu.run();
}

void TINCOUNTORDER()
{
    ListProcedure<CountOrderList> list{"TINCountOrder"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)}, {"Change", disables(w.CHANGE)}, {"Delete", disables(w.DELETE)}});
    list.rows(w.LIST, INC3)
        .editedBy(FTINCOUNTORDER)
        .sortChoices({{"Order No", INC3->OrderNo}, {"Order Date", INC3->OrderDate}, {"Supervisor", INC3->Supervisor}})
        .savesLayout();
    // The results opened from here are filtered by the current item, not by the order selected in
    // this list.
    list.opens(w.RESULTS, TINCOUNTRESULT);
    list.run();
}

void TINCOUNTRESULT()
{
    ListProcedure<CountResultList> list{"TINCountResult"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)}, {"Change", disables(w.CHANGE)}, {"Delete", disables(w.DELETE)}});
    // Whoever opens this list needs the wanted item in INI26 beforehand, because neither this
    // procedure nor the menu fetches one.
    list.rows(w.LIST, INC2)
        .where(equals(INC2->ItemID, INI26->ItemID))
        .editedBy(FTINCOUNTRESULT)
        .sortChoices({{"Order No", INC2->OrderNo},
                      {"Item ID", INC2->ItemID},
                      {"Location ID", INC2->LocationID},
                      {"Count Qty", INC2->CountQty},
                      {"Balance Qty", INC2->BalanceQty}})
        .savesLayout();
    list.run();
}

void FTINCOUNTORDER()
{
    FormProcedure<CountOrderForm>{"fTINCountOrder", INC3}.run();
}

void FTINCOUNTRESULT()
{
    FormProcedure<CountResultForm> form{"fTINCountResult", INC2};
    auto& w = form.window();
    // The current item is only a proposal. The field can be given another, which is why it is
    // validated below and why INI26 is fetched again after saving.
    form.primes([] { INC2->ItemID = INI26->ItemID; });
    form.lookup(w.INC2_ORDERNO, w.ORDER_LOOKUP, INC3->OrderNo, TINCOUNTORDER).alsoOnOk().onlyPicked();
    form.afterAccepted(w.INC2_ITEMID, validateField);
    form.lookup(w.INC2_LOCATIONID, w.LOCATION_LOOKUP, INL->LocationID, TINLOCATION).alsoOnOk().onlyPicked();
    // The item that was counted last is the current one from then on.
    form.afterSave([] { INI26->fetch(INC2->ItemID); });
    form.run();
}

} // namespace stkbas
