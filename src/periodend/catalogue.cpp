#include "stkbas/catalogue.h"
#include "periodend/transaction_forms.h"
#include "stkbas/items.h"
#include "stkbas/periodend.h"

namespace stkbas {
namespace {

/// The count results are those of the current item, and a thread that a menu starts has none.
void countResultsOfItem()
{
    if (call(RequestSelect, TINITEM))
        call(RequestNone, TINCOUNTRESULT);
}

/// A menu has no row to hand over, so the user picks it.
auto onPickedTransaction(Request request, void (*form)())
{
    return [=] {
        if (call(RequestSelect, selectUnpostedTransaction))
            call(request, form);
    };
}

const Catalogue periodEnd{
    STKBAS_EXPORT(IN_RECALCULATE).inMenu(Menu::PeriodEnd, "&Recalculate"),
    STKBAS_EXPORT(INAFTERRECALC),
    // What the last recalculation found stays to be looked at again, and a refused close sends the user there.
    STKBAS_EXPORT(INERRORRECALC).inMenu(Menu::PeriodEnd, "Recalculation Error Lo&g"),
    STKBAS_EXPORT(INNEGATIVERECALC).inMenu(Menu::PeriodEnd, "&Negative Stock List"),
    STKBAS_EXPORT(TINSTDOVH).inMenu(Menu::PeriodEnd, "Over&head Rules"),
    STKBAS_EXPORT(PRE_COPYPERIOD),
    STKBAS_EXPORT(FINCOPYDETAILOVHALLOC),
    STKBAS_EXPORT(PRE_COPYITEM2OVH),
    STKBAS_EXPORT(IN_OVERHEADALLOCATION).inMenu(Menu::PeriodEnd, "&Allocate Overhead"),
    STKBAS_EXPORT(TINSTDOVHNEGATIVERPT),
    STKBAS_EXPORT(IN_POST).inMenu(Menu::PeriodEnd, "&Post to GL"),
    STKBAS_EXPORT(INBATCHNOTPOSTEDREPORT),
    STKBAS_EXPORT(IN_CLOSEPERIOD).inMenu(Menu::PeriodEnd, "&Close Period"),
    STKBAS_EXPORT(IN_POSTEDNOJOURNAL),
    STKBAS_EXPORT(IN_TRANSFERBALANCE).inMenu(Menu::PeriodEnd, "&Transfer Balance"),
    STKBAS_EXPORT(IN_UNPOST).inMenu(Menu::PeriodEnd, "&Unpost from GL"),
    STKBAS_EXPORT(IN_REOPENPERIOD).inMenu(Menu::PeriodEnd, "R&eopen Period"),
    STKBAS_EXPORT(MN_CR).inMenu(Menu::PeriodEnd, "&Stock Count"),
    STKBAS_EXPORT(TINCOUNTORDER),
    STKBAS_EXPORT(FTINCOUNTORDER),
    STKBAS_EXPORT(FTINCOUNTRESULT),
    Export{"TINCOUNTRESULT", countResultsOfItem}.inMenu(Menu::PeriodEnd, "Count Results of an &Item"),
    STKBAS_EXPORT(IN_EXCEPTIONLOG).inMenu(Menu::PeriodEnd, "Exception &Log"),
    STKBAS_EXPORT(BROWSEIN_QWEXCEPTIONLOG),
    Export{"FTINTRANSHDR", onPickedTransaction(RequestChange, FTINTRANSHDR)}.inMenu(
        Menu::PeriodEnd, "&Other Windows|Change Transaction &Header"),
    STKBAS_EXPORT(SELECTPERIODOVH).inMenu(Menu::PeriodEnd, "&Other Windows|&Periods"),
    Export{"FTINTRANSDTL", onPickedTransaction(RequestView, FTINTRANSDTL)}.inMenu(
        Menu::PeriodEnd, "&Other Windows|View Header of Transaction &Line"),
};

} // namespace
} // namespace stkbas
