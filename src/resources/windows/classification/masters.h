/*
 * Builds the list and the edit form of an item master from the description of its hierarchy. Both
 * have three fixed fields followed by one column or drop-down for each level, so their size
 * follows the hierarchy.
 */
#pragma once

#include "classification/hierarchy.h"
#include "frame/form.h"
#include "resources/windows/classification/list.h"

namespace stkbas {

struct ClassificationMasterList : ClassificationList {
    explicit ClassificationMasterList(const ItemHierarchy& hierarchy)
        : ClassificationList{
              {hierarchy.id, fmt::format("Item {} ID", hierarchy.name), "n-14"},
              {hierarchy.description, "Long Description", "s100"},
              {hierarchy.shortName, "Short Description", "s10"},
          }
    {
        // The level columns show descriptions from the level tables, so those must be joined.
        // Three levels make six columns in all.
        for (const SegmentLevel& level : hierarchy.levels)
            LIST.columns.emplace_back(level.table.Description, "Description", "s25");
    }
};

struct ClassificationMasterForm : FormDefinition {
    ClassificationMasterForm(const ItemHierarchy& hierarchy, int placeholder)
        : ID{hierarchy.id, fmt::format("Item {} ID:", hierarchy.name), "n-14"},
          DESCRIPTION{hierarchy.description, "Description:", "s100", {.width = 40}}, SHORTDESC{hierarchy.shortName,
                                                                                               "Short Name:", "s10"}
    {
        // The prompts are numbered on from the given placeholder: with 5 and three levels they
        // read "String 5", "String 6" and "String 7". The order matches hierarchy.levels.
        for (const SegmentLevel& level : hierarchy.levels)
            SEGMENTS.emplace_back(level.segment, fmt::format("String {}", placeholder++), Choices{},
                                  Traits{.width = 25});
    }

    Entry ID;
    Entry DESCRIPTION;
    Entry SHORTDESC;
    /// One for each level.
    std::deque<Drop> SEGMENTS;

    Layout layout() override
    {
        Fields fields{ID, DESCRIPTION, SHORTDESC};
        fields.children.insert(fields.children.end(), SEGMENTS.begin(), SEGMENTS.end());
        return Tab{"General", fields};
    }
};

} // namespace stkbas
