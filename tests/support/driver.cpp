/*
 * Drives the program's windows from a test with the events a user would cause. A Screen stands for
 * a dialog and a Listing for a table in it; controls are looked up by caption at each step, and a
 * step that the user could not take throws. To act, a step needs its window in front, which
 * inFront() and reach() see to, and settle() then lets the program come to rest; to read, it is
 * enough that the window is open. WindowTest::open() starts a procedure on a thread and hands back
 * the window on top.
 */
#include "support/driver.h"

#include "platform/classes/errors.h"
#include "platform/runtime/qt/modal.h"

#include <QtTest/QTest>
#include <QtWidgets>

namespace stkbas {

// The QPointer turns null when the dialog is deleted, so an outdated Screen is noticed and not
// followed. The thread number outlives the window, which lets top() work after it has closed.
struct Screen::Handle {
    int thread;
    QPointer<QDialog> window;
};

// Keeps the window's handle besides the view, since each step must first make sure that the window
// is still there.
struct Listing::Handle {
    Screen screen;
    std::shared_ptr<Screen::Handle> window;
    QPointer<QTableView> view;
};

namespace {

bool impatient = false;

// Ends the test at the step that went wrong. As it never returns, callers need no return value
// after it.
[[noreturn]] void impossible(const std::string& reason)
{
    throw std::runtime_error{reason};
}

// Drops the mark of the access key but keeps a doubled one as a character: "&Save" becomes "Save"
// and "A && B" becomes "A & B".
std::string plain(QString caption)
{
    return caption.replace(QRegularExpression{"&(.)"}, "\\1").trimmed().toStdString();
}

// Looks through the windows of all threads, so a message counts whichever procedure raised it.
QMessageBox* messageOnShow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            return box;
    }
    return nullptr;
}

std::string describe(const QDialog* window)
{
    const auto* box = qobject_cast<const QMessageBox*>(window);
    return box ? fmt::format("the message \"{}\": {}", box->windowTitle().toStdString(), box->text().toStdString())
               : fmt::format("the window \"{}\"", window->windowTitle().toStdString());
}

// Enough for reading: the window may be covered by another, but not closed or hidden.
QDialog& opened(const Screen::Handle& handle)
{
    if (!handle.window || !handle.window->isVisible())
        impossible(messageOnShow() ? "There is only " + describe(messageOnShow()) : "The window is not open.");
    return *handle.window;
}

/// The window, which must be the one that its thread waits on.
QDialog& inFront(const Screen::Handle& handle)
{
    QDialog& window = opened(handle);
    // A message box is refused even when it is the handle's own window, because messages are
    // answered through WindowTest::message().
    if (const QDialog* top = qt::Modal::topOf(handle.thread); top != &window || qobject_cast<const QMessageBox*>(top))
        impossible("In the way is " + describe(top));
    if (!window.isActiveWindow()) {
        window.activateWindow();
        settle();
    }
    return window;
}

// Controls are the widgets that carry an "order" property, sorted by it. The check of window()
// leaves out those of other windows nested below this one.
std::vector<QWidget*> controlsOf(const QDialog& window)
{
    std::vector<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() == &window && widget->property("order").isValid())
            controls.push_back(widget);
    }
    std::ranges::sort(controls, {}, [](const QWidget* widget) { return widget->property("order").toInt(); });
    return controls;
}

// Qt keeps the pages of a QTabWidget in a QStackedWidget, so the tabs are the page's grandparent.
// Null means that the widget is no page.
QTabWidget* tabsHolding(const QWidget* page)
{
    const auto* pages = qobject_cast<QStackedWidget*>(page->parentWidget());
    return pages ? qobject_cast<QTabWidget*>(pages->parentWidget()) : nullptr;
}

// Qt hides a page while another is in front, yet the user can get to it. So a page counts as shown
// when its tab is, and other widgets when they are not hidden themselves, all the way up to the
// window.
bool isShown(QWidget* widget)
{
    for (; !widget->isWindow(); widget = widget->parentWidget()) {
        const QTabWidget* tabs = tabsHolding(widget);
        if (tabs ? !tabs->isTabVisible(tabs->indexOf(widget)) : widget->isHidden())
            return false;
    }
    return true;
}

