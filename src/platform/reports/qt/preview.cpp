/*
 * Shows laid-out pages in a modal window, where they can be turned, zoomed, printed and saved. The
 * page number box holds the current page: tools, keys and wheel change it, and its signal updates
 * the buttons and repaints the sheet. The calling thread stays in a loop until the window is
 * finished. The print and save tools only leave a request and wake that thread, which does the
 * work inside the loop.
 */
#include "platform/reports/qt/preview.h"

#include "platform/classes/errors.h"
#include "platform/reports/qt/output.h"
#include "platform/runtime/qt/look.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace stkbas::reports {
namespace {

constexpr int Surround = 16;
// At 100% an inch is 96 pixels and 72 points, so a point is 4/3 of a pixel.
constexpr double PixelsPerPoint = 96.0 / 72;
/// A zoom is a percentage, or one of these.
enum Fit { WholePage = -1, PageWidth = -2 };
// Must stay in ascending order, because stepping the zoom searches it by halves.
constexpr int Percentages[] = {50, 75, 100, 125, 150, 200, 300};

} // namespace

/// The page on show, with some desk around it.
class PreviewWindow::Sheet final : public QWidget {
public:
    explicit Sheet(const PreviewWindow& window) : window_{window} {}

    // Worked back from the widget's width, so it also holds for a fitted page, to within the
    // rounding to whole pixels.
    double scale() const { return (width() - 2 * Surround) / window_.pages().paperSize().width(); }
    void setScale(double scale)
    {
        setFixedSize((window_.pages().paperSize() * scale).toSize() + QSize{2 * Surround, 2 * Surround});
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        const QRect paper = rect().adjusted(Surround, Surround, -Surround, -Surround);
        QPainter painter{this};
        painter.fillRect(paper.adjusted(-1, -1, 2, 3), QColor{0, 0, 0, 50});
        painter.fillRect(paper, Qt::white);
        window_.pages().paint(painter, window_.currentPage(), paper);
    }

    const PreviewWindow& window_;
};

PreviewWindow::PreviewWindow(std::shared_ptr<const Pages> pages)
    : pages_{std::move(pages)}, tools_{new QToolBar}, view_{new QScrollArea}, sheet_{new Sheet{*this}},
      pageNumber_{new QSpinBox}, zoom_{new QComboBox}, status_{new QLabel}
{
    setWindowTitle(QString::fromStdString(pages_->document().title()));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    view_->setWidget(sheet_);
    view_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setStyleSheet("QScrollArea, QScrollArea > QWidget#desk { background: #c9cfd8; }");
    view_->viewport()->setObjectName("desk");
    sheet_->setAutoFillBackground(false);
    // Always there, or fitting the width would make it come and go.
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The filter sits on the viewport, whose size the fitted zooms depend on and which gets the
    // wheel before the scroll area acts on it.
    view_->viewport()->installEventFilter(this);
    addTools();

    auto* layout = new QVBoxLayout{this};
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(tools_);
    layout->addWidget(view_);

    const int width = pages_->orientation() == QPageLayout::Portrait ? 920 : 1200;
    // The lower bound comes last and wins even on a smaller screen. With 1366 by 768 available, an
    // upright page gets 920 by 708.
    resize(QSize{width, 900}.boundedTo(screen()->availableSize() - QSize{40, 60}).expandedTo({800, 500}));
    showPage();
}

void PreviewWindow::addTools()
{
    tools_->setIconSize({16, 16});
    tools_->setStyleSheet("QToolBar { padding: 5px; spacing: 4px; border: none; }");
    const auto withText = [&](QAction* action) {
        static_cast<QToolButton*>(tools_->widgetForAction(action))->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    };
    const auto progress = [this](int page) { return showProgress(page); };

    // The click stores the work and returns; the work itself is done in run(). The page is read
    // only then, so it is the one on show when the work starts.
    withText(addTool("print", "Print", {QKeySequence::Print},
                     [=, this] { request([=, this] { askAndPrint(*pages_, currentPage(), progress); }); }));
    withText(addTool("save", "Save as PDF", {QKeySequence::Save},
                     [=, this] { request([=, this] { askAndSavePdf(*pages_, progress); }); }));
    tools_->addSeparator();
    addPageTools();
    tools_->addSeparator();
    addZoomTools();
    status_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    status_->setAlignment(Qt::AlignCenter);
    tools_->addWidget(status_);
    withText(addTool("exit", "Close", {}, [this] { reject(); }));
}

