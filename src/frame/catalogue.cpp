/*
 * Gathers the exports of each Catalogue object into one list for the whole program, which is
 * searched by name.
 */
#include "stkbas/catalogue.h"

#include "platform/values/text.h"

#include <algorithm>

namespace stkbas {
namespace {

std::vector<Export>& registered()
{
    // Made on first use, so that catalogues constructed during static initialisation, in whatever
    // order, find it ready.
    static std::vector<Export> exports;
    return exports;
}

const Catalogue entryPoints{
    {"STKBAS:INIT", nullptr},
    {"STKBAS:KILL", nullptr},
    {"STKBASTRANSLATOR", nullptr},
};

} // namespace

Export Export::inMenu(Menu area, std::string menuPath, Request menuRequest) &&
{
    menu = area;
    path = std::move(menuPath);
    request = menuRequest;
    return std::move(*this);
}

Catalogue::Catalogue(std::initializer_list<Export> exports)
{
    registered().insert(registered().end(), exports);
}

const std::vector<Export>& allExports()
{
    return registered();
}

const Export* findExport(std::string_view name)
{
    // Only the name asked for is put into upper case, so an export must be registered in upper
    // case to be found.
    const auto found = std::ranges::find(registered(), upper(name), &Export::name);
    return found == registered().end() ? nullptr : &*found;
}

} // namespace stkbas