// Finds the control by its plain caption or object name. The index chooses among the matches; the
// offset then counts on from there through all controls. Null when either runs past the end.
QWidget* search(const QDialog& window, const Where& where)
{
    const std::vector<QWidget*> controls = controlsOf(window);
    std::vector<QWidget*> matches;
    std::ranges::copy_if(controls, std::back_inserter(matches), [&](const QWidget* widget) {
        return plain(widget->accessibleName()) == where.text || widget->objectName().toStdString() == where.text;
    });
    // A toolbar's tip may repeat a button's caption. (Not std::ranges: clang-tidy 14 cannot read its subrange.)
    std::stable_partition(matches.begin(), matches.end(),
                          [](QWidget* widget) { return widget->accessibleName() != widget->toolTip(); });
    // This second sort outweighs the first, and both keep the order of equals: shown controls come
    // first, and among them those with a caption of their own.
    std::stable_partition(matches.begin(), matches.end(), isShown);
    if (where.index >= std::ssize(matches))
        return nullptr;
    const auto at = std::ranges::find(controls, matches[static_cast<std::size_t>(where.index)]);
    // With 10 controls and the match at position 8, an offset of 1 gives position 9, as 10 - 8 is
    // more than 1; an offset of 2 gives null.
    return controls.end() - at > where.offset ? at[where.offset] : nullptr;
}

// Accepts hidden and disabled controls too, so that a test can ask about their state.
QWidget& find(const Screen::Handle& handle, const Where& where)
{
    QWidget* widget = search(opened(handle), where);
    if (!widget)
        impossible(fmt::format("There is no \"{}\" in {}", where.text, describe(handle.window)));
    return *widget;
}

// A widget without a "readOnly" property yields an invalid value, which reads as false.
bool isUsable(const QWidget& widget)
{
    return widget.isEnabled() && !widget.property("readOnly").toBool();
}

// QTest takes the default point to mean the middle of the widget.
void click(QWidget* widget, QPoint at = {})
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    settle();
}

void bringForward(QWidget* widget)
{
    if (widget->isWindow())
        return;
    // Outer tabs go first: an inner tab bar can be clicked only once its own page is in front.
    bringForward(widget->parentWidget());
    if (const QTabWidget* tabs = tabsHolding(widget); tabs && tabs->currentWidget() != widget)
        click(tabs->tabBar(), tabs->tabBar()->tabRect(tabs->indexOf(widget)).center());
}

// W is the kind of control that the step needs; QWidget accepts any. The checks come before
// bringForward(), so a refused step switches no tab.
template <class W>
W& reach(const Screen::Handle& handle, const Where& where)
{
    inFront(handle);
    QWidget& widget = find(handle, where);
    if (!isShown(&widget) || !isUsable(widget) || !qobject_cast<W*>(&widget))
        impossible(fmt::format("\"{}\" is hidden, disabled or of another kind.", where.text));
    bringForward(&widget);
    return static_cast<W&>(widget);
}

/// Moving the cursor accepts the entry that it leaves, which may send it back.
void giveFocus(const Screen::Handle& handle, QWidget& widget)
{
    widget.setFocus(Qt::MouseFocusReason);
    settle();
    // Leaving the old entry may have raised a message or a window, so inFront() checks again and
    // names what is in the way.
    if (inFront(handle).focusWidget() != &widget)
        impossible("The cursor was sent back to " + plain(handle.window->focusWidget()->accessibleName()));
}

// Falls back to the window itself, so that keys still arrive when no control has the cursor.
QWidget* focusIn(const Screen::Handle& handle)
{
    QDialog& window = inFront(handle);
    return window.focusWidget() ? window.focusWidget() : &window;
}

// Gives model columns in the order seen on screen, which differs from the model's once a header
// has been moved.
std::vector<int> visibleColumns(const QTableView& view)
{
    std::vector<int> columns;
    for (int position = 0; position < view.horizontalHeader()->count(); ++position) {
        if (const int column = view.horizontalHeader()->logicalIndex(position); !view.isColumnHidden(column))
            columns.push_back(column);
    }
    return columns;
}

int columnUnder(const QTableView& view, const std::string& header)
{
    for (const int column : visibleColumns(view)) {
        if (view.model()->headerData(column, Qt::Horizontal).toString().toStdString() == header)
            return column;
    }
    impossible(fmt::format("The list shows no column \"{}\".", header));
}

