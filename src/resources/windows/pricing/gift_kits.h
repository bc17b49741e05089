/*
 * Declares the list of the gift kits of a price version and the form that edits one of them. Both
 * work on the INGK1 buffer; the list takes the unit's description from INU. From the list, the
 * Item and Detail buttons stand for the two kinds of rows below a kit.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/pricing.h"
#include "records/stores.h"
#include "resources/windows/pricing/codes.h"
#include "resources/windows/pricing/version_head.h"

namespace stkbas {

struct GiftKitList : ListDefinition {
    GiftKitList() : ListDefinition{"Browse Gift Kit Records..."} { SEARCH.hide(); }

    PriceVersionHead HEAD;
    List LIST{
        {INGK1->GiftID, "Gift ID", "s10"},
        {INGK1->Total, "Total", pricePicture("n-25.4")},
        {INGK1->UnitID, "Unit ID", "s5"},
        {INU->Description, "Description", "s25"},
    };
    Button ITEM{"Item"};
    Button DETAIL{"Detail"};

    Layout layout() override { return Stack{HEAD.row(), LIST}; }
    Layout buttons() override { return Row{ITEM, DETAIL}; }
};

struct GiftKitForm : FormDefinition {
    GiftKitForm() : FormDefinition{"Update Gift Kit"} {}

    // Price, version and term are only shown, while gift ID and total can be typed. Together they
    // are the five values of GiftKitKey, so changing either entry changes the key by which a kit's
    // rows are found.
    Display INGK1_PRICEID{INGK1->PriceID, "Price ID:", "s10"};
    Display INGK1_VERSIONNO{INGK1->VersionNo, "Version No:", "n-14", {.width = 5}};
    Display INGK1_TOPID{INGK1->TOPID, "TOP ID:", "s10"};
    Entry INGK1_GIFTID{INGK1->GiftID, "Gift ID:", "s10"};
    Entry INGK1_TOTAL{INGK1->Total, "Total:", pricePicture("n-25.4")};
    Drop INGK1_UNITID{INGK1->UnitID, "Unit ID:"};
    Group MINIMUMS;
    // Stores 0 for "Use Qty" and 1 for "Use Qty and Value".
    Drop INGK1_GIFTOPTION{INGK1->GiftOption,
                          "Option:",
                          {{"Use Qty", GiftOption::Quantity}, {"Use Qty and Value", GiftOption::QuantityAndValue}}};
    Entry INGK1_MINITEM{INGK1->MinItem, "Min Item:", "n-25.2"};
    Entry INGK1_MINVALUE{INGK1->MinValue, "Min Order Value:", "n-25.2"};
    TextBox INGK1_NOTE{INGK1->Note, "Note:", {.lines = 3}};

    Layout layout() override
    {
        return Tab{"General",
                   Fields{Row{INGK1_PRICEID, INGK1_VERSIONNO, INGK1_TOPID}, Line{}, INGK1_GIFTID, INGK1_TOTAL,
                          INGK1_UNITID, MINIMUMS({INGK1_GIFTOPTION, INGK1_MINITEM, INGK1_MINVALUE}), INGK1_NOTE}};
    }
};

} // namespace stkbas
