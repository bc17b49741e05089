/*
 * Describes the list and the edit form of an item attribute, both showing ID, description and
 * short name. The record comes from the caller, so one pair of types serves several tables.
 */
#pragma once

#include "frame/form.h"
#include "records/classification.h"
#include "resources/windows/classification/list.h"

namespace stkbas {

/// The record of all four attribute tables.
using AttributeRecord = INItemSizeRecord;

struct ItemAttributeList : ClassificationList {
    explicit ItemAttributeList(AttributeRecord& value)
        : ClassificationList{
              {value.ID, "ID", "s10"},
              {value.Description, "Description", "s40"},
              {value.shortname, "Shortname", "s5"},
          }
    {}
};

struct ItemAttributeForm : FormDefinition {
    ItemAttributeForm(AttributeRecord& edited, std::string windowTitle)
        : FormDefinition{std::move(windowTitle)}, value{edited}
    {}

    // Declared ahead of the entries, whose initializers read it. It is a reference, so the record
    // must outlive the form.
    AttributeRecord& value;

    Entry ID{value.ID, "ID:", "s10"};
    Entry DESCRIPTION{value.Description, "Description:", "s40"};
    Entry SHORTNAME{value.shortname, "Shortname:", "s5"};

    Layout layout() override { return Fields{ID, DESCRIPTION, SHORTNAME}; }
};

} // namespace stkbas
