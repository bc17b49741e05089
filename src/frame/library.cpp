#include "stkbas/library.h"

#include "platform/classes/fuzzy.h"
#include "platform/classes/translator.h"
#include "platform/siblings/libraries.h"
#include "platform/values/text.h"

#include <QFile>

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

/// One pair a line, the English and the Indonesian parted by a tab.
std::vector<Translation> LibraryTranslations()
{
    QFile file{":/resources/translations.txt"};
    file.open(QFile::ReadOnly);
    std::vector<Translation> pairs;
    for (const std::string& line : split(file.readAll().toStdString(), '\n')) {
        if (const std::size_t tab = line.find('\t'); tab != line.npos)
            pairs.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return pairs;
}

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
    ModuleTranslator.AddTranslation(LibraryTranslations());
}

} // namespace stkbas
