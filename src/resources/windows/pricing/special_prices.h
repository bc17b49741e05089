/*
 * Builds the windows for special prices, which are spread over three record buffers: INS4 for the
 * price itself, INS3 for its item lines and INS2 for discounts. SpecialPriceList shows all three
 * together, two further lists show lines and discounts alone, and each buffer has an edit form.
 * The key columns show how rows belong together: a line carries PriceID and Seq, a discount
 * PriceID, Seq and Seq2. The combined window leaves out the keys that the separate lists have to
 * show.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/pricing.h"

namespace stkbas {

// Both windows that list item lines start from these columns, so a column added here appears in
// both. Each call returns a new List, which lets one window add to its own without touching the
// other's.
inline List specialPriceLineColumns()
{
    return {
        {INS3->Seq, "Seq", "n-14"},
        {INS3->ItemID, "Item ID", "s30"},
        {INS3->UnitID, "Unit ID", "s5"},
        {INS3->Qty, "Qty", "n10.2"},
        {INS3->BonusQty, "Bonus Qty", "n10.2"},
        {INS3->UnitPrice, "Unit Price", "n19.2"},
        {INS3->Discount, "Discount", "n10.2"},
        {INS3->Commission, "Commission", "n10.2"},
    };
}

struct SpecialPriceList : ListDefinition {
    SpecialPriceList() : ListDefinition{"Special Price"}
    {
        // The loop goes over addresses so that setLines works on the members themselves and not on
        // copies. Seven lines each lets three lists share one window.
        for (List* list : {&LIST, &LIST_2, &LIST_3})
            list->setLines(7);
    }

    List LIST{
        {INS4->PriceID, "Price ID", "s10"},       {INS4->Description, "Description", "s25"},
        {INS4->FromDate, "From Date", "d17"},     {INS4->ToDate, "To Date", "d17"},
        {INS4->Hold_, "Hold", IconName{"cross"}},
    };
    List LIST_2 = specialPriceLineColumns();
    ListButtons LINES{"ADD", "Edit", "Delete"};
    // Only Seq2 and the discount are shown, without PriceID and Seq; SpecialPriceDiscountList has
    // all four columns.
    List LIST_3{
        {INS2->Seq2, "Seq 2", "n-14"},
        {INS2->Discount, "Discount", "n10.2"},
    };
    // Has the same captions as LINES. What tells the user which list a set of buttons serves is
    // its place, directly under that list inside the same box.
    ListButtons DISCOUNTS{"ADD", "Edit", "Delete"};

    Layout layout() override
    {
        return Stack{LIST, Split{Box{"Special Price List", Stack{LIST_2, LINES.row()}},
                                 Box{"Special Price Discount", Stack{LIST_3, DISCOUNTS.row()}}}};
    }
};

struct SpecialPriceLineList : ListDefinition {
    SpecialPriceLineList() : ListDefinition{"Special Price List"}
    {
        // Rows here are not shown beneath their price, so each has to name it. The column goes to
        // the front, giving Price ID, Seq, Item ID and so on, and SpecialPriceList keeps its eight
        // columns.
        LIST.columns.emplace_front(INS3->PriceID, "Price ID", Picture{"s10"});
    }

    List LIST = specialPriceLineColumns();

    Layout layout() override { return LIST; }
};

struct SpecialPriceDiscountList : ListDefinition {
    SpecialPriceDiscountList() : ListDefinition{"Special Price Discount"} {}

    List LIST{
        {INS2->PriceID, "Price ID", "s10"},
        {INS2->Seq, "Seq", "n-14"},
        {INS2->Seq2, "Seq 2", "n-14"},
        {INS2->Discount, "Discount", "n10.2"},
    };

    Layout layout() override { return LIST; }
};

struct SpecialPriceForm : FormDefinition {
    Entry INS4_PRICEID{INS4->PriceID, "Price ID:", "s10"};
    Entry INS4_DESCRIPTION{INS4->Description, "Description:", "s25"};
    Entry INS4_FROMDATE{INS4->FromDate, "From Date:", "d17"};
    Entry INS4_TODATE{INS4->ToDate, "To Date:", "d17"};
    CheckBox INS4_HOLD_{INS4->Hold_, "Hold "};

    Layout layout() override
    {
        return Tab{"Special Price", Fields{INS4_PRICEID, INS4_DESCRIPTION, INS4_FROMDATE, INS4_TODATE, INS4_HOLD_}};
    }
};

struct SpecialPriceLineForm : FormDefinition {
    Entry INS3_PRICEID{INS3->PriceID, "Price ID:", "s10"};
    Entry INS3_SEQ{INS3->Seq, "Seq:", "n-14"};
    Entry INS3_ITEMID{INS3->ItemID, "Item ID:", "s30"};
    Entry INS3_UNITID{INS3->UnitID, "Unit ID:", "s5"};
    // A picture belongs to the control and not to the field: Qty is n19.2 here and n10.2 in the
    // list columns. Changing one leaves the other as it is.
    Entry INS3_QTY{INS3->Qty, "Qty:", "n19.2"};
    Entry INS3_BONUSQTY{INS3->BonusQty, "Bonus Qty:", "n19.2"};
    Entry INS3_UNITPRICE{INS3->UnitPrice, "Unit Price:", "n19.2"};
    Entry INS3_DISCOUNT{INS3->Discount, "Discount:", "n21.2"};
    Entry INS3_COMMISSION{INS3->Commission, "Commission:", "n21.2"};

    Layout layout() override
    {
        return Tab{"Special Price List ", Fields{INS3_PRICEID, INS3_SEQ, INS3_ITEMID, INS3_UNITID, INS3_QTY,
                                                 INS3_BONUSQTY, INS3_UNITPRICE, INS3_DISCOUNT, INS3_COMMISSION}};
    }
};

// Takes the three key parts first and the discount last, the same order as the columns of
// SpecialPriceDiscountList.
struct SpecialPriceDiscountForm : FormDefinition {
    Entry INS2_PRICEID{INS2->PriceID, "Price ID:", "s10"};
    Entry INS2_SEQ{INS2->Seq, "Seq:", "n-14"};
    Entry INS2_SEQ2{INS2->Seq2, "Seq 2:", "n-14"};
    Entry INS2_DISCOUNT{INS2->Discount, "Discount:", "n10.2"};

    Layout layout() override
    {
        return Tab{"Special Price Disc", Fields{INS2_PRICEID, INS2_SEQ, INS2_SEQ2, INS2_DISCOUNT}};
    }
};

} // namespace stkbas
