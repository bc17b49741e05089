/*
 * Builds the form that edits a project in the QWP2 buffer, together with a small dialog for its
 * dates. ProjectForm lays out three tabs: its own General controls, the page that
 * ProjectFinancingTab puts together, and ten extra fields made in a loop. Most controls write
 * straight into QWP2. The customer name, the loan currency and the dialog's dates live in members
 * of their own, so the code that runs the window has to fill them.
 */
#pragma once

#include "frame/account.h"
#include "frame/form.h"
#include "records/projects.h"

namespace stkbas {

/// QWPROJECTS' `Use_Budget`.
enum class BudgetMode {
    // These numbers are what Use_Budget holds in the records, so existing ones must keep their
    // values.
    None = 0,
    Qty = 1,
    Value = 2,
    // Equals Qty plus Value, 1 + 2, but the modes are not flags to be combined: 5 is
    // ItemGroupParent, not ItemGroup plus Qty.
    QtyAndValue = 3,
    ItemGroup = 4,
    ItemGroupParent = 5,
    ItemBrand = 6,
    ItemCategory = 7,
    ItemModel = 8,
};

/// The installation's set-up gives it its prompt.
struct ProjectExtraField {
    explicit ProjectExtraField(Field& value) : ENTRY{value, "Extra Field", "s25"} {}

    // The entry and its lookup button go into one group, so that code can treat an extra field as
    // a unit.
    Layout row() { return ALL(Row{ENTRY, LOOKUP}); }

    Group ALL;
    Entry ENTRY;
    Button LOOKUP{"..."};
};

struct ProjectFinancingTab {
    // Not a field of QWP2. It is shown in front of the proposed amount, and its control carries
    // the caption for both, which is why the amount entry has an empty one.
    TextField loanCurrency{3};

    Page TAB{"Project Financing"};
    /// What was agreed with the bank.
    Group TERMS;
    AccountField ESCROW{QWP2->EscrowAccount, "Escrow Account:"};
    AccountField LOAN{QWP2->BankLoanAccount, "Bank Loan Account:"};
    Entry QWP2_PROPOSALDATE{QWP2->ProposalDate, "Proposal Date:", "d6-"};
    Display LOC_LOANCCY{loanCurrency, "Proposed Amount:", "s3"};
    Entry QWP2_PROPOSEDAMOUNT{QWP2->ProposedAmount, "", "n25.2"};
    CheckBox QWP2_USELOANPERIOD_{QWP2->UseLoanPeriod_, "Use Loan Period"};
    // Each period has its own group, so one can be switched without the other. Both groups are
    // nested in TERMS and follow whatever is done to it as a whole.
    Group COLLECTIONPERIODGROUP;
    Entry QWP2_COLLECTIONPERIOD{QWP2->CollectionPeriod, "Collection Period:", "n-7"};
    Group LOANPERIODGROUP;
    Entry QWP2_LOANPERIOD{QWP2->LoanPeriod, "Loan Period:", "n7"};

    // The loan dates and the History button are laid out after TERMS and not within it, so
    // switching that group leaves them alone.
    Entry QWP2_LOANSTARTDATE{QWP2->LoanStartDate, "Loan Start Date:", "d6-"};
    Entry QWP2_LOANDUEDATE{QWP2->LoanDueDate, "Loan Due Date:", "d6-"};
    Button HISTORY{"History"};

    // ProjectForm::layout() calls this to place the page between General and Extra Fields. The
    // controls are still reached through the form's financing member.
    Layout page()
    {
        return TAB(Fields{TERMS({ESCROW.row(), LOAN.row(), QWP2_PROPOSALDATE, Row{LOC_LOANCCY, QWP2_PROPOSEDAMOUNT},
                                 QWP2_USELOANPERIOD_, COLLECTIONPERIODGROUP(Row{QWP2_COLLECTIONPERIOD, "days"}),
                                 LOANPERIODGROUP(Row{QWP2_LOANPERIOD, "days"})}),
                          Line{}, QWP2_LOANSTARTDATE, QWP2_LOANDUEDATE, HISTORY});
    }
};

struct ProjectForm : FormDefinition {
    ProjectForm() : FormDefinition{"Update Projects "}
    {
        // The ten fields are separate members of the record, so their addresses are listed to loop
        // over them. Their order fixes the index: extraFields[0] edits ExtFld1 and extraFields[9]
        // edits ExtFld10.
        for (Field* value : {&QWP2->ExtFld1, &QWP2->ExtFld2, &QWP2->ExtFld3, &QWP2->ExtFld4, &QWP2->ExtFld5,
                             &QWP2->ExtFld6, &QWP2->ExtFld7, &QWP2->ExtFld8, &QWP2->ExtFld9, &QWP2->ExtFld10})
            extraFields.emplace_back(*value);
    }

    // Display text for the customer named by QWP2->CustID. It has to be refreshed whenever that ID
    // changes, since nothing here ties the two together.
    TextField customerName{200};

