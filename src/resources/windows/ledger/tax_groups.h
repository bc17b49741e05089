#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/ledger.h"

namespace stkbas {

struct TaxGroupList : ListDefinition {
    TaxGroupList() : ListDefinition{"Tax Group"} { LIST.setLines(12); }

    List LIST{
        {INT3->ID, "ID", "s10"},
        {INT3->Description, "Description", "s25"},
    };
    List LIST_2{
        {INTX->Rate, "Rate", "n-10.2"},
        {QWT2->Description, "Description", "s25"},
    };
    ListButtons DETAILS{"ADD", "Edit", "Delete"};

    Layout layout() override { return Split{Box{"Tax Group", LIST}, Box{"Tax Detail", Stack{LIST_2, DETAILS.row()}}}; }
};

struct TaxGroupForm : FormDefinition {
    Entry INT3_ID{INT3->ID, "ID:", "s10"};
    Entry INT3_DESCRIPTION{INT3->Description, "Description:", "s25"};

    Layout layout() override { return Tab{"Tax Group", Fields{INT3_ID, INT3_DESCRIPTION}}; }
};

struct TaxDetailList : ListDefinition {
    TaxDetailList() : ListDefinition{"Tax Type"} {}

    List LIST{
        {INTX->ID, "ID", "s10"},
        {INTX->TypeID, "Type ID", "s10"},
        {INTX->Rate, "Rate", "n10.2"},
    };

    Layout layout() override { return LIST; }
};

struct TaxDetailForm : FormDefinition {
    TextField typeName{25};

    Entry INTX_ID{INTX->ID, "ID:", "s10"};
    Entry INTX_TYPEID{INTX->TypeID, "Type ID:", "s10", {.required = true}};
    Button TYPE_LOOKUP{"..."};
    Display TYPE_NAME{typeName, "s25"};
    Entry INTX_RATE{INTX->Rate, "Rate:", "n-10.2"};

    Layout layout() override
    {
        return Tab{"Tax Detail", Fields{INTX_ID, Row{INTX_TYPEID, TYPE_LOOKUP, TYPE_NAME}, Row{INTX_RATE, "%"}}};
    }
};

} // namespace stkbas
