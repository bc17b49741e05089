/*
 * Builds the catalogue of project windows under their exported names and offers three of them in
 * the Projects menu.
 */
#include "stkbas/catalogue.h"
#include "projects/extra_fields.h"
#include "stkbas/projects.h"

namespace stkbas {
namespace {

// The name TINPROJEXTFLD leads to a chooser, because the function so called needs a field number
// to work with.
const Catalogue projectWindows{
    STKBAS_EXPORT(TQWPROJECTS).inMenu(Menu::Projects, "&Projects"),
    STKBAS_EXPORT(FPROJECTS),
    STKBAS_EXPORT(FQWPROJECTS_CHDATE),
    STKBAS_EXPORT(QWPROJECTS_PFHISTORY),
    STKBAS_EXPORT(SELECTBANKESCROWACC),
    STKBAS_EXPORT(SELECTBANKLOANACC),
    STKBAS_EXPORT(TQWPROJECTITEM),
    STKBAS_EXPORT(FQWPROJECTITEM),
    STKBAS_EXPORT(TQWPROJECTGROUP).inMenu(Menu::Projects, "Project &Groups"),
    STKBAS_EXPORT(FPROJECTGROUP),
    Export{"TINPROJEXTFLD", projects::maintainValuesOfChosenField}.inMenu(Menu::Projects, "&Extra Field Values"),
    STKBAS_EXPORT(FINPROJEXTFLD),
};

} // namespace
} // namespace stkbas
