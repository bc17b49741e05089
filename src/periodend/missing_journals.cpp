/*
 * Two lists of posted documents that lack a journal, shown in the same window. Each passes the
 * window the fields for its columns, because one reads the view of the current period and the
 * other the documents of a posting session. Both can be printed.
 */
#include "resources/windows/periodend/missing_journals.h"

#include "periodend/routines.h"
#include "records/period_end.h"
#include "records/period_end_views.h"
#include "records/stock.h"
#include "stkbas/periodend.h"

namespace stkbas {

void IN_POSTEDNOJOURNAL()
{
    ListProcedure<MissingJournalList> list{"IN_PostedNoJournal", "Posted Transaction Without Journal",
                                           MissingJournalList::Shown{vINPNJ->siteid, vINPNJ->trdate, vINPNJ->trtype,
                                                                     vINPNJ->trno, vINPNJ->currencyid, vINPNJ->netamt}};
    auto& w = list.window();
    list.rows(w.LIST, vINPNJ).where(equals(vINPNJ->periodid, GLO->CurrentPeriod)).orderBy({vINPNJ->trno});
    list.prints(w.PRINT, "5010053", "Posted no Journal");
    list.run();
}

void INBATCHNOTPOSTEDREPORT(int sessionID, Date date1, Date date2, const std::string& type1, const std::string& type2,
                            const std::string& entity1, const std::string& entity2, const std::string& no1,
                            const std::string& no2)
{
    ListProcedure<MissingJournalList> list{"INBatchNotPostedReport", "Transaction that cannot posted by system",
                                           MissingJournalList::Shown{INT4->SiteID, INT4->TrDate, INT4->TrType,
                                                                     QWTPT->TrNo, INT4->CurrencyID, INT4->NetAmt}};
    auto& w = list.window();
    const PostingRange range{date1, date2, type1, type2, entity1, entity2, no1, no2};
    // The document number comes from the session's row and the other columns from the joined INT4.
    // Site and Sys are compared as a pair, so a Sys that lacks its journal at one site doesn't
    // bring in the same Sys of another.
    list.rows(w.LIST, QWTPT)
        .join(INT4, {QWTPT->SiteID, QWTPT->Sys})
        .where(equals(QWTPT->SessionID, sessionID))
        .where(sql("(QWTPT.SiteID, QWTPT.Sys) in (select SiteID, Sys from IN_MissingJournals({}, {}))", sessionID,
                   range.arguments()))
        .orderBy({QWTPT->TrNo});

    const std::map<std::string, Value> arguments{{"SessionID", sessionID}, {"Date1", date1}, {"Date2", date2},
                                                 {"Type1", type1},         {"Type2", type2}, {"Entity1", entity1},
                                                 {"Entity2", entity2},     {"No1", no1},     {"No2", no2}};
    // A deque doesn't move its elements when it grows at the end, so a field handed to bind keeps
    // its address while later ones are added. A vector could move them. Declared here, the fields
    // last until run has returned.
    std::deque<TextField> bound;
    for (const auto& [name, value] : arguments) {
        bound.emplace_back().set(value);
        list.bind(name, bound.back());
    }
    list.prints(w.PRINT, "5010054", "Batch posted no Journal");
    list.run();
}

} // namespace stkbas
