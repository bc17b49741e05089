/*
 * Builds the item form and prepares it for a new or an existing item. The constructor only
 * registers work: drop list sources, opening steps, refresh steps, field rules and checks, which
 * run() then carries out. Opening steps put settings into members such as manufacturing_, on which
 * later steps and the refresh steps rely. The refresh steps derive from the INI26 buffer what is
 * visible and on offer, so code that alters the buffer need not update those controls itself.
 */
#include "items/item_form.h"

#include "frame/classifying.h"
#include "frame/in_use.h"
#include "frame/rules.h"
#include "items/item_defaults.h"
#include "records/classification.h"
#include "records/ledger.h"
#include "records/stores.h"
#include "stkbas/items.h"

namespace stkbas {
namespace {

constexpr Setting<> IN_UseSpecialIdentItem{"IN_UseSpecialIdentItem"};
constexpr Setting<std::string> IN_VolumeUnitSet{"IN_VolumeUnitSet", ""};

struct BaseComponent {
    Setting<> used;
    Setting<std::string> type;
    void (*choose)(const std::string&);
};

// Paired by index with the window's base component rows, so it needs at least as many entries as
// the window has rows.
constexpr BaseComponent BaseComponents[] = {
    {{"MF_UseBaseComp1"}, {"MF_BaseComp1", ""}, CHOOSEBASECOMP1},
    {{"MF_UseBaseComp2"}, {"MF_BaseComp2", ""}, CHOOSEBASECOMP2},
    {{"MF_UseBaseComp3"}, {"MF_BaseComp3", ""}, CHOOSEBASECOMP3},
    {{"MF_UseBaseComp4"}, {"MF_BaseComp4", ""}, CHOOSEBASECOMP4},
};

constexpr std::pair<TransCode, const char*> TransactionNames[] = {
    {TransCode::Receipt, "Purchase"},
    {TransCode::ReceiptReturn, "Return to Supplier"},
    {TransCode::Shipment, "Sales"},
    {TransCode::SalesReturn, "Sales Return"},
    {TransCode::DebitAdjustment, "Debit Adjustment"},
    {TransCode::CreditAdjustment, "Credit Adjustment"},
    {TransCode::ProductionReceipt, "Production Receipt"},
    {TransCode::Issue, "Issue"},
    {TransCode::TransferOut, "Transfer Out"},
    {TransCode::TransferIn, "Transfer In"},
};

/// The type of an item whose own type is not on offer, until the user has chosen one.
constexpr int NoItemType = 9;

/// The choices that come with a true condition.
Choices offered(std::initializer_list<std::pair<Choice, bool>> candidates)
{
    Choices choices;
    // The order of the candidates is kept and becomes the order in the drop list.
    for (const auto& [choice, isOffered] : candidates) {
        if (isOffered)
            choices.push_back(choice);
    }
    return choices;
}

} // namespace

ItemForm::ItemForm() : FormProcedure{"fTINItem", INI26}
{
    guardByRights();
    fillDropLists();
    stampsRegister(*this, INI26->RegisterBy, INI26->REGISTERDATE);
    stampsChange(*this, INI26->ChangedBy);
    // The order matters. readSettings comes first, as prepareNewItem and offerItemTypes read
    // manufacturing_. prepareNewItem comes before limitVolumeUnits, which needs the default unit
    // set, and before offerItemTypes, which judges the default item type.
    for (const auto step :
         {&ItemForm::readSettings, &ItemForm::probeAutomaticId, &ItemForm::prepareNewItem, &ItemForm::lockItemInUse,
          &ItemForm::showLastTransaction, &ItemForm::setUpHierarchies, &ItemForm::setUpAttributes,
          &ItemForm::setUpBaseComponents, &ItemForm::limitVolumeUnits, &ItemForm::offerItemTypes})
        onOpen({this, step});
    always([this] { suitItem(); });
    always([this] { offerChoices(); });
    hookFieldRules();
    hookChecks();
    calls({"QWGetNewMasterID"});
    // Takes the buffer as it stands, without the checks that OK makes, so an incomplete item can
    // serve as the default too.
    handles(w.BUTTON4, saveItemDefaults);
}

// Prices and the blocked flag are hidden from a user without the right, while the other groups are
// only disabled and stay readable.
void ItemForm::guardByRights()
{
    rights("FTINItem", {{"SalPrice", hides(w.SALES.all)},
                        {"PurcPrice", hides(w.PURCHASE.all)},
                        {"Blocked", hides(w.INI26_BLOCKED)},
                        {"ID", disables(w.GROUP7_ID)},
                        {"Grouping", disables(w.GROUP8_GROUPING)},
                        {"Unit & Price", disables(w.GROUP9_UNITPRICE)},
                        {"Wight", disables(w.GROUP10_WEIGHT)},
                        {"Remarks", disables(w.GROUP11_REMARKS)},
                        {"Planning", disables(w.GROUP12_PLANNING)}});
}

void ItemForm::fillDropLists()
{
    fills(w.TAXGROUP_, INT3->ID, INT3->Description);
    for (Drop* unit : {&w.WIGHT_UNIT_, &w.DIM_UNIT})
        fills(*unit, INU->UnitID, INU->Description);
    // The condition is a function so that it uses the unit set the item has when the list is
    // filled, not the one in the buffer while the form is constructed.
    for (Drop* unit : {&w.INI26_INVENTORY_UNIT, &w.INI26_STORAGE_UNIT, &w.PURCHASE.unit, &w.SALES.unit})
        fills(*unit, INU3->UnitID, INU3->UnitID).where([] { return equals(INU3->UnitSetID, INI26->UnitSetID); });
    for (Drop* currency : {&w.PURCHASE.currency, &w.SALES.currency})
        fills(*currency, QWC->CurrencyID, QWC->CurrencyID);
}

void ItemForm::readSettings()
{
    manufacturing_ = PP_UseMFModule();
    specialIdentification_ = IN_UseSpecialIdentItem() != 0;
    w.INI26_MINSTOCKQTY.picture = w.INI26_MINORDERQTY.picture = quantityPicture("n-25.4");
    const Picture quantity = quantityPicture("n25.4");
    for (Entry* entry :
         {&w.INI26_MAXQTY, &w.INI26_SAFETYQTY, &w.INI26_FIXEDORDERQTY, &w.INI26_QTYORDERMULTIPLY, &w.INI26_MAXORDERQTY})
        entry->picture = quantity;
}

void ItemForm::probeAutomaticId()
{
    bool numbered = false;
    // A query that fails leaves numbered false, and the form falls back to an ID typed by hand.
    std::ignore = attempt([&] {
        numbered = db::scalar<int>("select Autonumber from QWSetupAutomaticID where masterID = 'INItem'") == 1;
    });
    // With numbering on, the ID entry is locked for existing items too, but automaticId_ stays
    // false for them, so that saving a change does not fetch a new number.
    automaticId_ = numbered && inserting();
    w.INI26_ITEMID.enable(!numbered);
    if (numbered)
        w.INI26_DESCRIPTION.select();
}

void ItemForm::prepareNewItem()
{
    if (!inserting())
        return;
    // These two come before the stored defaults, so that a stored value replaces them.
    INI26->SUPPLY_ = Supply::Production;
    INI26->PLANMETHOD = PlanMethod::FixedOrderQty;
    loadItemDefaults();

    // A default may have been saved under other settings: "STD" from a time when manufacturing was
    // on becomes "AVG" once manufacturing_ is 0.
    if (INI26->ValueMtd.empty() || (INI26->ValueMtd == "STD" && manufacturing_ == 0))
        INI26->ValueMtd = "AVG";
    // New tools start with lots, as requireToolLots refuses Normal for them. Without manufacturing
    // the type is not on offer, so a stored default of Tools turns into Material.
    if (is(ItemType::Tools) && manufacturing_ != 0)
        INI26->Lot_ = LotKind::Lot;
    else if (is(ItemType::Tools))
        INI26->ItemType = ItemType::Material;
    if (!INI26->GL_GroupID.empty() && KTV_Item_UserLimited() == 1)
        post(w.INI26_GL_GROUPID.entry);
}

/// What the stock of an item is counted and valued by cannot change once it has any.
void ItemForm::lockItemInUse()
{
    if (!changing())
        return;
    // Brings the production unit into line with the inventory unit whenever an existing item is
    // opened, even if the user then edits nothing.
    copyProductionUnit();
    // Kept before the user can edit, as the buffer holds just the current choice afterwards.
    oldLot_ = INI26->Lot_.as<LotKind>();

    const bool inUse = BalanceInUse(sql("ItemID = {}", INI26->ItemID));
    // An input locked here is no longer editable, and the checks on OK use that to accept an old
    // valuation or inventory unit that is not among the present choices.
    for (Input* input : std::initializer_list<Input*>{&w.INI26_ITEMTYPE, &w.INI26_LOT_, &w.INI26_VALUEMTD,
                                                      &w.INI26_GL_GROUPID.entry, &w.INI26_UNITSETID.entry,
                                                      &w.INI26_INVENTORY_UNIT, &w.INI26_USESPECIALIDENTITEM_})
        input->enable(!inUse);
}

void ItemForm::showLastTransaction()
{
    // A code without a row in the table leaves the window's text as it was.
    for (const auto& [code, text] : TransactionNames) {
        if (INI26->LastTransCode == code)
            w.transCode = text;
    }
}

void ItemForm::setUpHierarchies()
{
    // Without row 1 of INT5 there are no captions to go by, so all the hierarchies show with the
    // window's own prompts. With it, an empty caption hides its hierarchy: captions for Group and
    // Brand alone leave two rows.
    const bool captioned = INT5->fetch(1);
    // Hidden first and shown again by the first hierarchy in use, so that no empty frame remains.
    w.HIERARCHIES.hide();
    for (std::size_t at = 0; at < hierarchies_.size(); ++at) {
        const ItemClassifier& hierarchy = hierarchies_[at];
        ItemFormWindow::Code& code = w.hierarchies[at];
        const bool used = !captioned || !hierarchy.caption.empty();
        code.all.show(used);
        if (used)
            w.HIERARCHIES.show();
        if (captioned)
            code.entry.setText(captionAsPrompt(hierarchy.caption));
        picksFrom(hierarchy, code.entry);
        // The function runs long after the loop has ended. The reference it holds is good because
        // it leads to an element of hierarchies_, which lives as long as the form.
        looksUp(code, hierarchy.key, hierarchy.description, [&] { hierarchy.browse(); });
    }
}

void ItemForm::setUpAttributes()
{
    QWS->fetch(1);
    w.ATTRIBUTES.hide();
    for (std::size_t at = 0; at < attributes_.size(); ++at) {
        const ItemClassifier& attribute = attributes_[at];
        ItemFormWindow::Attribute& row = w.attributes[at];
        row.all.show(!attribute.caption.empty());
        if (!attribute.caption.empty())
            w.ATTRIBUTES.show();
        row.entry.setText(captionAsPrompt(attribute.caption));
        // An attribute that is not picked keeps its entry without a button or lookup. The user may
        // then type free text, which requireAttributes does not look up either.
        row.button.show(attribute.isPicked());
        if (attribute.isPicked()) {
            picksFrom(attribute, row.entry);
            lookup(row.entry, row.button, attribute.key, [&] { attribute.browse(); });
        }
    }
}

void ItemForm::setUpBaseComponents()
{
    for (std::size_t at = 0; at < w.baseComponents.size(); ++at) {
        const BaseComponent& component = BaseComponents[at];
        // A component that is switched off or has an unknown type finds no hierarchy, and its row
        // stays hidden.
        const std::string type = component.used() == 1 ? component.type() : "";
        const auto hierarchy = hierarchyClassifierNamed(type);
        w.baseComponents[at].all.show(hierarchy.has_value());
        if (!hierarchy)
            continue;
        // The hierarchy is local to this pass, but its key and description refer to buffer fields
        // and outlive it. The selector copies the type and the component for the same reason.
        Lookup& lookup =
            looksUp(w.baseComponents[at], hierarchy->key, hierarchy->description, [=] { component.choose(type); });
        // Only a group is checked again when its list is left without a pick.
        if (hierarchy->name != "Group")
            lookup.onlyPicked();
    }
}

/// The item's own unit is on offer too, as "Volume as quantity" takes it from another set.
void ItemForm::limitVolumeUnits()
{
    const std::string configured = IN_VolumeUnitSet();
    const Sql line = sql("(select min(No_) from INUnitSetDtl where UnitSetID = {} and UnitID = INU.UnitID)",
                         configured.empty() ? INI26->UnitSetID.get() : configured);
    fills(w.VOL_UNIT, INU->UnitID, INU->Description)
        .computes(volumeLine_, line)
        .where([line] { return sql("({} is not null or INU.UnitID = {})", line, INI26->Volume_Unit); })
        .orderBy({volumeLine_});
}

void ItemForm::offerItemTypes()
{
    w.INI26_ITEMTYPE.choices = offered({{{"Normal", ItemType::Normal}, true},
                                        {{"Material", ItemType::Material}, true},
                                        {{"Manufactured", ItemType::Manufactured}, true},
                                        {{"Service/Cost", ItemType::Service}, true},
                                        {{"Tools", ItemType::Tools}, manufacturing_ != 0}});
    // Must follow the assignment of the choices. An item stored as Tools and opened while
    // manufacturing_ is 0 is not among them and gets 9, so that no type appears chosen.
    if (!w.INI26_ITEMTYPE.chosen())
        INI26->ItemType = NoItemType;
}

void ItemForm::suitItem()
{
    // Special identification needs a serialized Normal item valued at "AVG". When one of these no
    // longer holds, the flag is cleared as well as hidden, so that no unseen 1 is saved.
    const bool identifiable = specialIdentification_ && is(ItemType::Normal) && INI26->Lot_ == LotKind::Serialized &&
                              INI26->ValueMtd == "AVG";
    w.INI26_USESPECIALIDENTITEM_.show(identifiable);
    if (!identifiable)
        INI26->USESPECIALIDENTITEM_ = 0;

    w.INI26_USEQTY2CALC_.enable(!INI26->Unit2.empty());
    // USEQTY2CALC_ may still be 1 after the second unit has been emptied, so both are tested
    // before the secondary units show.
    for (ItemFormWindow::Price* price : {&w.PURCHASE, &w.SALES})
        price->secondaryUnit.show(!INI26->Unit2.empty() && INI26->USEQTY2CALC_ == 1);
    w.GROUPSTDCOST.show(manufacturing_ != 0 && madeAtStandardCost());
    w.TAB6.show(planned());
}

// Narrows the choices but leaves the values alone. A value that is no longer on offer stays in the
// buffer and shows as no choice, which the checks on OK then look for.
void ItemForm::offerChoices()
{
    w.INI26_VALUEMTD.choices = offered({{{"AVG", "AVG"}, true},
                                        {{"FIFO", "FIFO"}, true},
                                        {{"LIFO", "LIFO"}, true},
                                        {{"STD", "STD"}, manufacturing_ != 0 && is(ItemType::Manufactured)}});
    // An item made at standard cost is left with Lot alone, and Tools with Lot and Serialized.
    w.INI26_LOT_.choices = offered({{{"Normal", LotKind::Normal}, !madeAtStandardCost() && !is(ItemType::Tools)},
                                    {{"Lot", LotKind::Lot}, true},
                                    {{"Serialized", LotKind::Serialized}, !madeAtStandardCost()}});

    // Material is bought, not made: it is offered Purchase and Lot for Lot alone, in step with
    // requirePlanning, which sets that method for it.
    const bool made = !is(ItemType::Material);
    w.INI26_SUPPLY_.choices =
        offered({{{"Production", Supply::Production}, made}, {{"Purchase", Supply::Purchase}, true}});
    w.INI26_PLANMETHOD.choices = offered({{{"Lot for Lot", PlanMethod::LotForLot}, true},
                                          {{"Fixed Order Qty", PlanMethod::FixedOrderQty}, made},
                                          {{"Replenishment to Maximum", PlanMethod::ReplenishmentToMaximum}, made},
                                          {{"Qty Order Multiply", PlanMethod::QtyOrderMultiply}, made}});
}

void FTINITEM()
{
    ItemForm{}.run();
}

} // namespace stkbas
