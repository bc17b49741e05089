/*
 * Lists projects from QWP2, with the group's description read from QWP3, so both buffers have to
 * be filled for a row.
 */
#pragma once

#include "frame/list.h"
#include "records/projects.h"

namespace stkbas {

struct ProjectList : ListDefinition {
    ProjectList() : ListDefinition{"Projects"} {}

    List LIST{
        {QWP2->Closed, "C", IconName{"cross"}},
        {QWP2->ProjectID, "Project ID", "s10"},
        {QWP2->Description, "Description", "s50"},
        {QWP2->GroupID, "Group ID", "s10"},
        {QWP3->Description, "Group Description", "s25"},
        {QWP2->CC_No, "CC No", "n2"},
        {QWP2->CC_ID, "CC ID", "s10"},
    };
    Button ITEMS{"&Items"};
    // Joins the two print buttons so that they can be switched together, while ITEMS stays outside
    // and is unaffected.
    Group FINANCING;
    Button BF{"Print Financing Req"};
    Button SI{"Print Standing Instruction"};

    Layout layout() override { return LIST; }
    Layout buttons() override { return Row{ITEMS, FINANCING({BF, SI})}; }
};

} // namespace stkbas
