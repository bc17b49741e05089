/*
 * Maintains special prices on three levels: a price in INS4, its lines in INS3 and the discounts
 * of a line in INS2. TINSPECIALPRICE shows them together, each lower list following the row chosen
 * above it, and the forms for lines and discounts take a new record's parent key from the parent's
 * buffer. The two remaining lists show lines and discounts on their own, with no parent to filter
 * them.
 */
#include "resources/windows/pricing/special_prices.h"

#include "frame/rules.h"
#include "stkbas/pricing.h"

namespace stkbas {
namespace {

// The rights hold on to the buttons passed in, so these must belong to the window of the list that
// receives them.
std::vector<Right> editingRights(ListButtons& w)
{
    return {{"Insert", disables(w.INSERT)}, {"Change", disables(w.CHANGE)}, {"Delete", disables(w.DELETE)}};
}

Level refuseMissingLine(Input& seq)
{
    // A line is known by price and sequence number together, so the check hangs on Seq, the second
    // half of the key. When it passes, INS3 holds that line.
    if (INS3->fetch(INS2->PriceID, INS2->Seq))
        return LevelOk;
    return refuse(seq, fmt::format("The special price \"{}\" has no line {}.", INS2->PriceID, INS2->Seq));
}

} // namespace

void TINSPECIALPRICE()
{
    ListProcedure<SpecialPriceList> list{"TINSpecialPrice"};
    auto& w = list.window();
    list.rights(editingRights(w));
    SqlList& prices = list.rows(w.LIST, INS4)
                          .editedBy(FTINSPECIALPRICE)
                          .rowNeededBy(w.LINES.INSERT)
                          // Item ID orders the lines, which show it
                          .sortChoices({{"Price ID", INS4->PriceID}, {"Item ID", INS3->ItemID}})
                          .savesLayout();
    SqlList& lines = list.rows(w.LIST_2, INS3)
                         .follows(prices, {{INS3->PriceID, INS4->PriceID}})
                         .editedBy(FTINSPCPRICELIST, w.LINES)
                         .rowNeededBy(w.DISCOUNTS.INSERT);
    list.rows(w.LIST_3, INS2)
        .follows(lines, {{INS2->PriceID, INS3->PriceID}, {INS2->Seq, INS3->Seq}})
        .editedBy(FTINSPCPRICEDISC, w.DISCOUNTS);
    list.run();
}

void FTINSPECIALPRICE()
{
    FormProcedure<SpecialPriceForm>{"fTINSpecialPrice", INS4}.run();
}

void FTINSPCPRICELIST()
{
    FormProcedure<SpecialPriceLineForm> form{"fTINSpcPriceList", INS3};
    // INS4 must hold the parent price when the form opens. The main window sees to that by tying
    // the Insert button of the lines to a price row.
    form.primes([] { INS3->PriceID = INS4->PriceID; });
    form.afterAccepted(form.window().INS3_PRICEID, validateField);
    form.afterAccepted(form.window().INS3_ITEMID, validateField);
    form.run();
}

void FTINSPCPRICEDISC()
{
    FormProcedure<SpecialPriceDiscountForm> form{"fTINSpcPriceDisc", INS2};
    form.primes([] {
        INS2->PriceID = INS3->PriceID;
        INS2->Seq = INS3->Seq;
    });
    form.afterAccepted(form.window().INS2_PRICEID, validateField);
    form.afterAccepted(form.window().INS2_SEQ, refuseMissingLine);
    form.run();
}

void TINSPCPRICELIST()
{
    ListProcedure<SpecialPriceLineList> list{"TINSpcPriceList"};
    auto& w = list.window();
    // Matches the rows below, which name no editing form.
    w.showWithoutForm();
    list.rights(editingRights(w));
    list.rows(w.LIST, INS3).sortChoices({{"Price ID", INS3->PriceID}}).savesLayout();
    list.run();
}

void TINSPCPRICEDISC()
{
    ListProcedure<SpecialPriceDiscountList> list{"TINSpcPriceDisc"};
    list.rights(editingRights(list.window()));
    list.rows(list.window().LIST, INS2)
        .editedBy(FTINSPCPRICEDISC)
        .sortChoices(
            {{"Price ID", INS2->PriceID}, {"Seq", INS2->Seq}, {"Seq2", INS2->Seq2}, {"Discount", INS2->Discount}})
        .savesLayout();
    list.run();
}

} // namespace stkbas
