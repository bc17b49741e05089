/*
 * Runs the project form on the QWP2 buffer, and the small dialog that changes a project's dates.
 * Project's constructor registers rights, defaults, drop-downs, checks and the budget and customer
 * behaviour, while financing, saving, extra fields and deletion are left to helpers that work on
 * the same form. On opening, lockWhatOthersRelyOn closes what may not change in a project that is
 * in use; its dates then move only through the dialog. The budget mode governs the limits, the
 * currency and whether a customer is asked for.
 */
#include "projects/project_form.h"

#include "frame/rules.h"
#include "projects/set_up.h"
#include "records/ledger.h"
#include "records/partners.h"
#include "records/stock.h"
#include "records/stores.h"
#include "records/suite.h"
#include "stkbas/projects.h"
#include "stkbas/siblings/stkplan.h"

namespace stkbas {

bool projects::isInUse()
{
    return db::scalar<int>("select QW_CheckProjectInUse({})", QWP2->ProjectID) == 1;
}

namespace {

using namespace projects;

Rule refuseEndBeforeStart(const Entry& start, Entry& end)
{
    // The rule keeps references to both entries and reads them when it runs, so they must outlive
    // it. Equal dates pass.
    return [&] {
        if (start.field.value().date() <= end.field.value().date())
            return LevelOk;
        return refuse(end, "Project End Date must be greater than or equal with Project Start Date", "Warning",
                      Icon::Information);
    };
}

Rule mustFillUnlessLocked(Input& input)
{
    // A locked entry passes even when it is empty: the user could not fill it, and so could never
    // save.
    return [&] { return input.enabled() ? mustFill(input)() : LevelOk; };
}

class Project : public ProjectProcedure {
public:
    Project() : FormProcedure{"fProjects", QWP2}
    {
        guardByRights();
        // A project's own location and cost centre, which saving and deleting it mend, and the line that logs its
        // close.
        writes(INL, GLC8, INI27, QWEL);
        primes(setDefaults);
        stampsRegister(*this, QWP2->Added_by, QWP2->RegisterDate);
        onOpen({this, &Project::lockWhatOthersRelyOn});
        fillDrops();
        setUpBudget();
        setUpCustomer();
        handles(w.CHDATE, {this, &Project::changeDates});

        checks({mustFill(w.QWP2_PROJECTID),
                mustFill(w.QWP2_DESCRIPTION),
                mustFill(w.LOC_PRJGRP),
                mustFill(w.LOC_CC_NO_STR),
                {this, &Project::requireCostCenter},
                mustFillUnlessLocked(w.QWP2_PROJECTSTARTDATE),
                mustFillUnlessLocked(w.QWP2_PROJECTENDDATE),
                {this, &Project::requireCustomer},
                refuseEndBeforeStart(w.QWP2_PROJECTSTARTDATE, w.QWP2_PROJECTENDDATE),
                {&financing_, &Financing::requireOrClearTerms}});
        hasExtraFields(*this);
        stampsChange(*this, QWP2->Changed_by);
        deletesWithLocation(*this);
    }

private:
    void guardByRights()
    {
        std::vector<Right> all{
            {"Change Date", hides(w.CHDATE)},    {"History", hides(w.financing.HISTORY)},
            {"Closed", disables(w.QWP2_CLOSED)}, {"Financing", hides(w.QWP2_THIRDPARTYFINANCING, w.financing.TAB)},
            {"POLimit", hides(w.QWP2_POLIMIT_)}, {"SOLimit", hides(w.QWP2_SOLIMIT_)},
            {"Remarks", hides(w.QWP2_REMARKS)}};
        // The names count from 1 by position, starting with "Extra Fields 1", so reordering the
        // fields would tie existing rights to different ones.
        for (int number = 1; ProjectExtraField & extra : w.extraFields)
            all.push_back({fmt::format("Extra Fields {}", number++), disables(extra.ALL)});
        rights(std::move(all));
    }

    static void setDefaults()
    {
        QWP2->Use_Budget = hasOwnLocation() ? BudgetMode::Qty : BudgetMode::None;
        QWP2->CCY_BudgetRemain = GLO->CCY1;
        if (hasOwnCostCenter())
            QWP2->CC_No = defaultDimension();
    }

    /// A project that cannot be checked counts as being in use.
    void lockWhatOthersRelyOn()
    {
        bool inUse = !inserting();
        // If isInUse() throws, the assignment does not take place and inUse stays true.
        if (inUse)
            std::ignore = attempt([&] { inUse = isInUse(); });
        for (Guarded* locked : std::initializer_list<Guarded*>{&w.QWP2_PROJECTID, &w.LOC_PRJGRP, &w.QWP2_USE_BUDGET,
                                                               &w.QWP2_CCY_BUDGETREMAIN, &w.QWP2_PROJECTSTARTDATE,
                                                               &w.QWP2_PROJECTENDDATE})
            locked->enable(!inUse);
        w.COSTCENTER.enable(!inUse && !hasOwnCostCenter());
        // A project in use may still take up financing, but one that already has it cannot drop
        // it.
        w.QWP2_THIRDPARTYFINANCING.enable(!inUse || QWP2->ThirdPartyFinancing != 1);
        w.CHDATE.show(inUse);
    }

