/*
 * Two month-end dialogs for stock: one carries the current period's balance over to the next
 * period, the other opens the current period again. Each checks the period rows in QWP first, and
 * only then calls a single database routine and reports success. The next period is taken to be
 * the current number plus 1.
 */
#include "periodend/process.h"
#include "records/suite.h"
#include "resources/windows/periodend/periods.h"
#include "stkbas/codes.h"
#include "stkbas/periodend.h"

namespace stkbas {
namespace {

Level transferBalance()
{
    const std::int64_t period = GLO->CurrentPeriod;
    // The fetch has to come first, as it fills the buffer whose flag is tested after it. A period
    // without a row counts as not allowed.
    if (!QWP->fetch(period) || QWP->IN_TransferAllowed != 1)
        return giveUp("Balance Transfer for Inventory isn't allowed for this period.", "Warning");
    // This puts the next period's row into the same buffer, so tests of the current one belong
    // above it.
    if (!QWP->fetch(period + 1))
        return giveUp("Next Accounting Period has not been set.", "Warning");
    db::execute("call INCreate_TransferBalance({})", period);
    message(fmt::format("Success : Balance Transfer from Period {} to Period {}", period, period + 1),
            "Transfer Balance", Icon::Information);
    return LevelOk;
}

Level reopenPeriod()
{
    const std::int64_t period = GLO->CurrentPeriod;
    // One other application with a status other than 0 is enough to stop. A period without a row
    // passes.
    if (QWP->fetch(period) && (QWP->GL_Status != 0 || QWP->AP_Status != 0 || QWP->AR_Status != 0))
        return giveUp("Other applications have to be reopened first.", "Failed");
    // A missing next period is no obstacle here, unlike in transferBalance(): there is then
    // nothing later to reopen first.
    if (QWP->fetch(period + 1) && QWP->IN_Status != PeriodStatus::Open)
        return giveUp("Next period has to be reopened first.", "Failed");
    db::execute("call INCreate_ReopenPeriod({}, {})", period, GLO->CurrentLogin);
    message(fmt::format("Success : Re-opening Accounting Period {}", period), "Reopen Period", Icon::Information);
    return LevelOk;
}

} // namespace

void IN_TRANSFERBALANCE()
{
    // Lives until the procedure returns, and so through dialog.run(), in which the routine is
    // called.
    const db::BriefLockWaits monthEndWaitsForNobody;
    DialogProcedure<TransferBalanceDialog> dialog{"IN_TransferBalance"};
    dialog.rights();
    dialog.countsAsOpenWindow();
    dialog.calls({"INCreate_TransferBalance"});
    dialog.onOk(singlePass(transferBalance, Warned));
    dialog.run();
}

void IN_REOPENPERIOD()
{
    const db::BriefLockWaits monthEndWaitsForNobody;
    DialogProcedure<ReopenPeriodDialog> dialog{"IN_ReopenPeriod"};
    dialog.rights();
    dialog.countsAsOpenWindow();
    dialog.onOpen(
        [&] { dialog.window().OK.enable(!QWP->fetch(GLO->CurrentPeriod) || QWP->IN_Status == PeriodStatus::Closed); });
    dialog.calls({"INCreate_ReopenPeriod"});
    dialog.onOk(singlePass(reopenPeriod, Failed));
    dialog.run();
}

} // namespace stkbas
