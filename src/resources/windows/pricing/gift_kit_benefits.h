/*
 * Declares the list and the form for the benefit lines of one gift kit. Both are built from a
 * GiftKitKey, whose five values HEAD copies into fields of its own, so the heading stays the same
 * whatever happens to the INGK2 buffer. The lines themselves are read from and edited in INGK2.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/gift_kits_views.h"
#include "records/pricing.h"
#include "resources/windows/pricing/codes.h"
#include "resources/windows/pricing/gift_kit_key.h"

namespace stkbas {

struct GiftKitBenefitList : ListDefinition {
    explicit GiftKitBenefitList(const GiftKitKey& kit) : ListDefinition{"Browse Gift Kit Detail Records..."}, HEAD{kit}
    {
        SEARCH.hide();
        // Changes the caption for this list alone; the form keeps the one from GiftKitHead.
        HEAD.VERSION.setText("Version No: ");
    }

    // Not a field of INGK2: the T column draws its icon from this value, so it has to be set for
    // each row.
    IntegerField isBonus;

    GiftKitHead HEAD;
    List LIST{
        {INGK2->No, "No", "n-14"},
        {isBonus, "T", IconName{"select"}},
        {INGK2->Multiple, "M", IconName{"select"}},
        {INGK2->ItemID, "ItemID", "s30"},
        {vINGK->Description, "Description", "s250"},
        {INGK2->Qty, "Qty", quantityPicture("n-25.4")},
        {INGK2->UnitID, "UnitID", "s5"},
        {INGK2->DiscUnit, "Disc / Unit", pricePicture("n-25.4")},
    };

    Layout layout() override { return Stack{HEAD.row(), LIST}; }
};

struct GiftKitBenefitForm : FormDefinition {
    explicit GiftKitBenefitForm(const GiftKitKey& kit) : FormDefinition{"Update Gift Kit Detail"}, HEAD{kit} {}

    // Values of the window, not of INGK2. The description is shown below the item ID, while
    // unitSet has no control.
    TextField description{250};
    TextField unitSet{5};

    GiftKitHead HEAD;
    Entry INGK2_NO{INGK2->No, "No:", "n-14"};
    // Each choice carries its own stored value, so the order on screen need not follow the
    // numbers: Item Bonus comes last but stores 1, and Discount Percentage comes second but stores
    // 2.
    Radios INGK2_TYPE{INGK2->Type,
                      "Type:",
                      {{"Discount Amount", BenefitType::DiscountAmount},
                       {"Discount Percentage", BenefitType::DiscountPercentage},
                       {"Override Line Discount 5", BenefitType::OverrideDiscount5},
                       {"Override Line Discount 5 / Item", BenefitType::OverrideDiscount5PerItem},
                       {"Item Bonus", BenefitType::ItemBonus}},
                      {.lines = 5}};
    // Holds the item, its quantity and its unit, so they can be switched together. INGK2_DISCUNIT
    // stands outside and is not touched by that.
    Group BONUS;
    Entry INGK2_ITEMID{INGK2->ItemID, "Item ID:", "s30"};
    Button CALLLOOKUP{"..."};
    CheckBox INGK2_USESUBSTITUTE{INGK2->UseSubstitute, "Use Substitute"};
    Display DESCRIPTION{description, " ", "s250", {.width = 45}};
    Entry INGK2_QTY{INGK2->Qty, "Qty:", quantityPicture("n25.4")};
    CheckBox INGK2_MULTIPLE{INGK2->Multiple, "Multiple"};
    Drop INGK2_UNITID{INGK2->UnitID, "Unit ID:"};
    Entry INGK2_DISCUNIT{INGK2->DiscUnit, "Disc / Unit:", pricePicture("n-25.4")};

    Layout layout() override
    {
        return Tab{"General", Fields{HEAD.priceList(), HEAD.kit(), Line{}, INGK2_NO, INGK2_TYPE,
                                     BONUS({Row{INGK2_ITEMID, CALLLOOKUP, INGK2_USESUBSTITUTE}, DESCRIPTION,
                                            Row{INGK2_QTY, INGK2_MULTIPLE}, INGK2_UNITID}),
                                     INGK2_DISCUNIT}};
    }
};

} // namespace stkbas
