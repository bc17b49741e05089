/*
 * Shows what a stock recalculation of the current period turned up. A small dialog gives the
 * number of errors and of negative stocks, and leads from each count to a list of the rows behind
 * it. Both lists read the rows of GLO->CurrentPeriod and share one helper for printing. The counts
 * come from the caller and are not compared with the rows in the tables.
 */
#include "resources/windows/periodend/recalculation_findings.h"

#include "frame/unique_ids.h"
#include "stkbas/periodend.h"

namespace stkbas {
namespace {

/// Print needs its right, and a finding of the current period.
void printsFindings(ListFrame& list, Button& print, const Field& period, std::string number, std::string title)
{
    list.rights({{"Print", disables(print)}});
    list.prints(print, std::move(number), std::move(title));
    // The fetch serves as a test here: Print comes on if the record's table has a row of the
    // current period, whichever list on the window shows it.
    list.onOpen([&] { print.enable(period.record()->fetchWhere(equals(period, GLO->CurrentPeriod))); });
}

// `lots` is added to the period test, so the caller decides which TMPI rows land in which control.
// Nothing here tests a quantity: the rows are taken as findings as they stand.
void listNegativeStock(ListFrame& list, List& control, const Sql& lots)
{
    list.rows(control, TMPI)
        .join(INI26, {TMPI->ItemID})
        .join(INL, {TMPI->LocationID})
        .where(equals(TMPI->PeriodID, GLO->CurrentPeriod) && lots)
        .sortChoices({{"Item ID", TMPI->ItemID},
                      {"Item Description", INI26->Description},
                      {"Location ID", TMPI->LocationID},
                      {"Location Description", INL->Description}});
}

} // namespace

void INAFTERRECALC(int errorCount, int negativeStockCount)
{
    DialogProcedure<RecalculationSummary> dialog{"INAfterRecalc"};
    auto& w = dialog.window();
    w.ERROR.setText(fmt::format("{} error(s) encountered", errorCount));
    w.ERROR.enable(errorCount > 0);
    w.NEGATIVE.setText(fmt::format("{} negative stock(s)", negativeStockCount));
    w.NEGATIVE.enable(negativeStockCount > 0);
    dialog.opens(w.ERROR, INERRORRECALC);
    dialog.opens(w.NEGATIVE, INNEGATIVERECALC);
    // Selects the first button that has something behind it. Counts of 2 and 4 select ERROR, 0 and
    // 4 select NEGATIVE, and 0 and 0 select CANCEL, since both others are then disabled.
    dialog.onOpen([&] { (errorCount > 0 ? w.ERROR : negativeStockCount > 0 ? w.NEGATIVE : w.CANCEL).select(); });
    dialog.run();
}

void INERRORRECALC()
{
    ListProcedure<RecalculationErrorList> list{"INErrorRecalc"};
    auto& w = list.window();
    list.rows(w.LIST, INE)
        .where(equals(INE->PeriodID, GLO->CurrentPeriod))
        .sortChoices({{"Transaction No", INE->TRNo},
                      {"Line No", INE->LineNo},
                      {"Item ID", INE->ItemID},
                      {"Location ID", INE->LocationID},
                      {"Error Message", INE->ErrorMsg}});
    printsFindings(list, w.PRINT, INE->PeriodID, "5010051", "Report Error Recalculation");
    list.run();
}

void INNEGATIVERECALC()
{
    ListProcedure<NegativeStockList> list{"INNegativeRecalc"};
    auto& w = list.window();
    // The two conditions are opposites, so no row shows in both lists. A null LotID would meet
    // neither, as SQL compares.
    listNegativeStock(list, w.LIST, sql("TMPI.LotID = ''"));
    listNegativeStock(list, w.LIST_2, sql("TMPI.LotID <> ''"));
    list.onOpen([&] { nameUniqueIDs(w.LIST_2.column(TMPI->UniqueID1), w.LIST_2.column(TMPI->UniqueID2)); });
    printsFindings(list, w.PRINT, TMPI->PeriodID, "5010052", "Report Negative Recalculation");
    list.run();
}

} // namespace stkbas
