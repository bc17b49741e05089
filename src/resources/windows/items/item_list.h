#pragma once

#include "resources/windows/item_panel.h"

namespace stkbas {

struct ItemListWindow : ListDefinition, ItemPanel {
    ItemListWindow() : ListDefinition{"Items"} {}

    /// An item's stock in one of its two units. The figures are kept as texts, so that unknown ones can be blank.
    struct Figures {
        TextField stockInHand;
        TextField available;
        TextField stockNet;
    };
    Figures first;
    Figures second;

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
        const Layout stock = GROUPQTYSUMMARY(Grid{
            Row{"", GROUPQTY, GROUPQTY2},
            Row{LOC_STOCKINHAND, LOC_STOCKINHAND2},
            Row{LOC_AVAILABLE, LOC_AVAILABLE2},
            Row{LOC_STOCKNET, LOC_STOCKNET2},
        });
        return Stack{
            Row{Stack{LIST, Row{stock, prices()}}, groupingAndUnit()},
            Row{ITEMBAL, SPRICE, PPRICE, SH, PH, SO, PO, SCL1},
        };
    }

    Layout buttons() override { return Row{ALTERNATE, SUBS, EXT, ITEMSPEC, BOM, ROUTING, COPYITEMBOM}; }
};

} // namespace stkbas
