/*
 * Defines a window with two lists, one above the other: queue entries with their work orders on
 * top, shipment lines below. The upper list draws each line from the buffers INQ, PST2 and RPT,
 * the lower one from INT4 and INT2, so the queries must fill these together.
 */
#pragma once

#include "frame/list.h"
#include "records/orders.h"
#include "records/stock.h"

namespace stkbas {

struct ServiceHistoryList : ListDefinition {
    ServiceHistoryList() : ListDefinition{"Service History"}
    {
        // The lists are members and already built when this body runs, so their height can be set
        // here. Both get the same number of lines.
        LIST.setLines(8);
        LIST_2.setLines(8);
    }

    // A heading that starts with a line break leaves its upper line empty, so "\nTime" continues
    // the heading of the date column before it.
    List LIST{
        {INQ->QueueNo, "Queue No", "s15"},
        {INQ->EntryTime_DATE, "Queue Entry Date/Time\nDate", "d6-"},
        {INQ->EntryTime_TIME, "\nTime", "t4"},
        {PST2->TrNo, "Work Order No", "s15"},
        {PST2->TrDate, "Work Order Date/Time\nDate", "d6-"},
        {PST2->TrTime, "\nTime", "t4"},
        {RPT->TrDate, "Work Order\nClosed Date", "d6-"},
        {INQ->EndTime_DATE, "Queue End Date/Time\nDate", "d6-"},
        {INQ->EndTime_TIME, "\nTime", "t4"},
    };
    List LIST_2{
        {INT4->TrDate, "Shipment Date/Time\nDate", "d6-"},
        {INT4->TrTime, "\nTime", "t4"},
        {INT4->TrNo, "Shipment No", "s15"},
        {INT4->TrType, "Type", "s5"},
        {INT2->ItemID, "Item ID", "s30"},
        {INT2->Description, "Description", "s255"},
        {INT2->QT, "Qty", "n-21.2"},
        {INT2->UnitID, "Unit ID", "s5"},
    };

    Layout layout() override { return Stack{LIST, LIST_2}; }
};

} // namespace stkbas
