/*
 * Decides whether OK on the item form may save the item. The checks run in the order in which they
 * are registered, and each lets the item pass with LevelOk or keeps the user at the input
 * concerned. Some also correct the INI26 buffer, so later checks and the save see the corrected
 * values. The automatic ID is fetched in a step of its own after them, as the member automaticId_
 * demands.
 */
#include "items/item_form.h"
#include "platform/values/text.h"
#include "records/ledger.h"

#include <utility>

namespace stkbas {
namespace {

Level requireValue(Input& input)
{
    return input.field.empty() ? stayOn(input) : LevelOk;
}

} // namespace

void ItemForm::hookChecks()
{
    // The fetch of ING must stay ahead of glGroupSuitsType, which reads the G/L group from the
    // buffer that this fetch fills.
    checks({
        mustFill(w.INI26_ITEMTYPE),
        {this, &ItemForm::requireValuation},
        {this, &ItemForm::requireHierarchies},
        mustFill(w.INI26_CLASSID.entry),
        [this] { return ING->fetch(INI26->GL_GroupID) ? LevelOk : stayOn(w.INI26_GL_GROUPID.entry); },
        mustFill(w.TAXGROUP_),
        {this, &ItemForm::requireUnitsAndCurrencies},
        {this, &ItemForm::requirePlanning},
        [this] { return glGroupSuitsType() ? LevelOk : stayOn(w.INI26_ITEMTYPE); },
        {this, &ItemForm::requireToolLots},
        {this, &ItemForm::requireAttributes},
        [] {
            // Corrects without refusing: Production stands only for an item made at standard cost,
            // so a Normal item set to Production is saved with Purchase.
            if (!madeAtStandardCost())
                INI26->SUPPLY_ = Supply::Purchase;
        },
        [this] { return automaticId_ ? LevelOk : requireValue(w.INI26_ITEMID); },
    });
    // Last of all, so that an OK that is refused uses up no number.
    beforeSave({this, &ItemForm::fetchAutomaticId});
}

/// Standard cost that is left over from another item type shows as no choice, and counts as none.
Level ItemForm::requireValuation()
{
    // After a change from Manufactured to Normal the field may still hold "STD". It is not empty,
    // so requireValue alone would let it pass. A locked input is exempt, as the user could not
    // correct it.
    const bool leftOver = changed(INI26->ItemType) && w.INI26_VALUEMTD.editable() && !w.INI26_VALUEMTD.chosen();
    return leftOver ? stayOn(w.INI26_VALUEMTD) : requireValue(w.INI26_VALUEMTD);
}

Level ItemForm::requireHierarchies()
{
    for (std::size_t at = 0; at < hierarchies_.size(); ++at) {
        Entry& code = w.hierarchies[at].entry;
        // The lookup fetches the row, so an empty code gets no exemption: a hierarchy with a
        // caption must have a code that exists in its table.
        if (hierarchies_[at].exists(code.field))
            continue;
        if (!hierarchies_[at].caption.empty())
            return stayOn(code);
        code.field.clear(); // the user cannot reach it, and the table would refuse it
    }
    return LevelOk;
}

/// A unit that is left over from another unit set shows as no choice, and counts as none.
Level ItemForm::requireUnitsAndCurrencies()
{
    for (Drop* drop : {&w.INI26_INVENTORY_UNIT, &w.INI26_STORAGE_UNIT, &w.PURCHASE.currency, &w.SALES.currency,
                       &w.PURCHASE.unit, &w.SALES.unit}) {
        // An empty field is refused even when locked, but a unit that is not among the choices is
        // refused only where the user can pick another.
        if (drop->field.empty() || (drop->editable() && !drop->chosen()))
            return stayOn(*drop);
    }
    return LevelOk;
}

Level ItemForm::requirePlanning()
{
    if (manufacturing_ != 1 || !planned())
        return LevelOk;
    // The method is set here, not demanded, as a material has no other on offer. What remains to
    // be filled in is its default location.
    if (is(ItemType::Material)) {
        INI26->PLANMETHOD = PlanMethod::LotForLot;
        return requireValue(w.INI26_DEFLOCID.entry);
    }

    // Items made at standard cost get this far. Lot for Lot has no row, as it needs no quantity,
    // and the row that matches the chosen method decides which entry is required.
    const struct {
        PlanMethod method;
        Entry& quantity;
        const char* caption;
        const char* text;
    } needs[] = {
        {PlanMethod::FixedOrderQty, w.INI26_FIXEDORDERQTY, "Plan Method : Fixed Order Qty",
         "Fixed Order Quantity cannot be zero"},
        {PlanMethod::ReplenishmentToMaximum, w.INI26_MAXQTY, "Plan Method : Replenistment To Maximum",
         "Maximum Quantity cannot be zero"},
        {PlanMethod::QtyOrderMultiply, w.INI26_QTYORDERMULTIPLY, "Plan Method : Qty Order Multiplty",
         "Quantity Order Multiply cannot be zero"},
    };
    for (const auto& [method, quantity, caption, text] : needs) {
        if (INI26->PLANMETHOD == method && quantity.field.empty())
            return refuse(quantity, text, caption, Icon::Stop);
    }
    return LevelOk;
}

Level ItemForm::requireToolLots()
{
    // Only a new item is held to this, so existing tools with Normal can still be saved.
    if (inserting() && is(ItemType::Tools) && INI26->Lot_ == LotKind::Normal)
        return refuse(w.INI26_LOT_, "Item type tools must be use lot or serialized");
    return LevelOk;
}

Level ItemForm::requireAttributes()
{
    for (std::size_t at = 0; at < attributes_.size(); ++at) {
        Entry& code = w.attributes[at].entry;
        // Unlike a hierarchy, an attribute may stay empty. Hidden ones and those with free text
        // are skipped, as there is nothing to correct or to look up.
        if (code.visible() && attributes_[at].isPicked() && !code.field.empty() && !attributes_[at].exists(code.field))
            return stayOn(code);
    }
    return LevelOk;
}

/// Without a usable ID the form can only be cancelled.
Level ItemForm::fetchAutomaticId()
{
    if (!automaticId_)
        return LevelOk;
    // The routine takes its arguments by position: hierarchy codes, their captions, attribute
    // codes, their captions. Unused ones are passed as well, so that those after them do not
    // shift.
    std::vector<Sql> arguments;
    const auto pass = [&](const Value& value) { arguments.emplace_back(value.text()); };
    for (const ItemFormWindow::Code& code : w.hierarchies)
        pass(code.entry.field);
    for (const ItemClassifier& hierarchy : hierarchies_)
        pass(hierarchy.caption);
    for (const ItemFormWindow::Attribute& attribute : w.attributes)
        pass(attribute.entry.field);
    for (const ItemClassifier& attribute : attributes_)
        pass(attribute.caption);

    std::string id;
    // The routine's refusal, such as a missing format, shows with the stop icon, as this step's own do.
    const bool fetched = attempt(
        [&] {
            id = db::scalar<std::string>("select QWGetNewMasterID('INItem', {}, {}, '', '', {})", GLO->CurrentEntityID,
                                         GLO->CurrentSiteID, Sql::join(arguments, ", "));
        },
        "File Error", {"Warning", Icon::Stop});
    // Counts characters, not bytes, and compares without trouble between signed and unsigned: in a
    // field of size 30, an ID of 30 characters passes and one of 31 does not.
    const bool tooLong = std::cmp_greater(characterCount(id), INI26->ItemID.type().size);
    if (!id.empty() && !tooLong) {
        INI26->ItemID = id;
        return LevelOk;
    }
    // A failed call has already shown its own message through attempt, so the second message is
    // kept for a call that worked but gave an empty ID.
    if (tooLong) {
        message("Length of Automatic Item ID [" + id +
                    "] cannot more than 30 digit, please check setting automatic numbering format",
                "File Error", Icon::Stop);
    } else if (fetched) {
        message("No automatic item ID was given. Please check the automatic numbering format.", "File Error",
                Icon::Stop);
    }
    w.OK.disable();
    return stayOn(w.CANCEL);
}

} // namespace stkbas
