/*
 * Shows the items attached to a project and lets one be entered. The list takes its heading from
 * the QWP2 buffer, so the project must be loaded there first; item descriptions come from INI26,
 * while the form shows a text of its own.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/items.h"
#include "records/projects.h"

namespace stkbas {

struct ProjectItemList : ListDefinition {
    // SEARCH comes from the base class and is hidden in this window.
    ProjectItemList() : ListDefinition{"Project Items"} { SEARCH.hide(); }

    Display QWP2_PROJECTID{QWP2->ProjectID, "Project:", "s10"};
    Display QWP2_DESCRIPTION{QWP2->Description, "s50"};
    List LIST{
        {QWP5->ItemID, "Item", "s30"},
        {INI26->Description, "Description", "s250"},
    };

    Layout layout() override { return Stack{Row{QWP2_PROJECTID, QWP2_DESCRIPTION}, LIST}; }
};

struct ProjectItemForm : FormDefinition {
    ProjectItemForm() : FormDefinition{"Project Items"} {}

    // Must be filled when an item is chosen, because the form binds only ItemID to the record.
    TextField description{250};

    Entry QWP5_ITEMID{QWP5->ItemID, "Item ID:", "s30", {.required = true}};
    Button CALLLOOKUP{"..."};
    Display INI26_DESCRIPTION{description, "s250"};

    Layout layout() override { return Fields{Row{QWP5_ITEMID, CALLLOOKUP}, INI26_DESCRIPTION}; }
};

} // namespace stkbas
