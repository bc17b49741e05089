#include "host/language.h"
#include "host/main_window.h"
#include "platform/classes/ini.h"
#include "platform/runtime/message.h"
#include "stkbas/items.h"
#include "support/database_test.h"

#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

namespace stkbas {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

void settle()
{
    do
        QTest::qWait(5);
    while (Thread::anyBusy());
}

std::vector<QDialog*> dialogs(const QString& title)
{
    std::vector<QDialog*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title)
            found.push_back(static_cast<QDialog*>(window));
    }
    return found;
}

void press(QWidget& window, const QString& text)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().remove('&').startsWith(text)) {
            button->click();
            return settle();
        }
    }
    FAIL() << "There is no button " << text.toStdString();
}

/// Presses a button of the only message under this title, and returns its text.
std::string answer(const QString& title, const QString& button)
{
    const auto open = dialogs(title);
    auto* box = open.size() == 1 ? qobject_cast<QMessageBox*>(open.front()) : nullptr;
    if (!box)
        return "no message, or several";
    std::string text = box->text().toStdString();
    press(*box, button);
    return text;
}

void collectPaths(const QWidget& menu, const std::string& above, std::vector<std::string>& paths)
{
    for (const QAction* action : menu.actions()) {
        if (action->menu())
            collectPaths(*action->menu(), above + action->text().toStdString() + '>', paths);
        else if (!action->isSeparator())
            paths.push_back(above + action->iconText().toStdString());
    }
}

class MainWindow : public DatabaseTest {
protected:
    host::MainWindow& show()
    {
        window_.emplace(exports_, [this] { left_ = true; }).show();
        settle();
        return *window_;
    }

    std::vector<std::string> status() const
    {
        std::vector<std::string> texts;
        for (const QToolButton* button : window_->statusBar()->findChildren<QToolButton*>())
            texts.push_back(button->text().toStdString());
        return texts;
    }

    /// Stands for a window that reports itself open.
    void procedure()
    {
        requests_.push_back(GlobalRequest);
        SETCOUNTWINDOW(1);
        const QScopeGuard closed{[] { SETCOUNTWINDOW(0); }};
        message("open", "Procedure");
    }

    Export entry()
    {
        return {"PROCEDURE", [this] { procedure(); }};
    }

    static constexpr const char* Workplace = "Entity, Site and Period";
    const std::vector<Export> exports_{
        entry().inMenu(Menu::Stores, "Older Forms|Location", RequestInsert),
        entry().inMenu(Menu::Stores, "Unit"),
        entry(),
        entry().inMenu(Menu::Stores, "Older Forms|Warehouse"),
        entry().inMenu(Menu::Items, "Item List"),
    };
    std::optional<host::MainWindow> window_;
    std::vector<Request> requests_;
    bool left_ = false;
};

TEST_F(MainWindow, MenusFollowTheCatalogueInTheUsersLanguage)
{
    std::vector<std::string> paths;
    collectPaths(*show().menuBar(), "", paths);
    EXPECT_THAT(paths, ElementsAre("&Session>Change Entity, Site or Period", "&Session>Refresh Lists", "&Session>Exit",
                                   "&Items>Item List", "S&tores>Older Forms>Location", "S&tores>Older Forms>Warehouse",
                                   "S&tores>Unit"));

    host::speakIndonesian();
    collectPaths(*show().menuBar(), "", paths);
    EXPECT_THAT(paths, testing::IsSupersetOf({"&Sesi>Keluar", "&Pergudangan>Satuan"}));
}

TEST_F(MainWindow, EntriesOpenSideBySideUnderTheirRequestsAndExitAsksOnceBeforeEndingThem)
{
    auto& window = show();
    press(window, "Location");
    press(window, "Unit");
    EXPECT_THAT(requests_, ElementsAre(RequestInsert, RequestNone));

    window.close();
    window.close();
    settle();
    EXPECT_THAT(answer("tolvo", "No"), HasSubstr("still open"));
    EXPECT_EQ(dialogs("Procedure").size(), 2);
    EXPECT_FALSE(left_);

    window.close();
    settle();
    answer("tolvo", "Yes");
    settle();
    EXPECT_THAT(dialogs("Procedure"), IsEmpty());
    EXPECT_EQ(reportedWindows(), 0);
    EXPECT_TRUE(left_);
}

// Exit ends every window through its own close steps: the item list empties the item defaults whenever it closes.
TEST_F(MainWindow, ExitClosesEachWindowThroughItsOwnCloseSteps)
{
    const INICLASS defaults{"IN.INI"};
    ASSERT_TRUE(defaults.update("ID_DESCRIPTION", "Description", "Left from before"));
    const std::vector<Export> items{Export{"TINITEM", TINITEM}.inMenu(Menu::Items, "Item List")};
    host::MainWindow window{items, [] {}};
    window.show();
    settle();
    press(window, "Item List");
    EXPECT_EQ(defaults.fetch("ID_DESCRIPTION", "Description").text(), "Left from before");

    window.close();
    settle();
    answer("tolvo", "Yes");
    settle();
    EXPECT_EQ(reportedWindows(), 0);
    EXPECT_EQ(defaults.fetch("ID_DESCRIPTION", "Description").text(), "");
}

TEST_F(MainWindow, TheWorkplaceChangesWithinTheLoginsOwnEntitiesAndSites)
{
    otherUser().runScript("insert into LoginSites values ('CLERK', 'SBY')");
    signOn("CLERK");
    press(show(), "Period:");
    QDialog& dialog = *dialogs(Workplace).at(0);
    const auto lists = dialog.findChildren<QComboBox*>();
    EXPECT_EQ(lists[0]->count(), 1);
    lists[1]->setCurrentIndex(1);
    lists[2]->setCurrentIndex(10);
    press(dialog, "OK");

    EXPECT_THAT(status(),
                ElementsAre("Entity: NIAGA – PT Arunika Niaga", "Site: SBY – Surabaya", "Period: 11 – November 2026"));
    EXPECT_EQ(fmt::format("{} {}", GLO->CurrentSiteID, GLO->CurrentPeriod), "SBY 11");
    window_->close();
    EXPECT_TRUE(left_);
}

TEST_F(MainWindow, TheWorkplaceDoesNotChangeUnderAnOpenWindow)
{
    auto& window = show();
    press(window, "Site:");
    QDialog& dialog = *dialogs(Workplace).at(0);
    dialog.findChildren<QComboBox*>()[1]->setCurrentIndex(1);
    press(window, "Unit");
    press(dialog, "OK");
    EXPECT_THAT(answer(Workplace, "OK"), HasSubstr("Close the open windows"));
    EXPECT_EQ(GLO->CurrentSiteID.get(), "JKT");

    press(window, "Site:");
    EXPECT_THAT(answer(Workplace, "OK"), HasSubstr("Close the open windows"));
}

} // namespace
} // namespace stkbas
