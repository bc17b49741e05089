/*
 * Defines windows for picking a group level or a cost centre. Their common base derives the title
 * and the two tab captions from the table's description, and the derived types supply only the
 * names and the columns. The record is passed in, so the caller decides which buffer the columns
 * show.
 */
#pragma once

#include "classification/hierarchy.h"
#include "frame/plain_list.h"
#include "records/ledger.h"

namespace stkbas {

/// A list that is ordered by its tabs alone, which bear the names of the table's key and of one of its relations.
struct KeyTabsSelector : PlainListDefinition {
    // With prefix P, label T and relation R the tabs are called "P:KEY1" and "P:FK_T_REF_R". A
    // change to a table's prefix or label therefore changes these captions as well.
    KeyTabsSelector(const TableInfo& table, std::string_view tableName, std::string_view related,
                    std::initializer_list<ListColumn> columns)
        : PlainListDefinition{fmt::format("Select a {} Record", tableName), columns}, BY_KEY{fmt::format("{}:KEY1",
                                                                                                         table.prefix)},
          BY_RELATION{fmt::format("{}:FK_{}_REF_{}", table.prefix, table.label, related)}
    {}

    Page BY_KEY;
    Page BY_RELATION;

    // Both tabs stand above one shared list, so they hold no rows of their own.
    Layout layout() override { return Stack{Tabs{BY_KEY, BY_RELATION}, BROWSE}; }
};

struct GroupLevelSelector : KeyTabsSelector {
    // The level's text is appended to "INItem" for the title, so a level "X" gives "Select a
    // INItemX Record".
    GroupLevelSelector(SegmentRecord& code, const std::string& level)
        : KeyTabsSelector{code.table(),
                          "INItem" + level,
                          GLCOSTCENTER.label,
                          {
                              {code.ID, "ID", "s10"},
                              {code.Description, "Description", "s25"},
                              {code.CCNo, "CC No", "n-14"},
                              {code.CCID, "CCID", "s10"},
                          }}
    {
        EXIT.setText("Exit");
    }
};

struct PlainCostCenterSelector : KeyTabsSelector {
    explicit PlainCostCenterSelector(GLCostCenterRecord& costCenter)
        : KeyTabsSelector{costCenter.table(),
                          "GLCostCenter",
                          GLCOSTCENTERNAMES.label,
                          {
                              {costCenter.CC_No, "CC No", "n-14"},
                              {costCenter.CC_ID, "CC ID", "s10"},
                              {costCenter.Description, "Description", "s40"},
                          }}
    {}
};

} // namespace stkbas
