/*
 * Lists samples of the windows for ledger groups, tax types, tax groups, entities and shipping
 * costs, and of account choosers. Two shared functions fill the group and tax buffers, while the
 * entity and shipping cost forms fetch their single row in place. Choosers that are given an
 * entity or an account number have no preparing function.
 */
#include "stkbas/ledger.h"
#include "gallery/gallery.h"
#include "records/ledger.h"
#include "records/suite.h"

namespace stkbas {
namespace {

void readGroup()
{
    ING->fetch("FG");
    // The second row repeats FG in its key, so both codes have to be changed together.
    ING2->fetch("FG", "KARYA");
}

void readTax()
{
    // PPH23 and JASA each occur in more than one key here. The last row joins the two, so another
    // tax type or group needs such a joining row as well.
    QWT2->fetch("PPH23");
    QWTD->fetch("PPH23", "NIAGA");
    INT3->fetch("JASA");
    INTX->fetch("JASA", "PPH23");
}

const Samples ledger{
    {"FTINGLGROUP", FTINGLGROUP, RequestChange, readGroup},
    {"TINGLGROUPDTL", TINGLGROUPDTL, RequestNone, readGroup},
    {"FINGLGROUPDTL2", FINGLGROUPDTL2, RequestChange, readGroup},
    {"SELECTGLCOANEW", [] { SELECTGLCOANEW(1); }, RequestSelect, readGroup},
    {"SELECTGLCOANEW2", SELECTGLCOANEW2, RequestSelect, readGroup},
    {"SELECTGLCOANEW6", SELECTGLCOANEW6, RequestSelect, readGroup},
    {"SELECTGLCOANEW7", SELECTGLCOANEW7, RequestSelect, readGroup},
    {"SELECTGLCOANEW8", SELECTGLCOANEW8, RequestSelect, readGroup},
    {"SELECTGLCOANEW9", SELECTGLCOANEW9, RequestSelect, readGroup},
    {"SELECTGLCOA_INVACC", SELECTGLCOA_INVACC, RequestSelect, readGroup},
    {"FTQWTAXTYPE", FTQWTAXTYPE, RequestChange, readTax},
    {"FTQWTAXTYPE2", FTQWTAXTYPE2, RequestChange, readTax},
    {"TQWTAXTYPEDTL", TQWTAXTYPEDTL, RequestNone, readTax},
    {"FQWTAXTYPEDTL", FQWTAXTYPEDTL, RequestChange, readTax},
    {"SELECTGLCOA_ENT_TAXACC", [] { SELECTGLCOA_ENT_TAXACC("NIAGA"); }, RequestSelect},
    {"SELECTGLCOA2_ENT_TAXACC", [] { SELECTGLCOA2_ENT_TAXACC("NIAGA"); }, RequestSelect},
    {"FTINTAXGROUP", FTINTAXGROUP, RequestChange, readTax},
    {"FTINTAXDETAIL", FTINTAXDETAIL, RequestChange, readTax},
    {"FTQWENTITY", FTQWENTITY, RequestChange, [] { QWE->fetch("NIAGA"); }},
    {"FTINSHIPPINGCOST", FTINSHIPPINGCOST, RequestChange, [] { INSHC->fetch(1); }},
    {"SELECTQWTRTYPE_SHIPCOST", [] { SELECTQWTRTYPE_SHIPCOST("NIAGA"); }, RequestSelect},
    {"SELECTINGLGROUP_SHIPCOST", SELECTINGLGROUP_SHIPCOST, RequestSelect},
    {"SELECT_CONTRAACCLIST_ENTITY", [] { SELECT_CONTRAACCLIST_ENTITY(12410); }, RequestSelect},
};

} // namespace
} // namespace stkbas
