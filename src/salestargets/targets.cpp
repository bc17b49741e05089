/*
 * Lists sales targets and lets them be added, changed, confirmed and copied. TargetList hands the
 * Sys of its selected row to the windows for copying, items and shares, while TargetHeader edits
 * the row in INST. In the form the choices depend on each other: a calendar belongs to an entity
 * and year, and a term to one version of a price. Changing the first of such a pair therefore
 * clears a second that no longer fits. The form and the copy both refuse a month that the entity
 * already has a target for in that year.
 */
#include "resources/windows/salestargets/targets.h"

#include "frame/scope.h"
#include "records/price_masters.h"
#include "records/sales_routes.h"
#include "records/suite.h"
#include "salestargets/rules.h"
#include "stkbas/salestargets.h"

namespace stkbas {
namespace {

using namespace targets;

/// Whether a target other than `except` has this month of the entity and year in the buffer.
bool monthIsTaken(std::int64_t month, std::int64_t except = 0)
{
    // The form passes the target's own Sys, so that saving it again does not find itself. The copy
    // passes nothing, so the month of its source counts as taken too.
    return db::exists("select from INSalesTarget where (EntityID, YearID, MonthID) = ({}, {}, {}) and Sys <> {}",
                      INST->EntityID, INST->YearID, month, except);
}

class TargetList : public ListProcedure<SalesTargetList> {
public:
    TargetList() : ListProcedure{"TINSalesTarget"}
    {
        rights({{"Item", disables(w.ITEM)}, {"Sales Rep", disables(w.SALESREP)}, {"Confirm", disables(w.CONFIRM)}});
        targets_.join(vSumTI, {INST->Sys})
            .where(between(INST->EntityID, GLO->Entity1, GLO->Entity2) && entityLinkedToLogin(INST->EntityID))
            .orderBy({INST->EntityID, INST->YearID, INST->MonthID})
            .sortChoices({{"Entity ID", INST->EntityID},
                          {"Year ID", INST->YearID},
                          {"Month ID", INST->MonthID},
                          {"Currency ID", INST->CurrencyID}})
            .editedBy(FINSALESTARGET);
        opensTarget(w.COPYSALESTARGET, FCOPYSALESTARGET);
        opensTarget(w.ITEM, TINSALESTARGETITEM);
        opensTarget(w.SALESREP, TINSALESTARGETSALESREP);
        handles(w.CONFIRM, {this, &TargetList::confirmTarget});
        // Deleting ends with allocation, and confirming needs it: a target with Allocated 1 and
        // Status_ 0 can be confirmed but not deleted.
        always([this] {
            w.DELETE.enable(INST->Allocated != 1);
            w.CONFIRM.enable(INST->Allocated == 1 && INST->Status_ == 0);
        });
    }

private:
    // INST->Sys is read when the button is pressed, not when it is set up, so the procedure gets
    // the row selected at that moment.
    void opensTarget(Button& button, void (*procedure)(std::int64_t))
    {
        targets_.rowNeededBy(button);
        opens(button, [procedure] { procedure(INST->Sys); });
    }

    void confirmTarget()
    {
        std::ignore = attempt([] {
            // The target may have been unallocated since the list was read. Testing Allocated
            // inside the update leaves no gap between check and write: no row is affected, and the
            // exception tells the user why.
            const db::Rows confirmed =
                db::execute("update INSalesTarget set Status_ = 1 where Sys = {} and Allocated = 1", INST->Sys);
            if (confirmed.affected() == 0)
                throw WriteRefused{"This sales target is no longer allocated."};
        });
        targets_.refresh();
    }

