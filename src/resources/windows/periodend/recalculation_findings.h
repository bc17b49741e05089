/*
 * Reports what a recalculation found: a small dialog offers two buttons, one for the error log and
 * one for the negative stock list, and the windows for both are defined here. The error list reads
 * INE, the stock list reads TMPI with descriptions from the item and location records, and both
 * show GLO's current period above their rows.
 */
#pragma once

#include "frame/dialog.h"
#include "frame/list.h"
#include "records/items.h"
#include "records/period_end.h"
#include "records/stores.h"

namespace stkbas {

struct RecalculationSummary : DialogDefinition {
    RecalculationSummary() : DialogDefinition{"Recalculation Report"}
    {
        // There is nothing to confirm, so OK is hidden and disabled and CANCEL, renamed, is the
        // way out.
        OK.hide();
        OK.disable();
        CANCEL.setText("Close");
    }

    Button ERROR{"View &Error Log"};
    Button NEGATIVE{"&Negative Stock List"};

    // The two buttons make up the whole body of the dialog; they are not placed in the button
    // area.
    Layout layout() override { return Row{ERROR, NEGATIVE}; }
};

struct RecalculationErrorList : ListDefinition {
    RecalculationErrorList() : ListDefinition{"Recalculation Error"} { EXIT.setText("Exit"); }

    Display GLO_CURRENTPERIOD{GLO->CurrentPeriod, "Period ID:", "n-4", {.bold = true}};
    List LIST{
        {INE->TRNo, "Transaction No", "s15"},     {INE->LineNo, "Line No", "n-14"},
        {INE->ItemID, "Item ID", "s30"},          {INE->LocationID, "Location ID", "s10"},
        {INE->ErrorMsg, "Error Message", "s255"},
    };

    Layout layout() override { return Stack{Fields{GLO_CURRENTPERIOD}, LIST}; }
};

struct NegativeStockList : ListDefinition {
    NegativeStockList() : ListDefinition{"Negative Stock List"}
    {
        LIST.setLines(7);
        LIST_2.setLines(7);
    }

    Display GLO_CURRENTPERIOD{GLO->CurrentPeriod, "Period ID:", "n-4", {.bold = true}};
    // Both lists show the same TMPI, INI26 and INL fields. Nothing here separates normal stock
    // from lots, so the code that fills each list has to select its rows.
    List LIST{
        {TMPI->ItemID, "Item ID", "s30"},
        {INI26->Description, "Item Description", "s250"},
        {TMPI->LocationID, "Location ID", "s10"},
        {INL->Description, "Location Description", "s50"},
    };
    // The lot and the two unique IDs tell apart rows that share an item and a location, which
    // would look identical in the first list.
    List LIST_2{
        {TMPI->ItemID, "ItemID", "s30"},         {INI26->Description, "Description", "s250"},
        {TMPI->LocationID, "LocationID", "s10"}, {INL->Description, "Description", "s50"},
        {TMPI->LotID, "Lot ID", "s30"},          {TMPI->UniqueID1, "Unique ID 1", "s30"},
        {TMPI->UniqueID2, "Unique ID 2", "s30"},
    };

    Layout layout() override
    {
        return Stack{Fields{GLO_CURRENTPERIOD}, Heading{"Normal"}, LIST, Heading{"Lot/Serialization"}, LIST_2};
    }
};

} // namespace stkbas
