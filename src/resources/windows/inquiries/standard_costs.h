/*
 * Defines a list of an item's standard costs by effective date and a form for one cost entry. The
 * two do not share a buffer: the list reads the view vINSC2, while the form edits the record INSC.
 * A change made through the form therefore shows in the list only after the view has been read
 * again.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/stock.h"
#include "records/stock_views.h"

namespace stkbas {

struct StandardCostList : ListDefinition {
    // The search control comes from ListDefinition and is hidden for this list.
    StandardCostList() : ListDefinition{"Standard Cost List"} { SEARCH.hide(); }

    // These three are owned by the window and stand for the whole list, so they have to be filled
    // by the code that runs it, not by the list's rows.
    TextField itemID{30};
    TextField description{250};
    TextField unit{10};

    Display LOC_ITEMID{itemID, "Item ID:", "s30", {.width = 20}};
    Display LOC_DESCRIPTION_{description, "Description", "s250", {.width = 40}};
    Display LOC_INVENTORY_UNIT{unit, "Inventory Unit", "s10"};
    List LIST{
        {vINSC2->DateEff_DATE, "Date Effective\nDATE", "d6"}, {vINSC2->DateEff_TIME, "\nTIME", "t4"},
        {vINSC2->matcost, "Material Cost", "n19.4"},          {vINSC2->laborcost, "Labor Cost", "n19.4"},
        {vINSC2->mchcost, "Machine Cost", "n19.4"},           {vINSC2->WCCost, "Work Center Cost", "n19.4"},
        {vINSC2->sccost, "Sub Count Cost", "n19.4"},          {vINSC2->totalCost, "Total Cost", "n19.4"},
    };

    Layout layout() override { return Stack{Row{LOC_ITEMID, LOC_DESCRIPTION_, LOC_INVENTORY_UNIT}, LIST}; }
};

struct StandardCostForm : FormDefinition {
    StandardCostForm() : FormDefinition{"Update Records..."} {}

    Entry INSC_ITEMID{INSC->ItemID, "Item ID:", "s30"};
    Entry INSC_REVALUEDATE{INSC->RevalueDate, "Revalue Date:", "d6-"};
    Entry INSC_STDCOST{INSC->StdCost, "Standard Cost:", "n-25.4"};

    Layout layout() override { return Fields{INSC_ITEMID, INSC_REVALUEDATE, INSC_STDCOST}; }
};

} // namespace stkbas
