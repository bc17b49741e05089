/*
 * Shows a layout as a Qt dialog and hands what happens there to the window's thread as a queue of
 * events. User input passes through Screen::send(), which drops it while the program itself
 * changes widgets or the window takes no input, and then through post(), which wakes the thread if
 * it waits in nextEvent(). Window drives the screen from the other side and finds the widget of a
 * control through its peer. The list of open screens is shared by the windows of all threads.
 * Input counts only between show() and close().
 */
#include "platform/runtime/window.h"

#include "platform/runtime/qt/builder.h"
#include "platform/runtime/qt/look.h"
#include "platform/runtime/qt/modal.h"
#include "platform/runtime/thread.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>

namespace stkbas {
namespace {

/// What is left of a screen of 1366 by 768 beside a task bar and the window's frame.
constexpr QSize LargestNaturalSize{1340, 690};
// Pixels that show() adds to the width of the title text.
constexpr int TitleBarButtons = 150;

// None leaves the key to Qt. H and the quote characters mean History only with Ctrl, as without it
// they are ordinary text.
Key keyOf(const QKeyEvent& event)
{
    const bool control = event.modifiers() & Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_F8: return control ? Key::RightsEditor : Key::None;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
    case Qt::Key_H: return control ? Key::History : Key::None;
    default: return Key::None;
    }
}

// Makes the protected function public for moveSelection().
struct Dialog final : QDialog {
    using QDialog::focusNextPrevChild;
};

} // namespace

/// The Qt side of a window: it turns what the user does into events for the window's thread.
class Window::Screen final : public QObject {
public:
    explicit Screen(const Layout& layout)
        : dialog{qt::makeWindow<Dialog>()}, peers{qt::build(layout, *dialog,
                                                            [this](Event event) { send(std::move(event)); })}
    {
        dialog->setWindowFlag(Qt::WindowMaximizeButtonHint);
        dialog->installEventFilter(this);
        // The signal covers the whole application. peerHolding() finds nothing for a widget of
        // another window, so only this window's controls are reported.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (qt::Peer* peer = peerHolding(now))
                send({Event::Selected, &peer->control()});
        });
    }

    // Also covers a window that is destroyed without close(), as when its thread is unwound;
    // postToAll() would otherwise reach a dead screen.
    ~Screen() override { std::erase(openScreens(), this); }

    void open()
    {
        openScreens().push_back(this);
        modal_.emplace(*dialog, qt::Modal::Hooks{.covered = [this] { refresh(); },
                                                 .uncovered = [this] { post({Event::GainFocus}); },
                                                 .busy = [this](bool busy) { showBusy(busy); }});
    }

    // The order matters. First the screen stops receiving events, then yield() lets the Qt handler
    // that woke the thread return, and only then is the modal state taken down, which that handler
    // may still be using.
    void close()
    {
        std::erase(openScreens(), this);
        closed_ = true;
        thread_.yield();
        modal_.reset();
    }

    void refresh()
    {
        // Changing a widget raises the same signals as the user does, and send() would take them
        // for input. The rollback restores the former value, so calls may nest.
        const QScopedValueRollback notTheUser{quiet, true};
        for (const auto& peer : peers)
            peer->refresh();
    }

    // Called from the event loop, this can run the window's thread before it returns, and that
    // thread may close the window. If the thread is not waiting here, the event stays queued until
    // the next nextEvent().
    void post(Event event)
    {
        events_.push_back(std::move(event));
        if (waiting_)
            thread_.wake();
    }

    Event nextEvent()
    {
        // Reset as well when suspend() throws to end the thread.
        const QScopedValueRollback waiting{waiting_, true};
        while (events_.empty())
            thread_.suspend();
        Event event = std::move(events_.front());
        events_.pop_front();
        return event;
    }

    qt::Peer* peerOf(const Control& control) const
    {
        const auto found = std::ranges::find_if(peers, [&](const auto& peer) { return &peer->control() == &control; });
        return found == peers.end() ? nullptr : found->get();
    }

    /// The innermost peer whose widget is, or holds, this one.
    qt::Peer* peerHolding(const QWidget* widget) const
    {
        // Stops at the window, so a widget in a dialog opened above this one does not lead to a
        // peer beneath it.
        for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
            const auto found = std::ranges::find(peers, widget, &qt::Peer::widget);
            if (found != peers.end())
                return found->get();
        }
        return nullptr;
    }

    // Declared before the peers, so that it is built before them and destroyed after them.
    const qt::WindowPtr<Dialog> dialog;
    const std::vector<std::unique_ptr<qt::Peer>> peers;
    /// Set while the program itself changes the widgets.
    bool quiet = false;

