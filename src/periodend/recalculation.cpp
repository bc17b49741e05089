/*
 * Recalculates the current period's stock up to a chosen date and time, for all items or a single
 * one. Once the fields pass their checks, the OK steps run in a fixed order: look for posted
 * documents, look at the period's status, ask for consent, stamp the starter, recalculate. Each
 * step is wrapped in singlePass, so one that objects ends the window as cancelled. After a
 * completed run the findings are counted in the database, and they decide whether a results window
 * or a plain success message appears.
 */
#include "resources/windows/periodend/recalculation.h"

#include "periodend/process.h"
#include "periodend/routines.h"
#include "records/suite.h"
#include "stkbas/codes.h"
#include "stkbas/periodend.h"

namespace stkbas {
namespace {

constexpr Setting<> IN_UseSpecialIdentItem{"IN_UseSpecialIdentItem"};
// Who last started a run. Whether one is running is the database's to say.
constexpr Setting<std::string> IN_RecalculateInProcessIP{"IN_RecalculateInProcessIP", ""};
constexpr Setting<std::string> IN_RecalculateInProcessUsr{"IN_RecalculateInProcessUsr", ""};

Level refuseClosedPeriod()
{
    // The fetch comes first because the status is read from the buffer it fills; only a period
    // that was found can be refused here.
    if (!QWP->fetch(GLO->CurrentPeriod) || QWP->IN_Status == PeriodStatus::Open)
        return LevelOk;
    return giveUp("Cannot recalculate because there are closed or permanently closed inventory period", "Warning");
}

Level confirmFreeze()
{
    const bool proceed = confirm("All inventory transactions in this period will be freezed during this recalculate "
                                 "process.|Do you want to proceed?",
                                 "Recalculate");
    return proceed ? LevelOk : LevelAbort;
}

void stampStarter()
{
    db::execute("call StampRecalculationStarter()");
}

class BatchRecalculation final : public DialogProcedure<RecalculationDialog> {
public:
    BatchRecalculation() : DialogProcedure{"IN_Recalculate"}
    {
        rights();
        countsAsOpenWindow();
        calls({"StampRecalculationStarter", RecalculationRoutine});
        onOpen({this, &BatchRecalculation::proposeWholePeriod});
        // Ties both controls to the item switch, so that choosing one item and including
        // manufacturing exclude each other on screen. The values themselves are cleared by the
        // change handler.
        always([this] {
            w.GROUPITEM.show(w.LOC_USEITEM_.checked());
            w.LOC_USEMF_.enable(!w.LOC_USEITEM_.checked());
        });
        onChange(w.LOC_USEITEM_, {this, &BatchRecalculation::clearWhatNoLongerApplies});
        namesItem(*this, w.LOC_ITEMID, w.CALLLOOKUP, w.itemDescription);
        checks({mustFill(w.LOC_TODATE),
                mustFill(w.LOC_TOTIME),
                {this, &BatchRecalculation::refuseSequenceInsideDay},
                {this, &BatchRecalculation::requireItem}});
        // The order matters: consent is asked only when nothing stands in the way, and the starter
        // is stamped only after consent, so a declined run leaves no stamp.
        for (const Rule& step : Rules{{this, &BatchRecalculation::refusePostedDocuments},
                                      refuseClosedPeriod,
                                      confirmFreeze,
                                      stampStarter,
                                      {this, &BatchRecalculation::recalculate}})
            onOk(singlePass(step, Warned));
    }

private:
    void proposeWholePeriod()
    {
        if (QWP->fetch(GLO->CurrentPeriod)) {
            const Picture& day = w.LOC_TODATE.picture;
            w.periodDates = fmt::format("({} to {})", day.format(QWP->StartDate), day.format(QWP->EndDate));
        }
        w.toDate = QWP->EndDate;
        // Together with the period's last day this covers the whole period, and it satisfies
        // refuseSequenceInsideDay whichever sort option is set.
        w.toTime = LastSecondOfDay;
        w.option = INRecalculate_Option();
        w.method = INRecalculate_Method();
        w.LOC_USEMF_.show(PP_UseMFModule() == 1);
        w.SPECIALIDENTINFO.show(IN_UseSpecialIdentItem() == 1);
    }

