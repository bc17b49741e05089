/*
 * Defines the windows for an item's alternate IDs and for the customers and suppliers that use
 * them. The list window shows the IDs above and the users of an ID below, each list with its own
 * set of insert, change and delete buttons. One form edits an alternate ID in the buffer INA2, the
 * other a user in the buffer INA3, where a choice tells whether the user is a customer or a
 * supplier.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/items.h"
#include "records/items_views.h"

namespace stkbas {

// The radio buttons bind these values to the column INA3->Use_, so the numbers must stay in step
// with the rows already stored.
enum class AlternateIdUse { Customer = 1, Supplier = 2 };

struct AlternateIdList : ListDefinition {
    AlternateIdList() : ListDefinition{"Alternate ID"}
    {
        LIST.setLines(6);
        LIST_2.setLines(5);
    }

    List LIST{
        {INA2->AlternateID, "Alternate ID", "s30"},
        {INA2->Description, "Description", "s50"},
        {INA2->Use_, "Use", "n-7"},
        {INA2->CustID, "Cust ID", "s10"},
        {INA2->SuppID, "Supp ID", "s10"},
    };
    ListButtons ALTERNATES{"&Insert", "&Change", "&Delete"};
    // The view gives customers and suppliers in the same three columns, with CS telling which of
    // them a line is; the record INA3 keeps them in two separate ID columns.
    List LIST_2{
        {vINAIDU->CS, "Customer / Supplier", "s8"},
        {vINAIDU->CSID, "Cust ID / Supp ID", "s10"},
        {vINAIDU->CSName, "Customer / Supplier Name", "s50"},
    };
    ListButtons USERS{"Insert User", "Change User", "Delete User"};

    Layout layout() override { return Stack{LIST, ALTERNATES.row(), Heading{"Used By:"}, LIST_2}; }
    // Only the buttons for users go into the window's button row. Those for the alternate IDs
    // stand in the layout, right below the list they act on.
    Layout buttons() override { return USERS.row(); }
};

struct AlternateIdForm : FormDefinition {
    AlternateIdForm() : FormDefinition{"Update Alternate ID"} {}

    Entry INA2_ALTERNATEID{INA2->AlternateID, "Alternate ID:", "s30"};
    Entry INA2_DESCRIPTION{INA2->Description, "Description:", "s50"};

    Layout layout() override { return Tab{"AlternateID", Fields{INA2_ALTERNATEID, INA2_DESCRIPTION}}; }
};

struct AlternateIdUserForm : FormDefinition {
    AlternateIdUserForm() : FormDefinition{"Update the INAlternateIDUser File"} {}

    // The names are not columns of INA3. They have to be set again whenever the ID beside them
    // changes, or the form shows the name of another partner.
    TextField customerName{200};
    TextField supplierName{200};

    Radios INA3_USE_{INA3->Use_,
                     "Customer / Supplier",
                     {{"&Customer", AlternateIdUse::Customer}, {"&Supplier", AlternateIdUse::Supplier}}};
    // Both IDs are marked as required, and nothing in this definition ties them to INA3_USE_.
    // Which one applies is for the code that runs the form to settle.
    Entry INA3_CUSTID{INA3->CustID, "Customer ID:", "s10", {.required = true}};
    Button CALLLOOKUP{"..."};
    Display ARC7_CUSTNAME{customerName, "Customer Name:", "s50"};
    Entry INA3_SUPPID{INA3->SuppID, "Suppllier ID:", "s10", {.required = true}};
    Button CALLLOOKUP_2{"..."};
    Display APS4_SUPPNAME{supplierName, "Supplier Name:", "s50"};

    Layout layout() override
    {
        return Tab{"AlternateIDUser", Fields{INA3_USE_, Row{INA3_CUSTID, CALLLOOKUP}, ARC7_CUSTNAME,
                                             Row{INA3_SUPPID, CALLLOOKUP_2}, APS4_SUPPNAME}};
    }
};

} // namespace stkbas
