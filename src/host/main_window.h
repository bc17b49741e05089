#pragma once

#include "host/workplace.h"
#include "stkbas/catalogue.h"

#include <QMainWindow>

#include <span>

class QToolButton;

namespace stkbas::host {

/// The menus and the status bar of the signed-on login. Its owner ends all threads before destroying it.
class MainWindow : public QMainWindow {
public:
    /// `leave` is called when the user has chosen to exit and every thread has ended.
    MainWindow(std::span<const Export> exports, std::function<void()> leave);

    /// Opens a procedure on a thread of its own, under the request that its menu entry has.
    void open(const Export& procedure);

private:
    void closeEvent(QCloseEvent* event) override;
    void addStatusBar(QAction& change);
    void showWorkplace(const Workplace& workplace);
    void askForWorkplace();
    void converse(int& thread, std::function<void()> conversation);
    void leave();

    std::function<void()> leave_;
    std::array<QToolButton*, std::tuple_size_v<Workplace>> workplaceButtons_;
    /// The threads that the host's own dialogs are open on, or 0.
    int workplaceThread_ = 0;
    int exitThread_ = 0;
};

} // namespace stkbas::host
