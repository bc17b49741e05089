/*
 * Defines the windows for unit sets and their lines: lists that pair the sets with the units of a
 * set, and forms for one set or one line. Sets are bound to the INU2 record and lines to INU3.
 * UnitSetView and UnitSetLookup derive from UnitSetList and adjust its pictures and layout, so a
 * change to the base list reaches all three.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/stores.h"

namespace stkbas {

struct UnitSetList : ListDefinition {
    UnitSetList() : ListDefinition{"Unit Set"} { LOCATOR.setText("Search:"); }

    List LIST{
        {INU2->UnitSetID, "Unit Set ID", "s5"},
        {INU2->Description, "Description", "s25"},
        {INU2->BaseUnit, "Base Unit", "s5"},
        {INU2->Q, "Qty", quantityPicture("n25.4")},
    };
    // Shows the lines of a set. Nothing here ties it to LIST; the procedure has to restrict it to
    // the selected set.
    List LIST_2{
        {INU3->No_, "No", "n3"},
        {INU3->UnitID, "Unit ID", "s5"},
        {INU3->Conversion, "Conversion", "n25.4"},
    };
    ListButtons LINES{"ADD", "Edit", "Delete"};

    Layout layout() override { return Split{LIST, Stack{LIST_2, LINES.row()}}; }
};

// Leaves LINES out of its layout, so lines can be looked at without the buttons that edit them.
// The inherited member still exists.
struct UnitSetView : UnitSetList {
    // The base constructor has already built LIST, so this replaces the picture for this window
    // alone.
    UnitSetView() { LIST.column(INU2->Q).picture = quantityPicture("n-25.4"); }

    Layout layout() override { return Split{LIST, LIST_2}; }
};

struct UnitSetLookup : UnitSetList {
    UnitSetLookup()
    {
        // Sets the picture directly instead of through quantityPicture(), so the quantity has four
        // decimals whatever that function would return.
        LIST.column(INU2->Q).picture = "n25.4";
        LIST_2.column(INU3->No_).picture = "n-7";
        EXIT.setText("Exit");
    }

    /// Carries the pick for the lines' keys and menu; the window's own Select does the same.
    Button SELECT_2{"&Select", {.hidden = true}};

    Layout layout() override { return Split{LIST, Stack{LIST_2, Row{LINES.row(), SELECT_2}}}; }
};

// Shows Q with two decimals: a value of 0.125 loses its last digit here, while UnitSetLookup shows
// 0.1250.
struct PlainUnitSetList : ListDefinition {
    PlainUnitSetList() : ListDefinition{"Browse Records..."} {}

    List LIST{
        {INU2->UnitSetID, "Unit Set ID", "s5"},
        {INU2->Description, "Description", "s25"},
        {INU2->BaseUnit, "Base Unit", "s5"},
        {INU2->Q, "Q", "n19.2"},
    };

    Layout layout() override { return LIST; }
};

struct UnitSetForm : FormDefinition {
    Entry INU2_UNITSETID{INU2->UnitSetID, "Unit Set ID:", "s5"};
    Entry INU2_DESCRIPTION{INU2->Description, "Description:", "s25"};
    // The choices have to come from the procedure. PlainUnitSetForm takes the base unit as typed
    // text instead and requires it.
    Drop DESCBASEUNIT{INU2->BaseUnit, "Base unit"};
    Entry INU2_Q{INU2->Q, "Qty", quantityPicture("n25.4")};

    Layout layout() override { return Tab{"Unit Set", Fields{INU2_UNITSETID, INU2_DESCRIPTION, DESCBASEUNIT, INU2_Q}}; }
};

struct PlainUnitSetForm : FormDefinition {
    Entry INU2_UNITSETID{INU2->UnitSetID, "Unit Set ID:", "s5"};
    Entry INU2_DESCRIPTION{INU2->Description, "Description:", "s25"};
    Entry INU2_BASEUNIT{INU2->BaseUnit, "Base Unit:", "s5", {.required = true}};
    Entry INU2_Q{INU2->Q, "Q:", "n25.2"};

    Layout layout() override { return Tab{"General", Fields{INU2_UNITSETID, INU2_DESCRIPTION, INU2_BASEUNIT, INU2_Q}}; }
};

struct UnitSetLineForm : FormDefinition {
    Drop UNITDESC{INU3->UnitID, "Unit ID:"};
    // The user cannot type the number, so code has to assign it to a new line.
    Entry INU3_NO_{INU3->No_, "No :", "n-7", {.readOnly = true}};
    // Read from the set, not the line, so INU2 must hold the parent set while this form is open.
    // With Q 1, base unit PCS and conversion 12 the row reads, decimals aside, "Ratio to 1 PCS
    // 12".
    Display INU2_Q{INU2->Q, "Ratio to ", quantityPicture("n25.4"), {.width = 10}};
    Display INU2_BASEUNIT{INU2->BaseUnit, "s5"};
    Entry INU3_CONVERSION{INU3->Conversion, "", "n25.4"};

    Layout layout() override
    {
        return Tab{"Unit Set Dtl", Fields{UNITDESC, INU3_NO_, Row{INU2_Q, INU2_BASEUNIT, INU3_CONVERSION}}};
    }
};

struct PlainUnitSetLineForm : FormDefinition {
    // The key of the set is an entry here, as this form shows nothing from INU2.
    Entry INU3_UNITSETID{INU3->UnitSetID, "Unit Set ID:", "s5"};
    CheckBox INU3_NO_{INU3->No_, "No "};
    Entry INU3_UNITID{INU3->UnitID, "Unit ID:", "s5"};
    Entry INU3_CONVERSION{INU3->Conversion, "Conversion:", "n10.2"};

    Layout layout() override
    {
        return Tab{"Unit Set Dtl", Fields{INU3_UNITSETID, INU3_NO_, INU3_UNITID, INU3_CONVERSION}};
    }
};

} // namespace stkbas
