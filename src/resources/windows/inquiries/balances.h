/*
 * Describes the windows for stock balances: a list by item or by location, a form that corrects
 * one balance, and a list of balances with a negative value. The balance list chooses its columns
 * and groups when it is constructed, whereas the form has a fixed layout. The fields belong to
 * shared record buffers, apart from worked-out figures, which live in the windows themselves and
 * must be filled by the code that runs them.
 */
#pragma once

#include "records/items.h"
#include "records/orders_views.h"
#include "records/stock.h"
#include "records/stock_views.h"
#include "records/stores.h"
#include "resources/windows/inquiries/figures.h"

namespace stkbas {

/// An item's balances at every location, or a location's balances of every item.
enum class BalancesOf { Item, Location };
enum class NetStock { Without, With };

struct BalanceList : ListDefinition {
    // Columns appear in the order they are added. An item's list with net stock has 3 + 4 + 4 = 11
    // columns, and a location's without it has 2 + 4 = 6.
    BalanceList(BalancesOf subject, NetStock netStock) : ListDefinition{"Item Balance"}
    {
        if (subject == BalancesOf::Item) {
            addColumns({{INL->LocationID, "Location ID", "s10"},
                        {INL->Description, "Location Description", "s50"},
                        {INW->Description, "Warehouse", "s25"}});
        } else {
            addColumns({{INI27->ItemID, "Item ID", "s30"}, {INI26->Description, "Item Name", "s250"}});
        }
        addColumns({{INI27->BeginQty, "Begin Qty", quantity},
                    {INI27->InQty, "In Qty", quantity},
                    {INI27->OutQty, "Out Qty", quantity},
                    {vIN->EndQty, "End Qty", quantity}});
        if (netStock == NetStock::With) {
            addColumns({{row.inSO, "In SO", quantity},
                        {row.available, "Available", quantity},
                        {row.inPO, "In PO", quantity},
                        {row.net, "Net Stock", quantity}});
        }
        // Totals are shown only for a single item, since a location's rows would add up quantities
        // of different items.
        TOTALS.show(subject == BalancesOf::Item);
        ORDERS.show(netStock == NetStock::With);
    }

    // Must stay above the members below that take it in their initializers.
    const Picture quantity = quantityPicture("n-25.4");

    // The figures of one list row. They are separate from the members of the same names further
    // down, which feed the displays beneath the list, so filling one set leaves the other
    // untouched.
    struct {
        DecimalField inSO;
        DecimalField available;
        DecimalField inPO;
        DecimalField net;
    } row;

    List LIST;
    Group TOTALS{"Total Item Balance:"};
    QuantityTotals totals{quantity};
    Group ORDERS;
    ShownFigure inSO{"In SO", quantity};
    ShownFigure available{"Available", quantity};
    ShownFigure inPO{"In PO", quantity};
    ShownFigure net{"Net Stock", quantity};
    Button BTNHIS{"&History"};
    Button LOT{"&Lot"};
    Button FIFO{"&FIFO"};
    // Starts hidden, so a window that offers it has to show it first.
    Button SCL{"&Standard Cost History", {.hidden = true}};

    Layout layout() override
    {
        // The order figures are laid out inside the totals group, so moving or removing that group
        // affects them too.
        return Stack{LIST, TOTALS(Grid{totals.row(),
                                       ORDERS({Row{inSO.DISPLAY, available.DISPLAY, inPO.DISPLAY, net.DISPLAY}})})};
    }
    Layout buttons() override { return Row{BTNHIS, LOT, FIFO, SCL}; }

private:
    void addColumns(std::initializer_list<ListColumn> more) { LIST.columns.insert(LIST.columns.end(), more); }
};

struct BalanceForm : FormDefinition {
    BalanceForm() : FormDefinition{"Update Item Balance"} {}

    const Picture quantity = quantityPicture("n-25.4");

    Page INVENTORY_UNIT{"Inventory Unit"};
    Entry INI27_LOCATIONID{INI27->LocationID, "Location ID:", "s10", {.required = true}};
    Button CALLLOOKUP{"..."};
    // The begin, in and out figures are bound to INI27, but each ending figure is a field of its
    // column and not of the record. It has to be worked out again whenever one of the other three
    // changes.
    StockFigures figures{*INI27, quantity, "n-25.2"};
    // This and the next three figures come from view buffers and are display only. Those buffers
    // must be loaded for the same balance as INI27, or the form shows figures that do not belong
    // together.
    Display VSOA_QTYINORDER{vSOA->QtyInOrder, "In SO:", quantity, {.width = FlowColumn::Width}};
    Display VSOA_QTYAVAILABLE{vSOA->QtyAvailable, "Available:", quantity, {.width = FlowColumn::Width}};
    Display VPO_QTYINORDER{vPO->QtyInOrder, "In PO:", quantity, {.width = FlowColumn::Width}};
    Display VST_NETSTOCK{vST->NetStock, "Net Stock:", quantity, {.width = FlowColumn::Width}};
    Entry INI27_LASTCOUNTDATE{INI27->LastCountDate, "Last Count Date:", "d6-"};
    Entry INI27_COUNTRESULT{INI27->CountResult, "Count Result:", "n-25.2", {.width = FlowColumn::Width}};

    Page SECONDARY_UNIT{"Secondary Unit"};
    // Like the main figures, its ending quantity is held here and not in INI27.
    FlowColumn secondary{"", INI27->BeginQty2, INI27->InQty2, INI27->OutQty2, quantity};

    Layout layout() override
    {
        return Tabs{
            INVENTORY_UNIT(Grid{Row{Row{INI27_LOCATIONID, CALLLOOKUP}}, figures.rows("Begin", "IN", "OUT", "Ending"),
                                Line{}, VSOA_QTYINORDER, VSOA_QTYAVAILABLE, VPO_QTYINORDER, VST_NETSTOCK, Line{},
                                INI27_LASTCOUNTDATE, INI27_COUNTRESULT}),
            SECONDARY_UNIT(Grid{Row{"Begin Quantity", secondary.BEGIN}, Row{"In Quantity:", secondary.IN},
                                Row{"Out Quantity:", secondary.OUT}, Row{"Ending Quantity:", secondary.ENDING}}),
        };
    }
};

struct NegativeValueList : ListDefinition {
    NegativeValueList() : ListDefinition{"Negative Value Item Balance"}
    {
        SORTBUTTON.setText("Sort");
        PRINT.setText("Print");
        EXIT.setText("Exit");
    }

    // The period is not a table column, so it has to be set before the window shows it. It is
    // declared before the display that is bound to it.
    IntegerField periodID;

    Display PERIODID{periodID, "Period ID :", "n-14", {.width = 6}};
    // The names come from INI26 and INL while the figures come from vIN, so the rows need all
    // three.
    List LIST{
        {vIN->ItemID, "ItemID", "s30"},         {INI26->Description, "Description Item", "s250"},
        {vIN->LocationID, "LocationID", "s10"}, {INL->Description, "Description Location", "s50"},
        {vIN->EndQty, "End Qty", "n-25.4"},     {vIN->EndValue1, "End Value", "n-25.4"},
    };

    Layout layout() override { return Stack{PERIODID, Tab{"General", LIST}}; }
};

} // namespace stkbas
