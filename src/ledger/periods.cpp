/*
 * Browses accounting periods in a sortable list with a saved layout; no editing procedure is
 * attached, so the window is switched to its mode without a form before rights and rows are set
 * up.
 */
#include "resources/windows/ledger/periods.h"

#include "stkbas/ledger.h"

namespace stkbas {

void TQWPERIODE()
{
    ListProcedure<AccountingPeriodList> list{"TQWPeriode"};
    auto& w = list.window();
    w.showWithoutForm(); // periods are not maintained here
    list.rights({{"Insert", disables(w.INSERT)}, {"Change", disables(w.CHANGE)}, {"Delete", disables(w.DELETE)}});
    list.rows(w.LIST, QWP)
        .sortChoices({{"Period ID", QWP->PeriodID},
                      {"Description", QWP->Description},
                      {"Start Date", QWP->StartDate},
                      {"End Date", QWP->EndDate}})
        .savesLayout();
    list.run();
}

} // namespace stkbas
