/*
 * Lists the FIFO layers of one item balance and edits a layer in a form. Both procedures take the
 * item, location and period from the INI27 buffer, so the caller must have filled it first.
 */
#include "resources/windows/inquiries/fifo_layers.h"

#include "stkbas/inquiries.h"

namespace stkbas {

void TINFIFOBALANCE()
{
    ListProcedure<FifoLayerList> list{"TINFIFOBalance"};
    auto& w = list.window();
    list.rights({{}, {"Change", disables(w.CHANGE)}});
    list.rows(w.LIST, INF)
        .where(equals(INF->ItemID, INI27->ItemID) && equals(INF->LocationID, INI27->LocationID) &&
               equals(INF->PeriodID, INI27->PeriodID))
        .editedBy(FTINFIFOBALANCE)
        .sortChoices({{"Item ID", INF->ItemID}, {"Fifo ID", INF->FIFO_ID}});
    // Only costing adds and removes layers.
    w.INSERT.disable();
    w.DELETE.disable();
    list.run();
}

void FTINFIFOBALANCE()
{
    FormProcedure<FifoLayerForm> form{"fTINFIFOBalance", INF};
    // The primed key has the same three fields that the list filters by, so a record started here
    // belongs to the balance on show.
    form.primes([] {
        INF->ItemID = INI27->ItemID;
        INF->PeriodID = INI27->PeriodID;
        INF->LocationID = INI27->LocationID;
    });
    form.run();
}

} // namespace stkbas
