/*
 * Describes the list of FIFO layers and the form that edits one, both bound to the INF buffer, so
 * the form shows whichever layer that buffer holds.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/stock.h"

namespace stkbas {

struct FifoLayerList : ListDefinition {
    FifoLayerList() : ListDefinition{"FIFO Item list"} {}

    // Only the quantity goes through quantityPicture(), so a change there leaves the costs as they
    // are.
    List LIST{
        {INF->FIFO_ID, "FIFO ID", "n-14"}, {INF->FIFO_Date, "FIFO Date", "d17"},
        {INF->DocNo, "Doc No", "s15"},     {INF->Qty, "Qty", quantityPicture("n-25.4")},
        {INF->Cost1, "Cost 1", "n-21.2"},  {INF->Cost2, "Cost 2", "n-21.2"},
    };

    Layout layout() override { return LIST; }
};

struct FifoLayerForm : FormDefinition {
    FifoLayerForm() : FormDefinition{"Update the FIFO Balance"} {}

    Entry INF_FIFO_ID{INF->FIFO_ID, "FIFO ID:", "n-14"};
    Entry INF_FIFO_DATE{INF->FIFO_Date, "FIFO Date:", "d17"};
    Entry INF_DOCNO{INF->DocNo, "Document No:", "s15", {.width = 18}};
    // The form gives quantityPicture() its own base picture, so a change to the list's does not
    // carry over.
    Entry INF_QTY{INF->Qty, "Qty:", quantityPicture("n25.4"), {.width = 18}};
    Entry INF_COST1{INF->Cost1, "Cost 1:", "n25.2", {.width = 18}};
    Entry INF_COST2{INF->Cost2, "Cost 2:", "n25.2", {.width = 18}};

    Layout layout() override
    {
        return Tab{"FIFO Balance", Fields{INF_FIFO_ID, INF_FIFO_DATE, INF_DOCNO, INF_QTY, INF_COST1, INF_COST2}};
    }
};

} // namespace stkbas
