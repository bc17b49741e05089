#pragma once

#include "stkbas/periodend.h"
#include "support/driver.h"
#include "support/report_preview.h"

namespace stkbas {

/// The demo company in March, which is recalculated and waits to be posted.
class MonthEnd : public WindowTest {
protected:
    void run(const std::string& script) { otherUser().runScript(script); }

    /// "caption: text" of the message on show, with "|" between its lines.
    static std::string told(Answer answer = Answer::Ok)
    {
        Message shown = message(answer);
        std::ranges::replace(shown.text, '\n', '|');
        return shown.caption + ": " + shown.text;
    }

    int openWindows() const { return reportedWindows() - leftByOtherTests_; }

    /// The window has ended, and the host has been told.
    void expectEnded(const Screen& window) const
    {
        EXPECT_FALSE(hasMessage());
        EXPECT_FALSE(window.isOpen());
        EXPECT_EQ(openWindows(), 0);
    }

    /// Presses OK and agrees to the freeze. Returns the window that is then on top.
    static Screen proceed(Screen recalculation)
    {
        recalculation.ok();
        EXPECT_EQ(message(Answer::Yes).caption, "Recalculate");
        return recalculation.top();
    }

    Screen openPosting() { return open(IN_POST).choose("Destination Batch ID:", "Inventory postings"); }

    void postMarch()
    {
        run("call IN_BatchPosting('2026-03-01', '2026-03-31', '0', 'Z', '0', 'Z', '0', 'Z', 'INV', 'ADMIN', 0);"
            "delete from QW_TempPostTrNo");
    }

    /// How many of March's documents that count meet a condition.
    static int documents(const Sql& condition)
    {
        return db::scalar<int>(R"(select count(*) from INTransHdr h join QWTrType t using (TrType)
                                  where PeriodID = 3 and Void_ = 0 and Budget_ = 0 and {})",
                               condition);
    }

    static int status(int period)
    {
        return db::scalar<int>("select IN_Status from QWPeriod where PeriodID = {}", period);
    }

    /// Presses Print, and closes the preview after reading it.
    static PreviewContent printed(Screen list)
    {
        list.press("Print");
        return readPreview();
    }

    static PreviewContent readPreview()
    {
        PreviewContent report = openPreview().value();
        report.saveFirstPage(report.title);
        report.close();
        return report;
    }

private:
    const int leftByOtherTests_ = reportedWindows();
};

} // namespace stkbas
