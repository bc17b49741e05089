#pragma once

#include "platform/reports/qt/pages.h"
#include "platform/runtime/qt/modal.h"
#include "platform/runtime/thread.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolBar;

namespace stkbas::reports {

/// Shows one page at a time, so a report of any length costs what one page does.
class PreviewWindow final : public QDialog {
public:
    explicit PreviewWindow(std::shared_ptr<const Pages> pages);

    /// Shows the window above the thread's others and returns when it is closed. Unlike qt::showAndWait it keeps the
    /// thread at hand meanwhile, for the dialogs and messages of printing and saving.
    void run();

    const Pages& pages() const { return *pages_; }
    int currentPage() const;
    int threadNumber() const { return thread_.number(); }

private:
    class Sheet;

    void addTools();
    void addPageTools();
    void addZoomTools();
    QAction* addTool(const char* icon, const char* text, const QList<QKeySequence>& keys, std::function<void()> action);

    void showPage();
    void applyZoom();
    void stepZoom(int direction);
    bool takeWheel(const QWheelEvent& wheel);
    bool eventFilter(QObject* watched, QEvent* event) override;

    void request(std::function<void()> work);
    bool showProgress(int page);

    std::shared_ptr<const Pages> pages_;
    Thread& thread_ = Thread::current();
    std::function<void()> requested_;
    bool closed_ = false;

    QToolBar* tools_;
    QScrollArea* view_;
    Sheet* sheet_;
    QSpinBox* pageNumber_;
    QComboBox* zoom_;
    QLabel* status_;
    QList<QAction*> backwards_;
    QList<QAction*> forwards_;
    int wheelTurned_ = 0;
};

} // namespace stkbas::reports
