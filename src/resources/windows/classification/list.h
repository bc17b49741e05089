#pragma once

#include "frame/list.h"

namespace stkbas {

/// The lists of masters, attributes and levels. Each is titled by a caption from the set-up, and is edited by its keys,
/// toolbar and menu.
struct ClassificationList : ListDefinition {
    ClassificationList(std::initializer_list<ListColumn> columns) : ListDefinition{""}, LIST{columns}
    {
        INSERT.hide();
        CHANGE.hide();
        DELETE.hide();
    }

    List LIST;

    Layout layout() override { return LIST; }

    std::vector<Right> usualRights()
    {
        return {{"Insert", disables(INSERT)},
                {"Change", disables(CHANGE)},
                {"Delete", disables(DELETE)},
                {"Print", hides(PRINT)}};
    }
};

} // namespace stkbas
