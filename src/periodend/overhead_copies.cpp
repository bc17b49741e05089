/*
 * Lets a user choose where overhead rules are copied to, leaving the copying itself to database
 * routines, and also offers a list for selecting a period. Each copy dialog binds its fields and
 * passes one routine call to singlePass, so the window ends after a single run. The source is
 * shared state: GLO->CurrentPeriod and, for the copies of one rule, the INS1 row current when the
 * dialog opens.
 */
#include "resources/windows/periodend/overhead_copies.h"

#include "periodend/process.h"
#include "records/classification.h"
#include "records/overhead.h"
#include "stkbas/periodend.h"

namespace stkbas {
namespace {

DropList& offerPeriods(Procedure& dialog, Drop& drop, TextField& choice)
{
    // An empty description becomes null, which concat_ws skips together with its separator: period
    // 5 shows as "5", not "5 - ".
    return dialog.fills(drop, QWP->PeriodID, choice)
        .computes(choice, sql("concat_ws(' - ', QWP.PeriodID, nullif(QWP.Description, ''))"));
}

} // namespace

void PRE_COPYPERIOD()
{
    // A named object lasts until the function returns, so it covers the whole dialog; a temporary
    // would end at its semicolon.
    const db::BriefLockWaits monthEndWaitsForNobody;
    DialogProcedure<OverheadPeriodCopyDialog> dialog{"pre_CopyPeriod"};
    auto& w = dialog.window();
    dialog.onOpen([&] {
        QWP->fetch(GLO->CurrentPeriod);
        w.fromDescription = QWP->Description;
    });
    offerPeriods(dialog, w.TOPERIOD, w.periodChoice).where(sql("QWP.PeriodID <> {}", GLO->CurrentPeriod));
    dialog.calls({"IN_CopyAllOvh2Period"});
    dialog.onOk(singlePass([&] { db::execute("call IN_CopyAllOvh2Period({}, {})", GLO->CurrentPeriod, w.toPeriod); }));
    dialog.run();
}

void FINCOPYDETAILOVHALLOC()
{
    const db::BriefLockWaits monthEndWaitsForNobody;
    DialogProcedure<OverheadDetailCopyDialog> dialog{"fINCopyDetailOvhAlloc"};
    auto& w = dialog.window();
    // Kept in the window because INS1 also feeds the TOID drop, and OK must still pass the rule
    // the user started from.
    w.fromID = INS1->OvhID;
    w.toPeriod = GLO->CurrentPeriod;
    offerPeriods(dialog, w.TOPERIOD, w.periodChoice);
    // A lambda, so that the rules offered follow the target period chosen in this same dialog.
    dialog.fills(w.TOID, INS1->OvhID, INS1->OvhID).where([&] { return equals(INS1->PeriodID, w.toPeriod); });
    dialog.checks({mustFill(w.TOPERIOD), mustFill(w.TOID)});
    dialog.calls({"IN_CopyOvhAllocation"});
    dialog.onOk(singlePass([&] {
        db::execute("call IN_CopyOvhAllocation({}, {}, {}, {})", w.fromID, w.toID, GLO->CurrentPeriod, w.toPeriod);
    }));
    dialog.run();
}

void PRE_COPYITEM2OVH()
{
    const db::BriefLockWaits monthEndWaitsForNobody;
    DialogProcedure<OverheadItemCopyDialog> dialog{"pre_CopyItem2Ovh"};
    auto& w = dialog.window();
    w.ruleID = INS1->OvhID;
    for (auto* bound : {&w.from, &w.to}) {
        dialog.fills(bound->GROUP, INI24->ItemGroupID, INI24->ItemGroupID);
        // The pointer is captured by value: the handler runs after the loop variable is gone.
        dialog.onChange(bound->GROUP, [bound] { bound->groupDescription = INI24->Description; });
        namesItem(dialog, bound->ITEM, bound->CALLLOOKUP, bound->itemDescription);
    }
    dialog.checks({mustFill(w.from.GROUP), mustFill(w.to.GROUP), mustFill(w.from.ITEM), mustFill(w.to.ITEM)});
    dialog.calls({"IN_CopyItem2Ovh"});
    dialog.onOk(singlePass([&] {
        db::execute("call IN_CopyItem2Ovh({}, {}, {}, {}, {}, {})", w.ruleID, w.from.group, w.to.group, w.from.item,
                    w.to.item, GLO->CurrentPeriod);
        message("Success : Download Item into Overhead Item.", "Download Item", Icon::Information);
    }));
    dialog.run();
}

void SELECTPERIODOVH()
{
    ListProcedure<OverheadPeriodList> list{"SelectPeriodOvh"};
    list.rows(list.window().LIST, QWP)
        .sortChoices({{"Period ID", QWP->PeriodID},
                      {"Description", QWP->Description},
                      {"Start Date", QWP->StartDate},
                      {"End Date", QWP->EndDate}});
    list.run();
}

} // namespace stkbas
