/*
 * Shows the locations of the INL buffer in a list with a column for each part of the address, from
 * warehouse down to bin, and offers the matching sort orders. The columns and the sort choices are
 * two separate lists over the same fields, so a new column can be sorted by only after it is added
 * to both.
 */
#pragma once

#include "frame/list.h"
#include "records/stores.h"

namespace stkbas {

/// Where each location is, for the location list and for the lot history's selector.
struct PlainLocationList : ListDefinition {
    PlainLocationList() : ListDefinition{"Location"} {}

    List LIST{
        {INL->LocationID, "Location ID", "s10"},
        {INL->WarehouseID, "Warehouse ID", "s10"},
        {INL->Description, "Description", "s50"},
        {INL->LocationType, "Location Type", "n-7"},
        {INL->Building, "Building", "s10"},
        {INL->Hall, "Hall", "s10"},
        {INL->Aisle, "Aisle", "s10"},
        {INL->Column_ID, "Column ID", "s10"},
        {INL->Row_ID, "Row ID", "s10"},
        {INL->Bin_ID, "Bin ID", "s10"},
        {INL->CapacityM3, "Capacity M3", "n10.2"},
        {INL->Blocked, "Blocked", "n-7"},
    };

    // Static, so the choices can be had without building the list. The caller words the first one,
    // which sorts by LocationID, and the other ten captions are fixed. Blocked is the one column
    // without a choice.
    static std::vector<SqlList::SortChoice> sortChoices(std::string idCaption)
    {
        return {{std::move(idCaption), INL->LocationID},
                {"Warehouse", INL->WarehouseID},
                {"Description", INL->Description},
                {"Location Type", INL->LocationType},
                {"Building", INL->Building},
                {"Hall", INL->Hall},
                {"Aisle", INL->Aisle},
                {"Column ID", INL->Column_ID},
                {"Row ID", INL->Row_ID},
                {"Bin ID", INL->Bin_ID},
                {"Capacity M3", INL->CapacityM3}};
    }

    Layout layout() override { return LIST; }
};

} // namespace stkbas
