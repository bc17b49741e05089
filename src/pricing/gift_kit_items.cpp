#include "resources/windows/pricing/gift_kit_items.h"

#include "frame/scope.h"
#include "pricing/gift_kits.h"
#include "pricing/rules.h"
#include "stkbas/pricing.h"

namespace stkbas {
namespace {

/// Which of their own five discounts a kit's items carry.
enum class ItemDiscounts { None, All, FifthOnly };

ItemDiscounts itemDiscountsOf(const GiftKitKey& kit)
{
    const auto gives = [&](BenefitType type) {
        return db::exists("select from INGiftKitDtl INGK2 where {} and Type = {}", kit.owns(INGK2), type);
    };
    if (gives(BenefitType::OverrideDiscount5PerItem))
        return ItemDiscounts::FifthOnly;
    return gives(BenefitType::DiscountPercentage) ? ItemDiscounts::All : ItemDiscounts::None;
}

/// For a window that opens even when they cannot be told, and then shows none.
ItemDiscounts shownDiscountsOf(const GiftKitKey& kit)
{
    ItemDiscounts shown = ItemDiscounts::None;
    std::ignore = attempt([&] { shown = itemDiscountsOf(kit); });
    return shown;
}

std::function<void()> itemsPricedFor(const GiftKitKey& kit)
{
    return [kit] { TINGITEM(kit.price, kit.version, kit.term); };
}

class QualifyingItem : public FormProcedure<GiftKitItemForm> {
public:
    explicit QualifyingItem(const GiftKitKey& kit) : FormProcedure{"FTINGKitItem", INGK3, kit}, kit_{kit}
    {
        editsLineOf(kit, *this, INGK3, "Item");
        onOpen({this, &QualifyingItem::offerDiscounts});
        always([this] { w.INGK3_MINQTY.enable(INGK3->GroupNo != 0); });
        lookup(w.INGK3_ITEMID, w.CALLLOOKUP, INI26->ItemID, itemsPricedFor(kit))
            .describes(w.description, INI26->Description);
        onChange(w.INGK3_ITEMID, {this, &QualifyingItem::refuseUnfitItem});
        checks({mustFill(w.INGK3_ITEMID), {this, &QualifyingItem::requireMinimumOfGroup}});
        beforeSave({this, &QualifyingItem::clearUnusedDiscounts});
    }

private:
    void offerDiscounts()
    {
        const ItemDiscounts shown = shownDiscountsOf(kit_);
        w.GROUPPCT.show(shown != ItemDiscounts::None);
        if (shown != ItemDiscounts::FifthOnly)
            return;
        w.DISCOUNTS.entries.front().setText("Disc / Unit");
        for (Entry& entry : std::span{w.DISCOUNTS.entries}.first(4))
            entry.disable();
    }

    /// OK does not check the item again, so one that could not be checked is cleared too.
    Level refuseUnfitItem()
    {
        if (INGK3->ItemID.empty() || !changed(INGK3->ItemID))
            return LevelOk;
        std::string objection;
        const bool checked = attempt([&] { objection = objectionToItem(); });
        if (checked && objection.empty())
            return LevelOk;
        INGK3->ItemID.clear();
        return checked ? refuse(w.INGK3_ITEMID, objection) : stayOn(w.INGK3_ITEMID);
    }

    std::string objectionToItem() const
    {
        if (!db::exists("select from INGiftKit INGK1 join INUnitSetDtl using (UnitID) join INItem using (UnitSetID) "
                        "where {} and ItemID = {}",
                        kit_.owns(INGK1), INGK3->ItemID))
            return "Cannot choose Item ID with different Unit ID than Gift Kit.";
        if (standsInKit(sql("Total = {}", kit_.total)))
            return "This item has to be unique. May not be used at same Price No, Version No, TOP ID and Total.";
        if (standsInKit(sql("GiftID <> {}", kit_.gift)))
            return "This item has to be unique. May not be used at different Gift ID.";
        return {};
    }

    bool standsInKit(const Sql& which) const
    {
        return db::exists("select from INGiftKitItem INGK3 where {} and ItemID = {}",
                          kit_.sharesPriceList(INGK3) && which, INGK3->ItemID);
    }

