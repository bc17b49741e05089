#pragma once

#include "frame/list.h"
#include "records/classification.h"
#include "records/items.h"
#include "records/ledger.h"
#include "records/stores.h"

namespace stkbas {

struct ItemListWindow : ListDefinition {
    ItemListWindow() : ListDefinition{"Items"} {}

    /// An item's stock in one of its two units. The figures are kept as texts, so that unknown ones can be blank.
    struct Figures {
        TextField stockInHand;
        TextField available;
        TextField stockNet;
    };
    Figures first;
    Figures second;

    static constexpr int Name = 31;
    static constexpr int Figure = 12;
    static constexpr int Quantity = 16;

    List LIST{
        {INI26->ItemID, "Item ID", "s30"},
        {INI26->Description, "Description", "s250"},
        {INI26->Supp_ItemID, "Supplier Item ID", "s30"},
        {INI26->Supp_Desc, "Supplier Desc", "s50"},
        {INI26->Cust_ItemID, "Customer Item ID", "s30"},
        {INI26->Cust_Desc, "Customer Desc", "s50"},
        {INI24->Description, "Group", "s25"},
        {INI26->Old_ID, "Old ID", "s30"},
    };

    // The prompts of these four are the captions of the hierarchies.
    Display INI24_DESCRIPTION{INI24->Description, "s100", {.width = Name}};
    Display INI25_DESCRIPTION{INI25->Description, "s100", {.width = Name}};
    Display INI17_DESCRIPTION{INI17->Description, "s100", {.width = Name}};
    Display INI23_DESCRIPTION{INI23->Description, "s100", {.width = Name}};
    Display INI26_CLASSID{INI26->ClassID, "Class ID", "s10", {.width = Name}};
    Display ING_DESCRIPTION{ING->Description, "GL group", "s40", {.width = Name}};
    Display INT3_DESCRIPTION{INT3->Description, "Tax group", "s25", {.width = Name}};

    Display INU2_DESCRIPTION{INU2->Description, "Unit set ID ", "s25", {.width = 26}};
    Display INI26_INVENTORY_UNIT{INI26->Inventory_Unit, "Inventory unit", "s5"};
    Display INI26_UNIT2{INI26->Unit2, "Secondary unit", "s5"};
    Display INI26_STORAGE_UNIT{INI26->Storage_Unit, "Storage unit", "s5"};
    Display INI26_WEIGHT{INI26->Weight, "Weight", "n25.4", {.width = Figure}};
    Display INI26_WEIGHT_UNIT{INI26->Weight_Unit, "s5"};
    Display INI26_LENGTH_{INI26->Length_, "L x W x H", "n25.2", {.width = 5}};
    Display INI26_WIDTH_{INI26->Width_, "n25.2", {.width = 5}};
    Display INI26_HEIGHT{INI26->Height, "n25.2", {.width = 5}};
    Display INI26_DIM_UNIT{INI26->Dim_Unit, "Dimension Unit", "s5"};
    Display INI26_VOLUME{INI26->Volume, "Volume ", "n25.4", {.width = Figure}};
    Display INI26_VOLUME_UNIT{INI26->Volume_Unit, "s5"};

    Group GROUP3{"Sales Info"};
    Display INI26_SALES_UNIT{INI26->Sales_Unit, "Sales unit", "s5", {.width = 4}};
    Display INI26_SALES_CCY{INI26->Sales_Ccy, "Price", "s3"};
    Display INI26_SALES_PRICE{INI26->Sales_Price, "n25.2", {.width = Figure}};

    Group GROUP4{"Purchase Info"};
    Display INI26_PURCHASE_UNIT{INI26->Purchase_Unit, "Purchase unit", "s5", {.width = 4}};
    Display INI26_PURCHASE_CCY{INI26->Purchase_Ccy, "Price", "s3"};
    Display INI26_PURCHASE_PRICE{INI26->Purchase_Price, "n25.2", {.width = Figure}};

