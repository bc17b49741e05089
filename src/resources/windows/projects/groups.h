/*
 * Lists project groups and edits one of them, both on the QWP3 buffer and with the same pictures,
 * so a change of length has to be made in both. The project form stores the group's ID in
 * QWP2->GroupID.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/projects.h"

namespace stkbas {

struct ProjectGroupList : ListDefinition {
    ProjectGroupList() : ListDefinition{"Project Group"} {}

    List LIST{
        {QWP3->GroupID, "Group ID", "s10"},
        {QWP3->Description, "Description", "s25"},
    };

    Layout layout() override { return LIST; }
};

struct ProjectGroupForm : FormDefinition {
    ProjectGroupForm() : FormDefinition{"Update Project Group"} {}

    Entry QWP3_GROUPID{QWP3->GroupID, "Group ID:", "s10"};
    Entry QWP3_DESCRIPTION{QWP3->Description, "Description:", "s25"};

    Layout layout() override { return Tab{"General", Fields{QWP3_GROUPID, QWP3_DESCRIPTION}}; }
};

} // namespace stkbas
