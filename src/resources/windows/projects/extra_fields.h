/*
 * Lists and edits the extra field values in the INP5 buffer, and offers a dialog that asks which
 * extra field is meant. The dialog's answer goes into its own text member and not into a record,
 * so the caller has to read it from there.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/projects.h"

namespace stkbas {

struct ExtraFieldValueList : ListDefinition {
    ExtraFieldValueList() : ListDefinition{"Project Extra Field"} {}

    List LIST{
        {INP5->Blocked, "B", IconName{"cross"}},
        {INP5->ID, "ID", "s10"},
        {INP5->Description, "Description", "s80"},
    };

    Layout layout() override { return LIST; }
};

struct ExtraFieldChoice : DialogDefinition {
    ExtraFieldChoice() : DialogDefinition{"Project Extra Field"} {}

    TextField number{2};

    // The list of choices is empty here and has to be filled before the dialog can offer anything.
    // An answer is required, and it lands in the two-character text above.
    Drop NUMBER{number, "Extra Field:", {}, {.width = 25, .required = true}};

    Layout layout() override { return Fields{NUMBER}; }
};

struct ExtraFieldValueForm : FormDefinition {
    ExtraFieldValueForm() : FormDefinition{"Update Project Extra Fields"} {}

    Entry INP5_ID{INP5->ID, "ID:", "s10"};
    Entry INP5_DESCRIPTION{INP5->Description, "Description:", "s80"};
    CheckBox INP5_BLOCKED{INP5->Blocked, "Blocked"};

    Layout layout() override { return Tab{"General", Fields{INP5_ID, INP5_DESCRIPTION, INP5_BLOCKED}}; }
};

} // namespace stkbas
