#pragma once

#include "items/classifiers.h"
#include "resources/windows/items/item_form.h"
#include "stkbas/codes.h"

namespace stkbas {

/// FTINITEM. Its opening and locks are in item_form.cpp, its field rules in item_form_fields.cpp, and what OK checks
/// in item_form_checks.cpp.
class ItemForm : public FormProcedure<ItemFormWindow> {
public:
    ItemForm();

private:
    enum class Supply { Production = 1, Purchase = 2 };
    enum class PlanMethod { LotForLot = 1, FixedOrderQty = 2, ReplenishmentToMaximum = 3, QtyOrderMultiply = 4 };

    static bool is(ItemType type) { return INI26->ItemType == type; }
    static bool madeAtStandardCost() { return is(ItemType::Manufactured) && INI26->ValueMtd == "STD"; }
    static void copyProductionUnit() { INI26->PRODUCTION_UNIT = INI26->Inventory_Unit; }
    bool planned() const { return manufacturing_ != 0 && (is(ItemType::Material) || madeAtStandardCost()); }

    // Opening and locks.
    void guardByRights();
    void fillDropLists();
    void readSettings();
    void probeAutomaticId();
    void prepareNewItem();
    void lockItemInUse();
    void showLastTransaction();
    void setUpHierarchies();
    void setUpAttributes();
    void setUpBaseComponents();
    void limitVolumeUnits();
    void offerItemTypes();
    void suitItem();
    void offerChoices();

    // Field rules.
    void hookFieldRules();
    Lookup& looksUp(ItemFormWindow::Code& code, Field& key, const Field& description, std::function<void()> selector);
    void picksFrom(const ItemClassifier& classifier, Entry& entry);
    Level refusePunctuatedId();
    Level followItemType();
    Level refuseLotKind();
    Level refuseValuationChange();
    Level followValuation();
    Level followStandardCost();
    Level refuseGlGroup();
    Level refuseSecondaryUnit();
    Level refuseSerializedUnitSet();
    /// False after telling the user why the G/L group in its buffer does not go with the item's type.
    static bool glGroupSuitsType();

    // OK.
    void hookChecks();
    Level requireValuation();
    Level requireHierarchies();
    Level requireUnitsAndCurrencies();
    Level requirePlanning();
    Level requireToolLots();
    Level requireAttributes();
    Level fetchAutomaticId();

    const std::array<ItemClassifier, 4> hierarchies_ = hierarchyClassifiers();
    const std::array<ItemClassifier, 4> attributes_ = attributeClassifiers();
    /// "PP_UseMFModule": anything but 0 offers manufacturing, and only 1 enforces its rules.
    int manufacturing_ = 0;
    bool specialIdentification_ = false;
    bool automaticId_ = false;
    /// As stored; Normal for a new item.
    LotKind oldLot_ = LotKind::Normal;
    IntegerField volumeLine_;
};

} // namespace stkbas
