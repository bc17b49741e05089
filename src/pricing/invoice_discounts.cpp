#include "resources/windows/pricing/invoice_discounts.h"

#include "pricing/audit.h"
#include "pricing/rules.h"
#include "stkbas/pricing.h"

namespace stkbas {
namespace {

TierThreshold byAmount()
{
    return {IND->Amount, "Amount", "n-25.2", "n-21.2"};
}

TierThreshold byControlQty()
{
    return {IND->Qty, "Control Qty", "n-25.4", "n-25.2"};
}

using TierForm = void(const std::string& term, const std::string& currency);

void listTiers(std::string name, const TierThreshold& threshold, TierForm& form, void (&copyDialog)())
{
    ListProcedure<InvoiceDiscountList> list{std::move(name), threshold};
    auto& w = list.window();
    list.rights("TINInvoiceDiscount", {{"Insert", disables(w.INSERT)},
                                       {"Change", disables(w.CHANGE)},
                                       {"Delete", disables(w.DELETE)},
                                       {"Copy Inv Disc", hides(w.COPY)}});
    w.SEARCH.hide();
    w.head.offerTerms(list);
    list.fills(w.CURRENCYID, QWC->CurrencyID, QWC->CurrencyID);
    list.rows(w.LIST, IND)
        .where(equals(IND->PriceID, INP3->PriceID) && equals(IND->VersionNo, INP3->VersionNo))
        .where([&] { return equals(IND->TOP_ID, w.head.term) && equals(IND->CurrencyID, w.currency); })
        .editedBy([&] { form(w.head.term, w.currency); })
        .rowNeededBy(w.COPY);
    list.opens(w.COPY, copyDialog);
    list.run();
}

std::string describeTier(const TierThreshold& threshold)
{
    return fmt::format("With PriceID : {}, TOPID : {}, {} : {}, CurrencyID : {:3}, VersionNo : {}", IND->PriceID,
                       IND->TOP_ID, threshold.caption, threshold.field.value(), IND->CurrencyID, IND->VersionNo);
}

void editTier(std::string name, const TierThreshold& threshold, const std::string& term, const std::string& currency)
{
    FormProcedure<InvoiceDiscountForm> form{std::move(name), IND, threshold};
    auto& w = form.window();
    form.setRequestTexts({.insert = "Record will be Added", .change = "Record will be Changed"});
    form.primes([&] {
        IND->PriceID = INP3->PriceID;
        IND->VersionNo = INP3->VersionNo;
        IND->TOP_ID = term;
        IND->CurrencyID = currency;
    });
    form.always([&] {
        w.BYPERCENTAGE.enable(w.IND_DISCPCT_.checked());
        w.IND_DISCAMT.enable(!w.IND_DISCPCT_.checked());
    });
    capsAtHundred(form, w.PERCENTAGES);
    form.onChange(w.IND_DISCAMT, refuseNegativeAmount);
    form.checks({mustFill(w.THRESHOLD)});
    audits(form, [&](std::string_view) {
        // A delete line names the amount in both families.
        return form.deleting()
                   ? fmt::format("User {} Delete invoice Discount {}", GLO->CurrentLogin, describeTier(byAmount()))
                   : "User Change Invoice Discount " + describeTier(threshold);
    });
    form.run();
}

void copyTiers(std::string name)
{
    DialogProcedure<InvoiceDiscountCopyDialog> dialog{std::move(name)};
    auto& w = dialog.window();
    dialog.fills(w.terms.TO, QWTP->TOP_ID, QWTP->TOP_ID);
    capsAtHundred(dialog, w.factors.PERCENTAGES);
    dialog.calls({"INCopyDisc_TOP"});
    // The routine refuses in the style in which the dialog refuses a percentage above 100.
    const RefusalStyle ownRefusals{"Error", Icon::Stop};
    copiesOnOk(
        dialog,
        [&] {
            db::execute("call INCopyDisc_TOP({}, {}, {}, {}, {}, {}, {})", IND->PriceID, IND->VersionNo,
                        IND->CurrencyID, IND->TOP_ID, w.terms.target, w.factors.arguments(), w.terms.overwrite);
        },
        ownRefusals);
    dialog.run();
}

} // namespace

void CHOOSE_INVOICEDISC()
{
    if (INP3->UseControlQty == 1)
        TININVOICEDISCOUNTQTY();
    else
        TININVOICEDISCOUNT();
}

void TININVOICEDISCOUNT()
{
    listTiers("TINInvoiceDiscount", byAmount(), FTININVDISC, PRECOPYINVDISC);
}

void FTININVDISC(const std::string& term, const std::string& currency)
{
    editTier("fTINInvDisc", byAmount(), term, currency);
}

void PRECOPYINVDISC()
{
    copyTiers("PreCopyInvDisc");
}

void TININVOICEDISCOUNTQTY()
{
    listTiers("TINInvoiceDiscountQty", byControlQty(), FTININVDISC1, PRECOPYINVDISC1);
}

void FTININVDISC1(const std::string& term, const std::string& currency)
{
    editTier("fTINInvDisc1", byControlQty(), term, currency);
}

void PRECOPYINVDISC1()
{
    copyTiers("PreCopyInvDisc1");
}

} // namespace stkbas
