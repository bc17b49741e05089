/*
 * Closes the current accounting period, for good or so that it can still be closed permanently
 * later. Both buttons lead to closePeriod, which puts a series of checks before the database
 * routine that does the closing; an objection shows its reason and keeps the routine from being
 * called. The checks take the period from GLO->CurrentPeriod. Several of them load the shared QWP
 * buffer with the current, the next or the previous period, so each fetches its own row before
 * reading it.
 */
#include "frame/print.h"
#include "periodend/process.h"
#include "platform/reports/engine.h"
#include "records/suite.h"
#include "resources/windows/periodend/periods.h"
#include "stkbas/codes.h"
#include "stkbas/periodend.h"

namespace stkbas {
namespace {

constexpr Setting<> CheckNegativeStock_{"CheckNegativeStock_"};
constexpr Setting<> SourceNegativeStock_{"SourceNegativeStock_"};
constexpr Setting<> CheckLastRecalcNegativeStock_{"CheckLastRecalcNegativeStock_"};

/// The close is refused with the text when the query has a row.
struct Obstacle {
    // Only the existence of a row counts, so the queries can select no columns at all.
    Sql query;
    std::string text;
};

// Obstacles are tried in the order given and the first that applies ends the search, so a list
// should put the more telling reason first. Later queries are then not run.
Level refuseFirstOf(const std::vector<Obstacle>& obstacles, const std::string& caption)
{
    for (const auto& [query, text] : obstacles) {
        if (db::exists("{}", query))
            return giveUp(text, caption);
    }
    return LevelOk;
}

Level requireTransferAllowed()
{
    // A period without a row is refused in the same way as one whose transfer isn't allowed.
    if (QWP->fetch(GLO->CurrentPeriod) && QWP->IN_TransferAllowed == 1)
        return LevelOk;
    return giveUp("Closing Accounting Period is failed.||Balance Transfer for Inventory isn't allowed for this period.",
                  "Failed");
}

Level requireRecalculationAfterLastEntry()
{
    // The comparison of times is made only with CheckNegativeStock_ on, SourceNegativeStock_ at 0
    // and CheckLastRecalcNegativeStock_ at 1. Any other combination passes at once.
    if (CheckNegativeStock_() == 0 || SourceNegativeStock_() != 0 || CheckLastRecalcNegativeStock_() != 1)
        return LevelOk;
    // When the log has no such line for the period, this subquery is null, the comparison below is
    // not true and the close is refused: a period has to have been recalculated at least once.
    const Sql recalculated = sql(R"(select EventDate from QWExceptionLog
                                    where Submenu = 'Recalculate' and EventStatus = 0
                                      and QWLog_SubInt(EventStr, 'period', '(') = {}
                                    order by Sys desc limit 1)",
                                 GLO->CurrentPeriod);
    // A period without entries yields '-infinity', so any logged recalculation is later than that.
    // The comparison is strict: with a last entry at 10:00, a recalculation at 10:01 passes and
    // one at 10:00 is refused.
    const Sql entered = sql(R"(select coalesce(max(EntryTime), '-infinity') from INTransHdr join QWTrType using (TrType)
                               where PeriodID = {} and Budget_ = 0 and TrManualRef <> '#Write Off Value')",
                            GLO->CurrentPeriod);
    if (db::exists("select where ({}) > ({})", recalculated, entered))
        return LevelOk;
    return giveUp("IN module can't be closed because last entry time transaction is greater than last recalculation.|"
                  "Please recalculate again!",
                  "Warning");
}

