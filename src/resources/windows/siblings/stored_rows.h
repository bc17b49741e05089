#pragma once

#include "frame/list.h"

namespace stkbas {

/// Shows the rows that another module has stored for one partner or item.
struct StoredRowsWindow : ListDefinition {
    StoredRowsWindow(std::string windowTitle, std::string prompt, std::initializer_list<ListColumn> columns)
        : ListDefinition{std::move(windowTitle)}, ID{id, std::move(prompt), "s30", {.width = 14}}, LIST{columns}
    {
        LIST.setLines(10);
    }

    TextField id{30};
    TextField name{250};

    Display ID;
    Display NAME{name, "s250"};
    List LIST;

    Layout layout() override { return Stack{Row{ID, NAME}, LIST}; }
};

} // namespace stkbas
