/*
 * Holds the account selectors and the history window used for project financing. The two selectors
 * share five columns, taken from the GLC7 and CAC3 buffers, and add their own in their
 * constructors. The history lists QWPF rows under a project name and above two totals, which are
 * plain members that the caller must fill.
 */
#pragma once

#include "frame/list.h"
#include "records/cash.h"
#include "records/ledger.h"
#include "records/projects.h"

namespace stkbas {

/// CACASHACCOUNTS' `LoanType`.
enum class LoanType { Inactive = 0, OneTime = 1, Yearly = 2, Excluded = 3 };

// Supplies the common columns and the layout, while the title comes from the derived selector
// through the inherited constructor.
struct BankAccountSelector : ListDefinition {
    using ListDefinition::ListDefinition;

    List LIST{
        {GLC7->Code_, "Code", "s100"},
        {GLC7->LongDesc, "Description", "s100"},
        {CAC3->BankDescription, "Bank Description", "s40"},
        {CAC3->BankAccountNo, "Bank Account No", "s40"},
        {GLC7->CurrencyID, "Ccy", "s3"},
    };

    Layout layout() override { return LIST; }

protected:
    // Appends at the end, so the moment of the call decides where the column stands. The stored
    // number is shown as text: a LoanType of 2 reads "Yearly". It is protected because only a
    // derived selector should decide whether the column is wanted.
    void addLoanType()
    {
        LIST.columns.emplace_back(
            CAC3->LoanType, "Loan Type",
            Choices{{"Inactive", LoanType::Inactive}, {"One Time", LoanType::OneTime}, {"Yearly", LoanType::Yearly}});
    }
};

struct EscrowAccountSelector : BankAccountSelector {
    EscrowAccountSelector() : BankAccountSelector{"Select Escrow Account"} { addLoanType(); }
};

struct LoanAccountSelector : BankAccountSelector {
    // The caller supplies the picture for Credit Limit; the other columns have fixed ones. The
    // order of the statements is the order on screen: after Ccy come Credit Limit, Loan Type, Loan
    // Start Date and Loan Due Date.
    explicit LoanAccountSelector(const Picture& amount) : BankAccountSelector{"Select Bank Loan Account"}
    {
        LIST.columns.emplace_back(CAC3->CreditLimit, "Credit Limit", amount);
        addLoanType();
        LIST.columns.emplace_back(CAC3->LoanStartDate, "Loan Start Date", "d6-");
        LIST.columns.emplace_back(CAC3->LoanDueDate, "Loan Due Date", "d6-");
    }
};

struct FinancingHistoryList : ListDefinition {
    FinancingHistoryList() : ListDefinition{"Project History"} {}

    // The three values belong to the window and are not columns of QWPF. They stand before the
    // displays that bind to them because members are built in the order they are declared.
    TextField project{70};
    DecimalField totalAR;
    DecimalField totalLoan;

    Display LOC_PROJECT{project, "Project ID:", "s70"};
    List LIST{
        {QWPF->TRDate, "Date", "d6-"},
        {QWPF->TRNo, "No", "s15"},
        {QWPF->Type, "Type", "s15"},
        {QWPF->CurrencyID, "Ccy", "s3"},
        {QWPF->Amount, "Amount", "n-25.2"},
        {QWPF->CurrencyLoan, "Loan Ccy", "s3"},
        {QWPF->ARAmount, "AR Amount", "n-25.2"},
        {QWPF->LoanAmount, "Loan Amount", "n-25.2"},
    };
    Display LOC_TOTALARAMOUNT{totalAR, "Total AR Amount:", "n-25.2"};
    Display LOC_TOTALLOANAMOUNT{totalLoan, "Total Loan Amount:", "n-25.2"};

    Layout layout() override
    {
        return Stack{LOC_PROJECT, LIST, Row{Stretch{}, LOC_TOTALARAMOUNT, LOC_TOTALLOANAMOUNT}};
    }
};

} // namespace stkbas