std::string cellText(const QTableView& view, int row, int column)
{
    const QModelIndex cell = view.model()->index(row, column);
    // A cell with an icon reads as "*", whatever text it may hold.
    return cell.data(Qt::DecorationRole).isValid() ? "*" : cell.data().toString().toStdString();
}

} // namespace

// Handles events until three turns in a row find no busy thread. A busy thread starts the count
// again, unless an Impatience is alive: then three turns are enough in any case.
void settle()
{
    // Makes a program that never comes to rest fail the test instead of hanging it.
    const QDeadlineTimer deadline{std::chrono::minutes{5}};
    // An event may post another, so one quiet turn of the loop is not yet the end.
    for (int quietTurns = 0; quietTurns < 3; quietTurns = Thread::anyBusy() && !impatient ? 0 : quietTurns + 1) {
        if (deadline.hasExpired())
            impossible("The program does not come to rest.");
        QCoreApplication::processEvents();
        // processEvents() may leave deleteLater() requests waiting, and closed windows would
        // linger.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Leaves the working threads some time instead of spinning.
        if (Thread::anyBusy())
            QThread::usleep(200);
    }
}

// While it lives, settle() does not wait for busy threads, so a test can look at a window in the
// middle of its work. The flag is no counter: the first one to end clears it.
Impatience::Impatience()
{
    impatient = true;
}

Impatience::~Impatience()
{
    impatient = false;
}

// Changes a copy, so the same Where can be used again for the entry itself.
Where Where::next(int count) const
{
    Where later = *this;
    later.offset += count;
    return later;
}

// Holds on to the window that is on top now; one that opens later needs a new call.
Screen Screen::topOf(int thread)
{
    return Screen{std::make_shared<Handle>(Handle{thread, qt::Modal::topOf(thread)})};
}

Screen Screen::top() const
{
    return topOf(handle_->thread);
}

// Unlike the other questions it does not throw for a closed window.
bool Screen::isOpen() const
{
    return handle_->window && handle_->window->isVisible();
}

bool Screen::isBusy() const
{
    return opened(*handle_).findChild<QProgressBar*>() != nullptr;
}

std::string Screen::title() const
{
    return opened(*handle_).windowTitle().toStdString();
}

std::string Screen::focus() const
{
    const QWidget* widget = opened(*handle_).focusWidget();
    // The cursor may be in an inner part of a control, so climb to the widget that carries the
    // order.
    while (widget && !widget->property("order").isValid())
        widget = widget->parentWidget();
    return widget ? plain(widget->accessibleName()) : "";
}

Texts Screen::labels() const
{
    Texts texts;
    for (QWidget* control : controlsOf(opened(*handle_))) {
        if (const auto* label = qobject_cast<QLabel*>(control); label && isShown(control))
            texts.push_back(label->text().toStdString());
    }
    return texts;
}

// Lists what can be read right now, so pages behind others are left out, unlike in isShown().
// Ampersands stay in, which keeps the access keys visible to the caller.
Texts Screen::captions() const
{
    const QDialog& window = opened(*handle_);
    Texts found;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            // A label counts only with a buddy, since without one its access key leads nowhere.
            found.push_back(button->text().toStdString());
        } else if (label && label->buddy()) {
            found.push_back(label->text().toStdString());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            found.push_back(group->title().toStdString());
        } else if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
            for (int at = 0; at < bar->count(); ++at) {
                if (bar->isTabVisible(at))
                    found.push_back(bar->tabText(at).toStdString());
            }
        }
    }
    return found;
}

// A tab page is a control with an order of its own, so the captions come in that order.
Texts Screen::tabs() const
{
    Texts captions;
    for (QWidget* control : controlsOf(opened(*handle_))) {
        if (const QTabWidget* tabs = tabsHolding(control); tabs && isShown(control))
            captions.push_back(plain(tabs->tabText(tabs->indexOf(control))));
    }
    return captions;
}

// A missing control is simply not visible, whereas enabled() throws for it.
bool Screen::visible(const Where& control) const
{
    QWidget* widget = search(opened(*handle_), control);
    return widget && isShown(widget);
}

bool Screen::enabled(const Where& control) const
{
    return isUsable(find(*handle_, control));
}

