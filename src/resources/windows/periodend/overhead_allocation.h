/*
 * Asks for a range of overhead IDs and one option before overhead is allocated to production
 * receipts. The constructor fills in the defaults, the controls edit the window's own fields, and
 * the allocation is run by code outside the dialog.
 */
#pragma once

#include "frame/dialog.h"

namespace stkbas {

struct OverheadAllocationDialog : DialogDefinition {
    OverheadAllocationDialog() : DialogDefinition{"Overhead Allocation"}
    {
        OK.setText("Process");
        // In ASCII order digits and capital letters lie between 0 and Z, so under a plain text
        // comparison an ID such as A10 falls within the default range.
        fromID = "0";
        toID = "Z";
        unpostsAndRecalculates = 1;
    }

    TextField fromID{10};
    TextField toID{10};
    IntegerField unpostsAndRecalculates;

    Display GLO_CURRENTPERIOD{GLO->CurrentPeriod, "Current Period :", "n-4", {.bold = true}};
    Entry OVHFROM{fromID, "From Overhead ID :", "s10"};
    Entry OVHTO{toID, "to", "s10"};
    CheckBox AUTOUNPOSTNRECALC{unpostsAndRecalculates,
                               "Automatically Unpost All Transaction and Recalculate Inventory"};
    // Starts empty and hidden, so code has to give it text and then show it.
    Label MESSAGEPROMPT{"", {.bold = true, .hidden = true}};

    Layout layout() override
    {
        return Stack{
            "This process will allocate overhead expenses to",
            "production receipts according to previously set rules.",
            Line{},
            Fields{GLO_CURRENTPERIOD, Row{OVHFROM, OVHTO}},
            AUTOUNPOSTNRECALC,
            MESSAGEPROMPT,
        };
    }
};

} // namespace stkbas
