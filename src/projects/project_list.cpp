/*
 * Runs the list of projects, from which the project form, a project's items and three reports are
 * opened. Opening the list stores the location setting in GLO, where hasOwnLocation() reads it, so
 * the check before an insert relies on that step. The two bank reports use the loan account of the
 * project in QWP2 to look for a report file of the bank's own.
 */
#include "resources/windows/projects/project_list.h"

#include "frame/print.h"
#include "platform/reports/engine.h"
#include "projects/set_up.h"
#include "records/stores.h"
#include "stkbas/projects.h"

namespace stkbas {
namespace {

using namespace projects;

/// QWFORM's `FormNo`.
enum class BankForm { FinancingRequest = 501, StandingInstruction = 502 };

// Projects without a location of their own pass at once. Otherwise the default warehouse must
// exist at the current site and entity, and if a cost centre is made too, its default dimension
// must not be 0. The fetch stands first because the comparisons after it read the record it loads
// into INW.
Level requireDefaultsForLocation()
{
    if (!hasOwnLocation())
        return LevelOk;
    const bool warehouseIsHere =
        INW->fetch(defaultWarehouse()) && INW->SiteID == GLO->CurrentSiteID && INW->EntityID == GLO->CurrentEntityID;
    if (warehouseIsHere && (!hasOwnCostCenter() || defaultDimension() != 0))
        return LevelOk;
    message("Cannot create new project location.|Complete required warehouse info first in Setup : Default.",
            "Warning");
    return LevelStay;
}

/// The report file that the lending bank wants in place of the standard one, if there is one.
std::string banksOwnFile(BankForm form)
{
    if (GLO->UseFormSet != 1)
        return {};
    // The loan account leads to a bank code and entity, which together with the form number pick
    // the file.
    return db::scalar<std::string>(
        "select ReportFile from GLCOA join CACashAccounts using (COAID) join QWForm using (BankCode, EntityID) "
        "where COAID = {} and TrType = '' and FormNo = {}",
        QWP2->BankLoanAccount, form);
}

// If the report cannot be opened, no preview follows.
void printForBank(BankForm form, const std::string& reportNumber, const std::string& title)
{
    if (openRegisteredReport(reportNumber, {}, banksOwnFile(form)))
        QW_PREVIEWPRINT(REPORTENGINE, title, 1);
}

} // namespace

void TQWPROJECTS()
{
    ListProcedure<ProjectList> list{"TQWProjects"};
    auto& w = list.window();
    list.rights("TQWProjectGroup", {{"Insert", disables(w.INSERT)},
                                    {"Change", disables(w.CHANGE)},
                                    {"Delete", disables(w.DELETE)},
                                    {"Print", hides(w.PRINT)},
                                    {"Financing Req", hides(w.BF)},
                                    {"Standing Instruction", hides(w.SI)}});
    list.onOpen([&] {
        w.FINANCING.show(UsePF_and_InvSch() == 1);
        GLO->LocationID_Is_ProjectID = IN_LocationID_Is_ProjectID();
    });
    list.rows(w.LIST, QWP2)
        .join(QWP3, {QWP2->GroupID})
        .orderBy({QWP2->ProjectID})
        .editedBy(FPROJECTS)
        .rowNeededBy(w.ITEMS)
        .onSelection([&] { w.FINANCING.enable(QWP2->ThirdPartyFinancing == 1); })
        .sortChoices({{"Project ID", QWP2->ProjectID},
                      {"Description", QWP2->Description},
                      {"Group Description", QWP3->Description},
                      {"Cost Center No", QWP2->CC_No},
                      {"Cost Center ID", QWP2->CC_ID}});
    list.beforeAccepted(w.INSERT, requireDefaultsForLocation);
    list.opens(w.ITEMS, TQWPROJECTITEM);
    list.prints(w.PRINT, "5010016", "Master Project");
    list.handles(w.BF, [] { printForBank(BankForm::FinancingRequest, "5010018", "Bank Financing"); });
    list.handles(w.SI, [] { printForBank(BankForm::StandingInstruction, "5010017", "Standing Instruction"); });
    list.run();
}

} // namespace stkbas
