/*
 * Defines the windows for stock locations: a list with a button for item balances, a short list to
 * select from, and the form that edits one location. The selector and the form are bound to the
 * INL record buffer. The form spreads its fields over two tabs, with identity, credit and
 * behaviour on the first and the physical position on the second.
 */
#pragma once

#include "frame/account.h"
#include "frame/form.h"
#include "frame/list.h"
#include "records/stores.h"
#include "resources/windows/plain_location_list.h"
#include "stkbas/codes.h"

namespace stkbas {

// The list itself comes from PlainLocationList; this type adds the button and names it in
// buttons().
struct LocationList : PlainLocationList {
    Button BUTTON8{"Item &Balance"};

    Layout buttons() override { return BUTTON8; }
};

struct LocationSelector : ListDefinition {
    LocationSelector() : ListDefinition{"Select Location"} {}

    List LIST{
        {INL->LocationID, "Location ID", "s10"},
        {INL->Description, "Description", "s50"},
    };

    Layout layout() override { return LIST; }
};

struct LocationForm : FormDefinition {
    Entry INL_LOCATIONID{INL->LocationID, "Location ID:", "s10"};
    // The empty braces mean that no choices are given here. The procedure has to fill them, as it
    // must for the price and TOP drops, before the user can pick a warehouse; being required, this
    // one cannot be skipped.
    Drop WHSSTR{INL->WarehouseID, "Warehouse:", {}, {.width = 25, .required = true}};
    Entry INL_DESCRIPTION{INL->Description, "Description:", "s50"};

    Group CREDIT;
    Entry INL_CREDITLIMIT{INL->CreditLimit, "Credit Limit:", "n-26.2"};
    Drop LOC_PRICEID{INL->PriceID, "Price ID:", {}, {.width = 25}};
    Drop LOC_TOPID{INL->TOP_ID, "TOP ID:", {}, {.width = 25}};

    // Stores one of three LocationType values. A type added to the enumeration cannot be picked
    // until it is also listed here.
    Radios INL_LOCATIONTYPE{
        INL->LocationType,
        "Location Type",
        {{"Normal", LocationType::Normal}, {"Transit", LocationType::Transit}, {"WIP", LocationType::WIP}}};
    CheckBox INL_QA_{INL->QA_, "QA "};
    CheckBox INL_NETTABLE{INL->Nettable, "Nettable"};
    CheckBox INL_ALLOWMINUS{INL->AllowMinus, "Allow Minus"};
    CheckBox INL_UNLIMITEDCAP{INL->UnlimitedCap, "Unlimited Cap"};
    CheckBox INL_BLOCKED{INL->Blocked, "Blocked"};
    CheckBox INL_USELOT_{INL->UseLot_, "Use Lot"};
    CheckBox INL_IGNORECL_{INL->IgnoreCL_, "Ignore Credit Limit"};

    // An AccountField supplies its own controls, so layout() places it through row() and not by
    // name.
    AccountField WIP{INL->WIP_Acc, "WIP Account :", AccountField::ByNumber};

    Entry INL_BUILDING{INL->Building, "Building:", "s10"};
    Entry INL_HALL{INL->Hall, "Hall:", "s10"};
    Entry INL_AISLE{INL->Aisle, "Aisle:", "s10"};
    Entry INL_COLUMN_ID{INL->Column_ID, "Column ID:", "s10"};
    Entry INL_ROW_ID{INL->Row_ID, "Row ID:", "s10"};
    Entry INL_BIN_ID{INL->Bin_ID, "Bin ID:", "s10"};
    Entry INL_CAPACITYM3{INL->CapacityM3, "Capacity M 3:", "n10.2"};
    // This entry and the next are bound to the same field, one for its date and one for its time.
    // Code that assigns RegisterDate therefore changes what both show.
    Entry INL_REGISTERDATE_DATE{INL->RegisterDate, "Register Date:", "d6-"};
    Entry INL_REGISTERDATE_TIME{INL->RegisterDate, "", "t4"};

    Layout layout() override
    {
        const Grid flags{Row{INL_QA_, INL_NETTABLE, INL_ALLOWMINUS, INL_UNLIMITEDCAP},
                         Row{INL_BLOCKED, INL_USELOT_, INL_IGNORECL_}};
        return Tabs{
            Tab{"Location ID",
                Fields{INL_LOCATIONID, WHSSTR, INL_DESCRIPTION, CREDIT({INL_CREDITLIMIT, LOC_PRICEID, LOC_TOPID}),
                       INL_LOCATIONTYPE, WIP.row(), Line{}, flags}},
            Tab{"Description", Fields{INL_BUILDING, INL_HALL, INL_AISLE, INL_COLUMN_ID, INL_ROW_ID, INL_BIN_ID,
                                      INL_CAPACITYM3, Row{INL_REGISTERDATE_DATE, INL_REGISTERDATE_TIME}}},
        };
    }
};

} // namespace stkbas
