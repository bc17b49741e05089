/*
 * Provides the windows for allocated sales targets: a summary, a detail view and a form that gives
 * rows new figures. AllocationView builds the list and the totals line, and its two descendants
 * add what stands above the list. RedistributionForm is separate from them and compares old
 * figures from INST2 with new ones from vINSTD.
 */
#pragma once

#include "resources/windows/salestargets/parts.h"

namespace stkbas {

/// A view of allocated rows or of their sums: the columns that say what a row is, its two figures, and their totals.
struct AllocationView : ListDefinition {
    // The naming columns come first and the two figures are appended, so two naming columns give a
    // list of four with Qty in third place. The caller chooses the fields for the figures, which
    // lets one view serve both rows and sums.
    AllocationView(std::string windowTitle, const std::vector<ListColumn>& naming, Field& qty, Field& amount)
        : ListDefinition{std::move(windowTitle)}
    {
        LIST.columns.assign(naming.begin(), naming.end());
        LIST.columns.emplace_back(qty, "Qty", "n-36.2");
        LIST.columns.emplace_back(amount, "Amount", "n-36.2");
    }

    // Bound by each descendant to a display of its own: with the prompt "Sales Rep:" in the
    // summary, without one in the detail.
    TextField heading{99};
    /// Texts, so that totals which could not be read are blank and not 0.
    TextField totalQty;
    TextField totalAmount;

    List LIST;
    Display LOC_TOTALQTY{totalQty, "Total:", "n-26.2", {.width = 14}};
    Display LOC_TOTALAMT{totalAmount, "n-26.2"};

    // Has to be supplied by each concrete view. layout() calls it, so layout() must not run from
    // the base constructor, when the descendant's controls do not exist yet.
    virtual Layout above() = 0;
    Layout layout() override { return Stack{above(), LIST, Row{Stretch{}, LOC_TOTALQTY, LOC_TOTALAMT}}; }
};

struct AllocationSummary : AllocationView {
    using AllocationView::AllocationView;

    SalesTargetHead head;
    Display LOC_SALESREP{heading, "Sales Rep:", "s99", {.width = 40}};
    Button DETAIL{"&Detail"};
    Button DATE{"D&ate"};
    Button WEEK{"&Week"};

    Layout above() override { return Stack{head.row(), Row{LOC_SALESREP, Stretch{}}}; }
    Layout buttons() override { return Row{DETAIL, DATE, WEEK}; }
};

struct AllocationDetail : AllocationView {
    using AllocationView::AllocationView;

    Display LOC_FOR{heading, "s99", {.width = 60}};

    Layout above() override { return Row{LOC_FOR, Stretch{}}; }
};

struct RedistributionForm : UpdateRecordsForm {
    /// The rows of a group are told apart by these two columns and their date.
    RedistributionForm(std::string windowTitle, const ListColumn& id, const ListColumn& name)
    {
        // The base constructor takes no title and sets "Update Records...", so it is replaced
        // here.
        title = std::move(windowTitle);
        // Inserted at the front, so a row reads id, name, Date, Week and then the figures.
        LIST.columns.insert(LIST.columns.begin(), {id, name});
        // Hidden and also disabled, so that OK can be neither seen nor used; SAVE and APPLY are
        // the buttons this form offers.
        OK.hide();
        OK.disable();
    }

    TextField heading{99};
    DecimalField oldQty{0, 2};
    DecimalField oldAmount{0, 2};
    DecimalField newQty{0, 2};
    DecimalField newAmount{0, 2};
    // What the user types for a row, kept apart from the four totals above and from the record
    // buffers. The code behind the buttons has to carry these values over.
    DecimalField rowQty{17, 2};
    DecimalField rowAmount{17, 2};

    Display LOC_FOR{heading, "s99", {.width = 60}};
    List LIST{
        {INST2->DateID, "Date", "d6-"},         {INST2->WeekID, "Week", "n-14"},
        {INST2->Qty, "Old Qty", "n-25.2"},      {INST2->TargetAmount, "Old Amount", "n-25.2"},
        {vINSTD->NQty, "New Qty", "n-25.2"},    {vINSTD->NAmt, "New Amount", "n-25.2"},
        {vINSTD->DQTy, "Discre QTy", "n-28.2"}, {vINSTD->DAmt, "Discre Amount", "n-28.2"},
    };
    Display TOTALOLDQTY{oldQty, "Old Qty", "n-26.2", {.width = 12}};
    Display TOTALOLDAMOUNT{oldAmount, "Old Amount", "n-26.2", {.width = 18}};
    Display TOTALNEWQTY{newQty, "New Qty", "n-26.2", {.width = 12}};
    Display TOTALNEWAMOUNT{newAmount, "New Amount", "n-26.2", {.width = 18}};
    Entry NEWQTY{rowQty, "New Qty :", "n-26.2", {.width = 12}};
    Entry NEWAMT{rowAmount, "New Amount:", "n-26.2", {.width = 18}};
    Button SAVE{"&Save"};
    Button APPLY{"&Apply"};

    // ACTIONMESSAGE is placed here because buttons() below replaces the base version, which would
    // otherwise have shown it.
    Layout layout() override
    {
        return Stack{
            Row{LOC_FOR, Stretch{}, ACTIONMESSAGE},
            LIST,
            Row{Heading{"Total :"}, Stretch{}, TOTALOLDQTY, TOTALOLDAMOUNT, TOTALNEWQTY, TOTALNEWAMOUNT},
        };
    }
    Layout buttons() override { return Row{NEWQTY, NEWAMT, SAVE, APPLY}; }
};

} // namespace stkbas
