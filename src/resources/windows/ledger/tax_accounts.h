#pragma once

#include "frame/account.h"
#include "frame/form.h"
#include "frame/list.h"

namespace stkbas {

struct TaxAccountsList : ListDefinition {
    TaxAccountsList() : ListDefinition{"Tax Type Accounts"} {}

    Display QWT2_TYPEID{QWT2->TypeID, "Tax Type:", "s10"};
    Display QWT2_DESCRIPTION{QWT2->Description, "s25"};
    List LIST{
        {QWTD->EntityID, "Entity ID", "s10"},
        {GLC7->Code_, "Tax IN Account", "s100"},
        {GLC->Code_, "Tax Out Account", "s100"},
    };

    Layout layout() override { return Stack{Row{QWT2_TYPEID, QWT2_DESCRIPTION}, LIST}; }
};

struct TaxAccountsForm : FormDefinition {
    Entry QWTD_TYPEID{QWTD->TypeID, "Type ID:", "s10"};
    Drop ENTITY{QWTD->EntityID, "Entity ID:"};
    AccountField TAX_IN{QWTD->TaxIN_Acc, "Tax IN Account:"};
    AccountField TAX_OUT{QWTD->TaxOut_Acc, "Tax Out Account:"};

    Layout layout() override { return Fields{QWTD_TYPEID, ENTITY, TAX_IN.row(), TAX_OUT.row()}; }
};

} // namespace stkbas
