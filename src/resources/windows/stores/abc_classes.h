/*
 * Defines the list of ABC classes and the form that edits one, both bound to the same four fields
 * of the INA record.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/stores.h"

namespace stkbas {

struct AbcClassList : ListDefinition {
    AbcClassList() : ListDefinition{"ABC Class"} {}

    List LIST{
        {INA->ClassID, "Class ID", "s10"},
        {INA->Description, "Description", "s25"},
        {INA->Percentage, "Percentage", "n10.2"},
        {INA->Count_Interval, "Count Interval", "n-14"},
    };

    Layout layout() override { return LIST; }
};

struct AbcClassForm : FormDefinition {
    Entry INA_CLASSID{INA->ClassID, "Class ID:", "s10"};
    Entry INA_DESCRIPTION{INA->Description, "Description:", "s25"};
    // Uses the same picture as the list column, so a percentage reads alike in both places. Change
    // the two together.
    Entry INA_PERCENTAGE{INA->Percentage, "Percentage:", "n10.2"};
    Entry INA_COUNT_INTERVAL{INA->Count_Interval, "Count Interval:", "n-14", {.width = 10}};

    Layout layout() override
    {
        return Tab{"INABCClass", Fields{INA_CLASSID, INA_DESCRIPTION, INA_PERCENTAGE, INA_COUNT_INTERVAL}};
    }
};

} // namespace stkbas
