#pragma once

#include "frame/account.h"
#include "frame/form.h"
#include "frame/list.h"

namespace stkbas {

struct GLGroupAccountsList : ListDefinition {
    GLGroupAccountsList() : ListDefinition{"GL Group Account Details"} {}

    List LIST{
        {ING2->ID, "ID", "s10"},
        {ING2->EntityID, "Entity ID", "s10"},
        {GLC7->Code_, "Inventory Acc", "s100"},
        {GLC->Code_, "COGS Acc", "s100"},
        {GLC2->Code_, "Sales Temp Acc", "s100"},
        {GLC3->Code_, "Sales Acc", "s100"},
        {GLC1->Code_, "Sales Ret Temp Acc", "s100"},
        {GLC11->Code_, "Sales Return Acc", "s100"},
    };

    Layout layout() override { return LIST; }
};

struct GLGroupAccountsForm : FormDefinition {
    struct Variances {
        Variances(Field& material, Field& overhead, Field& labor)
            : MATERIAL{material, "Material Variance:"}, OVERHEAD{overhead, "Factory Overhead Variance:"},
              LABOR{labor, "Direct Labor Variance:"}
        {}

        AccountField MATERIAL;
        AccountField OVERHEAD;
        AccountField LABOR;

        Layout box(std::string title)
        {
            return Box{std::move(title), Fields{MATERIAL.row(), OVERHEAD.row(), LABOR.row()}};
        }
    };

    Entry ING2_ID{ING2->ID, "G/L Group ID:", "s10"};
    Drop ENTITY{ING2->EntityID, "&Entity:"};
    AccountField INVENTORY{ING2->Inventory_Acc, "Inventory Acc:"};
    AccountField COGS{ING2->COGS_Acc, "COGS Acc:"};
    AccountField IN_TRANSIT{ING2->GIT_Acc, "Goods In Transit Acc:"};
    Label UNINVOICED{"(Shipment Uninvoiced)"};
    AccountField CUSTOMER_DIFF{ING2->CustDiff_Acc, "Customer Difference Acc:"};

    Page SALES_TAB{"&Sales"};
    AccountField SALES_TEMP{ING2->Sales_Temp_Acc, "Sales Temp Acc:"};
    AccountField SALES{ING2->Sales_Acc, "Sales Acc:"};
    AccountField RETURN_TEMP{ING2->SalesReturn_TempAcc, "Sales Return Temp Acc:"};
    AccountField RETURN{ING2->SalesReturn_Acc, "Sales Return Acc:"};

    Page DISCOUNT_TAB{"&Discount"};
    AccountField ITEM_DISC_TEMP{ING2->ITEMDISCTEMP_ACC, "Item Disc Temp Acc:"};
    AccountField ITEM_DISC{ING2->ITEMDISC_ACC, "Item Disc Acc:"};
    AccountField INVOICE_DISC_TEMP{ING2->INVOICEDISCTEMP_ACC, "Invoice Disc Temp Acc:"};
    AccountField INVOICE_DISC{ING2->INVOICEDISC_ACC, "Invoice Disc Acc:"};

    Page COST_TAB{"Standard &Cost"};
    Variances OF_INVENTORY{ING2->STDCOSTVARIANCE, ING2->FOH_Variance, ING2->DL_Variance};
    Variances OF_WIP{ING2->WIP_StdCostVariance, ING2->WIP_FOH_Variance, ING2->WIP_DL_Variance};
    Variances OF_COGS{ING2->COGS_StdCostVariance, ING2->COGS_FOH_Variance, ING2->COGS_DL_Variance};

    Layout layout() override
    {
        return Tabs{
            Tab{"&General", Fields{ING2_ID, ENTITY, INVENTORY.row(), COGS.row(), IN_TRANSIT.row(), UNINVOICED,
                                   CUSTOMER_DIFF.row()}},
            SALES_TAB(Fields{SALES_TEMP.row(), SALES.row(), RETURN_TEMP.row(), RETURN.row()}),
            DISCOUNT_TAB(Fields{ITEM_DISC_TEMP.row(), ITEM_DISC.row(), INVOICE_DISC_TEMP.row(), INVOICE_DISC.row()}),
            COST_TAB({OF_INVENTORY.box("Inventory"), OF_WIP.box("WIP"), OF_COGS.box("COGS")}),
        };
    }
};

} // namespace stkbas