private:
    void send(Event event)
    {
        // `modal_` is empty before open() and after close(), so signals raised while the window is
        // being set up are dropped too.
        if (quiet || closed_ || !modal_ || !modal_->takesInput())
            return;
        event.byUser = true;
        post(std::move(event));
    }

    // Watches the dialog at all times and the whole application while busy, which is why events
    // for other objects arrive here. Returning true keeps an event from its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (modal_ && modal_->busy()) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            const bool isInput = event->isInputEvent() || event->type() == QEvent::Shortcut;
            if (isInput && widget && widget->window() == dialog.get())
                return true;
        }
        if (watched != dialog.get())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: return takeKey(keyOf(static_cast<QKeyEvent&>(*event)));
        case QEvent::Close:
            // The dialog stays open: whether the window closes is for the thread to decide when it
            // takes the event.
            event->ignore();
            send({Event::CloseWindow});
            return true;
        case QEvent::WindowActivate: send({Event::GainFocus}); return false;
        default: return false;
        }
    }

    // A key gets here when the focused widget has left it unhandled. A known key is consumed even
    // if send() drops it, as QDialog would otherwise press a button on Enter and close on Escape.
    bool takeKey(Key key)
    {
        qt::Peer* const focused = peerHolding(dialog->focusWidget());
        if (key != Key::None)
            send({.type = Event::AlertKey, .control = focused ? &focused->control() : nullptr, .key = key});
        return key != Key::None;
    }

    void showBusy(bool busy)
    {
        if (busy) {
            progress_ = new QProgressBar{dialog.get()};
            // An empty range makes Qt show an endless animation instead of a percentage.
            progress_->setRange(0, 0);
            progress_->setTextVisible(false);
            progress_->setGeometry(0, 0, dialog->width(), 5);
            progress_->show();
            dialog->setCursor(Qt::BusyCursor);
            // Clicks and keys go to the child widgets, which a filter on the dialog alone would
            // not see.
            qApp->installEventFilter(this);
        } else {
            qApp->removeEventFilter(this);
            dialog->unsetCursor();
            delete std::exchange(progress_, nullptr);
        }
    }

    // The thread that creates the window; nextEvent() must be called on it.
    Thread& thread_ = Thread::current();
    std::optional<qt::Modal> modal_;
    std::deque<Event> events_;
    QProgressBar* progress_ = nullptr;
    bool waiting_ = false;
    bool closed_ = false;
};

// Screen reads the stored `layout_`, which is declared before `screen_` and so is ready; the
// parameter has been moved from.
Window::Window(Layout layout) : layout_{std::move(layout)}, screen_{std::make_unique<Screen>(layout_)}
{
    adopt(layout_, nullptr);
}

Window::~Window()
{
    // Widgets that are being destroyed can still move the focus and raise signals.
    screen_->quiet = true;
    for (Control* control : controls_) {
        control->window_ = nullptr;
        control->container_ = nullptr;
    }
}

void Window::adopt(const Layout& layout, const Guarded* container)
{
    if (Control* control = layout.control) {
        control->window_ = this;
        // The control gets the container from above and becomes the container of its children.
        // With an entry inside a group, the group gets null and the entry gets the group. A layout
        // without a control passes its container on.
        control->container_ = std::exchange(container, control);
        controls_.push_back(control);
    }
    for (const Layout& child : layout.children)
        adopt(child, container);
}

void Window::setTitle(const std::string& title)
{
    screen_->dialog->setWindowTitle(qt::translated(title));
}

void Window::setDefaultButton(Button& button)
{
    if (const qt::Peer* peer = screen_->peerOf(button)) {
        peer->widget()->setProperty("primary", true);
        // Setting a property does not restyle a widget, so the style is applied again.
        peer->widget()->style()->polish(peer->widget());
    }
}

