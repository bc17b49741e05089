/*
 * Presents overhead allocation rules in two lists and edits one in a form. Both lists inherit the
 * same five columns and then adapt them in their constructors: one adds the factor, type and
 * percentage, the other puts a summary of account balances underneath. The rules come from INS1,
 * and the account codes from separate GLC records, so that several accounts can stand in one line.
 * The form works on INS1 directly, storing account IDs where the lists show codes.
 */
#pragma once

#include "frame/account.h"
#include "frame/form.h"
#include "frame/list.h"
#include "records/ledger_balances_views.h"
#include "records/overhead.h"

namespace stkbas {

/// What both lists of rules begin with.
struct OverheadRuleColumns : ListDefinition {
    using ListDefinition::ListDefinition;

    // From, to and allocation accounts each use their own GLC record; with a single one, the three
    // columns would show the same account.
    List LIST{
        {INS1->OvhID, "Overhead ID", "s10"},      {INS1->Remarks, "Remarks", "s40"},
        {GLC->Code_, "From COA Code", "s100"},    {GLC2->Code_, "To COA Code", "s100"},
        {GLC7->Code_, "Allocation Code", "s100"},
    };
};

struct OverheadRuleList : OverheadRuleColumns {
    OverheadRuleList() : OverheadRuleColumns{fmt::format("Cost Allocation - PeriodID = {}", GLO->CurrentPeriod)}
    {
        // Finds the inherited column by the field it shows, so OvhID must stay among the base's
        // columns.
        LIST.column(INS1->OvhID).header = "Allocation ID";
        // Added after the five inherited columns, which makes eight. The factor appears as its
        // stored number: 3 here is Weight in the form's drop-down list.
        LIST.columns.emplace_back(INS1->FactorType, "FactorType", "n-7");
        LIST.columns.emplace_back(INS1->DBAdjType, "Transaction Type", "s5");
        LIST.columns.emplace_back(INS1->Pct, "Percentage", "n-21.4");
    }

    Button ITEMS{"&Item"};
    Button TYPES{"&Type"};
    Button COPY_DETAILS{"Copy to Other &Accounts"};
    Button COPY_ITEMS{"Copy from &Master Item"};
    Button ALL{"Copy A&ll Overhead to Other Period"};

    Layout layout() override { return Stack{LIST, Row{ITEMS, TYPES, Stretch{}, COPY_DETAILS, COPY_ITEMS, ALL}}; }
};

struct NegativeOverheadList : OverheadRuleColumns {
    NegativeOverheadList() : OverheadRuleColumns{"Overhead Allocation"}
    {
        SORTBUTTON.setText("Sort");
        LIST.setLines(5);
        LIST2.setLines(7);
    }

    // The window's own period, not GLO's, so code has to set it before it is shown.
    IntegerField period;
    // The four totals are plain fields, not sums kept by LIST2. They must be worked out again
    // whenever its rows change.
    DecimalField totalBeginning;
    DecimalField totalDebit;
    DecimalField totalCredit;
    DecimalField totalEnding;

    Display PERIODID_{period, "Period ID :", "s20", {.width = 4, .bold = true}};
    // The description comes from GLC3, a record that LIST does not use, so filling one list leaves
    // the other's account records alone.
    List LIST2{
        {vGLBS->Code, "Code", "s100"},          {GLC3->LongDesc, "Description", "s100"},
        {vGLBS->Begin1, "Beginning", "n-25.4"}, {vGLBS->Debit1, "Debit", "n-25.4"},
        {vGLBS->Credit1, "Credit", "n-25.4"},   {vGLBS->Ending1, "Ending", "n-28.4"},
    };
    Display TOTBEGIN{totalBeginning, "Total :", "n-25.4", {.tip = "Beginning", .width = 17, .bold = true}};
    // Has no prompt, since Total stands once at the start of the row; the tip tells the user which
    // column the figure belongs to.
    Display TOTDEBIT{totalDebit, "n-25.4", {.tip = "Debit", .width = 17, .bold = true}};
    Display TOTCREDIT{totalCredit, "n-25.4", {.tip = "Credit", .width = 17, .bold = true}};
    Display TOTENDING{totalEnding, "n-25.4", {.tip = "Ending", .width = 17, .bold = true}};

    Layout layout() override
    {
        return Stack{Fields{PERIODID_}, LIST, Heading{"Account Summary Balance"}, LIST2,
                     Row{Stretch{}, TOTBEGIN, TOTDEBIT, TOTCREDIT, TOTENDING}};
    }
};

struct OverheadRuleForm : FormDefinition {
    Display INS1_PERIODID{INS1->PeriodID, "Period ID:", "n-14", {.width = 4}};
    Entry INS1_OVHID{INS1->OvhID, "Allocation ID:", "s10", {.width = 16}};
    Entry INS1_REMARKS{INS1->Remarks, "Remarks:", "s40"};
    // Bound to the account's ID in the rule, while the prompt asks for its code; the field's own
    // `row()` supplies the controls to lay out.
    AccountField FROM{INS1->COAID1, "From COA Code:"};
    AccountField TO{INS1->COAID2, "To COA Code:"};
    AccountField ALLOCATION{INS1->AllocAcc, "Allocation to COA Code:"};
    // The numbers are what FactorType stores, so renumbering the choices would change the meaning
    // of saved rules.
    Drop INS1_FACTORTYPE{INS1->FactorType,
                         "Factor Type:",
                         {{"Value", 1}, {"Volume", 2}, {"Weight", 3}, {"Qty", 4}, {"Weighting Factor", 5}}};
    Drop LOC_TRTYPE{INS1->DBAdjType, "Transaction Type:"};
    Entry INS1_PCT{INS1->Pct, "Percentage:", "n-25.4", {.width = 16}};
    Drop INS1_ALLOCTYPE{INS1->AllocType, "Allocation Type:", {{"Direct Labor", 1}, {"FOH", 2}}};

    Layout layout() override
    {
        return Tab{"ID", Fields{INS1_PERIODID, INS1_OVHID, INS1_REMARKS, FROM.row(), TO.row(), ALLOCATION.row(),
                                INS1_FACTORTYPE, LOC_TRTYPE, INS1_PCT, INS1_ALLOCTYPE}};
    }
};

} // namespace stkbas