    // Hiding or disabling a control does not empty it, and recalculate reads the item and the
    // manufacturing switch without looking at the item switch. A value left behind would therefore
    // still steer the run.
    void clearWhatNoLongerApplies()
    {
        if (w.LOC_USEITEM_.checked()) {
            w.useManufacturing = 0;
        } else {
            w.itemID.clear();
            w.itemDescription.clear();
        }
    }

    /// By Sequence a day's documents go as they were entered, whatever their time. Cut off inside a day, a run would
    /// cost the morning's documents without those entered before them for the afternoon, and a later run with them.
    Level refuseSequenceInsideDay()
    {
        constexpr int BySequence = 0;
        // With option 0, a cut-off of 12:00:00 is refused and 23:59:59 passes; with another
        // option, either time is accepted.
        if (w.option.value().as<int>() != BySequence || w.toTime.get() == LastSecondOfDay)
            return LevelOk;
        return refuse(w.LOC_TOTIME, "Sort by Sequence recalculates whole days.|Recalculate up to 23:59:59, or sort "
                                    "by Transaction Time.");
    }

    // The rule is built and called on the spot, because whether an item is required depends on the
    // switch at the moment of OK.
    Level requireItem() { return w.LOC_USEITEM_.checked() ? mustFill(w.LOC_ITEMID)() : LevelOk; }

    /// A posted production is no obstacle: the routine unposts one whose cost changes. A document counts when its
    /// moment lies up to the cut-off, so that one of an earlier day but a later hour is not recosted while posted.
    Level refusePostedDocuments()
    {
        // Fractions of a second are cut off before comparing. A document at 23:59:59.4 counts as
        // 23:59:59 and falls within a cut-off of 23:59:59; uncut, it would slip past the check.
        const bool posted = db::exists(
            R"(select from INTransHdr h join QWTrType t using (TrType)
               where h.PeriodID = {} and h.Posted = 1 and t.Transcode <> {} and t.Budget_ <> 1
                 and date_trunc('second', h.TrDate + h.TrTime) <= {})",
            GLO->CurrentPeriod, TransCode::ProductionReceipt, Timestamp{w.toDate, w.toTime});
        return posted ? giveUp("Cannot recalculate because there are posted transactions", "Warning") : LevelOk;
    }

    Level recalculate()
    {
        // An empty item stands for a run over all items, which is also how showFindings words its
        // message.
        const auto result = recalculateStock({.toDate = w.toDate,
                                              .toTime = w.toTime,
                                              .option = w.option.value().as<int>(),
                                              .method = w.method.value().as<int>(),
                                              .itemID = w.itemID,
                                              .withManufacturing = w.LOC_USEMF_.checked()});
        // Any other result means that another process was in the way, so there are no findings of
        // this run to show.
        if (result == RecalculationResult::Done) {
            showFindings();
            return LevelOk;
        }
        const std::string starter = IN_RecalculateInProcessUsr();
        // The user and address are added only if a starter is on record; otherwise the message
        // names just the process.
        tell(starter.empty() ? fmt::format("Failed : {} process is running.", obstacleName(result))
                             : fmt::format("Failed : {} process is running. |User : {}. |IP : {}", obstacleName(result),
                                           starter, IN_RecalculateInProcessIP()));
        return LevelAbort;
    }

    void showFindings()
    {
        // Both counts are subqueries of one select, so a row comes back even when both tables have
        // nothing for the period.
        const auto [errors, negativeStocks] =
            db::row<int, int>(R"(select (select count(*) from INTroubleRecalc where PeriodID = {}),
                                        (select count(*) from TempItem where PeriodID = {}))",
                              GLO->CurrentPeriod, GLO->CurrentPeriod);
        // Either kind of finding takes the place of the success message: 2 errors and 0 negative
        // stocks open the results window.
        if (errors != 0 || negativeStocks != 0)
            INAFTERRECALC(errors, negativeStocks);
        else if (w.itemID.empty())
            tell(fmt::format("Success : Recalculating Period {}", GLO->CurrentPeriod));
        else
            tell(fmt::format("Success : Recalculating Period {} for Item = {}", GLO->CurrentPeriod, w.itemID));
    }

    void tell(const std::string& result) const { message(result, w.title, Icon::Information); }
};

} // namespace

void IN_RECALCULATE()
{
    // Declared ahead of the window so that it outlives it and holds for the checks as well as the
    // recalculation.
    const db::BriefLockWaits monthEndWaitsForNobody;
    BatchRecalculation{}.run();
}

} // namespace stkbas
