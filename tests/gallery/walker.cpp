/*
 * Drives the windows at random: a step takes the topmost window of the newest thread, answers it
 * if it is a message box, and otherwise clicks, types or presses a key in it. Choices come from a
 * generator seeded with the caller's text, so the same seed repeats a walk as long as the windows
 * react alike. The trail names an act before it is done, so it still shows the last one after a
 * failure. When step returns false, the caller has to open a window.
 */
#include "gallery/walker.h"

#include "platform/runtime/qt/modal.h"
#include "support/driver.h"

#include <QtWidgets>

namespace stkbas {
namespace {

// Among these are quotes, SQL and format marks, text beyond ASCII, overlong text, dates and times
// that do not exist, and numbers at the edges: 32768 is one too many for 16 signed bits,
// 2147483647 the most that 32 hold.
const std::string HostileTexts[] = {
    "",
    "'",
    "\"; drop table INItem; --",
    "50%_\\",
    "{} $1 :Name |",
    "Ünïçødé 漢字 🙂",
    std::string(400, 'W'),
    "0",
    "1",
    "2",
    "-1",
    "100",
    "0.00005",
    "32768",
    "2147483647",
    "999999999999999",
    "-999999999999999",
    "99999999999999999999999",
    "31-02-2026",
    "15-03-2026",
    "2026-03-15",
    "01-01-0001",
    "31-12-9999",
    "23:59",
    "25:61",
};

/// Rarely, or the walk would be over before it began.
bool leavesWindow(const QWidget* control)
{
    static const QStringList captions{"E&xit", "Exit", "&Exit", "Cancel", "&Cancel", "Close", "&Close"};
    return captions.contains(control->accessibleName());
}

} // namespace

Walker::Walker(const std::string& seed)
{
    std::seed_seq sequence(seed.begin(), seed.end());
    random_.seed(sequence);
}

bool Walker::step()
{
    QDialog* const window = qt::Modal::topOf(qt::Modal::newestThread());
    if (!window)
        return false;
    trail_ += '\n' + window->windowTitle().toStdString() + ": ";
    window->activateWindow();
    if (auto* box = qobject_cast<QMessageBox*>(window)) {
        QAbstractButton* const answer = anyOf(box->buttons());
        // The texts are noted before the click, which may destroy the box and its buttons.
        trail_ += (box->text() + " -> " + answer->text()).toStdString();
        answer->click();
    } else {
        work(*window);
    }
    settle();
    return true;
}

void Walker::work(QDialog& window)
{
    // This is drawn once for the whole step, so in about three steps of four all the leaving
    // buttons are out of reach together.
    const bool mayLeave = below(4) == 0;
    std::vector<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const bool isOurs = widget->property("order").isValid() && widget->focusPolicy() != Qt::NoFocus;
        const bool isPart = qobject_cast<QTabBar*>(widget) || qobject_cast<QRadioButton*>(widget);
        // The search for children goes down into child windows too; comparing window() keeps out
        // controls that belong to another one.
        if ((isOurs || isPart) && widget->window() == &window && widget->isVisible() && widget->isEnabled() &&
            (mayLeave || !leavesWindow(widget)))
            controls.push_back(widget);
    }
    // A preview or a file dialog has none of our controls.
    if (controls.empty())
        window.close();
    else if (below(8) == 0)
        press(window.focusWidget() ? *window.focusWidget() : window, "Return");
    else
        use(*anyOf(controls));
}

void Walker::use(QWidget& control)
{
    trail_ += control.accessibleName().toStdString() + ' ';
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        return button->click();
    if (auto* tabs = qobject_cast<QTabBar*>(&control)) {
        if (const int tab = below(tabs->count()); tabs->isTabVisible(tab) && tabs->isTabEnabled(tab))
            tabs->setCurrentIndex(tab);
        return;
    }

    // Leaving the last entry may open a window, send the cursor back, or end this window.
    const QPointer<QWidget> wanted = &control;
    control.setFocus();
    settle();
    // The guarded pointer turns null if the control was destroyed meanwhile. It has to be tested
    // first, since the reference would then be dangling.
    if (!wanted || !control.hasFocus())
        return;
    if (auto* list = qobject_cast<QTableView*>(&control))
        useList(*list);
    else if (qobject_cast<QComboBox*>(&control))
        press(control, anyOf(std::array{"Down", "Down", "Up", "Home", "End"}));
    else
        type(control);
}

void Walker::useList(QTableView& list)
{
    if (below(4) > 0)
        return press(list, anyOf(std::array{"Down", "Down", "End", "Home", "PgDown", "Ins", "Del", "Return"}));
    // About one time in four a column header is clicked instead, by raising its signal; if the
    // column drawn is hidden, the list is left alone.
    if (const int column = below(list.model()->columnCount()); !list.isColumnHidden(column)) {
        trail_ += fmt::format("header {}", column);
        Q_EMIT list.horizontalHeader()->sectionClicked(column);
    }
}

void Walker::type(QWidget& entry)
{
    const std::string& text = anyOf(HostileTexts);
    trail_ += fmt::format("<{:.40}> ", text);
    press(entry, "Ctrl+A");
    press(entry, "Backspace");
    // An input method event enters the text in one piece, including characters that no single key
    // gives.
    QInputMethodEvent typed;
    typed.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(&entry, &typed);
    // About one time in four the cursor stays, so a later step can meet an entry that has not been
    // left.
    if (below(4) > 0)
        press(entry, "Tab");
}

void Walker::press(QWidget& target, const char* key)
{
    trail_ += fmt::format("[{}]", key);
    const QKeyCombination combination = QKeySequence{key}[0];
    QKeyEvent event{QEvent::KeyPress, combination.key(), combination.keyboardModifiers()};
    QCoreApplication::sendEvent(&target, &event);
}

} // namespace stkbas
