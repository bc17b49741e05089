/*
 * Lists samples of the period-end windows: overhead, stock counts, recalculation and posting. Some
 * preparing functions just fetch rows into buffers; others change the data or run the database's
 * own routines so that a report has findings. Nothing here undoes those changes, so such a sample
 * needs a database that may be spoilt.
 */
#include "stkbas/periodend.h"
#include "gallery/gallery.h"
#include "periodend/overhead.h"
#include "platform/db/database.h"
#include "records/items.h"
#include "records/overhead.h"
#include "records/stock.h"
#include "records/stock_counts.h"
#include "stkbas/catalogue.h"

namespace stkbas {
namespace {

// These have to be the first and last day of period 3, which the statements below name by number.
const Date First{2026, 3, 1};
const Date Last{2026, 3, 31};
constexpr int Session = 1;

/// Without March's goods receipts stock runs out, and with a transfer's line gone its sides differ.
void recalculateWithFindings()
{
    // Both changes must be made before IN_Recalculate runs, or it would work on sound books.
    db::execute("update INTransHdr set Void_ = 1 where PeriodID = 3 and TransCode = 1");
    db::execute(R"(delete from INTransDtl where LineNo = 4
                   and Sys in (select Sys from INTransHdr where PeriodID = 3 and TransCode = 20))");
    db::execute("select IN_Recalculate(3, {}, '23:59:59', 0, 1, 0)", Last);
}

void postWithoutCostAccounts()
{
    // The accounts are emptied first because IN_BatchPosting, called next, is to meet groups that
    // have none. The report on it is opened with the same session, dates and ranges.
    db::execute("update INGLGroupDtl set COGS_Acc = null");
    db::execute("call IN_BatchPosting({}, {}, '0', 'Z', '0', 'Z', '0', 'Z', 'INV', 'ADMIN', {})", First, Last, Session);
}

void postAndLoseJournals()
{
    postWithoutCostAccounts();
    // The posting stays and just the journal headers whose type starts with GR go, which leaves
    // posted transactions without a journal.
    db::execute("delete from GLTRHdr where PeriodID = 3 and JournalType like 'GR%'");
}

void readTransactionLine()
{
    INT4->fetchWhere(sql("PeriodID = 3"));
    // The line's key takes SiteID and Sys from whichever March transaction the fetch above found.
    INT2->fetch(INT4->SiteID, INT4->Sys, 1);
}

void readOverheadRule()
{
    INS1->fetch(3, "PLANT");
    INO->fetch(3, "PLANT", "FG-SHF-01");
    INO2->fetch(3, "PLANT", "PR-KJ");
}

void reverseExpenses()
{
    // SQL reads both right-hand sides from the old row, so the columns swap without a helper: a
    // debit of 500 and a credit of 0 become 0 and 500.
    db::execute("update GLTRDtl set Dr1 = Cr1, Cr1 = Dr1 where COAID in (25610, 25730)");
}

void readCountResult()
{
    INI26->fetch("KW-PLT-01");
    INC2->fetchWhere(equals(INC2->ItemID, INI26->ItemID));
    INC3->fetch(INC2->OrderNo);
}

const Samples periodEnd{
    {"fINStdOvh", fINStdOvh, RequestChange, readOverheadRule},
    {"TINOvhAllocItems", TINOvhAllocItems, RequestNone, readOverheadRule},
    {"fINOvhAllocItems", fINOvhAllocItems, RequestChange, readOverheadRule},
    {"TINOvhAllocTypes", TINOvhAllocTypes, RequestNone, readOverheadRule},
    {"fINOvhAllocTypes", fINOvhAllocTypes, RequestChange, readOverheadRule},
    {"PRE_COPYPERIOD", PRE_COPYPERIOD},
    {"FINCOPYDETAILOVHALLOC", FINCOPYDETAILOVHALLOC, RequestNone, readOverheadRule},
    {"PRE_COPYITEM2OVH", PRE_COPYITEM2OVH, RequestNone, readOverheadRule},
    {"TINSTDOVHNEGATIVERPT", [] { TINSTDOVHNEGATIVERPT(3, "0", "Z"); }, RequestNone, reverseExpenses},
    {"TINCOUNTORDER", TINCOUNTORDER},
    {"FTINCOUNTORDER", FTINCOUNTORDER, RequestChange, readCountResult},
    {"TINCOUNTRESULT", TINCOUNTRESULT, RequestNone, readCountResult},
    {"FTINCOUNTRESULT", FTINCOUNTRESULT, RequestChange, readCountResult},
    {"INAFTERRECALC", [] { INAFTERRECALC(2, 14); }},
    {"INERRORRECALC", INERRORRECALC, RequestNone, recalculateWithFindings},
    {"INNEGATIVERECALC", INNEGATIVERECALC, RequestNone, recalculateWithFindings},
    {"INBATCHNOTPOSTEDREPORT", [] { INBATCHNOTPOSTEDREPORT(Session, First, Last, "0", "Z", "0", "Z", "0", "Z"); },
     RequestNone, postWithoutCostAccounts},
    {"IN_POSTEDNOJOURNAL", IN_POSTEDNOJOURNAL, RequestNone, postAndLoseJournals},
    {"BROWSEIN_QWEXCEPTIONLOG",
     [] {
         // The argument is computed first, at each opening: the database function runs, and the
         // number it returns is what the window gets.
         BROWSEIN_QWEXCEPTIONLOG(
             db::scalar<int>("select QW_InsertTempExceptionLog(null, '2999-12-31', 'ADMIN', 'IN')"));
     }},
    {"SelectINTransHdr", [] { findExport("FTINTRANSHDR")->open(); }},
    {"FTINTRANSHDR", FTINTRANSHDR, RequestChange, readTransactionLine},
    {"FTINTRANSDTL", FTINTRANSDTL, RequestChange, readTransactionLine},
};

} // namespace
} // namespace stkbas