    Entry QWP2_PROJECTID{QWP2->ProjectID, "Project ID:", "s10"};
    Entry QWP2_DESCRIPTION{QWP2->Description, "Description:", "s50"};
    // Like the cost center and currency drops below, this one starts with no choices and must be
    // filled at run time. What is picked goes directly into the QWP2 field.
    Drop LOC_PRJGRP{QWP2->GroupID, "Project Group:", {}, {.width = 25}};
    Group COSTCENTER;
    Drop LOC_CC_NO_STR{QWP2->CC_No, "Cost Center Group:", {}, {.width = 25}};
    Drop LOC_CC_ID_STR{QWP2->CC_ID, "Cost Center Description:", {}, {.width = 25}};

    // Stores one BudgetMode. The captions make clear that the item modes, from ItemGroup on, are
    // budgets by value and not by quantity.
    Drop QWP2_USE_BUDGET{QWP2->Use_Budget,
                         "Use Budget:",
                         {{"Do not use budget", BudgetMode::None},
                          {"Qty", BudgetMode::Qty},
                          {"Value", BudgetMode::Value},
                          {"Qty and value", BudgetMode::QtyAndValue},
                          {"Value of item group", BudgetMode::ItemGroup},
                          {"Value of item group parent", BudgetMode::ItemGroupParent},
                          {"Value of item brand", BudgetMode::ItemBrand},
                          {"Value of item category", BudgetMode::ItemCategory},
                          {"Value of item model", BudgetMode::ItemModel}},
                         {.width = 25}};
    Label USEBUDGETINFO{"Use in Purchase"};
    Drop QWP2_CCY_BUDGETREMAIN{QWP2->CCY_BudgetRemain, "Currency Budget Remain:", {}, {.width = 5}};
    Group LIMITS;
    CheckBox QWP2_POLIMIT_{QWP2->POLimit_, "PO Qty must be less than or equal with SO Qty"};
    CheckBox QWP2_SOLIMIT_{QWP2->SOLimit_, "SO Qty must be less than or equal with Cost Simulation Qty"};

    Group CUSTOMER;
    Entry QWP2_CUSTID{QWP2->CustID, "Customer ID:", "s10"};
    Button CALLLOOKUP_3{"..."};
    Display ARC4_CUSTNAME{customerName, "s50", {.width = 30}};

    Entry QWP2_PROJECTSTARTDATE{QWP2->ProjectStartDate, "Project Start Date:", "d6-"};
    Entry QWP2_PROJECTENDDATE{QWP2->ProjectEndDate, "Project End Date:", "d6-"};
    Button CHDATE{"Change &Date"};
    CheckBox QWP2_CLOSED{QWP2->Closed, "Closed"};
    CheckBox QWP2_THIRDPARTYFINANCING{QWP2->ThirdPartyFinancing, "Use Project Financing"};
    TextBox QWP2_REMARKS{QWP2->Remarks, "Remarks:", {.lines = 2}};
    Display QWP2_REGISTERDATE_DATE{QWP2->RegisterDate, "Register Date:", "d6-"};
    Display QWP2_REGISTERDATE_TIME{QWP2->RegisterDate, "t4"};

    ProjectFinancingTab financing;
    // A deque builds each element in place and never moves the earlier ones when it grows, so
    // controls keep their addresses while the constructor adds the ten.
    std::deque<ProjectExtraField> extraFields;

    Layout layout() override
    {
        // The rows come from a container and not from named members, so they are collected first
        // and then handed to Fields as a whole. Their order is that of extraFields.
        std::vector<Layout> extraRows;
        for (ProjectExtraField& extra : extraFields)
            extraRows.push_back(extra.row());
        return Tabs{
            Tab{"General",
                Fields{Row{QWP2_PROJECTID, Stretch{}, QWP2_REGISTERDATE_DATE, QWP2_REGISTERDATE_TIME}, QWP2_DESCRIPTION,
                       LOC_PRJGRP, COSTCENTER({LOC_CC_NO_STR, LOC_CC_ID_STR}), Row{QWP2_USE_BUDGET, USEBUDGETINFO},
                       QWP2_CCY_BUDGETREMAIN, LIMITS({QWP2_POLIMIT_, QWP2_SOLIMIT_}),
                       CUSTOMER(Row{QWP2_CUSTID, CALLLOOKUP_3, ARC4_CUSTNAME}),
                       Row{QWP2_PROJECTSTARTDATE, QWP2_PROJECTENDDATE, CHDATE},
                       Row{QWP2_CLOSED, QWP2_THIRDPARTYFINANCING}, QWP2_REMARKS}},
            financing.page(),
            Tab{"Extra Fields", Fields(extraRows)},
        };
    }
};

// The two dates are the dialog's own and not those of QWP2, so typing here leaves the project
// unchanged. The caller loads them before opening the dialog and copies them back once it is
// accepted.
struct ProjectDatesDialog : DialogDefinition {
    ProjectDatesDialog() : DialogDefinition{"Project : Change Date"} {}

    DateField start;
    DateField end;

    Entry LOC_PROJECTSTARTDATE{start, "Project Start Date:", "d6-"};
    Entry LOC_PROJECTENDDATE{end, "Project End Date:", "d6-"};

    Layout layout() override { return Fields{LOC_PROJECTSTARTDATE, LOC_PROJECTENDDATE}; }
};

} // namespace stkbas
