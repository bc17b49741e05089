/*
 * Drives printing from a registered report number, through REPORTENGINE, to a real preview window.
 * openRegisteredReport fills the parameters as their registration says, and PrintButtonReport or
 * QW_PREVIEWPRINT shows the pages. The printing runs on a thread of its own, while the test
 * presses keys and tools and answers the dialogs. Failures are collected meanwhile, and a test
 * that causes one must take it with takeFailures, or the base class fails it at the end.
 */
#include "frame/print.h"
#include "platform/reports/engine.h"
#include "platform/reports/qt/preview.h"
#include "records/stores.h"
#include "reports/report_test.h"
#include "support/test_program.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>

namespace stkbas {
namespace {

using namespace testing;

class Printing : public ReportTest {
protected:
    /// Several pages of units.
    reports::PreviewWindow& openLongReport()
    {
        // These 150 units, Z100 to Z249, make more than three pages, which the tests of keys and
        // page ranges need.
        db::execute("insert into INUnit select 'Z' || n, 'Pack of ' || n from generate_series(100, 249) n");
        thread_ = start([] { PrintButtonReport("5010045", "Master Unit"); });
        EXPECT_TRUE(QTest::qWaitForWindowActive(&top<reports::PreviewWindow>()));
        return top<reports::PreviewWindow>();
    }

    // Looks on the thread that openLongReport started, so that must be called first. It throws
    // rather than records a failure, as there is no reference to return when a window of another
    // kind is on top.
    template <class Window>
    Window& top()
    {
        openPreview();
        if (auto* window = dynamic_cast<Window*>(qt::Modal::topOf(thread_)))
            return *window;
        throw std::logic_error{"Another window is on top."};
    }

    void press(const QString& tool)
    {
        for (QAction* action : top<reports::PreviewWindow>().findChildren<QAction*>()) {
            if (action->text() == tool)
                return action->trigger();
        }
        FAIL() << "no tool " << tool.toStdString();
    }

    // Counts page objects in the raw file; the line end in the pattern keeps out /Type /Pages, the
    // node above them. A file that cannot be opened counts as 0 pages.
    static int pagesOfPdf(const std::filesystem::path& path)
    {
        QFile file{path};
        return file.open(QFile::ReadOnly) ? static_cast<int>(file.readAll().count("/Type /Page\n")) : 0;
    }

    int thread_ = 0;
};

TEST_F(Printing, RegisteredParametersTakeTheirValuesByKind)
{
    // Each text holds a name, a kind and a value. S takes a setting by its exact name, so today in
    // lower case gives no parameter at all. E evaluates an expression, with LOC: names from the
    // bound fields. U keeps the text as it stands, so INU:UnitID + 1 is not worked out. With :Date
    // after the name the parameter becomes a date: Due is 15 January + 30 days, 14 February.
    otherUser().run(sql("call QW_RegisterReport('1', 'units', 'Site S CurrentSite', 'Login S CurrentLogin', "
                        "'Period S CurrentPeriod', 'Entity S CurrentEntity', 'First S StartDate', 'Last S EndDate', "
                        "'Now S Today', 'Unknown S today', 'Unit E INU:UnitID & LOC:No', 'Due:Date E LOC:From + 30', "
                        "'Text U INU:UnitID + 1', {})",
                        fmt::format("Day:Date U {}", Date{2026, 8, 17}.dayNumber())));
    GLO->CurrentPeriod = 2;
    INU->UnitID = "BOX";
    IntegerField number;
    DateField from;
    number = 12;
    from = Date{2026, 1, 15};
    const BoundNames names{{"LOC:No", &number}, {"LOC:From", &from}};

    reports::NamedValues expected{
        {"site", GLO->CurrentSiteID},     {"login", "ADMIN"},          {"period", "2"},
        {"entity", GLO->CurrentEntityID}, {"first", Date{2026, 2, 1}}, {"last", Date{2026, 2, 28}},
        {"now", Date::today()},           {"unit", "BOX12"},           {"due", Date{2026, 2, 14}},
        {"text", "INU:UnitID + 1"},       {"day", Date{2026, 8, 17}}};
    ASSERT_TRUE(openRegisteredReport("1", names));
    EXPECT_EQ(REPORTENGINE->parameters(), expected);

    // 99 is no month, so it has no first or last day: both parameters are left out, yet the report
    // still opens.
    GLO->CurrentPeriod = 99;
    ASSERT_TRUE(openRegisteredReport("1", names));
    EXPECT_THAT(REPORTENGINE->parameters(), Not(Contains(Key(AnyOf("first", "last")))));
}

TEST_F(Printing, AFailureGivesOneMessageAndNoPreview)
{
    // Number 1 stays unregistered, and 5010045 fails only in the database, on the renamed column.
    // ElementsAre allows a single message for each number.
    otherUser().runScript("call QW_RegisterReport('2', 'missing'); call QW_RegisterReport('3', 'units', 'A E 1 +');"
                          "alter table INUnit rename Description to Gone");
    const std::pair<const char*, const char*> cases[] = {{"1", "No report file is registered under the number 1"},
                                                         {"2", "no report file \"missing\""},
                                                         {"3", "a value is missing"},
                                                         {"5010045", "\"description\" does not exist"}};
    for (const auto& [number, reason] : cases) {
        EXPECT_FALSE(previewOf([number = number] { PrintButtonReport(number, "Title"); }));
        EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr(reason)));
    }
    EXPECT_EQ(Thread::count(), 0u);
}