    SqlList& targets_ = rows(w.LIST, INST);
};

class TargetHeader : public FormProcedure<SalesTargetForm> {
public:
    TargetHeader() : FormProcedure{"FINSalesTarget", INST}
    {
        namesRequest(*this, w.ACTIONMESSAGE);
        primes([this] {
            INST->UseCalendar = 1;
            // The date comes from the database, so the workstation's clock has no say in which
            // years and months are still on offer.
            today_ = db::now().date;
        });
        onOpen({this, &TargetHeader::showTarget});

        fills(w.LOC_ENTITYID, QWE->EntityID, QWE->Description);
        // The limit is for new targets. An existing one may be of a past year, which must still be
        // found here.
        fills(w.LOC_YEARID, QWY->YearID, QWY->YearID).where([this] {
            return inserting() ? sql("QWY.YearID >= {}", today_.year()) : Sql{};
        });
        fills(w.LOC_CURRENCYID, QWC->CurrencyID, QWC->CurrencyID);
        onChange(w.LOC_YEARID, {this, &TargetHeader::offerMonthsToCome});
        onChange(w.LOC_YEARID, {this, &TargetHeader::dropForeignCalendar});
        onChange(w.LOC_ENTITYID, {this, &TargetHeader::dropForeignCalendar});

        picksKey(*this, w.INST_CALENDARID, w.CALLLOOKUP_3, ARRC->CalendarID, SELECTCALENDARID,
                 [this] { return readCalendar(); });
        whenChanged(w.INST_PRICEID, {this, &TargetHeader::dropTermOfOtherPrice});
        picksKey(
            *this, w.INST_PRICEID, w.CALLLOOKUP, vINMAX->PriceID, [] { SELECTINPRICEMASTER2(INST->EntityID); },
            [this] { return readPrice(); });
        // version_ is read when the button is pressed and comes from the last readPrice, so the
        // price has to be read before its terms can be listed.
        picksKey(
            *this, w.INST_TOP_ID, w.CALLLOOKUP_2, vINTOP->TOP_ID, [this] { SELECTTOP_ID(INST->PriceID, version_); },
            [this] { return readTerm(); });

        // The calendar is asked for only while its group is visible, which showTarget decides from
        // UseCalendar. The search for a second target comes last because it needs the entity, year
        // and month filled in.
        checks({mustFill(w.LOC_ENTITYID),
                mustFill(w.LOC_YEARID),
                mustFill(w.INST_MONTHID),
                mustFill(w.LOC_CURRENCYID),
                [this] { return w.GROUPCALENDAR.visible() ? mustFill(w.INST_CALENDARID)() : LevelOk; },
                mustFill(w.INST_PRICEID),
                mustFill(w.INST_TOP_ID),
                {this, &TargetHeader::refuseSecondTarget}});
        // The list closes its Delete button by what it last read; this asks the database again as
        // part of the write.
        beforeWrite([this] {
            if (deleting())
                holdUnallocated(INST->Sys);
        });
    }

private:
    void showTarget()
    {
        w.status = INST->Status_ == 1 ? "Close" : "Open";
        if (inserting())
            return;
        for (Control* fixed : std::initializer_list<Control*>{&w.LOC_ENTITYID, &w.LOC_YEARID, &w.INST_MONTHID,
                                                              &w.LOC_CURRENCYID, &w.INST_CALENDARID})
            fixed->disable();
        w.GROUPCALENDAR.show(INST->UseCalendar == 1);
        // SELECTINITEM offers items by the target's price and term, so neither may change once
        // items have been entered under them.
        if (db::exists("select from INSalesTargetItem where Sys = {}", INST->Sys)) {
            w.INST_PRICEID.disable();
            w.INST_TOP_ID.disable();
        }
        // Both are called for what they leave behind, the descriptions and version_, and their
        // results are dropped. The term is described without readTerm's test, so a saved term
        // keeps its description even when the newest version no longer offers it.
        readCalendar();
        readPrice();
        describeTerm(INST->TOP_ID);
    }

    /// A month that was chosen before the year stays chosen, and so on offer, even when it has passed.
    void offerMonthsToCome()
    {
        // In May of the current year `after` is 5 and the choices begin with June; for another
        // year it is 0 and they begin with January. If March was already chosen, it is put in
        // front of June. An empty month counts as 0 and adds nothing.
        const int after = INST->YearID == today_.year() ? today_.month() : 0;
        Choices months = targetMonths(after);
        if (const auto chosen = static_cast<int>(INST->MonthID.get()); chosen >= 1 && chosen <= after)
            months.insert(months.begin(), targetMonths(chosen - 1).front());
        w.INST_MONTHID.choices = std::move(months);
    }