Level refuseUnsoundStock()
{
    const Sql inPeriod = sql("PeriodID = {}", GLO->CurrentPeriod);
    // With the manufacturing module in use only EndValue1 is tested; without it a negative
    // EndValue2 is an obstacle too.
    const Sql negativeValue = PP_UseMFModule() == 1 ? sql("EndValue1 < 0") : sql("(EndValue1 < 0 or EndValue2 < 0)");
    const char* const negativeQuantity =
        "IN module can't be closed because one or more ItemID or LotID has negative ending quantity.";
    // Items never rolled up are ignored by the first query. For the others, a recalculation with
    // LastRecalcUseMF_ = 1 has to be later than the roll-up, and an equal time is not enough. Lots
    // may never be negative, while item balances may be where the location has AllowMinus set. The
    // zero quantity query stands before the negative value one, so an item with quantity 0 and
    // value -5 is reported as needing a write-off.
    return refuseFirstOf(
        {{sql(R"(select from INItemPeriodLog where {} and LastRollUp is not null
                 and (LastRecalc is null or LastRecalcUseMF_ = 0 or LastRecalcUseMF_ = 1 and LastRecalc <= LastRollUp))",
              inPeriod),
          "IN module can't be closed because last roll-up standart cost is not including inventory and manufacturing "
          "recalculation.|Please recalculate again!"},
         {sql("select from TempItemTrail where {} union all select from TempItem where {}", inPeriod, inPeriod),
          "IN module can't be closed because one or more ItemID has negative stock.|"
          "Please check Negative Stock Report and recalculate again!"},
         {sql("select from vINLot where {} and EndQty < 0", inPeriod), negativeQuantity},
         {sql("select from vINItemBalance join INLocation using (LocationID) where {} and AllowMinus = 0 and EndQty < 0",
              inPeriod),
          negativeQuantity},
         {sql("select from vINItemBalance where {} and EndQty = 0 and EndValue1 <> 0", inPeriod),
          "There are some item in item balance that had zero ending qty but had ending value.|"
          "Please Write Off value or Recalculate first."},
         {sql("select from vINItemBalance where {} and {}", inPeriod, negativeValue),
          "IN module can't be closed because one or more ItemID has negative ending value."}},
        "Warning");
}

Level refuseFixedCurrencyAccounts()
{
    for (const char* module : {"AP", "AR", "IN"}) {
        // The first module with a nonzero answer is named and the rest are not asked.
        if (db::scalar<int>("select CheckCOAFixedAcc({})", module) != 0)
            return giveUp(fmt::format("There are some accounts with fixed currency in {} GL Group.", module), "Failed");
    }
    return LevelOk;
}

// `kind` is put in parentheses, so that a condition containing `or` can't escape the period,
// posted and void tests before it. It may use the aliases h and t.
Sql unpostedStock(const Sql& kind)
{
    return sql(R"(select from INTransHdr h join QWTrType t using (TrType)
                  where h.PeriodID = {} and h.Posted = 0 and h.Void_ = 0 and t.Budget_ = 0 and ({}))",
               GLO->CurrentPeriod, kind);
}

// Takes the documents with Mf = 0. Those with Mf 1 or 3 are left to refuseUnfinishedManufacturing,
// which can say what kind they are.
Level refuseUnpostedStock()
{
    return refuseFirstOf({{unpostedStock(sql("Mf = 0")), "There are some Inventory transactions that have not been "
                                                         "posted.|They should be posted before closing period"}},
                         "Failed");
}

/// `step` is what the documents still wait for: to be "posted" or "approved".
std::string unfinished(std::string_view documents, std::string_view step, std::string_view circumstance = "")
{
    // `circumstance` goes directly before "have not been", so it has to end in "and " with the
    // space. "have details in this period and " with "approved" gives "that have details in this
    // period and have not been approved".
    return fmt::format("There are some transactions in {0} that {1}have not been {2}.|"
                       "They should be {2} before closing period",
                       documents, circumstance, step);
}

