/*
 * Lays out two windows for looking at stored documents: a stock document with its lines, and an
 * order line with its delivery schedule. Their controls are displays and lists, with no entry
 * fields, so the records are shown but not edited. In both, the upper part shows one loaded record
 * of each kind and the list below runs through the detail rows.
 */
#pragma once

#include "frame/list.h"
#include "records/orders.h"
#include "records/stock.h"

namespace stkbas {

struct StockDocumentWindow : ListDefinition {
    // The title is moved into the base, so windowTitle must not be read in the body. The caller
    // supplies it, which lets one layout serve several kinds of document.
    explicit StockDocumentWindow(std::string windowTitle) : ListDefinition{std::move(windowTitle)} { LIST.setLines(9); }

    // Type, partner and status describe the document as a whole. Movement and lots are columns of
    // LIST, so they need a fresh value for each INT2 row, or a row would show the text of another.
    TextField type;
    TextField partner;
    TextField status;
    TextField movement;
    TextField lots;

    Display INT4_TRNO{INT4->TrNo, "Document No:", "s15", {.width = 18, .bold = true}};
    Display INT4_TRDATE{INT4->TrDate, "Date:", "d6-"};
    Display INT4_TRTIME{INT4->TrTime, "t4"};
    Display TYPE{type, "Type:", "s40", {.width = 34}};
    Display PARTNER{partner, "Partner:", "s200", {.width = 34}};
    Display INT4_REMARKS{INT4->Remarks, "Remarks:", "s250", {.width = 34}};
    Display STATUS{status, "Status:", "s18"};
    Display INT4_ORDERNO{INT4->OrderNo, "Order No:", "s18"};
    Display INT4_TRMANUALREF{INT4->TrManualRef, "Manual Ref.:", "s25", {.width = 18}};
    Display INT4_TRMANUALREF2{INT4->TrManualRef2, "Other Ref.:", "s25", {.width = 18}};
    // Declared empty; layout() puts the currency and the three amounts into it.
    Group AMOUNTS;
    Display INT4_CURRENCYID{INT4->CurrencyID, "Currency:", "s3"};
    Display INT4_GROSSAMT{INT4->GrossAmt, "Gross Amount:", "n-21.2"};
    Display INT4_NETAMT{INT4->NetAmt, "Net Amount:", "n-21.2"};
    Display INT4_TAXAMT{INT4->TaxAmt, "Tax Amount:", "n-21.2"};
    // Quantity and unit price get their pictures through quantityPicture() and pricePicture(),
    // while the net amount has two fixed decimals.
    List LIST{
        {INT2->LineNo, "No", "n5"},
        {movement, "Movement", "s20"},
        {INT2->ItemID, "Item ID", "s30"},
        {INT2->Description, "Description", "s250"},
        {INT2->LocationID, "Location", "s10"},
        {lots, "Lots", "s100"},
        {INT2->QT, "Qty", quantityPicture("n-25.4")},
        {INT2->UnitID, "Unit", "s5"},
        {INT2->UnitPrice, "Unit Price", pricePicture("n-25.4")},
        {INT2->NetAmt, "Net Amount", "n-21.2"},
    };

    Layout layout() override
    {
        return Stack{Row{Fields{INT4_TRNO, Row{INT4_TRDATE, INT4_TRTIME}, TYPE, PARTNER, INT4_REMARKS},
                         Fields{STATUS, INT4_ORDERNO, INT4_TRMANUALREF, INT4_TRMANUALREF2}, Stretch{},
                         AMOUNTS(Fields{INT4_CURRENCYID, INT4_GROSSAMT, INT4_NETAMT, INT4_TAXAMT})},
                     LIST};
    }
};

// Draws on three records: PST2 for the order, PST for the ordered item and PSS for the deliveries
// in the list.
struct OrderScheduleWindow : ListDefinition {
    explicit OrderScheduleWindow(std::string windowTitle) : ListDefinition{std::move(windowTitle)} { LIST.setLines(8); }

    Display PST2_TRNO{PST2->TrNo, "Order No:", "s18", {.bold = true}};
    Display PST2_TRDATE{PST2->TrDate, "Date:", "d6-"};
    Display PST_ITEMID{PST->ItemID, "Item ID:", "s30", {.width = 18}};
    Display PST_DESCRIPTION{PST->Description, "s250", {.width = 34}};
    // Has the same picture as the quantity column of the schedule, so the ordered and scheduled
    // quantities can be compared digit by digit.
    Display PST_QT{PST->QT, "Ordered:", quantityPicture("n-25.4"), {.width = 18}};
    Display PST_UNITID{PST->UnitID, "s5"};
    List LIST{
        {PSS->DeliveryDate, "Delivery Date", "d6-"},
        {PSS->QT, "Qty", quantityPicture("n-25.4")},
        {PSS->Remarks, "Remarks", "s100"},
    };

    Layout layout() override
    {
        return Stack{Fields{Row{PST2_TRNO, PST2_TRDATE}, Row{PST_ITEMID, PST_DESCRIPTION}, Row{PST_QT, PST_UNITID}},
                     LIST};
    }
};

} // namespace stkbas
