/*
 * Lists samples of the project windows, several of which start from project P26-001 in its buffer.
 * The choosers are opened to select without any row, and the item, group and extra-field forms
 * fetch rows of their own.
 */
#include "stkbas/projects.h"
#include "gallery/gallery.h"
#include "records/projects.h"
#include "stkbas/siblings/stkplan.h"

namespace stkbas {
namespace {

void readFinancedProject()
{
    QWP2->fetch("P26-001");
}

// FINPROJEXTFLD gets 1 as text while the row it changes is fetched with 1 as a number; keep the
// two alike.
const Samples projects{
    {"FPROJECTS", FPROJECTS, RequestChange, readFinancedProject},
    {"FQWPROJECTS_CHDATE", FQWPROJECTS_CHDATE, RequestNone, readFinancedProject},
    {"QWPROJECTS_PFHISTORY", QWPROJECTS_PFHISTORY, RequestNone, readFinancedProject},
    {"SELECTBANKESCROWACC", SELECTBANKESCROWACC, RequestSelect},
    {"SELECTBANKLOANACC", SELECTBANKLOANACC, RequestSelect},
    {"SELECTBILLTOCUSTOMER2", SELECTBILLTOCUSTOMER2, RequestSelect},
    {"TQWPROJECTITEM", TQWPROJECTITEM, RequestNone, readFinancedProject},
    {"FQWPROJECTITEM", FQWPROJECTITEM, RequestChange, [] { QWP5->fetch("P26-001", "FG-TBL-01"); }},
    {"FPROJECTGROUP", FPROJECTGROUP, RequestChange, [] { QWP3->fetch("HORECA"); }},
    {"TINPROJEXTFLD", [] { TINPROJEXTFLD("1"); }},
    {"FINPROJEXTFLD", [] { FINPROJEXTFLD("1"); }, RequestChange, [] { INP5->fetch(1, "BALI"); }},
};

} // namespace
} // namespace stkbas
