/*
 * Gives the lists from which parts of a sales target are picked: item, price, term, sales
 * representative and calendar. Each one only declares its columns and returns its list as the
 * whole layout; which rows appear and what a pick does are left to the code that opens it.
 */
#pragma once

#include "records/price_masters.h"
#include "records/sales_routes.h"
#include "records/suite.h"
#include "resources/windows/salestargets/parts.h"

namespace stkbas {

struct TargetItemSelector : ListDefinition {
    TargetItemSelector() : ListDefinition{"Select Inventory Item"} {}

    List LIST{
        {INI26->ItemID, "Item ID", "s30"},
        {INI26->Description, "Description", "s250"},
        {INI26->UnitSetID, "Unit Set ID", "s5"},
    };

    Layout layout() override { return LIST; }
};

// The ID comes from vINMAX and the description from INP3, so the two buffers must be filled
// together for a row to make sense.
struct TargetPriceSelector : ListDefinition {
    TargetPriceSelector() : ListDefinition{"Price Master"} {}

    List LIST{
        {vINMAX->PriceID, "PriceID", "s10"},
        {INP3->Description, "Description", "s25"},
    };

    Layout layout() override { return LIST; }
};

// Again two sources: the term's ID from vINTOP, its description and days from QWTP.
struct TargetTermSelector : ListDefinition {
    TargetTermSelector() : ListDefinition{"TOP ID"} {}

    List LIST{
        {vINTOP->TOP_ID, "TOP ID", "s10"},
        {QWTP->Description, "Description", "s40"},
        {QWTP->Days, "Days", "n-7"},
    };

    Layout layout() override { return LIST; }
};

struct TargetSalesRepSelector : ListDefinition {
    TargetSalesRepSelector() : ListDefinition{"Sales Representative"} {}

    List LIST{
        {ARS5->SalesRepID, "Sales Rep ID", "s10"},
        {ARS5->Name_, "Name", "s25"},
        {ARS5->SpvID, "Supervisor ID", "s10"},
    };

    Layout layout() override { return LIST; }
};

// CalendarID has the same s25 picture as in SalesTargetHead, where the target's calendar is
// displayed.
struct RouteCalendarSelector : ListDefinition {
    RouteCalendarSelector() : ListDefinition{"Calendar"} { EXIT.setText("Exit"); }

    List LIST{
        {ARRC->CalendarID, "Calendar ID", "s25"},
        {ARRC->SiteID, "Site ID", "s10"},
        {ARRC->Description, "Description", "s200"},
    };

    Layout layout() override { return LIST; }
};

} // namespace stkbas
