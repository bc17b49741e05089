/*
 * Pairs the gift kit windows with the request they open under and, where given, a function that
 * fills the record buffers first. The closures run when a sample is prepared or opened, not when
 * the list is built.
 */
#include "gallery/gallery.h"
#include "records/price_masters.h"
#include "records/pricing.h"
#include "stkbas/pricing.h"

namespace stkbas {
namespace {

void readKit()
{
    INP3->fetch("LEBARAN", 1);
    INGK1->fetch("PROMO", 1, "COOKWARE", "COD", 4);
    INGK2->fetch("LEBARAN", 1, "TABLEWARE", "COD", 96, 2);
    INGK3->fetch("LEBARAN", 1, "TABLEWARE", "COD", 96, 1);
}

// TINGKITDETAIL and TINGKITITEM take COD before TABLEWARE, while FTINGKITDETAIL and FTINGKITITEM
// take them the other way round.
const Samples giftKits{
    {"TINGKIT", TINGKIT, RequestNone, readKit},
    {"FTINGKIT", [] { FTINGKIT("PROMO", 1, "COD"); }, RequestChange, readKit},
    {"TINGKITDETAIL", [] { TINGKITDETAIL("LEBARAN", 1, "COD", "TABLEWARE", 96); }},
    {"FTINGKITDETAIL", [] { FTINGKITDETAIL("LEBARAN", 1, "TABLEWARE", "COD", 96); }, RequestChange, readKit},
    {"TINGKITITEM", [] { TINGKITITEM("LEBARAN", 1, "COD", "TABLEWARE", 96); }},
    {"FTINGKITITEM", [] { FTINGKITITEM("LEBARAN", 1, "TABLEWARE", "COD", 96); }, RequestChange, readKit},
    {"TINGITEM", [] { TINGITEM("LEBARAN", 1, "COD"); }, RequestSelect},
    {"PRECOPYITEMDISC", PRECOPYITEMDISC, RequestNone, readKit},
};

} // namespace
} // namespace stkbas
