#include "pricing/gift_kits.h"

#include "frame/in_use.h"
#include "resources/windows/pricing/gift_kits.h"
#include "stkbas/pricing.h"

namespace stkbas {
namespace {

std::string auditText(std::string_view verb)
{
    return fmt::format(
        "User {} Gift Kit With PriceID : {}, UnitID : {}, Total : {}, TOPID : {}, GiftID : {}, VersionNo : {}", verb,
        INGK1->PriceID, INGK1->UnitID, INGK1->Total, INGK1->TOPID, INGK1->GiftID, INGK1->VersionNo);
}

class GiftKit : public FormProcedure<GiftKitForm> {
public:
    GiftKit(const std::string& price, int version, const std::string& term) : FormProcedure{"FTINGKit", INGK1}
    {
        fills(w.INGK1_UNITID, INU->UnitID, INU->UnitID);
        primes([=] { GiftKitKey{price, version, term}.putInto(INGK1); });
        onOpen([this] {
            saved_ = GiftKitKey::of(INGK1);
            w.MINIMUMS.enable(takesMinimums());
        });
        onOpen({this, &GiftKit::lockUnitOfUsedKit});
        always([this] { w.INGK1_MINVALUE.enable(countsValue()); });
        onChange(w.INGK1_GIFTOPTION, [] {
            if (!countsValue())
                INGK1->MinValue.clear();
        });
        afterAccepted(w.INGK1_GIFTID, {this, &GiftKit::refuseItemUnderTwoGiftIds});
        checks({mustFill(w.INGK1_UNITID)});
        beforeSave({this, &GiftKit::dropMinimumsOfAnEarlierMode});
        audits(*this, auditText);
    }

private:
    static bool countsValue() { return INGK1->GiftOption == GiftOption::QuantityAndValue; }
    bool takesMinimums() const { return bonusModeOf(saved_) == BonusMode::OverrideDiscount5; }

    void lockUnitOfUsedKit()
    {
        if (changing() && findsOrFails(sql("select from INGiftKitItem INGK3 where {} union all "
                                           "select from INGiftKitDtl INGK2 where {}",
                                           saved_.owns(INGK3), saved_.owns(INGK2))))
            w.INGK1_UNITID.disable();
    }

    Level refuseItemUnderTwoGiftIds()
    {
        if (inserting() || !changed(INGK1->GiftID))
            return LevelOk;
        bool shared = false;
        const bool checked = attempt([&] { shared = sharesAnItemWithAnotherGiftId(); });
        if (checked && !shared)
            return LevelOk;
        INGK1->GiftID = saved_.gift;
        return shared ? refuse(w.INGK1_GIFTID, "This Gift ID have same item.") : stayOn(w.INGK1_GIFTID);
    }

    bool sharesAnItemWithAnotherGiftId() const
    {
        return db::exists("select from INGiftKitItem INGK3 where {} and GiftID <> {} and not ({}) "
                          "and ItemID in (select ItemID from INGiftKitItem INGK3 where {})",
                          saved_.sharesPriceList(INGK3), INGK1->GiftID, saved_.owns(INGK3), saved_.owns(INGK3));
    }

    void dropMinimumsOfAnEarlierMode() const
    {
        if (takesMinimums())
            return;
        INGK1->GiftOption = GiftOption::Quantity;
        INGK1->MinItem.clear();
        INGK1->MinValue.clear();
    }

    GiftKitKey saved_{};
};

} // namespace

BonusMode bonusModeOf(const GiftKitKey& kit)
{
    return static_cast<BonusMode>(db::scalar<int>(
        "select MixItemBonus from INPriceMaster where PriceID = {} and VersionNo = {}", kit.price, kit.version));
}

void TINGKIT()
{
    ListProcedure<GiftKitList> list{"TINGKit"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)}, {"Change", disables(w.CHANGE)}, {"Delete", disables(w.DELETE)}});
    list.onOpen([] { INP3->refetch(); });
    w.HEAD.offerTerms(list);
    list.rows(w.LIST, INGK1)
        .join(INU, {INGK1->UnitID})
        .join(INP3, {INGK1->PriceID, INGK1->VersionNo}) // keeps the head's version, whatever the item lookup reads
        .where(equals(INGK1->PriceID, INP3->PriceID) && equals(INGK1->VersionNo, INP3->VersionNo))
        .where([&] { return equals(INGK1->TOPID, w.HEAD.term); })
        .orderBy({INGK1->GiftID, INGK1->Total})
        .editedBy([&] { FTINGKIT(INP3->PriceID, static_cast<int>(INP3->VersionNo), w.HEAD.term); })
        .rowNeededBy(w.ITEM)
        .rowNeededBy(w.DETAIL);
    for (const auto& [button, lines] : {std::pair{&w.ITEM, &TINGKITITEM}, {&w.DETAIL, &TINGKITDETAIL}}) {
        list.opens(*button, [lines = lines] {
            const auto kit = GiftKitKey::of(INGK1);
            lines(kit.price, kit.version, kit.term, kit.gift, kit.total);
        });
    }
    list.run();
}

void FTINGKIT(const std::string& price, int version, const std::string& term)
{
    GiftKit{price, version, term}.run();
}

} // namespace stkbas
