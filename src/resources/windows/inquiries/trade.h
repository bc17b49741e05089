/*
 * Defines lists that all concern one item: its past trades, its outstanding orders and its prices.
 * The common base shows the item from the INI26 buffer, so that buffer must hold the right item
 * while such a window is open. Purchases and sales share the same list types; what differs between
 * them, such as the partner columns and some headings, is passed to the constructors. The base
 * also supplies the pictures for quantities and prices, which the derived lists use while they
 * build their columns.
 */
#pragma once

#include "frame/list.h"
#include "records/items.h"
#include "records/orders.h"
#include "records/orders_views.h"
#include "records/price_masters.h"
#include "records/stock.h"

namespace stkbas {

/// A list about the item in the INITEM buffer, which stands above it.
struct ItemInquiry : ListDefinition {
    using ListDefinition::ListDefinition;

    // Both pictures belong to the base so that they exist before a derived LIST is built; the
    // derived initialisers read them.
    const Picture quantity = quantityPicture("n-25.4");
    const Picture price = pricePicture("n-25.4");

    Display INI26_ITEMID{INI26->ItemID, "Item ID:", "s30", {.width = 20}};
    Display INI26_DESCRIPTION{INI26->Description, "s250", {.width = 50}};
};

struct TradeHistoryList : ItemInquiry {
    // The partner columns come from the caller, so one list serves customers and suppliers alike.
    // They stand between the document number and the order number.
    TradeHistoryList(std::string windowTitle, const ListColumn& partnerID, const ListColumn& partnerName)
        : ItemInquiry{std::move(windowTitle)}, LIST{
                                                   {INT4->TrDate, "Date", "d6-"},
                                                   {INT4->TrNo, "No", "s15"},
                                                   partnerID,
                                                   partnerName,
                                                   {INT4->OrderNo, "Order No", "s15"},
                                                   {INT2->QT, "QT", quantity},
                                                   {INT2->UnitID, "Unit ID", "s5"},
                                                   {INT4->CurrencyID, "Curr", "s3"},
                                                   {INT2->UnitPrice, "Unit Price", price},
                                                   {INT2->NetAmt, "Net Amount", "n-21.2"},
                                                   {INT2->GrossAmt, "Gross Amount", "n-21.2"},
                                                   {INT2->TaxAmt, "Tax Amount", "n-21.2"},
                                               }
    {}

    // Has no initialiser of its own because two of its columns are constructor arguments; the
    // constructor fills it.
    List LIST;

    Layout layout() override { return Stack{Row{INI26_ITEMID, INI26_DESCRIPTION}, LIST}; }
};

/// What purchase and sales orders call differently.
struct OrderSide {
    std::string title;
    // These two columns go side by side into the order list, after the reference numbers.
    ListColumn partnerID;
    ListColumn partnerName;
    std::string partnerSortCaption;
    // Heads the column UnitCalc, the unit in which the order quantity is given.
    std::string unitHeader;
    // Heads the column QtyShippedCalc, which purchase and sales orders share in the view.
    std::string deliveredHeader;
};

struct OutstandingOrderList : ItemInquiry {
    // Order data come from the view vSO, but the inventory quantity comes from PST, so the query
    // has to fill both buffers for a line.
    explicit OutstandingOrderList(const OrderSide& side)
        : ItemInquiry{side.title}, LIST{
                                       {vSO->TRDate, "Date", "d6-"},
                                       {vSO->TRNo, "No", "s15"},
                                       {vSO->TRManualRef2, "Other Ref.", "s25"},
                                       {vSO->TRManualRef, "Manual Ref.", "s25"},
                                       side.partnerID,
                                       side.partnerName,
                                       {PST->Qty, "Inventory Qty", quantity},
                                       {vSO->QtyCalc, "Qty", quantity},
                                       {vSO->UnitCalc, side.unitHeader, "s5"},
                                       {vSO->QtyShippedCalc, side.deliveredHeader, quantity},
                                       {vSO->QtyOutstandingCalc, "Outstanding Qty", quantity},
                                       {vSO->CurrencyID, "Curr", "s3"},
                                       {vSO->NetAmtOS2, "Net Amount", "n-21.2"},
                                   }
    {}

    // Gives the unit for the "Inventory Qty" column, which has no unit column of its own. The
    // column "Qty" is read with the unit beside it in the list, and that one can differ from line
    // to line.
    Display INI26_INVENTORY_UNIT{INI26->Inventory_Unit, "Inventory Unit:", "s10"};
    List LIST;
    Button SCHEDULE{"&Schedule"};

    Layout layout() override { return Stack{Row{INI26_ITEMID, INI26_DESCRIPTION, INI26_INVENTORY_UNIT}, LIST}; }
    Layout buttons() override { return SCHEDULE; }
};

struct ItemPricesInquiry : ItemInquiry {
    using ItemInquiry::ItemInquiry;

    // The first discount is the column Discount, while the second to fifth are DiscPct2 to
    // DiscPct5, so code that goes through the discounts cannot build the first name from a number.
    List LIST{
        {INP2->PriceID, "Price ID", "s10"},     {INP2->VersionNo, "Version No", "n-14"},
        {INP2->TOP_ID, "TOP ID", "s10"},        {INP2->Qty, "Qty", quantity},
        {INP2->UnitID, "Unit ID", "s5"},        {INP2->CurrencyID, "Ccy", "s3"},
        {INP2->UnitPrice, "Unit Price", price}, {INP2->Discount, "Disc 1", "n-9.4"},
        {INP2->DiscPct2, "Disc 2", "n-9.4"},    {INP2->DiscPct3, "Disc 3", "n-9.4"},
        {INP2->DiscPct4, "Disc 4", "n-9.4"},    {INP2->DiscPct5, "Disc 5", "n-9.4"},
    };

    Layout layout() override { return Stack{Row{INI26_ITEMID, INI26_DESCRIPTION}, LIST}; }
};

} // namespace stkbas
