/*
 * Declares the list and the form for the gifts of a price line, and a selector to pick the gift
 * item from. Gifts live in the INP1 buffer and items in INI26. The list reads the description from
 * INI26, while the form shows a text field of its own that has to be filled whenever the gift ID
 * changes.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/items.h"
#include "records/pricing.h"

namespace stkbas {

struct PriceGiftList : ListDefinition {
    PriceGiftList() : ListDefinition{"Price List Gift"} {}

    List LIST{
        {INP1->GiftID, "Gift ID", "s30"},
        {INI26->Description, "Description", "s250"},
        {INP1->GiftQty, "Qty", quantityPicture("n-25.4")},
        {INP1->GiftUnitID, "Unit", "s5"},
    };

    Layout layout() override { return LIST; }
};

struct PriceGiftForm : FormDefinition {
    PriceGiftForm()
    {
        // Replaces the texts of the two inherited buttons for this form alone. The ampersand marks
        // the access key, O and C.
        OK.setText("&OK");
        OK.setTip("Accept data and close the window");
        CANCEL.setText("&Cancel");
        CANCEL.setTip("Cancel operation");
    }

    TextField description{250};
    TextField unitSet{5};

    Entry INP1_GIFTID{INP1->GiftID, "Gift ID:", "s30"};
    Button CALLLOOKUP{"..."};
    Display DESCRIPTION{description, " ", "s250", {.width = 40}};
    Entry INP1_GIFTQTY{INP1->GiftQty, "Qty:", quantityPicture("n25.4")};
    Drop INP1_GIFTUNITID{INP1->GiftUnitID, "Unit ID:"};

    Layout layout() override
    {
        return Tab{"General", Fields{Row{INP1_GIFTID, CALLLOOKUP}, DESCRIPTION, INP1_GIFTQTY, INP1_GIFTUNITID}};
    }
};

struct GiftItemSelector : ListDefinition {
    GiftItemSelector() : ListDefinition{"Select Inventory Item"} {}

    List LIST{
        {INI26->ItemID, "Item ID", "s30"},
        {INI26->Description, "Description", "s250"},
        {INI26->UnitSetID, "Unit Set ID", "s5"},
    };

    Layout layout() override { return LIST; }
};

} // namespace stkbas
