/*
 * Lays out the windows for stock counts: a menu of two buttons, and a list and a form each for
 * count orders and count results. Columns and entries are bound to the shared buffers, INC3 for
 * orders and INC2 for results, so a form works on the record that its buffer holds when it opens.
 * The structs only declare controls and place them through layout() and buttons(); what a button
 * does is not decided here.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/stock_counts.h"

namespace stkbas {

// Hides the inherited OK, which leaves the two buttons of the box as the choices.
struct StockCountMenu : DialogDefinition {
    StockCountMenu() : DialogDefinition{"Menu"} { OK.hide(); }

    Button ORDERS{"Count Order  "};
    Button RESULTS{"Count Result  "};

    Layout layout() override { return Box{"Stock Count", Row{ORDERS, RESULTS}}; }
};

struct CountOrderList : ListDefinition {
    CountOrderList() : ListDefinition{"Count Order"} {}

    List LIST{
        {INC3->OrderNo, "Order No", "s10"},
        {INC3->OrderDate, "Order Date", "d17"},
        {INC3->Supervisor, "Supervisor", "s25"},
    };
    Button RESULTS{"Count Result"};

    Layout layout() override { return LIST; }
    Layout buttons() override { return RESULTS; }
};

struct CountResultList : ListDefinition {
    CountResultList() : ListDefinition{"Count Result"} {}

    // The quantities have the picture n19.2 here and n25.2 in the form, so a change of width
    // concerns both.
    List LIST{
        {INC2->OrderNo, "Order No", "s10"},         {INC2->ItemID, "Item ID", "s30"},
        {INC2->LocationID, "Location ID", "s10"},   {INC2->CountQty, "Count Qty", "n19.2"},
        {INC2->BalanceQty, "Balance Qty", "n19.2"},
    };

    Layout layout() override { return LIST; }
};

struct CountOrderForm : FormDefinition {
    Entry INC3_ORDERNO{INC3->OrderNo, "Order No:", "s10"};
    Entry INC3_ORDERDATE{INC3->OrderDate, "Order Date:", "d17"};
    Entry INC3_SUPERVISOR{INC3->Supervisor, "Supervisor:", "s25"};

    Layout layout() override { return Tab{"Count Order", Fields{INC3_ORDERNO, INC3_ORDERDATE, INC3_SUPERVISOR}}; }
};

struct CountResultForm : FormDefinition {
    // Of the entries of this form, the order number alone is marked as required.
    Entry INC2_ORDERNO{INC2->OrderNo, "Order No:", "s10", {.width = 20, .required = true}};
    Button ORDER_LOOKUP{"..."};
    Entry INC2_ITEMID{INC2->ItemID, "Item ID:", "s30", {.width = 20}};
    Entry INC2_LOCATIONID{INC2->LocationID, "Location ID:", "s10", {.width = 20}};
    Button LOCATION_LOOKUP{"..."};
    Entry INC2_COUNTQTY{INC2->CountQty, "Count Qty:", "n25.2", {.width = 20}};
    Entry INC2_BALANCEQTY{INC2->BalanceQty, "Balance Qty:", "n25.2", {.width = 20}};

    Layout layout() override
    {
        return Tab{"Count Result", Fields{Row{INC2_ORDERNO, ORDER_LOOKUP}, INC2_ITEMID,
                                          Row{INC2_LOCATIONID, LOCATION_LOOKUP}, INC2_COUNTQTY, INC2_BALANCEQTY}};
    }
};

} // namespace stkbas
