#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/ledger.h"
#include "stkbas/codes.h"

namespace stkbas {

struct GLGroupList : ListDefinition {
    using ListDefinition::ListDefinition;

    List LIST{
        {ING->ID, "ID", "s15"},
        {ING->Description, "Description", "s40"},
    };
    Button ACCOUNTS{"Account &Details"};

    Layout layout() override { return LIST; }
    Layout buttons() override { return ACCOUNTS; }
};

struct GLGroupForm : FormDefinition {
    Entry ING_ID{ING->ID, "ID:", "s10"};
    Entry ING_DESCRIPTION{ING->Description, "Description:", "s40"};
    Drop ING_X{ING->X,
               "Type:",
               {{"Normal", GLGroupType::Normal},
                {"A/P Advance", GLGroupType::APAdvance},
                {"A/R Advance", GLGroupType::ARAdvance},
                {"Fixed Assets", GLGroupType::FixedAssets},
                {"Shipping cost of purchase", GLGroupType::PurchaseShipping},
                {"Shipping cost of sales", GLGroupType::SalesShipping},
                {"Expense/Revenue", GLGroupType::ExpenseRevenue}}};

    Layout layout() override { return Tab{"GL Group", Fields{ING_ID, ING_DESCRIPTION, ING_X}}; }
};

} // namespace stkbas
