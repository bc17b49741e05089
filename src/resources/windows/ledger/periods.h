#pragma once

#include "frame/list.h"
#include "records/suite.h"

namespace stkbas {

struct AccountingPeriodList : ListDefinition {
    AccountingPeriodList() : ListDefinition{"Period"} {}

    List LIST{
        {QWP->PeriodID, "Period ID", "n-14"},
        {QWP->Description, "Description", "s25"},
        {QWP->StartDate, "Start Date", "d17"},
        {QWP->EndDate, "End Date", "d17"},
    };

    Layout layout() override { return LIST; }
};

} // namespace stkbas
