#include "resources/windows/pricing/gift_kit_benefits.h"

#include "frame/in_use.h"
#include "pricing/gift_kits.h"
#include "records/items.h"
#include "records/stores.h"
#include "stkbas/items.h"
#include "stkbas/pricing.h"

namespace stkbas {
namespace {

using enum BenefitType;

class Benefit : public FormProcedure<GiftKitBenefitForm> {
public:
    explicit Benefit(const GiftKitKey& kit) : FormProcedure{"FTINGKitDetail", INGK2, kit}, kit_{kit}
    {
        editsLineOf(kit, *this, INGK2, "Detail");
        primes([] { INGK2->Type = ItemBonus; });
        onOpen({this, &Benefit::offerTypesOfTheMode});
        onOpen({this, &Benefit::allowOnlyOneDiscount});
        always([this] { followType(); });
        chooseItemAndUnit();
        afterAccepted(w.INGK2_DISCUNIT, refuseImpossiblePercentage);
        checks({{this, &Benefit::requireBonus}, {this, &Benefit::requireAmount}});
        beforeSave(clearWhatTheTypeDoesNotUse);
    }

private:
    static bool isBonus() { return INGK2->Type == ItemBonus; }
    static bool takesFigure() { return INGK2->Type == DiscountAmount || INGK2->Type == OverrideDiscount5; }

    void offerTypesOfTheMode()
    {
        const BonusMode mode = bonusModeOf(kit_);
        for (const BenefitType type : {DiscountAmount, DiscountPercentage})
            w.INGK2_TYPE.option(type).enable(mode == BonusMode::None || mode == BonusMode::MixItemBonus);
        for (const BenefitType type : {OverrideDiscount5, OverrideDiscount5PerItem})
            w.INGK2_TYPE.option(type).enable(mode == BonusMode::OverrideDiscount5);
    }

    void allowOnlyOneDiscount()
    {
        if (isBonus() &&
            findsOrFails(sql("select from INGiftKitDtl INGK2 where {} and Type <> {}", kit_.owns(INGK2), ItemBonus)))
            w.INGK2_TYPE.disable();
    }

    void followType()
    {
        w.BONUS.enable(isBonus());
        w.INGK2_USESUBSTITUTE.show(isBonus());
        w.INGK2_DISCUNIT.enable(takesFigure());
    }

    void chooseItemAndUnit()
    {
        Lookup& item = lookup(w.INGK2_ITEMID, w.CALLLOOKUP, INI26->ItemID, TINITEM)
                           .describes(w.description, INI26->Description)
                           .describes(w.unitSet, INI26->UnitSetID);
        onOpen([&item] { item.fetch(); });
        onChange(w.INGK2_ITEMID, [] { INGK2->UnitID.clear(); });
        fills(w.INGK2_UNITID, INU3->UnitID, INU->Description).join(INU, {INU3->UnitID}).where([this] {
            return equals(INU3->UnitSetID, w.unitSet);
        });
    }

    static Level refuseImpossiblePercentage(Input& figure)
    {
        if (INGK2->Type != OverrideDiscount5 || (INGK2->DiscUnit >= 0 && INGK2->DiscUnit <= 100))
            return LevelOk;
        INGK2->DiscUnit.clear();
        return stayOn(figure);
    }

    Level requireBonus()
    {
        if (!isBonus())
            return LevelOk;
        return firstObjection({mustFill(w.INGK2_ITEMID), mustFill(w.INGK2_UNITID),
                               [this] { return INGK2->Qty >= 1 ? LevelOk : stayOn(w.INGK2_QTY); }});
    }

    Level requireAmount()
    {
        return INGK2->Type != DiscountAmount || INGK2->DiscUnit > 0 ? LevelOk : stayOn(w.INGK2_DISCUNIT);
    }

    static void clearWhatTheTypeDoesNotUse()
    {
        if (!takesFigure())
            INGK2->DiscUnit.clear();
        if (isBonus())
            return;
        INGK2->ItemID.clear();
        INGK2->UnitID.clear();
        INGK2->Qty.clear();
        INGK2->Multiple.clear();
    }

    const GiftKitKey kit_;
};

} // namespace

void TINGKITDETAIL(const std::string& price, int version, const std::string& term, const std::string& gift,
                   const Decimal& total)
{
    const GiftKitKey kit{price, version, term, gift, total};
    ListProcedure<GiftKitBenefitList> list{"TINGKitDetail", kit};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)}, {"Change", disables(w.CHANGE)}, {"Delete", disables(w.DELETE)}});
    list.rows(w.LIST, INGK2)
        .join(vINGK, {INGK2->PriceID, INGK2->VersionNo, INGK2->GiftID, INGK2->TOPID, INGK2->Total, INGK2->No})
        .computes(w.isBonus, sql("({})::integer", equals(INGK2->Type, ItemBonus)))
        .where(kit.owns(INGK2))
        .editedBy([&] { FTINGKITDETAIL(kit.price, kit.version, kit.gift, kit.term, kit.total); });
    list.run();
}

void FTINGKITDETAIL(const std::string& price, int version, const std::string& gift, const std::string& term,
                    const Decimal& total)
{
    Benefit{{price, version, term, gift, total}}.run();
}

} // namespace stkbas
