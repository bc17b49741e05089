#pragma once

#include "frame/procedure.h"
#include "records/price_masters.h"
#include "records/suite.h"

namespace stkbas {

/// The head of a list that shows, one term of payment at a time, rows of the version in the INPRICEMASTER buffer.
struct PriceVersionHead {
    TextField term{10};

    Display INP3_PRICEID{INP3->PriceID, "Price ID:", "s10"};
    Display INP3_VERSIONNO{INP3->VersionNo, "Version No:", "n-14", {.width = 5}};
    Display INP3_DESCRIPTION{INP3->Description, "Price Description:", "s25"};
    Drop TOPID{term, "TOP ID:"};

    /// The window opens on the first of them.
    void offerTerms(Procedure& window) { window.fills(TOPID, QWTP->TOP_ID, QWTP->Description).fillsByDefault(); }

    Layout row(Layout moreChoices = {})
    {
        return Row{INP3_PRICEID, INP3_VERSIONNO, INP3_DESCRIPTION, TOPID, std::move(moreChoices), Stretch{}};
    }
};

} // namespace stkbas
