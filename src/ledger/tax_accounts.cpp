/*
 * Keeps the tax-in and tax-out accounts of one tax type, entity by entity. The list and the form
 * both take the type from the current QWT2 record, so a tax type must be selected before either is
 * opened. The two account pickers work on separate records, GLC7 and GLC, which lets both accounts
 * be held side by side.
 */
#include "resources/windows/ledger/tax_accounts.h"

#include "records/suite.h"
#include "stkbas/ledger.h"

namespace stkbas {

void TQWTAXTYPEDTL()
{
    ListProcedure<TaxAccountsList> list{"TQWTaxTypeDtl"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)}, {"Change", disables(w.CHANGE)}, {"Delete", disables(w.DELETE)}});
    list.rows(w.LIST, QWTD)
        .join(GLC7, {QWTD->TaxIN_Acc})
        .join(GLC, {QWTD->TaxOut_Acc})
        .where(equals(QWTD->TypeID, QWT2->TypeID))
        .editedBy(FQWTAXTYPEDTL)
        .sortChoices({{"Entity ID", QWTD->EntityID}, {"Tax IN Account", GLC7->Code_}, {"Tax Out Account", GLC->Code_}});
    list.run();
}

void FQWTAXTYPEDTL()
{
    FormProcedure<TaxAccountsForm> form{"fQWTaxTypeDtl", QWTD};
    auto& w = form.window();
    form.setRequestTexts({.insert = "Record will be Added", .change = "Record will be Changed"});
    form.primes([] { QWTD->TypeID = QWT2->TypeID; });

    form.fills(w.ENTITY, QWE->EntityID, QWE->EntityID);
    // The entity is fixed once the row exists, because both accounts are chosen within it.
    w.ENTITY.enable(!form.changing());
    // Only another entity's accounts are of no use here.
    form.whenChanged(w.ENTITY, [] {
        QWTD->TaxIN_Acc.clear();
        QWTD->TaxOut_Acc.clear();
    });
    // Both accounts get the same rules. Each picker reads the entity at the time it is called, so
    // it follows the entity entered in the form.
    for (AccountRule* rule : {&namesAccount(form, w.TAX_IN, GLC7, [] { SELECTGLCOA_ENT_TAXACC(QWTD->EntityID); }),
                              &namesAccount(form, w.TAX_OUT, GLC, [] { SELECTGLCOA2_ENT_TAXACC(QWTD->EntityID); })})
        rule->ofKind(AccountKind::Tax).ofEntity(QWTD->EntityID).keepsRefusedCode();
    form.run();
}

void SELECTGLCOA_ENT_TAXACC(const std::string& entity)
{
    // Must select into GLC7, the record bound to the tax-in entry; its counterpart below uses GLC
    // for tax-out.
    selectAccount({"SelectGLCOA_Ent_TaxAcc", GLC7, AccountKind::Tax, entity, AccountSelector::Number});
}

void SELECTGLCOA2_ENT_TAXACC(const std::string& entity)
{
    selectAccount({"SelectGLCOA2_Ent_TaxAcc", GLC, AccountKind::Tax, entity, AccountSelector::NumberAndType});
}

} // namespace stkbas
