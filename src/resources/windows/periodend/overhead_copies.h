/*
 * Defines three dialogs for copying overhead rules and master items, and a list of periods to pick
 * from. The copy dialogs show their fixed side, the current period or the rule, as display text
 * and let the user choose the rest. Several drop-down lists are declared without choices, so code
 * must fill them before the user can pick anything. The choices end up in fields of the dialog, to
 * be read by whoever does the copying.
 */
#pragma once

#include "frame/dialog.h"
#include "frame/list.h"
#include "records/suite.h"

namespace stkbas {

struct OverheadPeriodCopyDialog : DialogDefinition {
    OverheadPeriodCopyDialog() : DialogDefinition{"Copy All Overhead to other Period"} {}

    // Does not come with GLO's period number; it has to be looked up and set before the dialog is
    // shown.
    TextField fromDescription{25};
    IntegerField toPeriod;
    TextField periodChoice;

    Display FROMPERIOD{GLO->CurrentPeriod, "Copy from:", "n-14", {.width = 3}};
    Display FROMPERIODDESC{fromDescription, "s25"};
    // The empty braces mean no choices yet: the periods are known at run time. The chosen one is
    // stored as a number in `toPeriod`.
    Drop TOPERIOD{toPeriod, "To Period:", {}, {.width = 25}};

    Layout layout() override { return Fields{Row{FROMPERIOD, FROMPERIODDESC}, TOPERIOD}; }
};

struct OverheadDetailCopyDialog : DialogDefinition {
    OverheadDetailCopyDialog() : DialogDefinition{"Copy Overhead"} {}

    TextField fromID{10};
    IntegerField toPeriod;
    TextField toID{10};
    TextField periodChoice;

    Display FROMPERIOD{GLO->CurrentPeriod, "Period ID:", "n-14", {.width = 3}};
    Display FROMID{fromID, "Overhead ID:", "s10"};
    Drop TOPERIOD{toPeriod, "Period ID:", {}, {.width = 22}};
    // Period and ID are chosen separately, so a copy can go to another rule in the same period or
    // to another period.
    Drop TOID{toID, "Overhead ID:", {}, {.width = 22}};

    Layout layout() override
    {
        return Stack{Box{"From", Fields{FROMPERIOD, FROMID}}, Box{"To", Fields{TOPERIOD, TOID}}};
    }
};

struct OverheadItemCopyDialog : DialogDefinition {
    /// One end of the range of groups and of the range of items.
    struct Bound {
        // The two prompts are the one difference between the ends of the range. The fields are
        // declared ahead of the controls, so `group` and `item` exist when GROUP and ITEM are
        // bound to them.
        Bound(std::string groupPrompt, std::string itemPrompt)
            : GROUP{group, std::move(groupPrompt), {}, {.width = 15}}, ITEM{item,
                                                                            std::move(itemPrompt),
                                                                            "s30",
                                                                            {.width = 18}}
        {}

        IntegerField group;
        TextField groupDescription{25};
        TextField item{30};
        TextField itemDescription{50};

        Drop GROUP;
        Display GROUPDESC{groupDescription, "s25"};
        Entry ITEM;
        Button CALLLOOKUP{"..."};
        Display ITEMDESC{itemDescription, "s50", {.width = 30}};

        // Rows are handed out one by one so that the dialog can interleave the two ends.
        Layout groupRow() { return Row{GROUP, GROUPDESC}; }
        Layout itemRow() { return Row{ITEM, CALLLOOKUP, ITEMDESC}; }
    };

    OverheadItemCopyDialog() : DialogDefinition{"Copy Master Item into Overhead"} {}

    TextField ruleID{10};

    Display OVHID{ruleID, "Overhead ID:", "s10", {.bold = true}};
    Bound from{"From Item Group:", "From Item ID:"};
    Bound to{"To Item Group:", "To Item ID:"};

    // Ordered by kind, not by end: both group rows come first, then both item rows, so each From
    // stands right above its To.
    Layout layout() override { return Fields{OVHID, from.groupRow(), to.groupRow(), from.itemRow(), to.itemRow()}; }
};

struct OverheadPeriodList : ListDefinition {
    OverheadPeriodList() : ListDefinition{"Select Period ID"} {}

    List LIST{
        {QWP->PeriodID, "Period ID", "n-14"},
        {QWP->Description, "Description", "s25"},
        {QWP->StartDate, "Start Date", "d6-"},
        {QWP->EndDate, "End Date", "d6-"},
    };

    Layout layout() override { return LIST; }
};

} // namespace stkbas
