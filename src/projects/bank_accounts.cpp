/*
 * Decides which cash accounts can finance a project and lists them for picking. The shared
 * conditions name CAC3 columns only, so the same Sql serves the joined query in selectAmong and a
 * direct fetch of a CAC3 row.
 */
#include "projects/bank_accounts.h"

#include "frame/account.h"
#include "frame/sort_choices.h"
#include "resources/windows/projects/financing.h"
#include "stkbas/projects.h"

namespace stkbas {
namespace {

constexpr Setting<> CA_AmtFormat{"CA_AmtFormat", "2"};

/// CACASHACCOUNTS' `CB_`.
enum class CashAccountKind { Bank = 2, BankLoan = 5 };
/// Its `ProjectFinancing`.
constexpr int Escrow = 2;

Sql notExcluded()
{
    return sql("CAC3.LoanType <> {}", LoanType::Excluded);
}

void selectAmong(ListFrame& list, List& accounts, const Sql& condition)
{
    // The join cannot be dropped: the rows come from GLC7, but the condition passed in tests CAC3.
    // Blocked accounts are left out here, not by the shared conditions.
    list.rows(accounts, GLC7)
        .join(CAC3, {GLC7->COAID})
        .where(equals(GLC7->Blocked, 0) && equals(GLC7->SystemAcc_, AccountKind::CashOrBank) && condition)
        .sortChoices(everyColumnOf(accounts));
    list.run();
}

} // namespace

Sql projects::servesAsEscrow()
{
    return equals(CAC3->CB_, CashAccountKind::Bank) && equals(CAC3->ProjectFinancing, Escrow) && notExcluded();
}

Sql projects::servesAsLoan()
{
    return isBankLoan() && notExcluded();
}

Sql projects::isBankLoan()
{
    return equals(CAC3->CB_, CashAccountKind::BankLoan);
}

void SELECTBANKESCROWACC()
{
    ListProcedure<EscrowAccountSelector> list{"SelectBankEscrowAcc"};
    selectAmong(list, list.window().LIST, projects::servesAsEscrow());
}

void SELECTBANKLOANACC()
{
    ListProcedure<LoanAccountSelector> list{"SelectBankLoanAcc", CA_AmtFormat() == 4 ? "n-25.4" : "n-25.2"};
    selectAmong(list, list.window().LIST, projects::servesAsLoan());
}

} // namespace stkbas