Level refuseUnfinishedManufacturing()
{
    if (PP_UseMFModule() != 1)
        return LevelOk;
    const Sql period{GLO->CurrentPeriod.value()};
    // Refers to the alias h, so each query that takes it in has to name its header table h.
    // Numbers that begin with a colon are left out.
    const Sql unapproved = sql("h.TransCode <> 0 and h.Approved = 0 and h.Void_ = 0 and h.TrNo not like ':%'");
    // TransCode 5 is split by POS_: 0 is reported as a product receipt, 1 as an issue of material.
    // Production orders are looked for twice, by their own period for approval and by closing date
    // for posting. Machine usage is too: by the header's period, then by headers of other periods
    // with lines that start in this one. The cast to date drops the time, so a line started at
    // 23:30 on the last day still belongs to the period.
    return refuseFirstOf(
        {{unpostedStock(sql("h.TransCode = 20 and Mf = 1 and MfRet = 0")),
          unfinished("Transfer Material to Production", "posted")},
         {unpostedStock(sql("h.TransCode = 5 and Mf = 1 and POS_ = 0")), unfinished("Receive FG/Product", "posted")},
         {unpostedStock(sql("h.TransCode = 6 and Mf = 3")), unfinished("Inspection Receipt FG/Product", "posted")},
         {unpostedStock(sql("Mf = 1 and (h.TransCode = 6 or h.TransCode = 5 and POS_ = 1)")),
          unfinished("Issue Material", "posted")},
         {unpostedStock(sql("h.TransCode = 20 and Mf = 1 and MfRet = 1")),
          unfinished("Return Material to Warehouse", "posted")},
         {sql("select from MF_OrderHdr h where PeriodID = {} and Status > 2 and {}", period, unapproved),
          unfinished("Production Order", "approved")},
         {sql(R"(select from MF_OrderHdr h join QWPeriod p on h.Date_Closed between p.StartDate and p.EndDate
                 where p.PeriodID = {} and h.TransCode <> 0 and h.Status in (5, 6) and h.Posted = 0 and h.Void_ = 0)",
              period),
          unfinished("Production Order", "posted", "have been closed in this period and ")},
         {sql("select from MF_MCHTransHdr h where PeriodID = {} and {}", period, unapproved),
          unfinished("Machine Usage", "approved")},
         {sql(R"(select from MF_MCHTransHdr h
                 join MF_MCHTransDtl d using (SiteID, Sys)
                 join QWPeriod p on d.Start_MCH::date between p.StartDate and p.EndDate
                 where p.PeriodID = {} and h.PeriodID <> p.PeriodID and {})",
              period, unapproved),
          unfinished("Machine Usage", "approved", "have details in this period and ")},
         {sql("select from MF_HATransHdr where PeriodID = {} and Posted = 0 and Void_ = 0", period),
          unfinished("Hours Accounting", "posted")}},
        "Failed");
}

Level refusePostedWithoutJournal()
{
    if (!db::exists("select from vIN_PostedNoJurnal where periodid = {}", GLO->CurrentPeriod))
        return LevelOk;
    message("There are some transactions that already posted and should had journal.|But some journal not found.",
            "Failed", Icon::Stop);
    // The list reads the same view for the same period as the check above, so it shows the very
    // documents that caused the refusal.
    IN_POSTEDNOJOURNAL();
    return LevelAbort;
}

void printUnpairedTransfers()
{
    constexpr const char* Number = "4510009";
    // A missing row gives no value instead of 0, which lets the caller tell "not set" from a
    // setting of 0. The number is copied out because the next fetch overwrites the QWC1 buffer.
    const auto setting = [](const char* key) {
        return QWC1->fetch(key, "G", "G") ? std::optional{QWC1->Setting.value().integer()} : std::nullopt;
    };
    std::string user;
    // The report names a user only if RPT_ShowUser is 1 and RPT_ShowUserName exists. A 1 in the
    // latter gives the current name, any other number the login; if either condition fails, `user`
    // stays empty and the parameter is not set.
    if (const auto byName = setting("RPT_ShowUser") == 1 ? setting("RPT_ShowUserName") : std::nullopt)
        user = byName == 1 ? ds_CurrentName() : GLO->CurrentLogin.get();

    if (!openRegisteredReport(Number))
        return;
    if (!user.empty())
        REPORTENGINE->setParameter("User_", user);
    // Stays 0 if the permission query fails. That failure is ignored on purpose of showing the
    // report, which is previewed with mode 0.
    int outputMode = 0;
    std::ignore =
        attempt([&] { outputMode = db::scalar<int>("select QW_PermissionReportID({}, '', 'IN', 2)", Number); });
    QW_PREVIEWPRINT(REPORTENGINE, "List of Transfer or Inter-Site Transaction", outputMode);
}