void PreviewWindow::addPageTools()
{
    pageNumber_->setRange(1, pages_->count());
    pageNumber_->setButtonSymbols(QSpinBox::NoButtons);
    pageNumber_->setAlignment(Qt::AlignCenter);
    // Without this, typing 12 would show page 1 on the way.
    pageNumber_->setKeyboardTracking(false);
    pageNumber_->setMinimumWidth(48);
    connect(pageNumber_, &QSpinBox::valueChanged, this, &PreviewWindow::showPage);

    // The box counts from 1 and currentPage() from 0, so on page 5 the value 4 is already the
    // previous page, and the next one is 4 + 2. The order in both lists matters: the wheel uses
    // the last tool here and the first of the forward ones.
    backwards_ << addTool("first", "First page", {Qt::Key_Home}, [this] { pageNumber_->setValue(1); })
               << addTool("up", "Previous page", {Qt::Key_PageUp}, [this] { pageNumber_->setValue(currentPage()); });
    tools_->addWidget(new QLabel{qt::translated("Page")});
    tools_->addWidget(pageNumber_);
    tools_->addWidget(new QLabel{qt::translated("of %1").arg(pages_->count())});
    forwards_ << addTool("down", "Next page", {Qt::Key_PageDown}, [this] { pageNumber_->setValue(currentPage() + 2); })
              << addTool("last", "Last page", {Qt::Key_End}, [this] { pageNumber_->setValue(pages_->count()); });
}

void PreviewWindow::addZoomTools()
{
    zoom_->addItem(qt::translated("Page width"), PageWidth);
    zoom_->addItem(qt::translated("Whole page"), WholePage);
    for (const int percentage : Percentages)
        zoom_->addItem(QString{"%1%"}.arg(percentage), percentage);
    // Connected after the items are in, since the first one added becomes current and would signal
    // at once. The zoom is first applied when the viewport is resized.
    connect(zoom_, &QComboBox::currentIndexChanged, this, &PreviewWindow::applyZoom);

    addTool("zoom-out", "Zoom out", {QKeySequence::ZoomOut}, [this] { stepZoom(-1); });
    tools_->addWidget(zoom_);
    addTool("zoom-in", "Zoom in", {QKeySequence::ZoomIn, Qt::CTRL | Qt::Key_Equal}, [this] { stepZoom(1); });
}

QAction* PreviewWindow::addTool(const char* icon, const char* text, const QList<QKeySequence>& keys,
                                std::function<void()> action)
{
    QAction* tool = tools_->addAction(qt::icon(icon), qt::translated(text));
    tool->setShortcuts(keys);
    if (!keys.empty())
        tool->setToolTip(QString{"%1 (%2)"}.arg(tool->text(), keys.front().toString(QKeySequence::NativeText)));
    connect(tool, &QAction::triggered, this, std::move(action));
    return tool;
}

int PreviewWindow::currentPage() const
{
    return pageNumber_->value() - 1;
}

void PreviewWindow::showPage()
{
    for (QAction* action : backwards_)
        action->setEnabled(currentPage() > 0);
    for (QAction* action : forwards_)
        action->setEnabled(currentPage() + 1 < pages_->count());
    view_->verticalScrollBar()->setValue(0);
    view_->setFocus();
    sheet_->update();
}

void PreviewWindow::applyZoom()
{
    const int zoom = zoom_->currentData().toInt();
    const QSizeF room = view_->viewport()->size() - QSize{2 * Surround, 2 * Surround};
    const double across = room.width() / pages_->paperSize().width();
    const double down = room.height() / pages_->paperSize().height();
    const double scale = zoom == PageWidth   ? across
                         : zoom == WholePage ? std::min(across, down)
                                             : zoom * PixelsPerPoint / 100;
    // A viewport smaller than the surround would otherwise give a scale of zero or less.
    sheet_->setScale(std::max(scale, 0.1));
}

