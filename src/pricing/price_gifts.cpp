#include "resources/windows/pricing/price_gifts.h"

#include "pricing/audit.h"
#include "records/price_masters.h"
#include "records/stores.h"
#include "stkbas/pricing.h"

namespace stkbas {
namespace {

/// Each field of a gift that names its line, with that field of the line.
std::array<std::pair<Field*, const Field*>, 6> fieldsOfLine()
{
    return {{{&INP1->PriceID, &INP2->PriceID},
             {&INP1->VersionNo, &INP2->VersionNo},
             {&INP1->TOP_ID, &INP2->TOP_ID},
             {&INP1->ItemID, &INP2->ItemID},
             {&INP1->UnitID, &INP2->UnitID},
             {&INP1->Qty, &INP2->Qty}}};
}

Level refuseUnusableItem(Input& gift)
{
    if (INI26->fetch(gift.field) && INI26->Blocked.empty())
        return LevelOk;
    gift.field.clear();
    return stayOn(gift);
}

} // namespace

void TINGIFTS()
{
    ListProcedure<PriceGiftList> list{"TINGifts"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)}, {"Change", disables(w.CHANGE)}, {"Delete", disables(w.DELETE)}});
    SqlList& gifts = list.rows(w.LIST, INP1)
                         .join(INI26, {INP1->GiftID})
                         .editedBy(FINGIFTS)
                         .sortChoices({{"Gift ID", INP1->GiftID},
                                       {"Description", INI26->Description},
                                       {"Qty", INP1->GiftQty},
                                       {"Unit", INP1->GiftUnitID}});
    for (const auto& [ofGift, ofLine] : fieldsOfLine())
        gifts.where(equals(*ofGift, *ofLine));
    list.run();
}

void FINGIFTS()
{
    FormProcedure<PriceGiftForm> form{"fINGifts", INP1};
    auto& w = form.window();
    form.primes([] {
        for (const auto& [ofGift, ofLine] : fieldsOfLine())
            ofGift->set(*ofLine);
    });
    form.onChange(w.INP1_GIFTID, refuseUnusableItem);
    Lookup& item = form.lookup(w.INP1_GIFTID, w.CALLLOOKUP, INI26->ItemID, SELECTITEMGIFT)
                       .describes(w.description, INI26->Description)
                       .describes(w.unitSet, INI26->UnitSetID)
                       .alsoOnOk();
    form.onOpen([&] { item.fetch(); });
    form.fills(w.INP1_GIFTUNITID, INU3->UnitID, INU3->UnitID).where([&] { return equals(INU3->UnitSetID, w.unitSet); });
    form.checks({mustFill(w.INP1_GIFTID), mustFill(w.INP1_GIFTUNITID)});
    audits(form, [](std::string_view verb) {
        return fmt::format("User {} Price List Gift With PriceID : {}, ItemID : {}, UnitID : {:5}, Qty : {}, "
                           "TOPID : {}, VersionNo : {}, GiftID : {}",
                           verb, INP1->PriceID, INP1->ItemID, INP1->UnitID, INP1->Qty, INP1->TOP_ID, INP1->VersionNo,
                           INP1->GiftID);
    });
    form.run();
}

void SELECTITEMGIFT()
{
    ListProcedure<GiftItemSelector> list{"SelectItemGift"};
    list.rows(list.window().LIST, INI26)
        .where(sql("INI26.Blocked = 0 and coalesce(INI26.ItemGroupID, 0) between {} and {}", GLO->Range1, GLO->Range2));
    list.run();
}

} // namespace stkbas
