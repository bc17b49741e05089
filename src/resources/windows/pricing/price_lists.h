/*
 * Declares the list of price lines, the form for one line and the dialog that copies a price list
 * to another term of payment. All three use the INP2 buffer; the list adds the item's description
 * from INI26 and the register date from the view VIN6. The dialog takes its target, factor and
 * rounding from shared control structs that keep them in their own fields, so INP2 only supplies
 * what is copied from.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/items.h"
#include "records/price_lists_views.h"
#include "resources/windows/pricing/discount_controls.h"
#include "resources/windows/pricing/version_head.h"

namespace stkbas {

struct PriceLineList : ListDefinition {
    PriceLineList() : ListDefinition{"Price List"} {}

    PriceVersionHead head;
    List LIST{
        {VIN6->TrDateTime, "Register Date", "s19"},
        {INP2->ItemID, "Item ID", "s30"},
        {INI26->Description, "Description", "s250"},
        {INP2->Qty, "Minimal Qty", quantityPicture("n-25.4")},
        {INP2->UnitID, "Unit", "s5"},
        {INP2->CurrencyID, "Ccy", "s3"},
        {INP2->UnitPrice, "Unit Price", pricePicture("n-25.4")},
        {INP2->BonusQty, "Bonus Qty", quantityPicture("n-25.4")},
        {INP2->Discount, "Discount", "n10.2"},
        {INP2->DiscPct2, "Disc Pct 2", "n-9.4"},
        {INP2->DiscPct3, "Disc Pct 3", "n-9.4"},
        {INP2->DiscPct4, "Disc Pct 4", "n-9.4"},
        {INP2->DiscPct5, "Disc Pct 5", "n-9.4"},
        {INP2->DiscAmt, "Discount Amount", "n-25.2"},
        {INP2->Commission, "Commission", "n10.2"},
    };
    Button GIFTS{"Gifts"};
    Button COPY{"Copy Price List"};

    Layout layout() override { return Stack{head.row(), LIST}; }
    Layout buttons() override { return Row{GIFTS, COPY}; }
};

struct PriceLineForm : FormDefinition {
    // Filled by the window, as INP2 holds the item's ID but not its description.
    TextField itemDescription{250};

    Display INP2_PRICEID{INP2->PriceID, "Price ID:", "s10"};
    Display INP2_TOP_ID{INP2->TOP_ID, "TOP ID:", "s10"};
    Entry INP2_ITEMID{INP2->ItemID, "Item ID:", "s30"};
    Button CALLLOOKUP{"..."};
    Display ITEMDESCRIPTION{itemDescription, " ", "s250", {.width = 44}};
    Drop UNITID{INP2->UnitID, "Unit ID"};
    Entry INP2_QTY{INP2->Qty, "Minimal Qty:", quantityPicture("n25.4")};
    Entry INP2_BONUSQTY{INP2->BonusQty, "Bonus Qty:", quantityPicture("n25.4")};
    CheckBox INP2_MULTIPLE{INP2->Multiple, "Multiple"};
    // Carries the caption "Unit Price:" because it comes first in its row; the price beside it has
    // an empty caption.
    Drop INP2_CURRENCYID{INP2->CurrencyID, "Unit Price:"};
    Entry INP2_UNITPRICE{INP2->UnitPrice, "", pricePicture("n25.4")};
    CheckBox INP2_DISCPCT_{INP2->DiscPct_, "Use Discount Percentage"};
    // The first percentage is the field Discount, and the numbered fields start at DiscPct2. The
    // pointers must keep this order for each box to edit its own field.
    FivePercentages PERCENTAGES{
        "Discount:", {&INP2->Discount, &INP2->DiscPct2, &INP2->DiscPct3, &INP2->DiscPct4, &INP2->DiscPct5}, "n6.2"};
    Entry INP2_DISCAMT{INP2->DiscAmt, "Discount Amount:", "n-25.2"};
    // Repeats the line's unit behind the discount amount: with the unit PCS the row ends in "/
    // PCS", which marks the amount as one per unit.
    Display PERUNIT{INP2->UnitID, "/", "s5"};
    Entry INP2_COMMISSION{INP2->Commission, "Commission:", "n25.2"};
    // The date and the time are two views of the one field RegisterDate, told apart by their
    // pictures.
    Display INP2_REGISTERDATE_DATE{INP2->RegisterDate, "Register Date:", "d6-"};
    Display INP2_REGISTERDATE_TIME{INP2->RegisterDate, "t4"};
    Group BONUS;
    // Holds the percentages only, so they can be switched with INP2_DISCPCT_ while the discount
    // amount stays outside.
    Group BYPERCENTAGE;

    Layout layout() override
    {
        return Tab{"Price List",
                   Fields{INP2_PRICEID, INP2_TOP_ID, Row{INP2_ITEMID, CALLLOOKUP}, ITEMDESCRIPTION, UNITID, INP2_QTY,
                          BONUS(Row{INP2_BONUSQTY, INP2_MULTIPLE}), Row{INP2_CURRENCYID, INP2_UNITPRICE}, INP2_DISCPCT_,
                          BYPERCENTAGE(PERCENTAGES.row()), Row{INP2_DISCAMT, PERUNIT}, INP2_COMMISSION,
                          Row{INP2_REGISTERDATE_DATE, INP2_REGISTERDATE_TIME}}};
    }
};

struct PriceListCopyDialog : DialogDefinition {
    PriceListCopyDialog() : DialogDefinition{"Copy To Other TOP"} {}

    Display INP2_PRICEID{INP2->PriceID, "Price List ID:", "s10"};
    Display INP2_VERSIONNO{INP2->VersionNo, "Version No:", "n-14", {.width = 10}};
    // Shows the buffer's term as the source, requires a target and starts with overwriting ticked.
    TermCopyControls terms{INP2->TOP_ID};
    // Starts with an empty factor and with "No Round", which is stored as a step of 0.0001 and not
    // as zero.
    PriceFormula formula{"Formula Factor:"};

    Layout layout() override
    {
        return Fields{INP2_PRICEID,     INP2_VERSIONNO, terms.FROM, terms.TO, Row{formula.FACTOR, "%"},
                      formula.ROUNDING, terms.OVERWRITE};
    }
};

} // namespace stkbas