    Level requireMinimumOfGroup()
    {
        if (INGK3->GroupNo == 0 || !INGK3->MinQty.empty())
            return LevelOk;
        return refuse(w.INGK3_MINQTY, "Minimal qty cannot be null ");
    }

    void clearUnusedDiscounts() const
    {
        if (itemDiscountsOf(kit_) != ItemDiscounts::None)
            return;
        for (Field* discount : giftKitItemDiscounts())
            discount->clear();
    }

    const GiftKitKey kit_;
};

class DiscountCopy : public DialogProcedure<GiftKitDiscountCopy> {
public:
    DiscountCopy() : DialogProcedure{"PreCopyItemDisc"}
    {
        onOpen([this] {
            INI26->fetch(INGK3->ItemID);
            w.sourceDescription = INI26->Description;
        });
        always([this] { w.GROUPTOITEM.show(!w.ALLITEM.checked()); });
        lookup(w.TOITEMID, w.CALLLOOKUP, INI26->ItemID, itemsPricedFor(kit_))
            .describes(w.targetDescription, INI26->Description);
        checks({{this, &DiscountCopy::requireAnotherItem}});
        calls({"INCopyItemDisc"});
        copiesOnOk(*this, [this] {
            db::execute("call INCopyItemDisc({}, {}, {}, {}, {}, {}, {}, {})", kit_.price, kit_.version, kit_.gift,
                        kit_.term, kit_.total, INGK3->ItemID, w.target, w.allItems);
        });
    }

private:
    Level requireAnotherItem()
    {
        if (w.target != INGK3->ItemID && (w.ALLITEM.checked() || !w.target.empty()))
            return LevelOk;
        w.target.clear();
        return stayOn(w.TOITEMID);
    }

    const GiftKitKey kit_ = GiftKitKey::of(INGK3);
};

} // namespace

void TINGKITITEM(const std::string& price, int version, const std::string& term, const std::string& gift,
                 const Decimal& total)
{
    const GiftKitKey kit{price, version, term, gift, total};
    ListProcedure<GiftKitItemList> list{"TINGKitItem", kit};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)},
                 {"Change", disables(w.CHANGE)},
                 {"Delete", disables(w.DELETE)},
                 {"CopyDisc", hides(w.COPYDISC)}});
    list.onOpen([&] {
        const bool shown = shownDiscountsOf(kit) != ItemDiscounts::None;
        for (const Field* discount : giftKitItemDiscounts())
            w.LIST.column(*discount).show(shown);
    });
    list.rows(w.LIST, INGK3).join(INI26, {INGK3->ItemID}).where(kit.owns(INGK3)).editedBy([&] {
        FTINGKITITEM(kit.price, kit.version, kit.gift, kit.term, kit.total);
    });
    list.opens(w.COPYDISC, [&] {
        kit.putInto(INGK3); // the list may have no row
        PRECOPYITEMDISC();
    });
    list.run();
}

void FTINGKITITEM(const std::string& price, int version, const std::string& gift, const std::string& term,
                  const Decimal& total)
{
    QualifyingItem{{price, version, term, gift, total}}.run();
}

void TINGITEM(const std::string& price, int version, const std::string& term)
{
    ListProcedure<PricedItemSelector> list{"TINGItem"};
    auto& w = list.window();
    list.rights("TINItem", {});
    SqlList& items =
        list.rows(w.LIST, INI26)
            .where(inItemGroupRange(INI26->ItemGroupID) && equals(INI26->Blocked, 0))
            .where(userLimited(KTV_Item_UserLimited(), glGroupOfLogin(INI26->GL_GroupID)))
            .where(sql(
                "INI26.ItemID in (select ItemID from INPriceList where (PriceID, VersionNo, TOP_ID) = ({}, {}, {}))",
                price, version, term))
            .sortChoices({{"ID", INI26->ItemID}, {"Description", INI26->Description}, {"Group", INI24->Description}})
            .savesLayout();
    w.describe(list, items);
    list.run();
}

void PRECOPYITEMDISC()
{
    DiscountCopy{}.run();
}

} // namespace stkbas
