#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/items.h"

namespace stkbas {

struct SubstituteList : ListDefinition {
    SubstituteList() : ListDefinition{"Item Substitute List"} { LIST.setLines(8); }

    List LIST{
        {INS->SubstituteID, "Substitute ID", "s30"},
        {INI->Description, "Description", "s250"},
        {INS->Role_, "Role", "s1"},
    };

    Layout layout() override { return LIST; }
};

struct SubstituteFormWindow : FormDefinition {
    SubstituteFormWindow() : FormDefinition{"Update Item Substitute"} {}

    TextField description{250};

    Entry INS_SUBSTITUTEID{INS->SubstituteID, "Substitute ID:", "s30"};
    Button CALLLOOKUP_2{"..."};
    Display INI_DESCRIPTION{description, "s50"};
    Drop INS_ROLE_{
        INS->Role_, "Role :", {{"Substitute", "S"}, {"Associated with", "A"}, {"Gift Kit Item Substitute", "G"}}};
    CheckBox INS_INTERCHG_{INS->INTERCHG_, "Interchangable with parent item"};
    Entry INS_EQUIVALENCE{INS->EQUIVALENCE, "Equivalence (%):", "n3"};
    Drop INS_PRIORITY{INS->Priority, "Priority No :", {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}}, {.width = 3}};

    Layout layout() override
    {
        return Tab{"General", Fields{Row{INS_SUBSTITUTEID, CALLLOOKUP_2}, INI_DESCRIPTION, INS_ROLE_, INS_INTERCHG_,
                                     INS_EQUIVALENCE, INS_PRIORITY}};
    }
};

struct SubstituteSelector : ListDefinition {
    SubstituteSelector() : ListDefinition{"Item"} {}

    List LIST{
        {INI->ItemID, "Item ID", "s30"},      {INI->Description, "Description", "s250"},
        {INI->Old_ID, "Old ID", "s30"},       {INI->Cust_ItemID, "Cust Item ID", "s30"},
        {INI->Cust_Desc, "Cust Desc", "s50"}, {INI->Supp_ItemID, "Supp Item ID", "s30"},
        {INI->Supp_Desc, "Supp Desc", "s50"},
    };

    Layout layout() override { return LIST; }
};

} // namespace stkbas
