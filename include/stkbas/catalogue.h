#pragma once

#include "stkbas/request.h"

#include <string>
#include <vector>

/// What the library exports, by name, and where in its menus a host offers each procedure.
namespace stkbas {

enum class Menu { None, Items, Stores, Classification, Pricing, Inquiries, PeriodEnd, Ledger, Projects, SalesTargets };

struct Export {
    template <class Procedure>
    Export(const char* exportedName, Procedure procedure) : name{exportedName}
    {
        if constexpr (std::is_invocable_v<Procedure>)
            open = procedure;
    }

    /// A "|" in the path opens a submenu: "Older Forms|Location".
    Export inMenu(Menu area, std::string menuPath, Request menuRequest = RequestNone) &&;

    std::string name;
    /// Empty when the procedure needs arguments.
    std::function<void()> open;
    Menu menu = Menu::None;
    std::string path;
    Request request = RequestNone;
};

#define STKBAS_EXPORT(procedure) (Export{#procedure, procedure})

/// A subsystem's exports. Each subsystem defines one at namespace scope, in its catalogue.cpp.
struct Catalogue {
    Catalogue(std::initializer_list<Export> exports);
};

/// Within a subsystem, in the order of its catalogue.
const std::vector<Export>& allExports();
const Export* findExport(std::string_view name);

} // namespace stkbas
