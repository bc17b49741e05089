#pragma once

#include "platform/values/calendar.h"

/// The month end. Its windows check and ask, and the database does the work: see docs/costing.md.
namespace stkbas {

void IN_RECALCULATE();
void INAFTERRECALC(int errorCount, int negativeStockCount);
void INERRORRECALC();
void INNEGATIVERECALC();

void TINSTDOVH();
void PRE_COPYPERIOD();
// Both work on the rule in the INSTDOVH buffer.
void FINCOPYDETAILOVHALLOC();
void PRE_COPYITEM2OVH();
void SELECTPERIODOVH();
void IN_OVERHEADALLOCATION();
/// The rules of a period and a range of IDs whose accounts have a negative balance.
void TINSTDOVHNEGATIVERPT(int period, const std::string& fromID, const std::string& toID);

void IN_POST();
void IN_UNPOST();
/// The documents of a posting run that are due a journal and have none within the run's ranges.
void INBATCHNOTPOSTEDREPORT(int sessionID, Date date1, Date date2, const std::string& type1, const std::string& type2,
                            const std::string& entity1, const std::string& entity2, const std::string& no1,
                            const std::string& no2);
void IN_POSTEDNOJOURNAL();

void IN_CLOSEPERIOD();
void IN_TRANSFERBALANCE();
void IN_REOPENPERIOD();

void MN_CR();
void TINCOUNTORDER();
void FTINCOUNTORDER();
// Both work on the item in the INITEM buffer.
void TINCOUNTRESULT();
void FTINCOUNTRESULT();

void IN_EXCEPTIONLOG();
void BROWSEIN_QWEXCEPTIONLOG(int sessionID);

// Both write their row with what the caller has put into its buffer.
void FTINTRANSHDR();
/// Shows the header that is in the INTRANSHDR buffer.
void FTINTRANSDTL();

} // namespace stkbas
