/*
 * Lists, edits and prints the overhead rules of a period, each with its three accounts. The plain
 * list and the list of negative overheads share the query built by listRules; the second narrows
 * it through a database function and shows the balances of the selected rule's accounts beneath,
 * with totals. The plain list also opens the windows for items, types and copies, and those for a
 * single rule read it from INS1.
 */
#include "resources/windows/periodend/overhead_rules.h"

#include "frame/print.h"
#include "periodend/overhead.h"
#include "platform/reports/engine.h"
#include "records/suite.h"
#include "stkbas/codes.h"
#include "stkbas/periodend.h"
#include "stkbas/siblings/ledbas.h"

namespace stkbas {
namespace {

/// Gives a list the rules of a period with their accounts, to be edited, and sorted by any column.
SqlList& listRules(ListFrame& list, List& control, const Value& period)
{
    std::vector<SqlList::SortChoice> choices{{"Overhead ID", INS1->OvhID}};
    // The rule's ID already heads the choices under a fixed name, so its column is passed over by
    // comparing field addresses; otherwise it would be offered twice.
    for (const ListColumn& shown : control.columns) {
        if (shown.field != &INS1->OvhID)
            choices.push_back({shown.header, *shown.field});
    }
    // The three accounts need three buffers of the same record type, since one buffer could not
    // hold them side by side for a row.
    return list.rows(control, INS1)
        .join(GLC, {INS1->COAID1})
        .join(GLC2, {INS1->COAID2})
        .join(GLC7, {INS1->AllocAcc})
        .where(equals(INS1->PeriodID, period))
        .editedBy(fINStdOvh)
        .sortChoices(choices);
}

class NegativeOverheads final : public ListProcedure<NegativeOverheadList> {
public:
    NegativeOverheads(int period, std::string fromID, std::string toID)
        : ListProcedure{"TINStdOvhNegativeRpt"}, fromID_{std::move(fromID)}, toID_{std::move(toID)}, rules_{listRules(
                                                                                                         *this, w.LIST,
                                                                                                         period)}
    {
        rights();
        w.period = period;
        // This adds to the period condition set by listRules. The parameters fromID and toID were
        // moved from in the initialiser list, so the members must be used from here on.
        rules_.where(sql("INS1.OvhID in (select OvhID from NegativeOverheads({}, {}, {}))", period, fromID_, toID_));
        // The condition is a lambda because it depends on the rule selected above. The totals are
        // summed after each read, so they follow the same rule as the rows.
        rows(w.LIST2, vGLBS).join(GLC3, {vGLBS->COAID}).where([this] { return accountsOfRule(); }).afterRead([this] {
            addUpAccounts();
        });
        w.PRINT.show(true, Guarded::Layer::Frame);
        handles(w.PRINT, {this, &NegativeOverheads::print});
    }

private:
    // Serves both the balance list and its totals, which keeps them on the same rows. With no rule
    // selected it matches nothing.
    Sql accountsOfRule() const
    {
        if (!rules_.hasRow())
            return sql("false");
        return sql("vGLBS.PeriodID = {} and vGLBS.COAID = any (array(select OverheadAccounts({}, {}, {})))", w.period,
                   rules_.selected(INS1->COAID1), rules_.selected(INS1->COAID2), rules_.selected(INS1->AllocAcc));
    }

    void addUpAccounts()
    {
        // The tuple holds references, so each assignment to it writes straight into the four
        // window fields.
        auto totals = std::tie(w.totalBeginning, w.totalDebit, w.totalCredit, w.totalEnding);
        // A failure must not leave another rule's totals on show.
        totals = std::tuple<Decimal, Decimal, Decimal, Decimal>{};
        // The view needs the alias vGLBS here because accountsOfRule names its columns by it.
        totals = db::row<Decimal, Decimal, Decimal, Decimal>(
            "select sum(Begin1), sum(Debit1), sum(Credit1), sum(Ending1) from vGLBalanceSummary vGLBS where {}",
            accountsOfRule());
    }

    void print() const
    {
        // The report must be open before the parameters are set on the engine. They repeat the
        // period and bounds of the list, so that print and screen cover the same rules.
        if (!openRegisteredReport("5010058"))
            return;
        REPORTENGINE->setParameter("Period", w.period);
        REPORTENGINE->setParameter("vOvhFrom_", fromID_);
        REPORTENGINE->setParameter("vOvhTo_", toID_);
        QW_PREVIEWPRINT(REPORTENGINE, "Check Negative Overhead Allocation", 1);
    }

    std::string fromID_;
    std::string toID_;
    SqlList& rules_;
};

} // namespace

void TINSTDOVH()
{
    ListProcedure<OverheadRuleList> list{"TINStdOvh"};
    auto& w = list.window();
    list.rights({{"Print", hides(w.PRINT)},
                 {"Insert", disables(w.INSERT)},
                 {"Change", disables(w.CHANGE)},
                 {"Delete", disables(w.DELETE)},
                 {"Copy2Account", hides(w.COPY_DETAILS)},
                 {"CopyFromMaster", hides(w.COPY_ITEMS)},
                 {"Copy2Period", hides(w.ALL)},
                 {"Item", hides(w.ITEMS)},
                 {"Type", hides(w.TYPES)}});
    // The button for copying a whole period is left out, as that copy does not depend on a
    // selected rule.
    listRules(list, w.LIST, GLO->CurrentPeriod)
        .rowNeededBy(w.ITEMS)
        .rowNeededBy(w.TYPES)
        .rowNeededBy(w.COPY_DETAILS)
        .rowNeededBy(w.COPY_ITEMS);
    list.opens(w.ITEMS, TINOvhAllocItems);
    list.opens(w.TYPES, TINOvhAllocTypes);
    list.opens(w.COPY_DETAILS, FINCOPYDETAILOVHALLOC);
    list.opens(w.COPY_ITEMS, PRE_COPYITEM2OVH);
    list.opens(w.ALL, PRE_COPYPERIOD);
    list.prints(w.PRINT, "5010023", "Master Overhead Allocation");
    list.run();
}

void TINSTDOVHNEGATIVERPT(int period, const std::string& fromID, const std::string& toID)
{
    NegativeOverheads{period, fromID, toID}.run();
}

void fINStdOvh()
{
    FormProcedure<OverheadRuleForm> form{"fINStdOvh", INS1};
    auto& w = form.window();
    // Calling this both attaches the lookup to the entry and returns its check, so an account
    // dropped from the checks below would lose its lookup as well. Each entry needs its own
    // buffer, matching the joins in listRules.
    const auto account = [&](AccountField& field, GLCOARecord& buffer, void (*selector)()) {
        AccountRule& rule = namesAccount(form, field, buffer, selector);
        return Rule{&rule.browsesWhenUnknown().keepsRefusedCode().testedLater().onlyPicked(), &AccountRule::require};
    };
    form.setRequestTexts({.change = "Record will be Changed"});
    // A new rule takes the period by which the list filters, so it shows up there once saved.
    form.primes([] { INS1->PeriodID = GLO->CurrentPeriod; });
    form.fills(w.LOC_TRTYPE, QWT->TrType, QWT->Description)
        .where(sql("QWT.Transcode = {} and QWT.Numbering <> '1'", TransCode::DebitAdjustment));
    form.checks({mustFill(w.INS1_OVHID), account(w.FROM, GLC, SELECTGLCOA2), account(w.TO, GLC2, SELECTGLCOA9),
                 account(w.ALLOCATION, GLC7, SELECTGLCOA), mustFill(w.INS1_FACTORTYPE), mustFill(w.LOC_TRTYPE)});
    form.run();
}

} // namespace stkbas
