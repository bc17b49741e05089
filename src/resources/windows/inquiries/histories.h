/*
 * Defines the windows that show stock movements over a period: one list for an item at a location,
 * one for a single lot, and a small dialog that takes a date and a time. A common base holds what
 * both lists share, which is the heading fields, the begin, in, out and end figures and two
 * buttons, while the derived lists add their own columns and top row. The heading texts are fields
 * of the window itself, so the code that runs a list has to fill them. The columns read the
 * buffers of the views vINHis and vINLH, and no figure is computed here.
 */
#pragma once

#include "records/stock_views.h"
#include "resources/windows/inquiries/figures.h"

namespace stkbas {

/// The movements at a location in a period, between the quantities with which the period began and ended.
struct MovementList : ListDefinition {
    // The caption of the date button is a parameter because the two derived lists word it
    // differently, one of them with an access key.
    MovementList(std::string windowTitle, std::string changeCaption)
        : ListDefinition{std::move(windowTitle)}, CHANGETIME{std::move(changeCaption)}
    {}

    // Keep this above the figures: members are built in order of declaration, and begin, in, out
    // and end take the picture in their initialisers. The lists of the derived windows can use it
    // too, since the base is complete before their members are built.
    const Picture quantity = quantityPicture("n-25.4");

    TextField itemID{30};
    TextField locationID{10};
    IntegerField periodID;
    TextField itemText{90};
    TextField unit{10};

    Display FORMATITEM{itemText, "Item:", "s90", {.width = 48}};
    Drop DESCPERIOD{periodID, "Period: "};
    ShownFigure begin{"Beginning Quantity :", quantity};
    Display INVENTORY_UNIT{unit, "s10", {.width = 6}};
    ShownFigure in{"IN", quantity};
    ShownFigure out{"OUT", quantity};
    ShownFigure end{"Ending Qty :", quantity};
    Button CHANGETIME;
    Button SOURCE{"&Source"};

    // The beginning quantity is not part of this row; the derived layouts put it in the top row,
    // next to the inventory unit.
    Layout totals() { return Row{Stretch{}, Heading{"Period Total :"}, in.DISPLAY, out.DISPLAY, end.DISPLAY}; }
    Layout buttons() override { return Row{SOURCE, CHANGETIME}; }
};

struct ItemHistoryList : MovementList {
    ItemHistoryList() : MovementList{"Item History", "&Change Date/Time"} {}

    TextField locationText{70};

    Display FORMATLOC{locationText, "Location", "s70", {.width = 48}};
    // This is a value and not a quantity, so its picture is given directly and does not go through
    // quantityPicture.
    ShownFigure beginValue{"Beginning Value :", "n-25.4"};
    List LIST{
        {vINHis->TRDateTime, "Date/Time", "s25"},
        {vINHis->TrDate, "Date", "d6-"},
        {vINHis->TrTime, "Time", "t4"},
        {vINHis->TrNo, "Doc#", "s15"},
        {vINHis->Desc_eng, "Type", "s25"},
        {vINHis->CSL, "From / To", "s100"},
        {vINHis->InQty, "Inventory Unit\nIN", quantity},
        {vINHis->OutQty, "Inventory Unit\nOUT", quantity},
        {vINHis->QT, "QT", quantity},
        {vINHis->UnitID, "Unit", "s5"},
        {vINHis->UnitPrice, "Unit Price", pricePicture("n-25.4")},
        {vINHis->UnitPrice2, "Unit Price2", pricePicture("n-25.4")},
        {vINHis->InQty2, "Complementary Unit\nIN", quantity},
        {vINHis->OutQty2, "Complementary Unit\nOUT", quantity},
        {vINHis->COGSUnit, "Unit Cost", "n-21.2"},
        {vINHis->COGSUnit2, "Unit Cost2", "n-21.2"},
    };

    Layout layout() override
    {
        return Stack{Row{Fields{FORMATITEM, FORMATLOC}, Fields{DESCPERIOD}, Stretch{},
                         Fields{Row{begin.DISPLAY, INVENTORY_UNIT}, beginValue.DISPLAY}},
                     LIST, totals()};
    }
};

struct LotHistoryList : MovementList {
    LotHistoryList() : MovementList{"Item Lot History", "Change Time"} {}

    TextField lotID{30};
    TextField locationDescription{50};

    Display LOC_LOTID{lotID, "Lot ID:", "s30", {.width = 22}};
    // Takes the inherited locationID as input, where the item list shows only a location text.
    // That is why a lookup button and a description follow it.
    Entry LOC_LOCATIONID{locationID, "Location:", "s10"};
    Button CALLLOOKUP{"..."};
    Display LOCATIONDESC{locationDescription, "s50", {.width = 30}};
    List LIST{
        {vINLH->TrDateTime, "Date/Time", "s25"},
        {vINLH->TRDate, "Date", "d6-"},
        {vINLH->TRTime, "Time", "t4"},
        {vINLH->TRNo, "Doc#", "s15"},
        {vINLH->Desc_Eng, "Type", "s25"},
        {vINLH->CSL, "From / To", "s100"},
        {vINLH->InQty, "Inventory Unit\nIN", quantity},
        {vINLH->OutQty, "Inventory Unit\nOUT", quantity},
        {vINLH->UnitCost1, "UnitCost1", "n-25.4"},
        {vINLH->UnitCost2, "UnitCost2", "n-25.4"},
    };

    Layout layout() override
    {
        return Stack{Row{Fields{FORMATITEM, Row{LOC_LOCATIONID, CALLLOOKUP, LOCATIONDESC}},
                         Fields{LOC_LOTID, DESCPERIOD}, Stretch{}, Fields{Row{begin.DISPLAY, INVENTORY_UNIT}}},
                     LIST, totals()};
    }
};

struct DocumentMomentDialog : DialogDefinition {
    DocumentMomentDialog() : DialogDefinition{"Change Date / Time"} {}

    // These are the dialog's own fields and not columns of a record, so what is typed changes no
    // record buffer until other code carries it over.
    DateField date;
    TimeField time;

    Entry LOC_DATE{date, "Transaction Date:", "d6-"};
    Entry LOC_TIME{time, "Transaction Time:", "t4", {.required = true}};

    Layout layout() override { return Fields{LOC_DATE, LOC_TIME}; }
};

} // namespace stkbas
