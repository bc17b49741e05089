/*
 * Defines the list of units, a plain selector for them and the form that edits one, all bound to
 * the ID and description in the INU record.
 */
#pragma once

#include "frame/form.h"
#include "frame/plain_list.h"
#include "records/stores.h"

namespace stkbas {

struct UnitList : ListDefinition {
    UnitList() : ListDefinition{"Unit"} {}

    List LIST{
        {INU->UnitID, "Unit ID", "s5"},
        {INU->Description, "Description", "s25"},
    };

    Layout layout() override { return LIST; }
};

struct UnitSelector : PlainListDefinition {
    // The columns go to the base constructor because the list, BROWSE, belongs to
    // PlainListDefinition; layout() merely places it in a tab.
    UnitSelector()
        : PlainListDefinition{"Select a INUnit Record",
                              {
                                  {INU->UnitID, "Unit ID", "s5"},
                                  {INU->Description, "Description", "s25"},
                              }}
    {
        EXIT.setText("Exit");
    }

    Layout layout() override { return Tab{"INU:KEY1", BROWSE}; }
};

struct UnitForm : FormDefinition {
    Entry INU_UNITID{INU->UnitID, "Unit ID:", "s5"};
    Entry INU_DESCRIPTION{INU->Description, "Description:", "s25"};

    Layout layout() override { return Tab{"Unit", Fields{INU_UNITID, INU_DESCRIPTION}}; }
};

} // namespace stkbas
