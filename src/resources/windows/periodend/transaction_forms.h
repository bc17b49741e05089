/*
 * Declares a form for the period, site and entity of a transaction header, and a selector that
 * stacks a list of headers on a list of lines. Headers are read from the INT4 buffer and lines
 * from INT2. The form works on the same INT4 buffer as the upper list.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/stock.h"

namespace stkbas {

struct TransactionHeaderForm : FormDefinition {
    /// The form of a line only shows its header: what was typed there would not be stored.
    explicit TransactionHeaderForm(bool ofLine) : FormDefinition{"Update Trans. Header"}
    {
        // The entries are declared further down, but the constructor's body runs after all members
        // are built, so their addresses can be used here. With ofLine false the same call leaves
        // them open for typing.
        for (Entry* entry : {&INT4_PERIODID, &INT4_SITEID, &INT4_ENTITYID})
            entry->setReadOnly(ofLine);
    }

    Entry INT4_PERIODID{INT4->PeriodID, "Period ID:", "n-14"};
    Entry INT4_SITEID{INT4->SiteID, "Site ID:", "s10"};
    Entry INT4_ENTITYID{INT4->EntityID, "Entity ID:", "s10"};

    Layout layout() override { return Tab{"Trans. Header", Fields{INT4_PERIODID, INT4_SITEID, INT4_ENTITYID}}; }
};

struct TransactionSelector : ListDefinition {
    TransactionSelector() : ListDefinition{"Select Transaction"}
    {
        LIST.setLines(10);
        LINES.setLines(5);
    }

    List LIST{
        {INT4->TrNo, "No", "s15"},        {INT4->TrDate, "Date", "d6-"},        {INT4->TrType, "Type", "s5"},
        {INT4->SiteID, "Site ID", "s10"}, {INT4->EntityID, "Entity ID", "s10"}, {INT4->Remarks, "Remarks", "s250"},
    };
    // Reads another buffer than LIST does, and no condition that ties the lines to a header is set
    // here.
    List LINES{
        {INT2->LineNo, "Line No", "n5"},
        {INT2->ItemID, "Item ID", "s30"},
        {INT2->Description, "Description", "s250"},
        {INT2->LocationID, "Location ID", "s10"},
        {INT2->QT, "Qty", quantityPicture("n-25.4")},
        {INT2->UnitID, "Unit ID", "s5"},
    };

    Layout layout() override { return Stack{LIST, LINES}; }
};

} // namespace stkbas
