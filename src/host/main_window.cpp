/*
 * Builds the main window of the signed-on user and runs what is chosen in it on threads, so that
 * the window itself stays free. Procedures from the menus get a thread for each opening, while the
 * host's own dialogs go through converse, which keeps each of them to one at a time. The status
 * bar shows the workplace, which is read at the start and shown again after a change. Closing
 * leads from closeEvent, with a question if threads are left, to leave and the owner's callback.
 */
#include "host/main_window.h"

#include "host/areas.h"
#include "host/widgets.h"
#include "platform/classes/errors.h"
#include "platform/runtime/message.h"
#include "platform/runtime/qt/look.h"
#include "platform/runtime/qt/modal.h"
#include "platform/runtime/window.h"
#include "platform/tables/globals.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace stkbas::host {

MainWindow::MainWindow(std::span<const Export> exports, std::function<void()> leave) : leave_{std::move(leave)}
{
    setWindowTitle(QString::fromStdString(AppNameDesc) + " – " + qt::translated("Inventory Module"));
    applyHostStyle(*this);
    resize(1100, 660);

    QMenu* const session = menuBar()->addMenu(qt::translated("Session"));
    QAction* const change = session->addAction(qt::translated("&Change Entity, Site or Period..."),
                                               QKeySequence{"Ctrl+E"}, this, &MainWindow::askForWorkplace);
    // For a list that another window or another user has changed meanwhile. F5 works in every window.
    QAction* const refresh = session->addAction(qt::translated("&Refresh Lists"), QKeySequence{"F5"}, this,
                                                [] { Window::postToAll({Event::RefreshLists}); });
    refresh->setShortcutContext(Qt::ApplicationShortcut);
    session->addSeparator();
    session->addAction(qt::translated("E&xit"), QKeySequence{"Ctrl+Q"}, this, &QWidget::close);

    setCentralWidget(areaPages(addAreaMenus(*menuBar(), exports, [this](const Export& chosen) { open(chosen); })));
    // showWorkplace writes to the buttons that are made here, so this comes before the thread
    // below is started.
    addStatusBar(*change);
    start([this] { showWorkplace(readWorkplace()); });
}

void MainWindow::open(const Export& procedure)
{
    // The thread holds a reference and no copy, so the export must outlive it.
    start([&procedure] { call(procedure.request, procedure.open); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Qt is never left to close the window itself, as the user may still say no. It is leave()
    // that hides it.
    event->ignore();
    if (Thread::count() == 0)
        return leave();
    converse(exitThread_, [this] {
        if (confirm("Some windows are still open, and what was not saved in them will be lost.|Exit all the same?",
                    AppNameDesc, Answer::No))
            QTimer::singleShot(0, this, &MainWindow::leave); // only thread 1 can end the others
    });
}

void MainWindow::addStatusBar(QAction& change)
{
    statusBar()->setSizeGripEnabled(false);
    // The stretch of 1 gives this label the spare width, which pushes the buttons to the right.
    statusBar()->addPermanentWidget(
        label(qt::translated("Signed on as") + ' ' + QString::fromStdString(GLO->CurrentLogin), "login"), 1);
    // A reference to the array's element, so that the new button is stored for showWorkplace.
    for (QToolButton*& button : workplaceButtons_) {
        button = new QToolButton;
        button->setObjectName("workplace");
        // iconText() drops the `&` and the dots, so the English tip reads "Change Entity, Site or
        // Period".
        button->setToolTip(change.iconText());
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QToolButton::clicked, &change, &QAction::trigger);
        statusBar()->addPermanentWidget(button);
    }
}

void MainWindow::showWorkplace(const Workplace& workplace)
{
    for (std::size_t at = 0; at < workplace.size(); ++at) {
        // Qt takes a single `&` in a button's text for an access key. A caption "R&D" is set as
        // "R&&D" and so shows as R&D.
        const QString caption = QString::fromStdString(workplace[at].caption()).replace('&', "&&");
        workplaceButtons_[at]->setText(qt::translated(workplace[at].prompt) + ' ' + caption);
    }
}

void MainWindow::askForWorkplace()
{
    converse(workplaceThread_, [this] {
        const Workplace workplace = readWorkplace();
        if (changeWorkplace(workplace)) {
            showWorkplace(workplace);
            rememberWorkplace();
        }
    });
}

/// Starts a dialog of the host's on a thread of its own, or brings it forward when it is already open.
void MainWindow::converse(int& thread, std::function<void()> conversation)
{
    // `thread` is one of the window's members and 0 while its dialog is closed. A second Ctrl+E
    // thus finds the number of the first and raises that dialog; if the thread has none open just
    // then, nothing happens.
    if (thread == 0) {
        thread = start([&thread, conversation = std::move(conversation)] {
            // Resets the number even when the conversation throws; otherwise the dialog could not
            // be opened again.
            const QScopeGuard ended{[&] { thread = 0; }};
            conversation();
        });
    } else if (QDialog* dialog = qt::Modal::topOf(thread)) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void MainWindow::leave()
{
    // The threads refer to this window, so they end before the owner hears that it is done with.
    Thread::endAll();
    hide();
    leave_();
}

} // namespace stkbas::host
