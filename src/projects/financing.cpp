/*
 * Runs the third-party financing part of the project form: accounts, proposed amount, period and
 * due date. The constructor hooks its handlers into the form; open() settles whether financing is
 * offered, and show() keeps the visible groups in step with the switches in QWP2. Changes to a
 * switch, a period or the project's end lead to workOutDueDate. creditLeft_ carries the loan
 * account's remaining credit from readCreditLeft to limitAmount, and requireOrClearTerms has the
 * last word at OK.
 */
#include "projects/bank_accounts.h"
#include "projects/project_form.h"
#include "projects/set_up.h"
#include "records/cash.h"
#include "stkbas/projects.h"

namespace stkbas::projects {
namespace {

bool isFinanced()
{
    return QWP2->ThirdPartyFinancing == 1;
}

bool usesLoanPeriod()
{
    return QWP2->UseLoanPeriod_ == 1;
}

void workOutDueDate()
{
    // Each period has its own starting date. With UseLoanPeriod_ at 1 and a LoanPeriod of 30, the
    // result is LoanStartDate plus 30, and the project's end plays no part.
    QWP2->LoanDueDate = usesLoanPeriod() ? QWP2->LoanStartDate.get() + static_cast<int>(QWP2->LoanPeriod)
                                         : QWP2->ProjectEndDate.get() + static_cast<int>(QWP2->CollectionPeriod);
}

/// Reads the cash-account row of an account, provided that it meets the condition.
bool fetchCashAccount(const Value& account, const Sql& condition)
{
    return CAC3->fetchWhere(equals(CAC3->COAID, account) && condition);
}

void clearTerms()
{
    for (Field* term : std::initializer_list<Field*>{&QWP2->EscrowAccount, &QWP2->BankLoanAccount, &QWP2->ProposalDate,
                                                     &QWP2->ProposedAmount, &QWP2->UseLoanPeriod_,
                                                     &QWP2->CollectionPeriod, &QWP2->LoanPeriod, &QWP2->ApprovedAmount,
                                                     &QWP2->LoanNo, &QWP2->LoanStartDate, &QWP2->LoanDueDate})
        term->clear();
}

} // namespace

Financing::Financing(ProjectProcedure& form) : form_{form}, w{form.window().financing}
{
    form.onOpen({this, &Financing::open});
    form.always([this] { show(); });
    namesAccounts();
    form.onChange(form.window().QWP2_THIRDPARTYFINANCING, {this, &Financing::switchOnOrOff});
    form.onChange(form.window().QWP2_PROJECTENDDATE, {this, &Financing::followProjectEnd});
    form.onChange(w.QWP2_PROPOSEDAMOUNT, {this, &Financing::limitAmount});
    form.onChange(w.QWP2_USELOANPERIOD_, {this, &Financing::switchPeriod});
    form.onChange(w.QWP2_COLLECTIONPERIOD, workOutDueDate);
    form.onChange(w.QWP2_LOANPERIOD, workOutDueDate);
    form.opens(w.HISTORY, QWPROJECTS_PFHISTORY);
    w.HISTORY.show(!form.inserting());
}

void Financing::namesAccounts()
{
    namesAccount(form_, w.ESCROW, GLC7, SELECTBANKESCROWACC).ofKind(AccountKind::CashOrBank).passes([] {
        return fetchCashAccount(GLC7->COAID, servesAsEscrow());
    });
    namesAccount(form_, w.LOAN, GLC7, SELECTBANKLOANACC)
        .ofKind(AccountKind::CashOrBank)
        .passes([] { return fetchCashAccount(GLC7->COAID, servesAsLoan()); })
        .describes(w.loanCurrency, GLC7->CurrencyID);
    // Another loan account has another limit, so the one that limitAmount compares with is read
    // again.
    form_.onChange(w.LOAN.ENTRY, {this, &Financing::readCreditLeft});
}

void Financing::open()
{
    offered_ = UsePF_and_InvSch() == 1;
    form_.window().QWP2_THIRDPARTYFINANCING.show(offered_);
    if (!offered_ || !isFinanced())
        return;
    readCreditLeft();
    // Once the loan has a start date, its terms are closed to editing.
    w.TERMS.enable(QWP2->LoanStartDate.empty());
}

void Financing::show()
{
    w.TAB.show(offered_ && isFinanced());
    w.LOANPERIODGROUP.show(usesLoanPeriod());
    w.COLLECTIONPERIODGROUP.show(!usesLoanPeriod());
}

void Financing::switchOnOrOff()
{
    // Switching off empties just the proposal date. The other terms stay until
    // requireOrClearTerms, so a user who switches back on before OK still has the accounts and the
    // amount.
    QWP2->ProposalDate = isFinanced() ? Date::today() : Date{};
    if (isFinanced())
        switchPeriod();
}

// Empties the period that is not in use, so that only one is kept: with the loan period chosen,
// CollectionPeriod is cleared.
void Financing::switchPeriod()
{
    (usesLoanPeriod() ? QWP2->CollectionPeriod : QWP2->LoanPeriod).clear();
    workOutDueDate();
}

void Financing::followProjectEnd()
{
    // Only the collection period counts from the project's end, so otherwise the due date has
    // nothing to follow.
    if (isFinanced() && !usesLoanPeriod() && !QWP2->ProjectEndDate.empty())
        workOutDueDate();
}

void Financing::readCreditLeft()
{
    // The wider isBankLoan() is meant here, not servesAsLoan(): a project keeps its credit limit
    // when its account has since been excluded from new picks.
    if (fetchCashAccount(QWP2->BankLoanAccount, isBankLoan()))
        creditLeft_ = CAC3->CreditLimitRemain;
}

Level Financing::limitAmount()
{
    if (QWP2->ProposedAmount.get() <= creditLeft_)
        return LevelOk;
    // The message quotes the typed amount, so it must come before the overwriting. With 500 left
    // and 700 typed, it names 700 and the field then becomes 500.
    message(fmt::format("Proposed Amount ({0} {1}) cannot exceeds Credit Limit Remain ({0} {2}) for this Bank Loan "
                        "Account.",
                        w.loanCurrency, QWP2->ProposedAmount, creditLeft_),
            "Warning");
    QWP2->ProposedAmount = creditLeft_;
    return stayOn(w.QWP2_PROPOSEDAMOUNT);
}

Level Financing::requireOrClearTerms()
{
    // Where financing is not offered, terms that are already stored stay untouched.
    if (!offered_)
        return LevelOk;
    if (!isFinanced()) {
        clearTerms();
        return LevelOk;
    }
    return firstObjection({mustFill(w.ESCROW.ENTRY), mustFill(w.LOAN.ENTRY), mustFill(w.QWP2_PROPOSALDATE),
                           mustFill(w.QWP2_PROPOSEDAMOUNT),
                           mustFill(usesLoanPeriod() ? w.QWP2_LOANPERIOD : w.QWP2_COLLECTIONPERIOD)});
}

} // namespace stkbas::projects