std::string Screen::text(const Where& control) const
{
    const QWidget& widget = find(*handle_, control);
    // A group of radio buttons reads as its checked button; otherwise the first of the properties
    // below that the widget has decides.
    for (const auto* radio : widget.findChildren<QRadioButton*>()) {
        if (radio->isChecked())
            return plain(radio->text());
    }
    for (const char* property : {"currentText", "plainText", "text"}) {
        if (const QVariant shown = widget.property(property); shown.isValid())
            return shown.toString().toStdString();
    }
    return {};
}

bool Screen::checked(const Where& control) const
{
    return find(*handle_, control).property("checked").toBool();
}

Texts Screen::choices(const Where& control) const
{
    const QWidget& widget = find(*handle_, control);
    Texts offered;
    const auto* drop = qobject_cast<const QComboBox*>(&widget);
    for (int at = 0; drop && at < drop->count(); ++at)
        offered.push_back(drop->itemText(at).toStdString());
    for (const auto* radio : widget.findChildren<QRadioButton*>()) {
        // Buttons that are hidden or disabled are not on offer.
        if (!radio->isHidden() && radio->isEnabled())
            offered.push_back(plain(radio->text()));
    }
    return offered;
}

// Tab leaves the entry, and only that makes the program accept or refuse it. Use startTyping() to
// stay inside.
Screen& Screen::type(const Where& control, const std::string& text)
{
    return startTyping(control, text).key("Tab");
}

Screen& Screen::startTyping(const Where& control, const std::string& text)
{
    giveFocus(*handle_, reach<QWidget>(*handle_, control));
    return key("Ctrl+A, Backspace").typeText(text);
}

Screen& Screen::typeText(const std::string& text)
{
    // Goes by code points and not by UTF-16 halves, so an emoji arrives in one key press.
    for (const char32_t character : QString::fromStdString(text).toStdU32String()) {
        QKeyEvent press{QEvent::KeyPress, Qt::Key_unknown, {}, QString::fromUcs4(&character, 1)};
        // The focus is looked up for each character, since the one before may have moved it.
        QCoreApplication::sendEvent(focusIn(*handle_), &press);
    }
    settle();
    return *this;
}

// Takes several strokes parted by ", " as in "Ctrl+A, Backspace" and lets the program settle after
// each.
Screen& Screen::key(const std::string& keys)
{
    for (const QString& name : QString::fromStdString(keys).split(", ")) {
        const QKeyCombination key = QKeySequence{name}[0];
        // The press may delete its target; the release is then left out.
        const QPointer<QWidget> target = focusIn(*handle_);
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event{type, key.key(), key.keyboardModifiers()};
            if (target)
                QCoreApplication::sendEvent(target, &event);
        }
        settle();
    }
    return *this;
}

Screen& Screen::choose(const Where& control, const std::string& choice)
{
    auto& widget = reach<QWidget>(*handle_, control);
    const Texts offered = choices(control);
    const auto found = std::ranges::find(offered, choice);
    if (found == offered.end())
        impossible(fmt::format("\"{}\" does not offer \"{}\".", control.text, choice));
    if (auto* drop = qobject_cast<QComboBox*>(&widget)) {
        giveFocus(*handle_, *drop);
        // In a drop list the position among the choices is also the item's index.
        drop->setCurrentIndex(static_cast<int>(found - offered.begin()));
        // Setting the index from code does not send activated(), which Qt keeps for a choice by
        // the user.
        Q_EMIT drop->activated(drop->currentIndex());
    }
    for (auto* radio : widget.findChildren<QRadioButton*>()) {
        if (plain(radio->text()) == choice)
            radio->click();
    }
    settle();
    return *this;
}

Screen& Screen::check(const Where& control, bool on)
{
    auto& box = reach<QCheckBox>(*handle_, control);
    giveFocus(*handle_, box);
    // Space toggles the box, so it is pressed only when the state differs.
    return box.isChecked() == on ? *this : key("Space");
}

Screen& Screen::tab(const std::string& caption)
{
    for (QWidget* control : controlsOf(inFront(*handle_))) {
        const QTabWidget* tabs = tabsHolding(control);
        if (tabs && isShown(control) && plain(tabs->tabText(tabs->indexOf(control))) == caption) {
            bringForward(control);
            return *this;
        }
    }
    impossible(fmt::format("There is no tab \"{}\".", caption));
}

