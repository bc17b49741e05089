/*
 * Gives closing, balance transfer and reopening of a period one shared display of the current
 * period and a text that explains each step. The base class owns the display but does not place
 * it, so each layout has to include it. The dialogs act on GLO's period and offer no other;
 * changing its status is left to the code behind their buttons.
 */
#pragma once

#include "frame/dialog.h"

namespace stkbas {

struct CurrentPeriodDialog : DialogDefinition {
    using DialogDefinition::DialogDefinition;

    Display GLO_CURRENTPERIOD{GLO->CurrentPeriod, "Current Period :", "n4", {.bold = true}};
};

struct ClosePeriodDialog : CurrentPeriodDialog {
    ClosePeriodDialog() : CurrentPeriodDialog{"IN Closing Accounting Period"}
    {
        // Closing has two outcomes, so OK is taken out of use and the two buttons below replace
        // it. It is disabled as well as hidden, so that it is neither seen nor available.
        OK.hide();
        OK.disable();
    }

    Button CLOSE{"Close"};
    Button PERMANENT{"Close Permanently"};

    Layout layout() override
    {
        return Stack{
            "This process will set the status of current period to CLOSED or PERMANENTLY CLOSED.",
            "All transactions in CLOSED or PERMANENTLY CLOSED period would not be able to update.",
            Fields{GLO_CURRENTPERIOD},
            "Choose CLOSED status so it could be reopened again or",
            "choose PERMANENTLY CLOSED status so it cannot be reopened anymore.",
        };
    }
    // Supplies the choice between the reversible and the permanent close that the text above
    // describes.
    Layout buttons() override { return Row{CLOSE, PERMANENT}; }
};

struct TransferBalanceDialog : CurrentPeriodDialog {
    TransferBalanceDialog() : CurrentPeriodDialog{"IN Transfer Balance"} {}

    Layout layout() override
    {
        return Stack{
            "Transfer Balance is a process for transfering",
            "end balance from current period to the next period.",
            Fields{GLO_CURRENTPERIOD},
        };
    }
};

// The rule about permanently closed periods is just text here; the code that reopens the period
// has to test the status.
struct ReopenPeriodDialog : CurrentPeriodDialog {
    ReopenPeriodDialog() : CurrentPeriodDialog{"IN Reopen Accounting Period"} {}

    Layout layout() override
    {
        return Stack{
            "This process will set the status of current period to OPENED.",
            "It could be done only when current period hasn\"t been permanently closed.",
            Fields{GLO_CURRENTPERIOD},
        };
    }
};

} // namespace stkbas