void Window::show(const std::string& placement)
{
    QDialog& dialog = *screen_->dialog;
    // Remembered first, as opening and refreshing may move the focus. The pointer turns null if
    // the widget is deleted.
    QPointer<QWidget> focus = dialog.focusWidget();
    screen_->open();
    refresh();
    dialog.ensurePolished();
    // A layout within a pane or tab still remembers the sizes that its lists had before they were read.
    for (QLayout* nested : dialog.findChildren<QLayout*>())
        nested->invalidate();
    const QSize roomForTitle{dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) + TitleBarButtons, 0};
    // A title 400 pixels wide asks for 550, so a dialog with a natural width of 300 gets 550, and
    // one of 1600 is held to 1340.
    dialog.resize(dialog.sizeHint().expandedTo(roomForTitle).boundedTo(LargestNaturalSize));
    // Comes after resize(), so that a stored placement wins. An empty or unreadable one changes
    // nothing.
    dialog.restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(placement)));

    const QScopedValueRollback notTheUser{screen_->quiet, true};
    dialog.show();
    dialog.activateWindow();
    if (focus)
        focus->setFocus();
}

std::string Window::close()
{
    std::string placement = screen_->dialog->saveGeometry().toBase64().toStdString();
    screen_->close();
    return placement;
}

void Window::refresh()
{
    screen_->refresh();
}

Event Window::nextEvent()
{
    return screen_->nextEvent();
}

void Window::post(Event event)
{
    screen_->post(std::move(event));
}

std::vector<Window::Screen*>& Window::openScreens()
{
    static std::vector<Screen*> screens;
    return screens;
}

void Window::postToAll(const Event& event)
{
    // A woken thread may open and close windows before the next is reached.
    const std::vector<Screen*> screens = openScreens();
    for (Screen* screen : screens) {
        // The copy may hold screens that have been destroyed since, so a pointer is looked up
        // before it is used.
        if (std::ranges::find(openScreens(), screen) != openScreens().end())
            screen->post(event);
    }
}

void Window::select(Control& control)
{
    // Counted even if the control has no widget here.
    ++selections_;
    qt::Peer* const peer = screen_->peerOf(control);
    if (!peer)
        return;
    // Qt gives no focus to a disabled or hidden widget, so the widgets are brought up to date
    // first.
    refresh();
    const QScopedValueRollback notTheUser{screen_->quiet, true};
    // Climbs from the control to the window and brings forward each tab page on the way, so nested
    // tabs work. A QTabWidget keeps its pages in a QStackedWidget of its own; the cast relies on
    // no other use of that class in a layout.
    for (QWidget* inner = peer->widget(); !inner->isWindow(); inner = inner->parentWidget()) {
        if (auto* pages = qobject_cast<QStackedWidget*>(inner->parentWidget()))
            qobject_cast<QTabWidget*>(pages->parentWidget())->setCurrentWidget(inner);
    }
    peer->focus();
}

Control* Window::selected() const
{
    const qt::Peer* peer = screen_->peerHolding(screen_->dialog->focusWidget());
    return peer ? &peer->control() : nullptr;
}

void Window::moveSelection(bool forward)
{
    // Unlike in select(), `quiet` is not set, so the move can be reported as Selected.
    screen_->dialog->focusNextPrevChild(forward);
    // The window may not be active again yet after a lookup, and then Qt leaves the text unselected.
    if (auto* entry = qobject_cast<QLineEdit*>(screen_->dialog->focusWidget()))
        entry->selectAll();
}

std::optional<Window::Typing> Window::typing() const
{
    for (const auto& peer : screen_->peers) {
        const auto* entry = dynamic_cast<qt::EntryPeer*>(peer.get());
        if (const auto text = entry ? entry->typed() : std::nullopt)
            return Typing{&entry->entry(), *text};
    }
    return std::nullopt;
}

void Window::endTyping(Entry& entry)
{
    // The entry must belong to this window, as peerOf() returns null for others.
    dynamic_cast<qt::EntryPeer&>(*screen_->peerOf(entry)).endTyping();
}

void Window::startTyping(Entry& entry, const std::string& text)
{
    dynamic_cast<qt::EntryPeer&>(*screen_->peerOf(entry)).startTyping(text);
}

} // namespace stkbas