// Returns whatever is on top afterwards: a new window, the same one, or the one below if the
// button closed it.
Screen Screen::press(const Where& button)
{
    click(&reach<QAbstractButton>(*handle_, button));
    return top();
}

Screen Screen::lookUp(const Where& entry)
{
    // Relies on the lookup button coming right after its entry in the order of controls.
    return press(entry.next());
}

void Screen::close()
{
    // The program may refuse to close; isOpen() tells.
    inFront(*handle_).close();
    settle();
}

Listing Screen::list(int index) const
{
    for (QWidget* control : controlsOf(opened(*handle_))) {
        // index counts down on tables alone, so 0 is the first table in control order, shown or
        // not.
        if (auto* view = qobject_cast<QTableView*>(control); view && index-- == 0)
            return Listing{std::make_shared<Listing::Handle>(Listing::Handle{*this, handle_, view})};
    }
    impossible("There is no such list in " + describe(handle_->window));
}

int Screen::listCount() const
{
    return static_cast<int>(std::ranges::count_if(
        controlsOf(opened(*handle_)), [](QWidget* control) { return qobject_cast<QTableView*>(control) != nullptr; }));
}

std::pair<int, int> Screen::size() const
{
    return {opened(*handle_).width(), opened(*handle_).height()};
}

void Screen::savePicture(const std::string& path) const
{
    // Creates the folder first, because saving does not.
    QDir{}.mkpath(QFileInfo{QString::fromStdString(path)}.path());
    if (!opened(*handle_).grab().save(QString::fromStdString(path)))
        impossible("The picture cannot be saved as " + path);
}

Texts Listing::headers() const
{
    // Called for its check alone: it throws before the view of a closed window is touched.
    opened(*handle_->window);
    Texts texts;
    for (const int column : visibleColumns(*handle_->view))
        texts.push_back(handle_->view->model()->headerData(column, Qt::Horizontal).toString().toStdString());
    return texts;
}

// Cells follow the visible columns from left to right, so hiding or moving a column changes the
// result.
std::vector<Texts> Listing::rows() const
{
    opened(*handle_->window);
    const QTableView& view = *handle_->view;
    std::vector<Texts> all(static_cast<std::size_t>(view.model()->rowCount()));
    for (int row = 0; Texts & cells : all) {
        for (const int column : visibleColumns(view))
            cells.push_back(cellText(view, row, column));
        ++row;
    }
    return all;
}

Texts Listing::column(const std::string& header) const
{
    opened(*handle_->window);
    const QTableView& view = *handle_->view;
    const int column = columnUnder(view, header);
    Texts cells;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        cells.push_back(cellText(view, row, column));
    return cells;
}

bool Listing::scrollsSideways() const
{
    return handle_->view->horizontalScrollBar()->isVisible();
}

std::string Listing::selected(const std::string& header) const
{
    opened(*handle_->window);
    const QTableView& view = *handle_->view;
    return cellText(view, view.currentIndex().row(), columnUnder(view, header));
}

// Takes the first row in which any visible cell has exactly this text, and clicks it as a user
// would.
Listing& Listing::select(const std::string& cell)
{
    inFront(*handle_->window);
    QTableView& view = *handle_->view;
    bringForward(&view);
    giveFocus(*handle_->window, view);
    const std::vector<Texts> all = rows();
    const auto found = std::ranges::find_if(all, [&](const Texts& row) { return std::ranges::count(row, cell) > 0; });
    if (found == all.end())
        impossible(fmt::format("The list has no row with \"{}\".", cell));
    // A hidden column has no rectangle to click, hence the first visible one.
    const QModelIndex index = view.model()->index(static_cast<int>(found - all.begin()), visibleColumns(view).front());
    // A row outside the visible part could not be clicked, so it is scrolled into view first.
    view.scrollTo(index);
    settle();
    click(view.viewport(), view.visualRect(index).center());
    return *this;
}

// Selects the row and sends the view's double-click signal for it.
void Listing::pick(const std::string& cell)
{
    select(cell);
    QTableView& view = *handle_->view;
    Q_EMIT view.doubleClicked(view.currentIndex());
    settle();
}

