/*
 * Defines three windows about lots: a list with quantity totals, a form for one lot, and a status
 * list that leads to the histories. The first list and the form are bound to the buffer INL2, so
 * the form shows and edits the row that stands there. The status list reads the view vDIL instead
 * and adds the item's description from INI26.
 */
#pragma once

#include "records/items.h"
#include "records/stock.h"
#include "records/stock_views.h"
#include "resources/windows/inquiries/figures.h"

namespace stkbas {

struct LotList : ListDefinition {
    LotList() : ListDefinition{"Lot/Serialization"} {}

    // Stands before LIST and totals because both take it while they are being built.
    const Picture quantity = quantityPicture("n-25.4");

    // The ending quantity comes from the view vIL and the other columns from INL2, so both buffers
    // must hold the same lot when a line is filled.
    List LIST{
        {INL2->LotID, "Lot ID", "s30"},          {INL2->BeginQty, "Begin Qty", quantity},
        {INL2->InQty, "In Qty", quantity},       {INL2->OutQty, "Out Qty", quantity},
        {vIL->EndQty, "End Qty", quantity},      {INL2->ManualRef, "Manual Ref", "s25"},
        {INL2->Expired, "Expired", "d6-"},       {INL2->UniqueID1, "Unique ID 1", "s30"},
        {INL2->UniqueID2, "Unique ID 2", "s30"},
    };
    Group GROUPTOTAL{"Total"};
    QuantityTotals totals{quantity};
    Button HISTORY{"Lot &History"};

    Layout layout() override { return Stack{LIST, GROUPTOTAL(totals.row())}; }
    Layout buttons() override { return HISTORY; }
};

struct LotForm : FormDefinition {
    LotForm() : FormDefinition{"Update Item Lot"} {}

    const Picture figure = quantityPicture("n-25.4");

    Entry INL2_LOTID{INL2->LotID, "Lot ID:", "s30", {.width = FlowColumn::Width}};
    // Takes the whole INL2 record and not single columns. Its two pictures are the same here, so
    // the figures of a lot share one format.
    StockFigures figures{*INL2, figure, figure};
    Entry INL2_MANUALREF{INL2->ManualRef, "Manual Ref:", "s25", {.width = FlowColumn::Width}};
    Entry INL2_EXPIRED{INL2->Expired, "Expired Date:", "d6-"};
    Entry INL2_UNIQUEID1{INL2->UniqueID1, "Unique ID 1", "s30", {.width = FlowColumn::Width}};
    Entry INL2_UNIQUEID2{INL2->UniqueID2, "Unique ID 2", "s30", {.width = FlowColumn::Width}};

    Layout layout() override
    {
        // The four captions go to the figures by position: begin, in, out, ending.
        return Tab{"Lot", Grid{INL2_LOTID, figures.rows("Begin Qty:", "In Qty:", "Out Qty:", "Ending Qty:"), Line{},
                               INL2_MANUALREF, INL2_EXPIRED, INL2_UNIQUEID1, INL2_UNIQUEID2}};
    }
};

struct LotStatusList : ListDefinition {
    LotStatusList() : ListDefinition{"Lot/Serial Status"} {}

    // The description is a column of INI26, not of vDIL, so the query behind this list has to
    // bring along the item that belongs to vDIL->ItemID.
    List LIST{
        {vDIL->LotID, "Lot ID", "s30"},
        {vDIL->ItemID, "Item ID", "s30"},
        {INI26->Description, "Description", "s250"},
        {vDIL->UniqueID1, "Unique ID 1", "s30"},
        {vDIL->UniqueID2, "Unique ID 2", "s30"},
    };
    Button LOTHISTORY{"Lot/Serial &History"};
    Button SERVICEHISTORY{"Ser&vice History"};

    Layout layout() override { return LIST; }
    Layout buttons() override { return Row{LOTHISTORY, SERVICEHISTORY}; }
};

} // namespace stkbas