    Group GROUPQTYSUMMARY{"Stock"};
    Label GROUPQTY{"1st Qty (Inventory Unit)"};
    Display LOC_STOCKINHAND{first.stockInHand, "Stock on Hand", "n-25.4", {.width = Quantity}};
    Display LOC_AVAILABLE{first.available, "Available", "n-25.4", {.width = Quantity}};
    Display LOC_STOCKNET{first.stockNet, "Net Stock", "n-25.4", {.width = Quantity}};
    /// Keeps its room without a text, so that the panels stay put as the selection moves.
    Label GROUPQTY2{"", {.width = 19}};
    Display LOC_STOCKINHAND2{second.stockInHand, "n-25.4", {.width = Quantity}};
    Display LOC_AVAILABLE2{second.available, "n-25.4", {.width = Quantity}};
    Display LOC_STOCKNET2{second.stockNet, "n-25.4", {.width = Quantity}};

    Button ITEMBAL{"Ba&lance", {.tip = "Item Balance"}};
    Button SPRICE{"Sales Price", {.tip = "Sales Price List"}};
    Button PPRICE{"Purch. Price", {.tip = "Purchase Price List"}};
    Button SH{"Sales History"};
    Button PH{"Purch. History", {.tip = "Purchase History"}};
    Button SO{"Outstanding SO", {.tip = "Outstanding Sales Order"}};
    Button PO{"Outstanding PO", {.tip = "Outstanding Purchase Order"}};
    Button SCL1{"Std Cost Hist"};

    Button ALTERNATE{"&Alternate", {.tip = "Alternates"}};
    Button SUBS{"S&ubstitutes", {.tip = "Substitutes"}};
    Button EXT{"Ext Files", {.tip = "External Files"}};
    Button ITEMSPEC{"Sp&ecification"};
    Button BOM{"&BOM", {.tip = "Bill-of-material"}};
    Button ROUTING{"&Routing"};
    Button COPYITEMBOM{"&Copy", {.tip = "Copy Inventory Item"}};

    Layout layout() override
    {
        const Box grouping{"Grouping", Fields{INI24_DESCRIPTION, INI25_DESCRIPTION, INI17_DESCRIPTION,
                                              INI23_DESCRIPTION, INI26_CLASSID, ING_DESCRIPTION, INT3_DESCRIPTION}};
        const Box unit{"Unit",
                       Fields{INU2_DESCRIPTION, INI26_INVENTORY_UNIT, Row{INI26_UNIT2, Stretch{}, INI26_STORAGE_UNIT},
                              Row{INI26_WEIGHT, INI26_WEIGHT_UNIT},
                              Row{INI26_LENGTH_, "x", INI26_WIDTH_, "x", INI26_HEIGHT}, INI26_DIM_UNIT,
                              Row{INI26_VOLUME, INI26_VOLUME_UNIT}}};
        const Layout stock = GROUPQTYSUMMARY(Grid{
            Row{"", GROUPQTY, GROUPQTY2},
            Row{LOC_STOCKINHAND, LOC_STOCKINHAND2},
            Row{LOC_AVAILABLE, LOC_AVAILABLE2},
            Row{LOC_STOCKNET, LOC_STOCKNET2},
        });
        const Stack prices{GROUP3(Row{INI26_SALES_UNIT, Stretch{}, INI26_SALES_CCY, INI26_SALES_PRICE}), Stretch{},
                           GROUP4(Row{INI26_PURCHASE_UNIT, Stretch{}, INI26_PURCHASE_CCY, INI26_PURCHASE_PRICE})};
        return Stack{
            Row{Stack{LIST, Row{stock, prices}}, Stack{grouping, unit}},
            Row{ITEMBAL, SPRICE, PPRICE, SH, PH, SO, PO, SCL1},
        };
    }

    Layout buttons() override { return Row{ALTERNATE, SUBS, EXT, ITEMSPEC, BOM, ROUTING, COPYITEMBOM}; }
};

} // namespace stkbas
