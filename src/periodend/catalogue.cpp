#include "stkbas/catalogue.h"
#include "stkbas/periodend.h"

namespace stkbas {
namespace {

const Catalogue periodEnd{
    STKBAS_EXPORT(IN_RECALCULATE).inMenu(Menu::PeriodEnd, "&Recalculate"),
    STKBAS_EXPORT(INAFTERRECALC),
    STKBAS_EXPORT(INERRORRECALC),
    STKBAS_EXPORT(INNEGATIVERECALC),
    STKBAS_EXPORT(IN_POST).inMenu(Menu::PeriodEnd, "&Post to GL"),
    STKBAS_EXPORT(INBATCHNOTPOSTEDREPORT),
    STKBAS_EXPORT(IN_CLOSEPERIOD).inMenu(Menu::PeriodEnd, "&Close Period"),
    STKBAS_EXPORT(IN_POSTEDNOJOURNAL),
    STKBAS_EXPORT(IN_TRANSFERBALANCE).inMenu(Menu::PeriodEnd, "&Transfer Balance"),
    STKBAS_EXPORT(IN_UNPOST).inMenu(Menu::PeriodEnd, "&Unpost from GL"),
    STKBAS_EXPORT(IN_REOPENPERIOD).inMenu(Menu::PeriodEnd, "R&eopen Period"),
    STKBAS_EXPORT(IN_EXCEPTIONLOG).inMenu(Menu::PeriodEnd, "Exception &Log"),
    STKBAS_EXPORT(BROWSEIN_QWEXCEPTIONLOG),
    STKBAS_EXPORT(FTINTRANSHDR),
    STKBAS_EXPORT(FTINTRANSDTL),
};

} // namespace
} // namespace stkbas
