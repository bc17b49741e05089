/*
 * Lists samples of the stock inquiry windows, each a procedure with its request and often a
 * closure that puts records into shared buffers before it opens. The factories balance, document
 * and orderLine run no query themselves: they return closures that fetch when called, so the
 * database must be ready by then and not when the list is built. One sample updates the data
 * instead of reading it.
 */
#include "stkbas/inquiries.h"
#include "gallery/gallery.h"
#include "platform/db/database.h"
#include "records/items.h"
#include "records/orders.h"
#include "records/stock.h"
#include "records/stock_views.h"
#include "records/stores.h"
#include "stkbas/siblings/stkbuy.h"
#include "stkbas/siblings/stkcorr.h"
#include "stkbas/siblings/stkplan.h"

namespace stkbas {
namespace {

/// Fills the buffers as the way down from an item to its balance in March does.
std::function<void()> balance(const char* item, const char* location)
{
    // The capture copies the two pointers and not the text behind them, so callers must pass
    // literals or other strings that outlive the list.
    return [=] {
        INI26->fetch(item);
        INL->fetch(location);
        INI27->fetch(item, location, 3);
        const Sql ofBalance = sql("ItemID = {} and PeriodID = 3", item);
        INF->fetchWhere(ofBalance);
        // Rows with an OutQty of zero are passed over, so the buffer gets one from which something
        // has gone out.
        INL2->fetchWhere(ofBalance && sql("OutQty > 0"));
        vINHis->fetchWhere(ofBalance);
        vINLH->fetchWhere(ofBalance);
    };
}

std::function<void()> document(const char* number)
{
    return [=] { INT4->fetchWhere(equals(INT4->TrNo, number)); };
}

std::function<void()> orderLine(int code)
{
    return [=] { PST->fetchWhere(equals(PST->TransCode, code)); };
}

/// March's books are sound.
void spoilAValue()
{
    // The out value is set 1500 above all that was there to go out: with 10000 at the start and
    // 5000 in, it becomes 16500 and leaves -1500. The statement names no period, so it changes the
    // item's row in each one.
    db::execute("update INItemBalance set OutValue1 = BeginValue1 + InValue1 + 1500 where ItemID = 'KW-PLT-01'");
}

// These must stand above the list, which copies them while it is built: objects in one source file
// are initialised in the order they are defined.
const auto plates = balance("KW-PLT-01", "NJ-MAIN");
const auto mugs = balance("KW-MUG-01", "NJ-MAIN");
const auto cookers = balance("EL-RCK-01", "NJ-LOT");

const Samples inquiries{
    {"CHOOSE_BALANCE", CHOOSE_BALANCE, RequestNone, balance("KW-BRD-01", "NJ-MAIN")},
    {"CHOOSE_BALANCE1", CHOOSE_BALANCE1, RequestNone, plates},
    {"TINITEMBALANCE", TINITEMBALANCE, RequestNone, plates},
    {"TINITEMBALANCE_NC", TINITEMBALANCE_NC, RequestNone, plates},
    {"TINITEMBALANCE1", TINITEMBALANCE1, RequestNone, plates},
    {"TINITEMBALANCE1_NC", TINITEMBALANCE1_NC, RequestNone, plates},
    {"FTINITEMBALANCE", FTINITEMBALANCE, RequestChange, balance("TX-CUR-01", "NJ-MAIN")},
    {"TINNEGATIVEVALUE", TINNEGATIVEVALUE, RequestNone, spoilAValue},
    {"TINFIFOBALANCE", TINFIFOBALANCE, RequestNone, mugs},
    {"FTINFIFOBALANCE", FTINFIFOBALANCE, RequestChange, mugs},
    {"TINLOT", TINLOT, RequestNone, cookers},
    {"TINLOT2", TINLOT2, RequestNone, cookers},
    {"FTINLOT", FTINLOT, RequestChange, cookers},
    {"TINITEMHISTORY", TINITEMHISTORY, RequestNone, plates},
    {"CHANGEINITEMHISTORY", [] { CHANGEINITEMHISTORY(3); }, RequestNone, plates},
    {"TINITEMLOTHISTORY", [] { TINITEMLOTHISTORY(1); }, RequestNone, cookers},
    {"CHANGETIMEINITEMLOT", CHANGETIMEINITEMLOT, RequestNone, cookers},
    {"SELECTLOCATION_HISTORY", SELECTLOCATION_HISTORY, RequestSelect},
    {"TINSERVICEHISTORY", [] { TINSERVICEHISTORY("IN"); }, RequestNone, [] { vDIL->LotID = "RCK2601-001"; }},
    {"TSTDCOSTLIST", [] { TSTDCOSTLIST("FG-CHR-02"); }},
    {"FSTDCOSTLIST", FSTDCOSTLIST, RequestChange,
     [] {
         INSC->fetch("FG-CHR-02", Date{2026, 3, 1});
     }},
    {"TPURCHASEHISTORY", TPURCHASEHISTORY, RequestNone, plates},
    {"TSALESHISTORY", TSALESHISTORY, RequestNone, plates},
    {"TOUTSTANDINGPO", TOUTSTANDINGPO, RequestNone, plates},
    {"TOUTSTANDINGSO", TOUTSTANDINGSO, RequestNone, plates},
    {"TINITEMPRICE", [] { TINITEMPRICE("S"); }, RequestNone, plates},
    // The other document forms are this same window under their own titles.
    {"FRECEIPT", [] { FRECEIPT(1); }, RequestChange, document("GR-NJ-2603-002")},
    {"FLOCTRANSFER", [] { FLOCTRANSFER(1); }, RequestChange, document("TR-NJ-2603-001")},
    {"TPSDTLSCHEDULE", TPSDTLSCHEDULE, RequestNone, orderLine(51)},
    {"TSODTLSCHEDULE", TSODTLSCHEDULE, RequestNone, orderLine(52)},
};

} // namespace
} // namespace stkbas
