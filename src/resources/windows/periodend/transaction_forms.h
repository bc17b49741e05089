#pragma once

#include "frame/form.h"
#include "records/stock.h"

namespace stkbas {

struct TransactionHeaderForm : FormDefinition {
    /// The form of a line only shows its header: what was typed there would not be stored.
    explicit TransactionHeaderForm(bool ofLine) : FormDefinition{"Update Trans. Header"}
    {
        for (Entry* entry : {&INT4_PERIODID, &INT4_SITEID, &INT4_ENTITYID})
            entry->setReadOnly(ofLine);
    }

    Entry INT4_PERIODID{INT4->PeriodID, "Period ID:", "n-14"};
    Entry INT4_SITEID{INT4->SiteID, "Site ID:", "s10"};
    Entry INT4_ENTITYID{INT4->EntityID, "Entity ID:", "s10"};

    Layout layout() override { return Tab{"Trans. Header", Fields{INT4_PERIODID, INT4_SITEID, INT4_ENTITYID}}; }
};

} // namespace stkbas
