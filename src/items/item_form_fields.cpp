/*
 * Guards and completes the fields of the item form while the user fills them in. hookFieldRules
 * ties each control to its rules, which read and write the record in the shared INI26 buffer and
 * answer with a level: LevelOk lets the value stand, while a refusal empties or restores it. Type
 * and valuation changes both end in followStandardCost, which may change the lot kind in turn.
 * Rules that ask the database about past transactions use the stored item ID, not the typed one.
 */
#include "frame/rules.h"
#include "frame/scope.h"
#include "items/item_form.h"
#include "records/ledger.h"
#include "records/partners.h"
#include "records/stores.h"
#include "stkbas/items.h"
#include "stkbas/ledger.h"
#include "stkbas/stores.h"

namespace stkbas {
namespace {

// Shared by refuseLotKind and refuseSerializedUnitSet, because the user can reach the forbidden
// pair from either field.
constexpr const char* SerializedNeedsPlainUnits =
    "Access denied! |Serialized lot type cannot use Unit Set that had conversion rate other than 1 on the detail.";

/// The G/L groups that only a service or cost may have.
constexpr std::pair<GLGroupType, const char*> ServiceGroups[] = {
    {GLGroupType::APAdvance, "Warning: A/P Advance GL Grouping"},
    {GLGroupType::ARAdvance, "Warning: A/R Advance GL Grouping"},
    {GLGroupType::PurchaseShipping, "Warning: Shipping Cost of Purchase GL Grouping"},
    {GLGroupType::SalesShipping, "Warning: Shipping Cost of Sales GL Grouping"},
    {GLGroupType::ExpenseRevenue, "Warning: Expense GL Grouping"},
};

/// Empties a code that cannot be used, without a word, and lets the cursor go where the user sent it.
Level discard(Input& code)
{
    code.field.clear();
    return LevelStay;
}

/// True after telling the user that an item with lots cannot count the same unit twice.
bool lotsRepeatUnit()
{
    // The test for an empty Unit2 keeps two blank units from counting as a repeat. With both units
    // "PCS" an item with lots is told off; with no secondary unit it passes.
    if (INI26->Lot_ == LotKind::Normal || INI26->Unit2.empty() || INI26->Unit2 != INI26->Inventory_Unit)
        return false;
    message("Cannot use lot/serialized when secondary unit is the same with inventory unit.", "Warning", Icon::Stop);
    return true;
}

// True when at least one detail of the unit set converts at a rate other than 1. For a serialized
// item, rates 1 and 12 give true; a set with only 1s, or without details, gives false.
bool serialsNeedConversion()
{
    return INI26->Lot_ == LotKind::Serialized &&
           db::exists("select from INUnitSetDtl where UnitSetID = {} and Conversion <> 1", INI26->UnitSetID);
}

// Voided transactions do not count, so an item whose lot transactions are all void can still give
// up its lots.
bool hasLotTransactions(const Value& item)
{
    return db::exists(
        "select from INTransLot l join INTransHdr h using (SiteID, Sys) where l.ItemID = {} and h.Void_ = 0", item);
}

// The row comparison is true as soon as one of the three differs from zero, so (0, 5, 5) counts as
// movement although nothing is left in stock.
bool hasMoved(const Value& item)
{
    return db::exists("select from INItemBalance where ItemID = {} and (BeginQty, InQty, OutQty) <> (0, 0, 0)", item);
}

} // namespace

/// A rule of a code comes before its lookup, so that typing opens a selector only where no rule has objected.
void ItemForm::hookFieldRules()
{
    afterAccepted(w.INI26_ITEMID, {this, &ItemForm::refusePunctuatedId});
    onChange(w.INI26_ITEMTYPE, {this, &ItemForm::followItemType});
    onChange(w.INI26_LOT_, {this, &ItemForm::refuseLotKind});
    // The refusal is hooked ahead of followValuation, so that a rejected method is put back before
    // supply and lot kind are derived from it.
    onChange(w.INI26_VALUEMTD, {this, &ItemForm::refuseValuationChange});
    onChange(w.INI26_VALUEMTD, {this, &ItemForm::followValuation});

    onChange(w.INI26_CLASSID.entry, [](Input& id) { return INA->fetch(id.field) ? LevelOk : discard(id); });
    onChange(w.INI26_GL_GROUPID.entry, {this, &ItemForm::refuseGlGroup});
    afterAccepted(w.INI26_UNITSETID.entry, {this, &ItemForm::refuseSerializedUnitSet});
    for (Entry* entry : {&w.INI26_CLASSID.entry, &w.INI26_GL_GROUPID.entry, &w.INI26_UNITSETID.entry,
                         &w.INI26_PQTTOLERANCE, &w.INI26_SQTTOLERANCE})
        afterAccepted(*entry, validateField);

    afterAccepted(w.INI26_INVENTORY_UNIT, copyProductionUnit);
    onChange(w.INI26_UNIT2, {this, &ItemForm::refuseSecondaryUnit});
    // Any value of VOL_ other than 1 empties the volume unit.
    onChange(w.INI26_VOL_, [] { INI26->Volume_Unit = INI26->VOL_ == 1 ? INI26->Inventory_Unit.get() : ""; });

    looksUp(w.INI26_CLASSID, INA->ClassID, INA->Description, TINABCCLASS);
    looksUp(w.INI26_GL_GROUPID, ING->ID, ING->Description, TINGLGROUP);
    looksUp(w.INI26_UNITSETID, INU2->UnitSetID, INU2->Description, VINUNITSET2);
    looksUp(w.INI26_PRIORITYSUPPID, APS4->SuppID, APS4->SuppName, TAPSUPPLIER2).alsoOnOk();
    looksUp(w.INI26_DEFLOCID, INL->LocationID, INL->Description, [] { SELECTLOCATION("N"); }).alsoOnOk();
}

// Returns the lookup itself so that a caller can chain more options, as hookFieldRules does with
// alsoOnOk.
Lookup& ItemForm::looksUp(ItemFormWindow::Code& code, Field& key, const Field& description,
                          std::function<void()> selector)
{
    return lookup(code.entry, code.button, key, std::move(selector)).describes(code.description, description);
}

// The hook holds the classifier by reference, so the classifier must live as long as the form uses
// its hooks. An empty code is accepted, and a code outside the entity's range is dropped before
// exists is asked.
void ItemForm::picksFrom(const ItemClassifier& classifier, Entry& entry)
{
    onChange(entry, [&](Input& id) {
        const bool usable = id.field.empty() || (classifier.inEntitysRange(id.field) && classifier.exists(id.field));
        return usable ? LevelOk : discard(id);
    });
}

// refusePunctuation returns a rule, which is called here at once on the ID entry. An apostrophe
// changes only the caption.
Level ItemForm::refusePunctuatedId()
{
    const bool apostrophe = INI26->ItemID.get().find('\'') != std::string::npos;
    return refusePunctuation(apostrophe ? "Warning:Item ID" : "Warning: Item ID", Icon::Exclamation)(&w.INI26_ITEMID);
}

// Replaces the supply chosen before, then lets followStandardCost settle the unit and the lot
// kind, whose level becomes the answer.
Level ItemForm::followItemType()
{
    INI26->SUPPLY_ = madeAtStandardCost() ? Supply::Production : Supply::Purchase;
    return followStandardCost();
}

Level ItemForm::refuseLotKind()
{
    // This comes first because the later tests must judge the kind that results. If an item kept
    // as Lot is switched to Serialized while both units are equal, it drops to Normal here; with
    // lot transactions on record that is refused in turn, and it ends as Lot again.
    if (lotsRepeatUnit())
        INI26->Lot_ = LotKind::Normal;

    // The transactions know the item by its stored ID, whatever has been typed over it.
    const char* objection = nullptr;
    if (oldLot_ != LotKind::Normal && INI26->Lot_ == LotKind::Normal && hasLotTransactions(original(INI26->ItemID)))
        objection = "Access denied! |This item already exists in INTransLot table.";
    else if (serialsNeedConversion())
        objection = SerializedNeedsPlainUnits;
    if (!objection)
        return LevelOk;
    INI26->Lot_ = oldLot_;
    return refuse(w.INI26_LOT_, objection);
}

// Only a step into or out of "STD" matters: between two other methods both flags are false and the
// change passes. The query for movements comes last, so it runs only when manufacturing_ is 1 and
// the step is such a one.
Level ItemForm::refuseValuationChange()
{
    const bool toStandard = INI26->ValueMtd == "STD";
    const bool fromStandard = w.INI26_VALUEMTD.previous().text() == "STD";
    if (manufacturing_ != 1 || toStandard == fromStandard || !hasMoved(original(INI26->ItemID)))
        return LevelOk;
    // toStandard was taken before the old method is put back, so the message still describes the
    // step that the user tried.
    w.INI26_VALUEMTD.revert();
    return refuse(w.INI26_VALUEMTD,
                  toStandard
                      ? "Can not change item that has been used in transaction into standard cost value method"
                      : "Can not change standard cost item that has been used in transaction into other value method");
}

Level ItemForm::followValuation()
{
    INI26->SUPPLY_ = is(ItemType::Manufactured) ? Supply::Production : Supply::Purchase;
    // Only a new item has its planning method set; an existing one keeps what it has when the
    // valuation changes.
    if (inserting() && planned() && madeAtStandardCost())
        INI26->PLANMETHOD = PlanMethod::LotForLot;
    return followStandardCost();
}

/// An item made at standard cost has only one kind of lot to choose from.
Level ItemForm::followStandardCost()
{
    if (is(ItemType::Manufactured))
        copyProductionUnit();
    return madeAtStandardCost() && INI26->Lot_ != LotKind::Lot ? change(w.INI26_LOT_, LotKind::Lot) : LevelOk;
}

// The fetch must come first, because glGroupSuitsType reads the group's type from ING. An unknown
// group, or one closed to a limited login, is emptied silently; one that does not suit the item
// type is emptied after a message and holds the cursor.
Level ItemForm::refuseGlGroup()
{
    Entry& entry = w.INI26_GL_GROUPID.entry;
    if (!ING->fetch(INI26->GL_GroupID))
        return discard(entry);
    if (!glGroupSuitsType()) {
        entry.field.clear();
        return stayOn(entry);
    }
    if (KTV_Item_UserLimited() == 1 && !ING->fetchWhere(equals(ING->ID, entry.field) && glGroupOfLogin(ING->ID)))
        return discard(entry);
    return LevelOk;
}

// Expects the group to be in ING already. A service takes any group but a Normal one, tools take
// any but those in ServiceGroups, and other types are barred from fixed assets as well.
bool ItemForm::glGroupSuitsType()
{
    const auto unsuited = [](const char* text, const char* caption) {
        message(text, caption);
        return false;
    };
    if (is(ItemType::Service))
        return ING->X != GLGroupType::Normal ||
               unsuited("Item type should not be service/cost", "Warning: Normal GL Grouping");
    if (ING->X == GLGroupType::FixedAssets && !is(ItemType::Tools))
        return unsuited("Item type must be service/cost or tools", "Warning: Fixed Asset GL Grouping");
    for (const auto& [type, caption] : ServiceGroups) {
        if (ING->X == type)
            return unsuited("Item type must be service/cost", caption);
    }
    return true;
}

Level ItemForm::refuseSecondaryUnit()
{
    // Emptying a repeated unit before the next test makes one branch serve both a unit just
    // discarded and one the user cleared: without a secondary unit, USEQTY2CALC_ is switched off.
    const Level level = lotsRepeatUnit() ? discard(w.INI26_UNIT2) : LevelOk;
    if (INI26->Unit2.empty())
        INI26->USEQTY2CALC_ = 0;
    return level;
}

// The counterpart of refuseLotKind for a change of unit set. It empties the set instead of going
// back to the former one, and leaves the lot kind alone.
Level ItemForm::refuseSerializedUnitSet()
{
    if (!serialsNeedConversion())
        return LevelOk;
    INI26->UnitSetID.clear();
    return refuse(w.INI26_UNITSETID.entry, SerializedNeedsPlainUnits);
}

} // namespace stkbas
