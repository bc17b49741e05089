/*
 * Maintains tax types through a list and two forms that share the rounding proposed for new types.
 * The first form adapts to the kind of tax: income tax requires a category, and the category for
 * other services also requires a description typed by the user. The second form deals with the
 * receivable and payable accounts, and CHOOSE_TAX_FORM leads to it.
 */
#include "resources/windows/ledger/tax_types.h"

#include "stkbas/ledger.h"
#include "stkbas/siblings/ledbas.h"

namespace stkbas {
namespace {

// The limit itself is allowed: 99,999,999 passes and 100,000,000 is refused.
constexpr std::int64_t HighestMinimum = 99'999'999;

void primeRounding()
{
    QWT2->Rounding = 0.0001_dec;
}

class TaxType : public FormProcedure<TaxTypeForm> {
public:
    TaxType() : FormProcedure{"fTQWTaxType", QWT2}
    {
        rights({{"MinTaxAmt", hides(w.QWT2_MINTAXAMT)}});
        primes(primeRounding);
        always([this] { followKind(); });
        // Categories belong to income tax, so a change of kind drops the category and its
        // description together.
        onChange(w.QWT2_TAXTYPE, [] {
            QWT2->Category.clear();
            QWT2->CategoryDesc.clear();
        });
        // A listed category lends its own text as the description. Other services start with an
        // empty one, which requireCategory then insists on.
        onChange(w.QWT2_CATEGORY,
                 [this] { QWT2->CategoryDesc = isOtherService() ? "" : w.QWT2_CATEGORY.chosenText(); });
        checks({{this, &TaxType::refuseExcessiveMinimum}, {this, &TaxType::requireCategory}});
    }

private:
    static bool isIncomeTax() { return QWT2->TaxType == TaxKind::Income; }
    static bool isOtherService() { return QWT2->Category == TaxTypeForm::OtherServices; }

    // Works from the record alone, so it can run repeatedly with the same outcome. A minimum left
    // over from income tax is removed as soon as the kind is another.
    void followKind()
    {
        w.INCOME.show(isIncomeTax());
        w.QWT2_CATEGORYDESC.show(isOtherService());
        if (!isIncomeTax())
            QWT2->MinTaxAmt.clear();
    }

    Level refuseExcessiveMinimum()
    {
        if (QWT2->MinTaxAmt.get() <= HighestMinimum)
            return LevelOk;
        // The amount is emptied rather than lowered to the limit, so the user has to decide on a
        // new one.
        QWT2->MinTaxAmt.clear();
        return stayOn(w.QWT2_MINTAXAMT);
    }

    Level requireCategory()
    {
        if (!isIncomeTax())
            return LevelOk;
        if (QWT2->Category.empty())
            return stayOn(w.QWT2_CATEGORY);
        // `mustFill` returns a check, and the second pair of parentheses runs it at once.
        return isOtherService() ? mustFill(w.QWT2_CATEGORYDESC)() : LevelOk;
    }
};

} // namespace

void TQWTAXTYPE()
{
    ListProcedure<TaxTypeList> list{"TQWTaxType"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)},
                 {"Change", disables(w.CHANGE)},
                 {"Delete", disables(w.DELETE)},
                 {"Print", hides(w.PRINT)},
                 {"TaxAccount", disables(w.ACCOUNTS)}});
    list.rows(w.LIST, QWT2)
        .editedBy(FTQWTAXTYPE)
        .rowNeededBy(w.ACCOUNTS)
        .sortChoices({{"Type ID", QWT2->TypeID}, {"Description", QWT2->Description}});
    list.opens(w.ACCOUNTS, TQWTAXTYPEDTL);
    list.prints(w.PRINT, "5010048", "Master Tax Type");
    list.run();
}

void FTQWTAXTYPE()
{
    TaxType{}.run();
}

void FTQWTAXTYPE2()
{
    FormProcedure<TaxTypeWithAccountsForm> form{"fTQWTaxType2", QWT2};
    auto& w = form.window();
    form.primes(primeRounding);
    // Separate records, GLC7 and GLC4, keep the receivable and the payable account apart while the
    // same rules apply to both.
    for (AccountRule* rule :
         {&namesAccount(form, w.RECEIVABLE, GLC7, SELECTGLCOA), &namesAccount(form, w.PAYABLE, GLC4, SELECTGLCOA5)})
        rule->ofKind(AccountKind::Tax).browsesWhenUnknown().keepsRefusedCode().alsoOnOk();
    form.run();
}

void CHOOSE_TAX_FORM()
{
    FTQWTAXTYPE2();
}

} // namespace stkbas
