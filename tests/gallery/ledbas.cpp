/*
 * Lists samples of the account choosers, all opened to select; the last one also takes a number
 * and has the KARYA row fetched first.
 */
#include "stkbas/siblings/ledbas.h"
#include "gallery/gallery.h"
#include "records/suite.h"

namespace stkbas {
namespace {

const Samples ledbas{
    {"SELECTGLCOA", SELECTGLCOA, RequestSelect},
    {"SELECTGLCOA2", SELECTGLCOA2, RequestSelect},
    {"SELECTGLCOA5", SELECTGLCOA5, RequestSelect},
    {"SELECTGLCOA9", SELECTGLCOA9, RequestSelect},
    {"SELECTGLCOA_QWENTITY", [] { SELECTGLCOA_QWENTITY(2); }, RequestSelect, [] { QWE->fetch("KARYA"); }},
};

} // namespace
} // namespace stkbas
