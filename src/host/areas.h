#pragma once

#include "stkbas/catalogue.h"

#include <span>

class QMenu;
class QMenuBar;
class QWidget;

namespace stkbas::host {

/// A business area, with its menu.
struct Area {
    const char* icon;
    const char* purpose;
    QMenu* menu;
};

/// Adds a menu for each area that has procedures. The exports must outlive the menus.
std::vector<Area> addAreaMenus(QMenuBar& bar, std::span<const Export> exports,
                               const std::function<void(const Export&)>& open);

/// The same menus laid open: the areas down the side, and a page of buttons for the chosen one.
QWidget* areaPages(const std::vector<Area>& areas);

} // namespace stkbas::host
