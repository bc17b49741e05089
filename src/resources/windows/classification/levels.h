/*
 * Describes the list and the edit form for the codes of one hierarchy level, over whichever
 * segment record the caller passes in.
 */
#pragma once

#include "classification/hierarchy.h"
#include "frame/form.h"
#include "records/ledger.h"
#include "resources/windows/classification/list.h"

namespace stkbas {

struct SegmentLevelList : ClassificationList {
    // The cost centre's name is read from GLC8, so the rows need that table joined.
    explicit SegmentLevelList(SegmentRecord& code)
        : ClassificationList{
              {code.ID, "ID", "s10"},
              {code.Description, "Description", "s25"},
              {GLC8->Description, "Cost Center", "s40"},
          }
    {}
};

struct SegmentLevelForm : FormDefinition {
    explicit SegmentLevelForm(SegmentRecord& edited) : code{edited} {}

    SegmentRecord& code;

    Page TAB{"General"};
    Entry ID{code.ID, "ID:", "s10"};
    Display CCNO{code.CCNo, "n-14", {.width = 6}};
    Entry DESCRIPTION{code.Description, "Description:", "s25"};
    // Starts without choices, which have to be supplied before one can be picked.
    Drop LOC_CCID{code.CCID, "Cost Center:", {}, {.width = 25}};

    Layout layout() override { return TAB(Fields{Row{ID, CCNO}, DESCRIPTION, LOC_CCID}); }
};

} // namespace stkbas