Listing& Listing::key(const std::string& keys)
{
    inFront(*handle_->window);
    bringForward(handle_->view);
    // Keys go to the widget with the cursor, so the list must have it before the Screen sends
    // them.
    giveFocus(*handle_->window, *handle_->view);
    handle_->screen.key(keys);
    return *this;
}

Listing& Listing::clickHeader(const std::string& header)
{
    inFront(*handle_->window);
    Q_EMIT handle_->view->horizontalHeader()->sectionClicked(columnUnder(*handle_->view, header));
    settle();
    return *this;
}

Listing& Listing::moveToFront(const std::string& header)
{
    inFront(*handle_->window);
    QHeaderView& headers = *handle_->view->horizontalHeader();
    // moveSection() counts positions on screen, so the model's column is converted first.
    headers.moveSection(headers.visualIndex(columnUnder(*handle_->view, header)), 0);
    return *this;
}

// Returns the entries that can be used, so an empty result means either no menu or nothing enabled
// in it.
Texts Listing::menu()
{
    inFront(*handle_->window);
    Q_EMIT handle_->view->customContextMenuRequested({});
    Texts entries;
    for (auto* menu : handle_->view->findChildren<QMenu*>()) {
        for (const QAction* action : menu->actions()) {
            if (action->isEnabled())
                entries.push_back(plain(action->text()));
        }
        // An open menu would get in the way of the next step.
        menu->close();
    }
    settle();
    return entries;
}

Screen Listing::insert()
{
    return key("Ins").handle_->screen.top();
}

Screen Listing::change()
{
    return key("Return").handle_->screen.top();
}

// Presses Del and answers the confirmation with Yes. If the program then refuses, its message
// stays on show for the test to read.
void Listing::remove()
{
    key("Del");
    QMessageBox* question = messageOnShow();
    if (!question || question->windowTitle() != "Confirm Delete")
        impossible(question ? "In place of the confirmation there is " + describe(question) : "Delete did nothing.");
    click(question->button(QMessageBox::Yes));
}

Screen WindowTest::open(std::function<void()> procedure, Request request)
{
    // Each call gets a response of its own, shared with the thread, which may still write it after
    // open() has returned.
    response_ = std::make_shared<Response>();
    const int thread = start([procedure = std::move(procedure), request, response = response_] {
        // The response is copied only when the procedure returns, so it means nothing while the
        // window is open.
        call(request, procedure);
        *response = GlobalResponse;
    });
    settle();
    return Screen::topOf(thread);
}

// Reaches a window whose thread the program started itself, of which the test has no number.
Screen WindowTest::newest()
{
    return Screen::topOf(qt::Modal::newestThread());
}

bool WindowTest::hasMessage()
{
    return messageOnShow() != nullptr;
}

bool WindowTest::messageAsks()
{
    // A Yes button tells a question from a mere notice.
    const QMessageBox* box = messageOnShow();
    return box && box->button(QMessageBox::Yes);
}

Message WindowTest::message(Answer answer)
{
    const std::map<Answer, QMessageBox::StandardButton> buttons{{Answer::Ok, QMessageBox::Ok},
                                                                {Answer::Yes, QMessageBox::Yes},
                                                                {Answer::No, QMessageBox::No},
                                                                {Answer::Cancel, QMessageBox::Cancel}};
    const std::map<QMessageBox::Icon, Icon> icons{{QMessageBox::Critical, Icon::Stop},
                                                  {QMessageBox::Question, Icon::Question},
                                                  {QMessageBox::Warning, Icon::Exclamation},
                                                  {QMessageBox::Information, Icon::Information}};
    QMessageBox* box = messageOnShow();
    if (!box)
        impossible("No message is on show.");
    QAbstractButton* button = box->button(buttons.at(answer));
    if (!button)
        impossible("That is no answer to " + describe(box));
    // Read before the click, which may delete the box. A box without one of the four icons makes
    // at() throw.
    Message read{box->windowTitle().toStdString(), box->text().toStdString(), icons.at(box->icon())};
    click(button);
    return read;
}

void WindowTest::TearDown()
{
    // A message that the test did not read fails it. The check comes before the threads end, while
    // the box is still there.
    if (const QMessageBox* box = messageOnShow())
        ADD_FAILURE() << "Nobody expected " << describe(box);
    DatabaseTest::TearDown();
    settle();
}

} // namespace stkbas
