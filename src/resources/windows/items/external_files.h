/*
 * Defines the list of files attached to an item, with a preview picture and a button to execute,
 * and the form for one such file. Both take their title from the item in the INI26 buffer, while
 * the files themselves come from INX.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "platform/runtime/photo.h"
#include "records/items.h"

namespace stkbas {

struct ExternalFileList : ListDefinition {
    // The title is put together once, during construction, so the item must already be in INI26 by
    // then. With the ID A1 and the description Bolt it reads "External Files for A1(Bolt)".
    ExternalFileList() : ListDefinition{fmt::format("External Files for {}({})", INI26->ItemID, INI26->Description)}
    {
        SEARCH.hide();
        LIST.setLines(6);
    }

    Display INI26_ITEMID{INI26->ItemID, "Item ID :", "s30"};
    Display INI26_DESCRIPTION{INI26->Description, "Description :", "s250"};
    List LIST{
        {INX->No_, "No", "n-14"},
        {INX->Path_, "Image Path", "s255"},
        {INX->UseExe_, "EXE Name", "n-7"},
    };
    // Bound to no column, so the picture has to be loaded by the window's code when another line
    // is selected.
    Photo IMAGE1;
    Button EXECUTE_BUTTON{"Execute"};

    Layout layout() override { return Row{Stack{Fields{INI26_ITEMID, INI26_DESCRIPTION}, LIST}, IMAGE1}; }
    Layout buttons() override { return EXECUTE_BUTTON; }
};

struct ExternalFileForm : FormDefinition {
    ExternalFileForm()
        : FormDefinition{fmt::format("Update External File for {} ({})", INI26->ItemID, INI26->Description)}
    {}

    // Display only: the form shows which item the file belongs to but does not let it be changed.
    Display INX_ITEMID{INX->ItemID, "Item ID :", "s30"};
    Entry INX_NO_{INX->No_, "No :", "n-14", {.width = 6}};
    CheckBox INX_PICTURE_{INX->PICTURE_, "Picture"};
    // Joins the path and its lookup button, so both can be handled as one; PROGRAM does the same
    // for the EXE name.
    Group PATH;
    Entry INX_PATH_{INX->Path_, "Path :", "s255"};
    Button LOOKUPFILE{"..."};
    CheckBox INX_USEEXE_{INX->UseExe_, "UseExe"};
    Group PROGRAM;
    Entry INX_EXENAME{INX->EXENAME, "EXE Name :", "s255"};
    Button LOOKUPFILE_2{"..."};
    Photo IMAGE1;

    Layout layout() override
    {
        return Row{Box{"File", Fields{INX_ITEMID, INX_NO_, INX_PICTURE_, PATH(Row{INX_PATH_, LOOKUPFILE}), INX_USEEXE_,
                                      PROGRAM(Row{INX_EXENAME, LOOKUPFILE_2})}},
                   IMAGE1};
    }
};

} // namespace stkbas
