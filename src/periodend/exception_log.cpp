/*
 * Shows the exception log for a range of dates. The dialog has the database copy the matching
 * lines into a temporary table under a session number, opens a list that is filtered on that
 * number, and deletes the lines afterwards. The number is all that links the dialog to the list.
 */
#include "resources/windows/periodend/exception_log.h"

#include "periodend/process.h"
#include "records/period_end.h"
#include "stkbas/periodend.h"

namespace stkbas {

void IN_EXCEPTIONLOG()
{
    const db::BriefLockWaits monthEndWaitsForNobody;
    DialogProcedure<ExceptionLogDialog> dialog{"IN_ExceptionLog"};
    auto& w = dialog.window();
    dialog.calls({"QW_InsertTempExceptionLog"}); // which gathers the lines of its session, and it clears them
    dialog.leadsTo(&w.OK, [] { BROWSEIN_QWEXCEPTIONLOG(0); });
    w.date1 = Date::today();
    w.date2 = Date::today();
    dialog.onOk(singlePass([&] {
        // If gathering fails, this stays 0 and the list opens on session 0.
        int session = 0;
        std::ignore = attempt([&] {
            session = db::scalar<int>("select QW_InsertTempExceptionLog({}, {}, {}, 'IN')", w.date1, w.date2,
                                      GLO->CurrentLogin);
        });
        BROWSEIN_QWEXCEPTIONLOG(session);
        // Has to follow the list, which reads these rows while it is open.
        db::execute("delete from QWTempExceptionLog where SessionID = {}", session);
    }));
    dialog.run();
}

void BROWSEIN_QWEXCEPTIONLOG(int sessionID)
{
    ListProcedure<ExceptionLogList> list{"BrowseIN_QWEXceptionLog"};
    auto& w = list.window();
    w.sessionID = sessionID;
    list.rights({{"Print", disables(w.PRINT)}});
    list.rows(w.LIST, QWE2)
        .where(equals(QWE2->SessionID, sessionID))
        .sortChoices({{"Date", QWE2->EventDate_DATE},
                      {"Time", QWE2->EventDate_TIME},
                      {"Menu", QWE2->Menu},
                      {"Submenu", QWE2->Submenu},
                      {"Status", QWE2->EventStatus},
                      {"Event", QWE2->EventStr}});
    list.bind("LOC:SessionID", w.sessionID);
    list.prints(w.PRINT, "5010050", "Report IN Exception Log");
    list.run();
}

} // namespace stkbas