    void fillDrops()
    {
        fills(w.LOC_PRJGRP, QWP3->GroupID, QWP3->Description);
        fills(w.LOC_CC_NO_STR, GLC5->No_, GLC5->Description);
        // A project keeps a cost centre that was closed since, or it could never be saved again.
        fills(w.LOC_CC_ID_STR, GLC8->CC_ID, GLC8->Description).where([this] {
            return equals(GLC8->CC_No, QWP2->CC_No) && sql("(GLC8.Closed = 0 or (GLC8.CC_No, GLC8.CC_ID) = ({}, {}))",
                                                           original(QWP2->CC_No), original(QWP2->CC_ID));
        });
        // Hidden only for a new project that gets a cost centre of its own, as there is nothing to
        // choose.
        w.LOC_CC_ID_STR.show(!inserting() || !hasOwnCostCenter());
        fills(w.QWP2_CCY_BUDGETREMAIN, QWC->CurrencyID, QWC->CurrencyID);
    }

    Level requireCostCenter() { return hasOwnCostCenter() ? LevelOk : mustFill(w.LOC_CC_ID_STR)(); }

    static BudgetMode budget() { return QWP2->Use_Budget.as<BudgetMode>(); }
    static bool budgetsQty() { return budget() == BudgetMode::Qty || budget() == BudgetMode::QtyAndValue; }
    // Modes other than None and Qty count here, ItemGroupParent included. QtyAndValue meets both
    // this test and budgetsQty().
    static bool budgetsValue() { return budget() != BudgetMode::None && budget() != BudgetMode::Qty; }

    void setUpBudget()
    {
        // The currency is hidden without a value budget, so it returns to CCY1 here and no earlier
        // choice lingers unseen.
        beforeAccepted(w.QWP2_USE_BUDGET, [] {
            if (!budgetsValue())
                QWP2->CCY_BudgetRemain = GLO->CCY1;
        });
        always([this] {
            w.USEBUDGETINFO.show(budget() != BudgetMode::None);
            w.USEBUDGETINFO.setText(budget() == BudgetMode::ItemGroupParent ? "Use in Sales" : "Use in Purchase");
            w.QWP2_CCY_BUDGETREMAIN.show(budgetsValue());
            w.LIMITS.show(budgetsQty());
            // The limits go with a quantity budget. Setting them to 0 keeps values in hidden
            // controls from being saved.
            if (!budgetsQty()) {
                QWP2->POLimit_ = 0;
                QWP2->SOLimit_ = 0;
            }
        });
    }

    bool hasCustomer() const { return usesCustomers_ && budget() != BudgetMode::None; }

    void setUpCustomer()
    {
        // Read once on opening; until then usesCustomers_ is false and hasCustomer() answers no.
        onOpen([this] { usesCustomers_ = IN_UseCustomerInMasterProject() == 1; });
        always([this] {
            w.CUSTOMER.show(hasCustomer());
            if (!hasCustomer())
                QWP2->CustID.clear();
        });
        lookup(w.QWP2_CUSTID, w.CALLLOOKUP_3, ARC4->CustID, SELECTBILLTOCUSTOMER2)
            .describes(w.customerName, ARC4->CustName)
            .alsoOnOk();
        afterAccepted(w.QWP2_CUSTID, {this, &Project::dropExcludedCustomer});
        handles(w.CALLLOOKUP_3, {this, &Project::pickCustomer});
    }

    /// Unlike other lookups, this leaves the test of the pick to OK.
    void pickCustomer()
    {
        ARC4->CustID = QWP2->CustID;
        if (pick(SELECTBILLTOCUSTOMER2)) {
            screen().endTyping(w.QWP2_CUSTID);
            QWP2->CustID = ARC4->CustID;
        }
        w.QWP2_CUSTID.select();
    }

    Level dropExcludedCustomer()
    {
        // Both ends of the range belong to it: with groups 10 to 20 allowed, 10 and 20 stay and 21
        // is dropped.
        if (ARC4->Blocked == 1 || ARC4->GroupA_ID < GLO->FromCustGroup || ARC4->GroupA_ID > GLO->ToCustGroup)
            QWP2->CustID.clear();
        // While entries are being accepted again, a customer that was just cleared must be asked
        // for at once. Otherwise the field is simply left empty.
        return reaccepting() ? requireCustomer() : LevelOk;
    }

    Level requireCustomer() { return hasCustomer() ? mustFill(w.QWP2_CUSTID)() : LevelOk; }

    void changeDates()
    {
        call(RequestNone, FQWPROJECTS_CHDATE);
        // The dialog writes the dates straight into QWP2, so the loan's due date is brought into
        // line here.
        financing_.followProjectEnd();
    }

    // Both helpers are built before the constructor's body runs, so what they register comes ahead
    // of what the body registers. usesCustomers_ has no value yet at that point, so their
    // constructors must not rely on it.
    Financing financing_{*this};
    Saving saving_{*this};
    bool usesCustomers_ = false;
};

} // namespace

void FPROJECTS()
{
    Project{}.run();
}

void FQWPROJECTS_CHDATE()
{
    DialogProcedure<ProjectDatesDialog> dialog{"fQWProjects_ChDate"};
    auto& w = dialog.window();
    // The dialog edits copies, so leaving it without OK does not touch QWP2.
    w.start = QWP2->ProjectStartDate;
    w.end = QWP2->ProjectEndDate;
    dialog.checks({refuseEndBeforeStart(w.LOC_PROJECTSTARTDATE, w.LOC_PROJECTENDDATE)});
    dialog.onOk([&] {
        QWP2->ProjectStartDate = w.start;
        QWP2->ProjectEndDate = w.end;
        // The dates are already stored at this point, so LevelAbort does not take them back.
        // changeDates calls with RequestNone and gets LevelOk.
        return dialog.request() == RequestSelect ? LevelAbort : LevelOk;
    });
    dialog.run();
}

} // namespace stkbas
