#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/ledger.h"
#include "records/suite.h"

namespace stkbas {

struct ShippingCostList : ListDefinition {
    ShippingCostList() : ListDefinition{"Shipping Cost"} {}

    List LIST{
        {INSHC->EntityID, "Entity ID", "s10"},
        {INSHC->TRType, "Type", "s5"},
        {INSHC->GLGroupID, "IN GL Group ID", "s10"},
        {INSHC->ListID, "Contra Acc List ID", "s10"},
    };

    Layout layout() override { return LIST; }
};

struct ShippingCostForm : FormDefinition {
    /// A key that names a row of another table.
    struct Reference {
        Reference(Field& key, std::string prompt, const Picture& picture)
            : ENTRY{key, std::move(prompt), picture, {.width = 12}}
        {}

        TextField description{50};

        Entry ENTRY;
        Button LOOKUP{"..."};
        Display DESCRIPTION{description, "s50", {.width = 32}};

        Layout row() { return Row{ENTRY, LOOKUP, DESCRIPTION}; }
        void clear()
        {
            ENTRY.field.clear();
            description.clear();
        }
    };

    Reference ENTITY{INSHC->EntityID, "Entity ID:", "s10"};
    Reference TYPE{INSHC->TRType, "Type:", "s5"};
    Reference GROUP{INSHC->GLGroupID, "IN GL Group ID:", "s10"};
    Reference CONTRA{INSHC->ListID, "Contra Acc List ID:", "s10"};

    Layout layout() override { return Tab{"General", Fields{ENTITY.row(), TYPE.row(), GROUP.row(), CONTRA.row()}}; }
};

struct ShippingTypeList : ListDefinition {
    ShippingTypeList() : ListDefinition{"Select IN Type"} {}

    List LIST{
        {QWT->TrType, "Type", "s5"},
        {QWT->SiteID, "Site ID", "s10"},
        {QWT->Description, "Description", "s40"},
        {QWT->EntityID, "Entity ID", "s10"},
    };

    Layout layout() override { return LIST; }
};

struct ContraAccountList : ListDefinition {
    ContraAccountList() : ListDefinition{"Select Contra Acc List ID"} {}

    List LIST{
        {INRP->ListID, "Contra Acc List ID", "s10"},
        {INRP->Code, "Account Code", "s100"},
        {INRP->Description, "Description", "s50"},
    };

    Layout layout() override { return LIST; }
};

} // namespace stkbas