    /// The calendar cannot be changed later, so one of another entity or year must not be saved.
    void dropForeignCalendar()
    {
        // The entity or year has already changed in INST, so readCalendar looks for the old
        // calendar under the new pair and fails if it belongs elsewhere.
        if (!readCalendar())
            INST->CalendarID.clear();
    }

    void dropTermOfOtherPrice()
    {
        // Terms are looked up by price, so a new one must be chosen; until then mustFill keeps the
        // form from being saved.
        INST->TOP_ID.clear();
        w.termDescription.clear();
    }

    bool readCalendar()
    {
        const bool found = ARRC->fetchWhere(equals(ARRC->CalendarID, INST->CalendarID) && calendarOfTarget());
        w.calendarDescription = ARRC->Description;
        return found;
    }

    bool readPrice()
    {
        // The order matters: vINMAX supplies the version, which is half of the key for INP3 and is
        // used later by readTerm and the term selector.
        const bool found = vINMAX->fetch(INST->PriceID);
        version_ = vINMAX->MaxVersionNo;
        INP3->fetch(INST->PriceID, version_);
        w.priceDescription = INP3->Description;
        return found;
    }

    bool readTerm()
    {
        // The version is part of the key, so a term found only in an older version of the price is
        // turned down. SP is looked at only after a successful fetch.
        const bool offered = vINTOP->fetch(INST->PriceID, version_, INST->TOP_ID) && vINTOP->SP == "S";
        describeTerm(offered ? INST->TOP_ID.get() : "");
        return offered;
    }

    void describeTerm(const std::string& term)
    {
        QWTP->fetch(term);
        w.termDescription = QWTP->Description;
    }

    Level refuseSecondTarget()
    {
        if (!monthIsTaken(INST->MonthID, INST->Sys))
            return LevelOk;
        message(fmt::format("Sales target for Entity ID = {}, Year ID = {}, and Month ID = {} already exists.",
                            INST->EntityID, INST->YearID, INST->MonthID),
                "Warning");
        return LevelStay;
    }

    Date today_;
    /// The latest of the price master.
    std::int64_t version_ = 0;
};

class TargetCopy : public DialogProcedure<SalesTargetCopyDialog> {
public:
    explicit TargetCopy(std::int64_t sys) : DialogProcedure{"FCopySalesTarget"}
    {
        // The calendar selector and the check of the month both take the entity and year from
        // INST, so the source target is read before anything else.
        onOpen([sys] { return readTarget(sys); });
        picksKey(*this, w.TO_CALENDAR, w.CALLLOOKUP, ARRC->CalendarID, SELECTCALENDARID,
                 [this] { return ARRC->fetch(w.calendar); });
        checks({mustFill(w.TO_CALENDAR), mustFill(w.TO_MONTH), {this, &TargetCopy::refuseTakenMonth}});
        calls({"IN_CopySalesTarget"});
        onOk({this, &TargetCopy::copy});
    }

private:
    Level refuseTakenMonth()
    {
        if (!monthIsTaken(w.month))
            return LevelOk;
        return refuse(
            w.TO_MONTH,
            fmt::format("Cannot copy sales target for Entity ID = {}, Year ID = {} and Month ID = {} already exists.",
                        INST->EntityID, INST->YearID, w.month));
    }

    Level copy()
    {
        // Stays 0 if the call fails before giving a result. A routine that returns 0 is treated as
        // a failure as well, even though it raised no error.
        int copied = 0;
        const auto callRoutine = [&] {
            copied = db::scalar<int>("select IN_CopySalesTarget({}, {}, {})", INST->Sys, w.month, w.calendar);
        };
        if (!attempt(callRoutine) || copied == 0)
            return refuse(w.TO_CALENDAR, "Failed to copy sales target !");
        message("Successfully copied !", "Copy Sales target", Icon::Information);
        return LevelOk;
    }
};

} // namespace

void TINSALESTARGET()
{
    TargetList{}.run();
}

void FINSALESTARGET()
{
    TargetHeader{}.run();
}

void FCOPYSALESTARGET(std::int64_t sys)
{
    TargetCopy{sys}.run();
}

} // namespace stkbas
