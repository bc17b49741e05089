/*
 * Shows the trade in the item held in INI26: past receipts and shipments, outstanding purchase and
 * sales orders, and price lists. For histories and for orders, purchase and sales share one
 * function, and the exported procedures pass it the titles, partner columns and transaction code
 * of their side. INI26 must hold the item before any of them runs.
 */
#include "resources/windows/inquiries/trade.h"

#include "records/partners.h"
#include "stkbas/codes.h"
#include "stkbas/inquiries.h"
#include "stkbas/siblings/stkplan.h"

namespace stkbas {
namespace {

// What differs between purchase and sales history. The partner columns serve three ends: they are
// shown in the list, offered for sorting, and used through their fields to join the partner's
// table, so for purchases INT4->SuppID leads to the record that holds APS4->SuppName.
struct TradeSide {
    std::string name;
    std::string title;
    std::string searchPrompt;
    std::string report;
    TransCode code;
    ListColumn partnerID;
    ListColumn partnerName;
};

void showTradeHistory(const TradeSide& side)
{
    ListProcedure<TradeHistoryList> list{side.name, side.title, side.partnerID, side.partnerName};
    auto& w = list.window();
    w.LOCATOR.setText(side.searchPrompt);
    // Kept by reference because the column's visibility later tells the report whether to print
    // prices.
    ListColumn& unitPrice = w.LIST.column(INT2->UnitPrice);
    list.rights({{"Print", hides(w.PRINT)}, {"Price", hides(unitPrice, w.LIST.column(INT2->NetAmt))}});

    std::vector<SqlList::SortChoice> choices{{"Date", INT4->TrDate},
                                             {"No", INT4->TrNo},
                                             {side.partnerID.header, *side.partnerID.field},
                                             {side.partnerName.header, *side.partnerName.field},
                                             {"OrderNo", INT4->OrderNo},
                                             {"QT", INT2->QT},
                                             {"Unit ID", INT2->UnitID},
                                             {"Currency", INT4->CurrencyID},
                                             {"Unit Price", INT2->UnitPrice},
                                             {"Net Amount", INT2->NetAmt},
                                             {"Gross Amount", INT2->GrossAmt},
                                             {"Tax Amount", INT2->TaxAmt}};
    // The sales side has no order number column, so its sort choice goes too; otherwise the user
    // could sort by something not on show. The choice is recognised by the address of its field,
    // not by its caption.
    if (side.code == TransCode::Shipment) {
        w.LIST.column(INT4->OrderNo).hide();
        std::erase_if(choices, [](const auto& choice) { return &choice.field.get() == &INT4->OrderNo; });
    }
    // The condition admits a single transaction code, so returns, which have codes of their own,
    // do not appear among the receipts or shipments.
    list.rows(w.LIST, INT2)
        .join(INT4, {INT2->SiteID, INT2->Sys})
        .join(*side.partnerName.field->record(), {*side.partnerID.field})
        .where(equals(INT2->ItemID, INI26->ItemID) && equals(INT4->TransCode, side.code) && sql("INT4.Void_ = 0"))
        .orderBy({descending(INT4->TrDate)})
        .sortChoices(std::move(choices));

    // The report keeps back what the list does.
    IntegerField showsPrices;
    // The binding refers to this local variable, which is set only later, so it has to live until
    // list.run() returns.
    list.bind("LOC:ShowsPrices", showsPrices);
    // The value is taken when the button is pressed, after the rights have had their effect: for a
    // user whose rights hide the price column, the report is told not to show prices.
    list.beforeAccepted(w.PRINT, [&] { showsPrices.set(unitPrice.visible()); });
    list.prints(w.PRINT, side.report, side.title);
    list.run();
}

// The schedule procedure takes no arguments and so depends on the buffers of the selected order
// line, which is why its button needs a row.
void showOutstandingOrders(std::string name, TransCode code, void (*schedule)(), const OrderSide& side)
{
    ListProcedure<OutstandingOrderList> list{std::move(name), side};
    auto& w = list.window();
    list.rights({{"Price", hides(w.LIST.column(vSO->NetAmtOS2))}, {"Schedule", hides(w.SCHEDULE)}});
    // One view holds the orders of both sides, and the transaction code separates them. PST is
    // joined on the full line key for the inventory quantity. Sites outside the range from
    // GLO->SiteID1 to GLO->SiteID2 are left out.
    list.rows(w.LIST, vSO)
        .join(PST, {vSO->SiteID, vSO->Sys, vSO->LineNo})
        .where(equals(vSO->TransCode, code) && equals(vSO->ItemID, INI26->ItemID) &&
               between(vSO->SiteID, GLO->SiteID1, GLO->SiteID2))
        .orderBy({descending(vSO->TRDate)})
        .rowNeededBy(w.SCHEDULE)
        .enterPresses(w.SCHEDULE)
        .sortChoices({{"Date", vSO->TRDate},
                      {"No", vSO->TRNo},
                      {side.partnerSortCaption, *side.partnerID.field},
                      {"Inventory Qty", PST->Qty},
                      {"Qty", vSO->QtyCalc},
                      {"Unit ID", vSO->UnitCalc},
                      {side.deliveredHeader, vSO->QtyShippedCalc},
                      {"Outstanding Qty", vSO->QtyOutstandingCalc},
                      {"Currency", vSO->CurrencyID},
                      {"Net Amount", vSO->NetAmtOS2}});
    list.opens(w.SCHEDULE, schedule);
    list.run();
}

} // namespace

void TPURCHASEHISTORY()
{
    showTradeHistory({.name = "TPurchaseHistory",
                      .title = "Purchase History",
                      .searchPrompt = "Search:",
                      .report = "5010004",
                      .code = TransCode::Receipt,
                      .partnerID = {INT4->SuppID, "Supplier ID", "s10"},
                      .partnerName = {APS4->SuppName, "Supplier Name", "s50"}});
}

void TSALESHISTORY()
{
    showTradeHistory({.name = "TSalesHistory",
                      .title = "Sales History",
                      .searchPrompt = "&Search:",
                      .report = "5010003",
                      .code = TransCode::Shipment,
                      .partnerID = {INT4->CustSellTo, "Customer", "s10"},
                      .partnerName = {ARC3->CustName, "Customer Name", "s50"}});
}

void TOUTSTANDINGPO()
{
    // The partner fields must suit the transaction code: vSO has supplier and customer fields side
    // by side, and a purchase order is described by the supplier ones.
    showOutstandingOrders("TOutstandingPO", TransCode::PurchaseOrder, TPSDTLSCHEDULE,
                          {.title = "Outstanding Purchase Order",
                           .partnerID = {vSO->SuppID, "Supplier ID", "s10"},
                           .partnerName = {vSO->SuppName, "Supplier Name", "s50"},
                           .partnerSortCaption = "Supplier ID",
                           .unitHeader = "Unit ID",
                           .deliveredHeader = "Received Qty"});
}

void TOUTSTANDINGSO()
{
    showOutstandingOrders("TOutstandingSO", TransCode::SalesOrder, TSODTLSCHEDULE,
                          {.title = "Outstanding Sales Order",
                           .partnerID = {vSO->CustSellTo, "Customer ID", "s10"},
                           .partnerName = {vSO->CustName, "Customer Name", "s50"},
                           .partnerSortCaption = "Customer",
                           .unitHeader = "Unit",
                           .deliveredHeader = "Shipped Qty"});
}

void TINITEMPRICE(const std::string& kind)
{
    // Only the first letter of kind counts, so "S" and "Sales" give the same list. That letter
    // picks the title and is also compared with INP3->SP; "P" gets the purchase title. For an
    // empty kind, substr(0, 1) returns an empty string and does not throw.
    const std::string side = kind.substr(0, 1);
    ListProcedure<ItemPricesInquiry> list{"TINItemPrice", side == "S" ? "Sales Price List" : "Purchase Price List"};
    // Whether a price is for sales or purchase is recorded in INP3, so each price line is joined
    // to it by price ID and version before the side can be tested.
    list.rows(list.window().LIST, INP2)
        .join(INP3, {INP2->PriceID, INP2->VersionNo})
        .where(equals(INP2->ItemID, INI26->ItemID) && equals(INP3->SP, side))
        .sortChoices({{"Price ID", INP2->PriceID},
                      {"Version No", INP2->VersionNo},
                      {"TOP ID", INP2->TOP_ID},
                      {"Qty", INP2->Qty},
                      {"Unit ID", INP2->UnitID},
                      {"Ccy", INP2->CurrencyID},
                      {"Unit Price", INP2->UnitPrice}});
    list.run();
}

} // namespace stkbas
