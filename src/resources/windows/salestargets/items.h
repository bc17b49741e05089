/*
 * Lists the items of one sales target, edits a single item, and asks for the amount of a batch
 * insert. The target itself is read from the INST buffer by both the list heading and the batch
 * dialog, so it must be loaded before either opens; item rows are in INSTI.
 */
#pragma once

#include "resources/windows/salestargets/parts.h"

namespace stkbas {

struct SalesTargetItemList : ListDefinition {
    SalesTargetItemList() : ListDefinition{"Sales Target Detail by Item"} {}

    // Kept by the window and not by a record, so it must be worked out again after rows are
    // inserted, changed or deleted.
    DecimalField total{0, 2};

    SalesTargetHead head;
    List LIST{
        {INSTI->ItemID, "Item ID", "s30"},
        {INI26->Description, "Description", "s250"},
        {INSTI->Qty, "Qty", "n-25.2"},
        {INSTI->UnitID, "Unit ID", "s5"},
        {INSTI->TargetAmount, "Target Amount", "n-25.2"},
    };
    Display LOC_TOTALAMT{total, "Total:", "n-26.2"};
    Button BATCHINSERT{"&Batch Insert"};
    Button DELETEALL{"&Delete All"};

    Layout layout() override { return Stack{head.row(), LIST, Row{Stretch{}, LOC_TOTALAMT}}; }
    Layout buttons() override { return Row{BATCHINSERT, DELETEALL}; }
};

struct SalesTargetItemForm : UpdateRecordsForm {
    // Shown beside the item ID but not stored in INSTI; it must be set whenever an item is chosen.
    TextField itemDescription{99};

    Entry INSTI_ITEMID{INSTI->ItemID, "Item ID:", "s30", {.width = 20}};
    Button CALLLOOKUP{"..."};
    Display LOC_ITEMDESC{itemDescription, "s99", {.width = 34}};
    Entry INSTI_QTY{INSTI->Qty, "Qty:", "n-25.2", {.width = 20}};
    // Has no choices of its own; the units must be supplied before one can be picked, and the pick
    // goes into INSTI->UnitID.
    Drop LOC_UNITID{INSTI->UnitID, "Unit ID:"};
    Entry INSTI_TARGETAMOUNT{INSTI->TargetAmount, "Target Amount:", "n-25.2", {.width = 20}};

    Layout layout() override
    {
        return Tab{"General",
                   Fields{Row{INSTI_ITEMID, CALLLOOKUP, LOC_ITEMDESC}, INSTI_QTY, LOC_UNITID, INSTI_TARGETAMOUNT}};
    }
};

// The target's year, month, price and term are displays that remind the user what the batch is
// for. The amount is the one value to enter, and it stays in the dialog's own member until the
// caller uses it.
struct SalesTargetBatchDialog : DialogDefinition {
    SalesTargetBatchDialog() : DialogDefinition{"Batch Insert Target Item"}
    {
        OK.setText("&Process");
        CANCEL.setText("&Cancel");
    }

    DecimalField amount{17, 2};

    Display INST_YEARID{INST->YearID, "Year ID:", "s5"};
    Display INST_MONTHID{INST->MonthID, "Month ID:", "s5"};
    Display INST_PRICEID{INST->PriceID, "Price ID:", "s10"};
    Display INST_TOP_ID{INST->TOP_ID, "TOP ID:", "s10"};
    Entry LOC_TARGETAMOUNT{amount, "Target Amount:", "n-26.2"};

    Layout layout() override
    {
        return Tab{"General", Fields{INST_YEARID, INST_MONTHID, INST_PRICEID, INST_TOP_ID, LOC_TARGETAMOUNT}};
    }
};

} // namespace stkbas
