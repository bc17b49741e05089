#include "resources/windows/ledger/periods.h"

#include "stkbas/ledger.h"

namespace stkbas {

void TQWPERIODE()
{
    ListProcedure<AccountingPeriodList> list{"TQWPeriode"};
    // Periods are not maintained here, so these rights guard nothing.
    list.rights({{"Insert"}, {"Change"}, {"Delete"}});
    list.rows(list.window().LIST, QWP)
        .sortChoices({{"Period ID", QWP->PeriodID},
                      {"Description", QWP->Description},
                      {"Start Date", QWP->StartDate},
                      {"End Date", QWP->EndDate}})
        .savesLayout();
    list.run();
}

} // namespace stkbas
