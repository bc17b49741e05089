/*
 * Collects the options for recalculating stock balances and unit costs in the current period: a
 * cut-off, a sort order, a costing method and an optional single item. Each choice goes into a
 * field of the dialog for the recalculating code to read. The period's dates and the item's
 * description are plain text fields that other code has to fill.
 */
#pragma once

#include "frame/dialog.h"

namespace stkbas {

struct RecalculationDialog : DialogDefinition {
    RecalculationDialog() : DialogDefinition{"Batch Recalculation"} {}

    TextField periodDates{50};
    // Date and time together make the cut-off, but they are separate fields, so the reader has to
    // combine them.
    DateField toDate;
    TimeField toTime;
    IntegerField option;
    IntegerField method;
    IntegerField useItem;
    IntegerField useManufacturing;
    TextField itemID{30};
    TextField itemDescription{50};

    Display GLO_CURRENTPERIOD{GLO->CurrentPeriod, "Period to recalculate:", "n-4", {.bold = true}};
    Display LOC_STRPERIOD{periodDates, "s50", {.width = 26}};
    Entry LOC_TODATE{toDate, "Recalculate up to date:", "d6-"};
    Entry LOC_TOTIME{toTime, "time:", "t4"};
    // Numbered from 0, so a zero field means Sequence.
    Radios LOC_OPTION{option, "Sort by:", {{"Sequence", 0}, {"Transaction Time", 1}, {"Timestamp", 2}}};
    // Numbered from 1, unlike the sort order, so 0 selects none of the methods. The prompt is
    // empty because the surrounding box carries the title.
    Radios LOC_METHOD{method,
                      "",
                      {{"Use method on item master", 1},
                       {"Moving weighted average", 2},
                       {"FIFO ( First In First Out )", 3},
                       {"LIFO ( Last In First Out )", 4}},
                      {.lines = 4}};
    CheckBox LOC_USEITEM_{useItem, "Specific Item Only"};
    // Wraps the item's entry, lookup button and description so that code can treat them as one,
    // for example to enable them along with the check box above.
    Group GROUPITEM;
    // With no prompt, the tip is what names this entry.
    Entry LOC_ITEMID{itemID, "", "s30", {.tip = "Item ID", .width = 18}};
    Button CALLLOOKUP{"..."};
    Display LOC_ITEMDESC{itemDescription, "s50", {.width = 30}};
    CheckBox LOC_USEMF_{useManufacturing, "Include Manufacturing Recalculate"};
    Label SPECIALIDENTINFO{"Use special identification for some items"};

    Layout layout() override
    {
        return Stack{
            "This process will recalculate ending balance",
            "and unit cost of items in the inventory table.",
            "Recalculation overrides data-entry sequence.",
            Line{},
            Fields{Row{GLO_CURRENTPERIOD, LOC_STRPERIOD}, Row{LOC_TODATE, LOC_TOTIME}, LOC_OPTION},
            Box{"Recalculation method", LOC_METHOD},
            LOC_USEITEM_,
            GROUPITEM(Row{LOC_ITEMID, CALLLOOKUP, LOC_ITEMDESC}),
            LOC_USEMF_,
            SPECIALIDENTINFO,
        };
    }
};

} // namespace stkbas
