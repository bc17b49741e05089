/*
 * Defines the window for picking a bill-to customer from the ARC4 records, in which Blocked
 * appears as a cross icon instead of a value.
 */
#pragma once

#include "frame/list.h"
#include "records/partners.h"

namespace stkbas {

struct BillToCustomerSelector : ListDefinition {
    BillToCustomerSelector() : ListDefinition{"Select Bill-to Customer"} {}

    List LIST{
        {ARC4->CustID, "Customer ID", "s10"},
        {ARC4->CustName, "Name", "s50"},
        {ARC4->City, "City", "s25"},
        {ARC4->GroupA_ID, "Group", "n7"},
        {ARC4->Blocked, "Blocked", IconName{"cross"}},
    };

    Layout layout() override { return LIST; }
};

} // namespace stkbas