Level refuseUnpairedTransfers()
{
    if (!db::exists("select from IN_UnpairedTransfers({})", GLO->CurrentPeriod))
        return LevelOk;
    message("There are some transfer or inter-site transaction that no have couple data in detail transaction.",
            "Failed", Icon::Stop);
    printUnpairedTransfers();
    return LevelAbort;
}

Level requireNextPeriod()
{
    // Periods are taken to be numbered without gaps: closing period 12 needs a row for period 13.
    return QWP->fetch(GLO->CurrentPeriod + 1) ? LevelOk : giveUp("Next Accounting Period has not been set.", "Failed");
}

Level requirePreviousPeriod(PeriodStatus atLeast)
{
    // The very first period has no predecessor and passes. A plain close accepts a previous period
    // that is closed either way, a permanent one only a permanent close, which relies on
    // ClosedPermanently ranking above Closed.
    if (!QWP->fetch(GLO->CurrentPeriod - 1) || QWP->IN_Status.as<PeriodStatus>() >= atLeast)
        return LevelOk;
    return giveUp(atLeast == PeriodStatus::Closed ? "Previous period has not been closed."
                                                  : "Previous period has not been closed permanently.",
                  "Failed");
}

Level closePeriod(PeriodStatus status)
{
    const Level level = firstObjection({
        requireTransferAllowed,
        requireRecalculationAfterLastEntry,
        refuseUnsoundStock,
        refuseFixedCurrencyAccounts,
        refuseUnpostedStock,
        refuseUnfinishedManufacturing,
        refusePostedWithoutJournal,
        refuseUnpairedTransfers,
        requireNextPeriod,
        [status] { return requirePreviousPeriod(status); },
    });
    if (level != LevelOk)
        return level;
    // A failing statement throws, so the success message is reached only after the routine has
    // returned.
    db::execute("call INCreate_ClosePeriod({}, {}, {})", GLO->CurrentPeriod, status, GLO->CurrentLogin);
    message(fmt::format("Success : Closing Accounting Period {}", GLO->CurrentPeriod), "Close Period",
            Icon::Information);
    return LevelOk;
}

} // namespace

void IN_CLOSEPERIOD()
{
    // Has to be a named local, so that it lasts until the dialog has ended; a temporary would be
    // gone after this statement.
    const db::BriefLockWaits monthEndWaitsForNobody;
    DialogProcedure<ClosePeriodDialog> dialog{"IN_ClosePeriod"};
    auto& w = dialog.window();
    dialog.rights({{"Close", hides(w.CLOSE)}, {"Close Permanent", hides(w.PERMANENT)}});
    dialog.countsAsOpenWindow();
    // Sets up one button for the status it leads to. `status` is captured by value, because the
    // handlers run long after this call has returned. The period is fetched again on opening, and
    // the button is enabled only if its status is still ahead: for a period that is Closed, CLOSE
    // is disabled and PERMANENT stays enabled.
    const auto offer = [&](Button& button, PeriodStatus status) {
        dialog.onOpen([&button, status] {
            QWP->fetch(GLO->CurrentPeriod);
            button.enable(QWP->IN_Status.as<PeriodStatus>() < status);
        });
        // The permanent close is declared under a name of its own, although closePeriod calls one
        // routine for both and passes the status.
        dialog.calls(&button,
                     {status == PeriodStatus::Closed ? "INCreate_ClosePeriod" : "INCreate_ClosePeriod:permanently"});
        dialog.handles(button, singlePass([status] { return closePeriod(status); }, Failed));
        dialog.afterAccepted(button, [&dialog] { dialog.close(ResponseCompleted); });
    };
    offer(w.CLOSE, PeriodStatus::Closed);
    offer(w.PERMANENT, PeriodStatus::ClosedPermanently);
    dialog.onOpen([&] { w.CANCEL.select(); }); // so that a stray Enter closes no period
    dialog.run();
}

} // namespace stkbas
