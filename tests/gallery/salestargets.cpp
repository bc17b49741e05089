/*
 * Lists samples of the sales target and daily news windows. Two constants tell a target with its
 * allocation made from one without, and each has a function that fills the buffers from the target
 * downwards. Both functions write to INST and INSTSR, so a window finds there what the last call
 * left. The views and details use the allocated target, the forms that add items and
 * representatives the other.
 */
#include "stkbas/salestargets.h"
#include "gallery/gallery.h"
#include "records/daily_news.h"
#include "records/sales_targets.h"
#include "records/sales_targets_views.h"
#include "stkbas/siblings/kerndat.h"

namespace stkbas {
namespace {

// These are keys of rows in the sample data, so they hold only as long as it numbers its targets
// this way.
constexpr int Allocated = 2;
constexpr int Unallocated = 3;

void readUnallocated()
{
    INST->fetch(Unallocated);
    INSTI->fetch(Unallocated, "KW-PLT-01");
    INSTSR->fetch(Unallocated, "R01");
}

void readAllocated()
{
    INST->fetch(Allocated);
    INSTSR->fetch(Allocated, "R01");
    // The two views and the last record repeat the same representative, customer and item, so the
    // buffers agree with one another. A change to one of these keys has to be made in the others
    // too.
    vSa->fetch(Allocated, "R01", "C001");
    vSa4->fetch(Allocated, "R01", "FG-CHR-01");
    INST2->fetch(Allocated, "R01", "FG-CHR-01", "C001", Date{2026, 3, 4});
}

void readNews()
{
    WAPDN->fetch(3);
    // The second row hangs on news 3 and adds KARYA to its key.
    WAPDNE->fetch(3, "KARYA");
}

const Samples salesTargets{
    {"FINSALESTARGET", FINSALESTARGET, RequestChange, [] { INST->fetch(4); }},
    {"FCOPYSALESTARGET", [] { FCOPYSALESTARGET(Allocated); }},
    {"TINSALESTARGETITEM", [] { TINSALESTARGETITEM(Unallocated); }},
    {"TINSALESTARGETSALESREP", [] { TINSALESTARGETSALESREP(Unallocated); }},
    {"FINSALESTARGETITEM", FINSALESTARGETITEM, RequestChange, readUnallocated},
    {"FINSALESTARGETITEMBATCH", FINSALESTARGETITEMBATCH, RequestNone, readUnallocated},
    {"FINSALESTARGETSALESREP", FINSALESTARGETSALESREP, RequestChange, readUnallocated},
    {"SELECTINITEM", SELECTINITEM, RequestSelect, readUnallocated},
    {"SELECTCALENDARID", SELECTCALENDARID, RequestSelect, readUnallocated},
    {"SELECTINPRICEMASTER2", [] { SELECTINPRICEMASTER2("NIAGA"); }, RequestSelect},
    {"SELECTTOP_ID", [] { SELECTTOP_ID("RETAIL", 2); }, RequestSelect},
    {"TARSALESREP3", [] { TARSALESREP3("NIAGA"); }, RequestSelect},
    {"FSALESTARGETDETAILBYCUST", FSALESTARGETDETAILBYCUST, RequestNone, readAllocated},
    {"FSALESTARGETDETAILBYITEM", FSALESTARGETDETAILBYITEM, RequestNone, readAllocated},
    {"FSALESTARGETVIEWCUST", FSALESTARGETVIEWCUST, RequestNone, readAllocated},
    {"FSALESTARGETVIEWDATECUST", FSALESTARGETVIEWDATECUST, RequestNone, readAllocated},
    {"FSALESTARGETVIEWWEEKCUST", FSALESTARGETVIEWWEEKCUST, RequestNone, readAllocated},
    {"FSALESTARGETVIEWITEM", FSALESTARGETVIEWITEM, RequestNone, readAllocated},
    {"FSALESTARGETVIEWDATE", FSALESTARGETVIEWDATE, RequestNone, readAllocated},
    {"FSALESTARGETVIEWWEEK", FSALESTARGETVIEWWEEK, RequestNone, readAllocated},
    {"FSALESTARGETDETAILCUST", FSALESTARGETDETAILCUST, RequestChange, readAllocated},
    {"FSALESTARGETDETAILITEM", FSALESTARGETDETAILITEM, RequestChange, readAllocated},
    {"FINWAPDN", FINWAPDN, RequestChange, readNews},
    {"FDAILYNEWSENT", FDAILYNEWSENT, RequestChange, readNews},
    {"TLOGINENTITIES1", TLOGINENTITIES1, RequestSelect},
};

} // namespace
} // namespace stkbas