void PreviewWindow::stepZoom(int direction)
{
    // A whole percentage survives the pixel rounding: A4 at 100% is 793 pixels wide, which gives
    // 99.96 and rounds to 100.
    const int now = qRound(sheet_->scale() / PixelsPerPoint * 100);
    // Finds the neighbour of a fitted zoom too: from 110% up is 125% and down is 100%. From
    // exactly 100% the steps go to 125% and 75%. Beyond either end nothing changes.
    const int* next =
        direction > 0 ? std::ranges::upper_bound(Percentages, now) : std::ranges::lower_bound(Percentages, now);
    if (next != (direction > 0 ? std::end(Percentages) : std::begin(Percentages)))
        zoom_->setCurrentIndex(zoom_->findData(direction > 0 ? *next : next[-1]));
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        applyZoom();
    // A wheel event that was used stops here, so the scroll area does not scroll as well.
    return event->type() == QEvent::Wheel ? takeWheel(*static_cast<QWheelEvent*>(event))
                                          : QDialog::eventFilter(watched, event);
}

/// With Ctrl the wheel zooms; past the edge of a page it turns the page. Both go by whole notches.
bool PreviewWindow::takeWheel(const QWheelEvent& wheel)
{
    QScrollBar& bar = *view_->verticalScrollBar();
    const int up = wheel.angleDelta().y();
    const bool zooms = wheel.modifiers().testFlag(Qt::ControlModifier);
    // Not at the edge yet, so the scroll area gets the event and scrolls as usual.
    if (up == 0 || (!zooms && bar.value() != (up > 0 ? bar.minimum() : bar.maximum())))
        return false;
    // Fine wheels and touchpads send parts of a notch, which is 120: four events of 30 turn one
    // page. The parts are kept from scrolling, and turning back takes away from the sum.
    wheelTurned_ += up;
    if (std::abs(wheelTurned_) < QWheelEvent::DefaultDeltasPerStep)
        return true;
    wheelTurned_ = 0;
    if (zooms) {
        stepZoom(up > 0 ? 1 : -1);
    } else if (up < 0) {
        // On the last page this action is disabled, and triggering it does nothing.
        forwards_.front()->trigger();
    } else if (currentPage() > 0) {
        backwards_.back()->trigger();
        // Showing a page scrolls to its top, so this must come after it; reading backwards goes on
        // from the bottom. The page check above keeps the first page from jumping there.
        bar.setValue(bar.maximum());
    }
    return true;
}

void PreviewWindow::run()
{
    const qt::Modal modal{*this};
    // The flag is set before the wake, so the loop finds it when it goes on.
    const auto ending = connect(this, &QDialog::finished, [this] {
        closed_ = true;
        thread_.wake();
    });
    // Takes the connection away on every way out, an exception included.
    const QScopeGuard disconnectEnding{[&] { disconnect(ending); }};
    show();
    activateWindow();
    view_->setFocus();

    while (!closed_) {
        // A wake can mean a request or the end, so both are looked at again after each suspension.
        if (!requested_) {
            thread_.suspend();
            continue;
        }
        std::ignore = attempt(requested_);
        // Cleared only after the work, so that request() turns down clicks made during it. If the
        // window was closed meanwhile, the loop ends next.
        requested_ = nullptr;
        status_->clear();
    }
}

/// Hands work that needs the thread over to it, unless it has some already.
void PreviewWindow::request(std::function<void()> work)
{
    if (requested_)
        return;
    requested_ = std::move(work);
    thread_.wake();
}

/// Keeps every window alive during a long output, which closing this one abandons.
bool PreviewWindow::showProgress(int page)
{
    status_->setText(qt::translated("Writing page %1").arg(page + 1));
    // Woken before it is suspended, so the thread pauses for other events without waiting for the
    // user. If the window is closed in that pause, the result is false and the output stops before
    // this page.
    thread_.wake();
    thread_.suspend();
    return !closed_;
}

} // namespace stkbas::reports
