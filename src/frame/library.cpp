#include "stkbas/library.h"

#include "frame/translations.h"
#include "platform/classes/fuzzy.h"
#include "platform/classes/translator.h"
#include "platform/siblings/libraries.h"

#include <utility>

namespace stkbas {
namespace {

/// The library's own managers, in use from its loading until the host offers others or it is unloaded.
struct Services {
    Services()
    {
        IniManagerInUse = &ModuleIniManager;
        if (!ErrorsInUse)
            ErrorsInUse = &ModuleErrors;
        ModuleFuzzyMatcher.SetOption(FUZZYCLASS::IgnoreCase, true);
        ModuleFuzzyMatcher.SetOption(FUZZYCLASS::WholeWordsOnly, false);
    }

    ~Services()
    {
        IniManagerInUse = nullptr;
        ErrorsInUse = nullptr;
    }

    ERRORCLASS ModuleErrors;
    INICLASS ModuleIniManager{"stkbas.INI"};
} services;

bool InitDone = false;
bool KillDone = false;

} // namespace

void STKBAS::INIT(ERRORCLASS* errors, INICLASS* ini)
{
    if (std::exchange(InitDone, true))
        return;
    // Every table reports through ErrorsInUse, so this binds them all.
    if (errors)
        ErrorsInUse = errors;
    if (ini)
        IniManagerInUse = ini;
    for (SiblingLibrary& sibling : siblingLibraries)
        sibling = {sibling.name, true, errors, ini};
}

void STKBAS::KILL()
{
    if (std::exchange(KillDone, true))
        return;
    for (SiblingLibrary& sibling : siblingLibraries)
        sibling = {sibling.name};
}

void STKBASTRANSLATOR()
{
    ModuleTranslator.AddTranslation(LibraryTranslations);
}

} // namespace stkbas
