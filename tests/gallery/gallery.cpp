/*
 * Keeps the samples by procedure name and finds out how to open a procedure. A registered sample
 * goes first; otherwise the procedure's export is used, provided that a menu offers it.
 */
#include "gallery/gallery.h"

#include "stkbas/catalogue.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace stkbas {
namespace {

// A local static, because the Samples objects of other source files may be built before this
// file's own globals.
std::map<std::string, Sample>& samples()
{
    static std::map<std::string, Sample> all;
    return all;
}

const Samples entryPoints{{"STKBAS:INIT"}, {"STKBAS:KILL"}, {"STKBASTRANSLATOR"}};

} // namespace

void Sample::operator()() const
{
    // Runs first, so that the request set next is the one that open finds.
    prepare();
    GlobalRequest = request;
    open();
}

Samples::Samples(std::initializer_list<Sample> given)
{
    // For a name given twice, emplace keeps the sample that came first.
    for (const Sample& sample : given)
        samples().emplace(sample.name, sample);
}

std::set<std::string> procedureNames()
{
    std::set<std::string> names;
    for (const Export& procedure : allExports())
        names.insert(procedure.name);
    for (const auto& [name, sample] : samples())
        names.insert(name);
    return names;
}

Sample sampleOf(const std::string& name)
{
    if (const auto given = samples().find(name); given != samples().end())
        return given->second;
    const Export* procedure = findExport(name);
    if (procedure->menu == Menu::None)
        throw std::logic_error{name + " is in no menu and has no sample."};
    return {name, procedure->open, procedure->request};
}

std::string asIdentifier(std::string name)
{
    // Test names allow no colon: "STKBAS:INIT" becomes "STKBAS_INIT".
    std::ranges::replace(name, ':', '_');
    return name;
}

} // namespace stkbas
