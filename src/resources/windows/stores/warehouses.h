/*
 * Defines the windows for warehouse groups and warehouses. The group list combines three levels in
 * one window, with groups on the left and warehouses above locations on the right, and has
 * separate edit buttons for the lower two. The other types are a form for a group, a plain list of
 * warehouses and a form for one warehouse. They share the record buffers INW2, INW and INL, so a
 * form shows the row that was loaded last.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/stores.h"

namespace stkbas {

struct WarehouseGroupList : ListDefinition {
    WarehouseGroupList() : ListDefinition{"Warehouse Group"}
    {
        EXIT.setText("Exit");
        // The two lists stand one above the other in the same pane, so their heights compete for
        // its space.
        LIST_2.setLines(5);
        LIST_3.setLines(8);
    }

    List LIST{
        {INW2->WhsGroupID, "Whs Group ID", "s10"},
        {INW2->Description, "Description", "s25"},
    };
    // A warehouse names its group in INW->WhsGroupID. The procedure has to use that to limit these
    // rows to the group selected in LIST.
    List LIST_2{
        {INW->ID, "Whs ID", "s10"},          {INW->Description, "Description", "s25"},
        {INW->EntityID, "Entity ID", "s10"}, {INW->Address, "Address", "s100"},
        {INW->City, "City", "s25"},          {INW->CountryID, "Country ID", "s2"},
        {INW->Contact, "Contact", "s25"},    {INW->Consignment, "Consignment", "n-7"},
        {INW->SiteID, "Site ID", "s10"},
    };
    // Has the same captions as LOCATIONS. What tells them apart for the user is their place under
    // their own list, so keep that order in layout().
    ListButtons WAREHOUSES{"ADD", "Edit", "Delete"};
    // The flags appear as numbers here, while LocationForm offers the same fields as check boxes.
    List LIST_3{
        {INL->LocationID, "Location ID", "s10"},
        {INL->Description, "Description", "s50"},
        {INL->LocationType, "Location Type", "n-7"},
        {INL->QA_, "QA", "n-7"},
        {INL->Nettable, "Nettable", "n-7"},
        {INL->AllowMinus, "Allow Minus", "n-7"},
        {INL->UnlimitedCap, "Unlimited Cap", "n-7"},
        {INL->Building, "Building", "s10"},
        {INL->Hall, "Hall", "s10"},
        {INL->Aisle, "Aisle", "s10"},
        {INL->Column_ID, "Column ID", "s10"},
        {INL->Row_ID, "Row ID", "s10"},
        {INL->Bin_ID, "Bin ID", "s10"},
        {INL->CapacityM3, "Capacity M 3", "n10.2"},
        {INL->Blocked, "Blocked", "n-7"},
    };
    ListButtons LOCATIONS{"ADD", "Edit", "Delete"};

    Layout layout() override
    {
        return Split{
            LIST, Stack{Heading{"Warehouse"}, LIST_2, WAREHOUSES.row(), Heading{"Location"}, LIST_3, LOCATIONS.row()}};
    }
};

struct WarehouseGroupForm : FormDefinition {
    Entry INW2_WHSGROUPID{INW2->WhsGroupID, "Warehouse Group ID:", "s10"};
    Entry INW2_DESCRIPTION{INW2->Description, "Description:", "s25"};

    Layout layout() override { return Tab{"Warehouse Group", Fields{INW2_WHSGROUPID, INW2_DESCRIPTION}}; }
};

struct WarehouseList : ListDefinition {
    WarehouseList() : ListDefinition{"Warehouse"} {}

    List LIST{
        {INW->ID, "ID", "s10"},
        {INW->Description, "Description", "s25"},
        {INW->SiteID, "Site ID", "s10"},
        {INW->EntityID, "Entity ID", "s10"},
        {INW->Address, "Address", "s100"},
        {INW->City, "City", "s25"},
        {INW->CountryID, "Country ID", "s2"},
    };

    Layout layout() override { return LIST; }
};

struct WarehouseForm : FormDefinition {
    // Read-only, so the site of a new warehouse must be assigned by code before the record is
    // written.
    Entry INW_SITEID{INW->SiteID, "Site ID:", "s10", {.readOnly = true}};
    // Bound to the same field as the display that follows: the drop is for choosing an entity, and
    // the display shows the ID that is stored.
    Drop LOC_ENTITYDESC{INW->EntityID, "Entity ID:", {}, {.width = 22}};
    Display INW_ENTITYID{INW->EntityID, "s10"};
    Entry INW_ID{INW->ID, "ID:", "s10"};
    CheckBox INW_CONSIGNMENT{INW->Consignment, "Consignment"};
    Entry INW_DESCRIPTION{INW->Description, "Description:", "s25"};
    Entry INW_ADDRESS{INW->Address, "Address:", "s100", {.width = 42}};
    Entry INW_CITY{INW->City, "City:", "s25"};
    // Like the drops for entity and warehouse group, it starts without choices and depends on the
    // procedure to fill them.
    Drop LOC_COUNTRY{INW->CountryID, "Country ID:", {}, {.width = 22}};
    Drop WHSGROUPSTR{INW->WhsGroupID, "Warehouse Group ID:", {}, {.width = 22}};
    Entry INW_CONTACT{INW->Contact, "Contact:", "s25"};

    Layout layout() override
    {
        return Tab{"Warehouse", Fields{INW_SITEID, Row{LOC_ENTITYDESC, INW_ENTITYID}, Row{INW_ID, INW_CONSIGNMENT},
                                       INW_DESCRIPTION, INW_ADDRESS, INW_CITY, LOC_COUNTRY, WHSGROUPSTR, INW_CONTACT}};
    }
};

} // namespace stkbas
