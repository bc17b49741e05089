/*
 * Declares the windows for the qualifying items of a gift kit: a list, a form, a selector to pick
 * an item from, and a dialog that copies discounts from one item to others. The list and the form
 * take the kit as a GiftKitKey, whereas the copy dialog reads it from the INGK3 buffer. Items are
 * edited in INGK3, and their descriptions come from INI26 or from a text field of the window.
 */
#pragma once

#include "frame/form.h"
#include "records/pricing.h"
#include "resources/windows/item_panel.h"
#include "resources/windows/pricing/discount_controls.h"
#include "resources/windows/pricing/gift_kit_key.h"

namespace stkbas {

// Gives FivePercentages the addresses of the buffer's own fields, so what is typed goes straight
// into INGK3. The order decides which box edits which discount.
inline std::array<Field*, 5> giftKitItemDiscounts()
{
    return {&INGK3->Disc1, &INGK3->Disc2, &INGK3->Disc3, &INGK3->Disc4, &INGK3->Disc5};
}

struct GiftKitItemList : ListDefinition {
    explicit GiftKitItemList(const GiftKitKey& kit) : ListDefinition{"Browse Gift Kit Item Records..."}, HEAD{kit} {}

    GiftKitHead HEAD;
    List LIST{
        {INGK3->No, "No", "n-14"},
        {INGK3->ItemID, "Item ID", "s30"},
        {INI26->Description, "Description", "s250"},
        {INGK3->GroupNo, "Group No", "n3"},
        {INGK3->MinQty, "Min Qty", "n-25.2"},
        {INGK3->Disc1, "Disc 1", "n6.2"},
        {INGK3->Disc2, "Disc 2", "n6.2"},
        {INGK3->Disc3, "Disc 3", "n6.2"},
        {INGK3->Disc4, "Disc 4", "n6.2"},
        {INGK3->Disc5, "Disc 5", "n6.2"},
    };
    Button COPYDISC{"Copy Disc"};

    Layout layout() override { return Stack{HEAD.row(), LIST}; }
    Layout buttons() override { return COPYDISC; }
};

struct GiftKitItemForm : FormDefinition {
    explicit GiftKitItemForm(const GiftKitKey& kit) : FormDefinition{"Update Gift Kit Item"}, HEAD{kit} {}

    TextField description{250};

    GiftKitHead HEAD;
    Entry INGK3_NO{INGK3->No, "No:", "n-14"};
    Entry INGK3_ITEMID{INGK3->ItemID, "Item ID:", "s30"};
    Button CALLLOOKUP{"..."};
    Display DESCRIPTION{description, " ", "s250", {.width = 45}};
    // Starts hidden, so the five discounts and the sentence below them stay out of sight until the
    // window shows the group.
    Group GROUPPCT{"", {.hidden = true}};
    FivePercentages DISCOUNTS{"Discount Percentage:", giftKitItemDiscounts(), "n6.2"};
    // Limits the group number to 0 through 5; the caption is text, the stored value a number.
    Drop INGK3_GROUPNO{INGK3->GroupNo, "Group No:", {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}}};
    Entry INGK3_MINQTY{INGK3->MinQty, "Min Qty:", "n-6.2"};

    Layout layout() override
    {
        return Tab{
            "General",
            Fields{HEAD.priceList(), HEAD.kit(), Line{}, INGK3_NO, Row{INGK3_ITEMID, CALLLOOKUP}, DESCRIPTION,
                   GROUPPCT({DISCOUNTS.row(), "This discount percentage will overwrite discount in the Price List."}),
                   INGK3_GROUPNO, INGK3_MINQTY}};
    }
};

// Combines a list with the item panel, whose prices go below the list and whose grouping and unit
// go beside it.
struct PricedItemSelector : ListDefinition, ItemPanel {
    PricedItemSelector() : ListDefinition{"Items"}
    {
        // These controls are inherited and already built with their own pictures, so they can only
        // be changed in the body. Each chained assignment gives both controls the same picture.
        INI26_WEIGHT.picture = INI26_VOLUME.picture = "n10.2";
        INI26_SALES_PRICE.picture = INI26_PURCHASE_PRICE.picture = pricePicture("n25.4");
    }

    List LIST{
        {INI26->ItemID, "Item ID", "s30"},
        {INI26->Description, "Description", "s250"},
        {INI24->Description, "Group", "s25"},
    };

    Layout layout() override { return Row{Stack{LIST, Row{prices()}}, groupingAndUnit()}; }
};

struct GiftKitDiscountCopy : DialogDefinition {
    // Serves both as the window's title and as the caption of the check box. Being static, it can
    // already be used while the base class is constructed.
    static constexpr const char* AllItems = "All Item in same Price List, Version No, Gift ID, TOP ID, and Total";

    GiftKitDiscountCopy() : DialogDefinition{AllItems} { HEAD.PRICE.setText("Price List ID:"); }

    TextField sourceDescription{250};
    TextField target{30};
    TextField targetDescription{250};
    IntegerField allItems;

    // Copies the kit out of INGK3 while the dialog is being built, so the source row must be in
    // the buffer before that. INGK3_ITEMID, in contrast, is bound to the buffer itself.
    GiftKitHead HEAD{GiftKitKey::of(INGK3)};
    Display INGK3_ITEMID{INGK3->ItemID, "From ItemID:", "s30"};
    Display SOURCEDESCRIPTION{sourceDescription, " ", "s250", {.width = 45}};
    CheckBox ALLITEM{allItems, AllItems};
    // Sets the single target item apart from ALLITEM, so that it can be switched off when all
    // items are to be filled.
    Group GROUPTOITEM;
    Entry TOITEMID{target, "To ItemID:", "s30"};
    Button CALLLOOKUP{"..."};
    Display TARGETDESCRIPTION{targetDescription, " ", "s250", {.width = 45}};

    Layout layout() override
    {
        return Fields{HEAD.priceList(),
                      HEAD.kit(),
                      Line{},
                      INGK3_ITEMID,
                      SOURCEDESCRIPTION,
                      ALLITEM,
                      GROUPTOITEM({Row{TOITEMID, CALLLOOKUP}, TARGETDESCRIPTION})};
    }
};

} // namespace stkbas
