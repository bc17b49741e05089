/*
 * Gives the inquiry tests their common fixture: it fills the record buffers that a window
 * procedure reads, opens the window and returns it as a Screen. openForBalance goes through
 * openForItem, so the item is fetched before the location and the balance. The other helpers
 * change rights or data and read back controls and reports.
 */
#pragma once

#include "records/items.h"
#include "records/stock.h"
#include "records/stores.h"
#include "stkbas/inquiries.h"
#include "support/driver.h"
#include "support/report_preview.h"

namespace stkbas {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// The demo company in March, when January and February are posted and closed.
struct InquiryTest : WindowTest {
    Screen openForItem(const std::string& item, const std::function<void()>& procedure)
    {
        // Captures copies, so the arguments need not outlive the call.
        return open([=] {
            INI26->fetch(item);
            procedure();
        });
    }

    Screen openForBalance(const std::string& item, const std::string& location, const std::function<void()>& procedure)
    {
        return openForItem(item, [=] {
            INL->fetch(location);
            // The period is read when the procedure runs, so a test sets GLO->CurrentPeriod
            // beforehand.
            INI27->fetch(item, location, GLO->CurrentPeriod);
            procedure();
        });
    }

    /// CLERK sees only NIAGA in Jakarta.
    void signOnClerkWith(std::string_view rightsKey, std::uint32_t mask)
    {
        // Screens opened under the former login must not be used after this.
        Thread::endAll();
        grant("CLERK", rightsKey, mask);
        signOn("CLERK");
    }

    void reopenFebruary() { otherUser().runScript("update QWPeriod set IN_Status = 0 where PeriodID = 2"); }
    /// Unposts documents through the unposting routine, which alone may.
    void unpost(const char* documents)
    {
        // The argument is a condition put into the statement as SQL text, such as TrNo =
        // 'GR-NJ-2602-001'.
        otherUser().run(sql(R"(do $$ declare
                                   v_documents DocumentKey[] := array(select row(SiteID, Sys)::DocumentKey
                                                                      from INTransHdr where {});
                               begin call UnpostDocuments(v_documents); end $$)",
                            Sql::trusted(documents)));
    }

    /// Makes every total fail, while rows can still be listed.
    void breakSums() { otherUser().runScript("revoke execute on function sum(numeric) from public"); }

    static Texts textsOf(const Screen& window, const std::vector<Where>& controls)
    {
        Texts texts;
        for (const Where& control : controls)
            texts.push_back(window.text(control));
        return texts;
    }

    static PreviewContent print(Screen& window)
    {
        window.press("Print");
        PreviewContent report = openPreview().value();
        // Closed before returning, so the caller can go on with the window at once.
        report.close();
        return report;
    }
};

} // namespace stkbas