TEST_F(Printing, PreviewsOfTwoThreadsKeepTheirOwnReportsAndCloseInEitherOrder)
{
    const auto units = previewOf([] { PrintButtonReport("5010045", "Master Unit"); });
    const auto sets = previewOf([] {
        ASSERT_TRUE(openRegisteredReport("5010046"));
        REPORTENGINE->setParameter("User_", "Siti Rahma");
        QW_PREVIEWPRINT(REPORTENGINE, "", 2);
    });
    ASSERT_TRUE(units && sets);
    EXPECT_THAT(units->column("Unit ID"), SizeIs(db::scalar<int>("select count(*) from INUnit")));
    EXPECT_THAT(units->entity, StartsWith("PT Arunika"));
    EXPECT_THAT(units->stamp, EndsWith("by ADMIN"));
    EXPECT_THAT(sets->stamp, EndsWith("by Siti Rahma"));

    // units was opened first, so it closes from under sets, whose preview must survive.
    units->close();
    EXPECT_EQ(openPreview().value().title, "Master Unit Set");
    sets->close();
    EXPECT_EQ(Thread::count(), 0u);
}

TEST_F(Printing, KeysTurnThePagesAndEscapeCloses)
{
    reports::PreviewWindow& window = openLongReport();
    std::filesystem::create_directories(STKBAS_BUILD_DIR "/gallery/reports");
    window.grab().save(STKBAS_BUILD_DIR "/gallery/reports/preview-window.png");
    const int last = window.pages().count() - 1;
    ASSERT_GT(last, 2);
    // Each step starts from the page where the one before ended, and PageDown on the last page
    // must stay there.
    const std::pair<Qt::Key, int> steps[] = {{Qt::Key_PageDown, 1},
                                             {Qt::Key_End, last},
                                             {Qt::Key_PageDown, last},
                                             {Qt::Key_PageUp, last - 1},
                                             {Qt::Key_Home, 0}};
    for (const auto& [key, page] : steps) {
        QTest::keyClick(window.focusWidget(), key);
        EXPECT_EQ(window.currentPage(), page);
    }
    QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(openPreview());
    EXPECT_EQ(Thread::count(), 0u);
}

TEST_F(Printing, SavingWritesEveryPageOrSaysWhyNot)
{
    const int pages = openLongReport().pages().count();
    const auto saveAs = [&](const std::string& path) {
        press("Save as PDF");
        QDialog& dialog = top<QFileDialog>();
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
        dialog.accept();
        EXPECT_TRUE(openPreview());
    };
    const std::filesystem::path folder = TestProgram::newFolder();
    // The name is given without a suffix, and saving adds .pdf.
    saveAs(folder / "units");
    EXPECT_EQ(pagesOfPdf(folder / "units.pdf"), pages);

    // Even root cannot create a file under /proc, so the writing fails whoever runs the tests. The
    // preview must still be open afterwards.
    saveAs("/proc/units.pdf");
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("could not be saved")));
}

TEST_F(Printing, ThePrinterGetsTheChosenPagesOrTheUserIsTold)
{
    openLongReport();
    const auto printTo = [&](const std::string& path) {
        press("Print");
        QPrintDialog& dialog = top<QPrintDialog>();
        dialog.printer()->setOutputFileName(QString::fromStdString(path));
        dialog.printer()->setPrintRange(QPrinter::PageRange);
        // Both ends are included, so two pages are expected in the file.
        dialog.printer()->setFromTo(2, 3);
        dialog.done(QDialog::Accepted);
        EXPECT_TRUE(openPreview());
    };
    const std::filesystem::path file = TestProgram::newFolder() / "printed.pdf";
    printTo(file);
    EXPECT_EQ(pagesOfPdf(file), 2);

    printTo("/proc/printed.pdf");
    EXPECT_THAT(takeFailures(), ElementsAre(HasSubstr("could not be printed")));
}

} // namespace
} // namespace stkbas
