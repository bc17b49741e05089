/*
 * Pairs each control of a window's model with a Qt widget. Data runs two ways: refresh copies the
 * control's state, caption and value into the widget, while the widget's signals leave through
 * send_ as events, so a refresh must not look like something the user did. Text entries differ in
 * that typing sends nothing by itself: touched_ marks the text as the user's, refresh then spares
 * it, and typed hands it over on request. makePeer and makePagePeer choose the class of peer that
 * fits a control.
 */
#include "platform/runtime/qt/peer.h"

#include "platform/runtime/photo.h"
#include "platform/runtime/qt/look.h"
#include "platform/tables/record.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QValidator>

namespace stkbas::qt {
namespace {

constexpr int WidestText = 44;
constexpr int WidestNumber = 17;

// A width set on the control wins as it stands. Otherwise the picture decides, up to a cap: a text
// 60 wide gets 44 characters, a number 30 wide gets 17.
int charactersFor(const Control& control, const Picture& picture)
{
    if (control.traits().width > 0)
        return control.traits().width;
    return std::min(picture.width(), picture.family() == Picture::Family::Number ? WidestNumber : WidestText);
}

// Qt counts a character beyond the basic plane, such as an emoji, as two halves, and its limits may cut one in
// two; a field counts characters, as the database does.
qsizetype charactersIn(QStringView text)
{
    // Each pair has exactly one low half, so leaving those out counts the pair once: two letters
    // around an emoji are 4 units, less 1, which makes 3 characters.
    return text.size() - std::ranges::count_if(text, [](QChar unit) { return unit.isLowSurrogate(); });
}

/// Takes `count` whole characters out of the text before `position`, and gives the position after the cut.
qsizetype cutBefore(QString& text, qsizetype position, qsizetype count)
{
    qsizetype start = position;
    for (; count > 0 && start > 0; --count) {
        --start;
        // With "ab" and an emoji, position 4 and count 1, start goes to 3, which is a low half,
        // and then to 2, so both halves are removed and 2 is returned.
        if (start > 0 && text[start].isLowSurrogate() && text[start - 1].isHighSurrogate())
            --start;
    }
    text.remove(start, position - start);
    return start;
}

/// Keeps an entry within its field's characters, by taking back what was just typed or pasted beyond them. It holds
/// the limit itself, as the line may outlive its entry.
class CharacterLimit final : public QValidator {
public:
    using QValidator::QValidator;

    void setMost(qsizetype most) { most_ = most; }

    State validate(QString& input, int& position) const override
    {
        // The surplus is taken from before the cursor, where the new text ends. With a limit of 5,
        // pasting "xyz" before the "d" of "abcd" gives "abcxyzd" with the cursor at 6; the excess
        // of 2 removes "yz", leaving "abcxd" and the cursor at 4. A limit of 0 means none.
        if (const qsizetype excess = charactersIn(input) - most_; most_ > 0 && excess > 0)
            position = static_cast<int>(cutBefore(input, position, excess));
        // Rejecting the input would make Qt undo the whole paste; accepting the shortened text
        // keeps the part that fits.
        return Acceptable;
    }

private:
    qsizetype most_ = 0;
};

Qt::Alignment alignmentOf(const Picture& picture)
{
    return (picture.family() == Picture::Family::Number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

/// Some texts come with blanks around them, which a layout has no use for.
QString captionOf(const Control& control)
{
    return translated(control.text()).trimmed();
}

/// A peer whose widget is a W.
template <class W, class C, class Base = Peer>
class PeerOf : public Base {
protected:
    // The widget is created without a parent and Peer holds only a plain pointer to it, so its
    // ownership falls to the parent it is given later.
    PeerOf(C& control, const Send& send) : Base{control, new W, send} {}
    W& view() const { return *static_cast<W*>(this->widget()); }
    C& model() const { return static_cast<C&>(this->control()); }
    // Buttons and pages send no value, as the event itself says enough; check boxes, drops and
    // radios pass the value chosen.
    void accept(std::optional<Value> value = {}) { this->send_({Event::Accepted, &model(), std::move(value)}); }
};

class LabelPeer final : public PeerOf<QLabel, Label> {
public:
    LabelPeer(Label& label, const Send& send) : PeerOf{label, send}
    {
        view().setTextFormat(Qt::PlainText);
        if (label.traits().width > 0) {
            view().setWordWrap(true);
            view().setFixedWidth(widthOf(label.traits().width));
        }
    }

    void refresh() override
    {
        Peer::refresh();
        // A label without a buddy shows ampersands literally, so the doubling that other widgets
        // need for a plain "&" is undone here.
        view().setText(captionOf(model()).replace("&&", "&"));
    }
};

class ImagePeer final : public PeerOf<QLabel, Image> {
public:
    ImagePeer(Image& image, const Send& send) : PeerOf{image, send}
    {
        view().setPixmap(icon(QString::fromStdString(image.traits().icon)).pixmap(32));
    }
};

class PhotoPeer final : public PeerOf<QLabel, Photo> {
public:
    PhotoPeer(Photo& photo, const Send& send) : PeerOf{photo, send}
    {
        view().setObjectName("photo");
        view().setAlignment(Qt::AlignCenter);
        view().setMinimumSize(Room + QSize{12, 12});
    }

    void refresh() override
    {
        Peer::refresh();
        // exchange stores the new path and returns the old one, so the file is read only when the
        // path has changed.
        if (std::exchange(shown_, model().path) == model().path)
            return;
        QImageReader reader{QString::fromStdString(shown_)};
        // Turns the picture upright by the orientation stored in it, and has to be set before
        // read.
        reader.setAutoTransform(true);
        const QImage image = shown_.empty() ? QImage{} : reader.read();
        // An empty path or an unreadable file gives a null image, which is not scaled and clears
        // the label. Others are fitted into Room with their proportions kept: 480 by 220 becomes
        // 240 by 110.
        view().setPixmap(QPixmap::fromImage(
            image.isNull() ? image : image.scaled(Room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        view().setAccessibleDescription(image.isNull() ? QString{} : reader.fileName());
    }

private:
    static constexpr QSize Room{240, 220};
    std::string shown_;
};

template <class W>
class ButtonPeer final : public PeerOf<W, Button> {
public:
    ButtonPeer(Button& button, const Send& send) : PeerOf<W, Button>{button, send}
    {
        W& view = this->view();
        if (!button.traits().icon.empty())
            view.setIcon(icon(QString::fromStdString(button.traits().icon)));
        // A click leaves the cursor in the entry, whose acceptance is then part of the button's event.
        view.setFocusPolicy(button.text().empty() ? Qt::NoFocus : Qt::TabFocus);
        // Push buttons in a QDialog are auto-default, so Enter in an entry could click one. Tool
        // buttons lack that setting; those without text lie flat until the mouse is over them,
        // while "..." keeps its frame.
        if constexpr (std::same_as<W, QPushButton>)
            view.setAutoDefault(false);
        else
            view.setAutoRaise(button.text().empty());
        QObject::connect(&view, &W::clicked, this, [this] { this->accept(); });
    }

    void refresh() override
    {
        Peer::refresh();
        this->view().setText(captionOf(this->model()));
    }
};

class DisplayPeer final : public PeerOf<QLineEdit, Display> {
public:
    DisplayPeer(Display& display, const Send& send) : PeerOf{display, send}
    {
        addPrompt();
        nameAfter(display.field);
        view().setReadOnly(true);
        view().setFocusPolicy(Qt::NoFocus);
    }

    void refresh() override
    {
        Peer::refresh();
        const Picture& picture = model().picture;
        const QString text = QString::fromStdString(picture.format(model().field));
        const bool isFigure = picture.family() == Picture::Family::Number;
        const int room = widthOf(charactersFor(model(), picture));
        // A figure with its first digits cut off would be a wrong figure.
        view().setFixedWidth(std::max(room, isFigure ? widthOf(0) + view().fontMetrics().horizontalAdvance(text) : 0));
        view().setAlignment(alignmentOf(picture));
        view().setText(text);
        // setText leaves the cursor at the end, which would scroll a long text's beginning out of
        // sight.
        view().setCursorPosition(0);
    }
};

class LinePeer final : public PeerOf<QLineEdit, Entry, EntryPeer> {
public:
    LinePeer(Entry& entry, const Send& send) : PeerOf{entry, send}
    {
        // textEdited fires for the user's changes but not for setText, so a refresh does not mark
        // the entry as touched.
        connect(&view(), &QLineEdit::textEdited, this, [this] { touched_ = true; });
        view().setValidator(limit_);
    }

    void refresh() override
    {
        // Room for the halves of every character; the validator counts whole ones.
        if (const int most = model().mostCharacters(); most > 0 && 2 * most != view().maxLength()) {
            limit_->setMost(most);
            // For a limit of ten characters Qt allows 20 units, enough for ten emoji; twelve plain
            // letters pass this and are cut to ten by limit_.
            view().setMaxLength(2 * most);
        }
        view().setFixedWidth(widthOf(charactersFor(model(), model().picture)));
        view().setAlignment(alignmentOf(model().picture));
        view().setReadOnly(model().traits().readOnly);
        // Tab skips a read-only entry, but a click still reaches it, so its text can be selected
        // and copied.
        view().setFocusPolicy(model().traits().readOnly ? Qt::ClickFocus : Qt::StrongFocus);
        // Called last because setText cuts a value to the maximum length in force at that moment.
        EntryPeer::refresh();
    }

    void focus() override
    {
        Peer::focus();
        view().selectAll();
    }

private:
    /// Qt selects the text only for the Tab key, and not when a tab that comes forward hands the entry the cursor.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() == Qt::OtherFocusReason)
            view().selectAll();
        return EntryPeer::eventFilter(watched, event);
    }

    QString text() const override { return view().text(); }

    void setText(const QString& text) override
    {
        view().setText(text);
        // An untouched value shows its beginning. After startTyping, which sets touched_ first,
        // the cursor stays at the end, ready for the next character.
        if (!touched_)
            view().setCursorPosition(0);
    }

    // The line edit is its parent and deletes it. view() is usable here because the base class has
    // already created the widget.
    CharacterLimit* const limit_ = new CharacterLimit{&view()};
};

class TextBoxPeer final : public PeerOf<QPlainTextEdit, TextBox, EntryPeer> {
public:
    TextBoxPeer(TextBox& box, const Send& send) : PeerOf{box, send}
    {
        const int lines = box.traits().lines > 0 ? box.traits().lines : 4;
        view().setTabChangesFocus(true);
        view().setMinimumWidth(widthOf(charactersFor(box, box.picture)));
        view().setFixedHeight(view().fontMetrics().lineSpacing() * lines + 14);
        connect(&view(), &QPlainTextEdit::textChanged, this, &TextBoxPeer::keepWithinLimit);
    }

    void refresh() override
    {
        view().setReadOnly(model().traits().readOnly);
        EntryPeer::refresh();
    }

private:
    QString text() const override { return view().toPlainText(); }

    void setText(const QString& text) override
    {
        // Unlike textEdited, textChanged also fires for changes made by the program, and
        // keepWithinLimit would then take a refreshed value for typing.
        const QSignalBlocker notTyped{&view()};
        view().setPlainText(text);
    }

    void keepWithinLimit()
    {
        touched_ = true;
        const qsizetype most = model().mostCharacters();
        QString whole = text();
        if (const qsizetype excess = charactersIn(whole) - most; most > 0 && excess > 0) {
            QTextCursor justTyped = view().textCursor();
            const qsizetype end = justTyped.position();
            // The cut is worked out on the copy and repeated in the document through a cursor, so
            // the rest of the text and the undo history stay. Removing text fires textChanged
            // again, but the nested call finds nothing further to take out before the cursor.
            justTyped.setPosition(static_cast<int>(cutBefore(whole, end, excess)), QTextCursor::KeepAnchor);
            justTyped.removeSelectedText();
        }
    }
};

class CheckPeer final : public PeerOf<QCheckBox, CheckBox> {
public:
    CheckPeer(CheckBox& box, const Send& send) : PeerOf{box, send}
    {
        nameAfter(box.field);
        // clicked comes from the user alone; the setChecked in refresh does not emit it.
        connect(&view(), &QCheckBox::clicked, this, [this](bool on) { accept(on ? model().on : model().off); });
    }

    void refresh() override
    {
        Peer::refresh();
        view().setText(captionOf(model()));
        view().setChecked(model().checked());
    }
};

class DropPeer final : public PeerOf<QComboBox, Drop> {
public:
    DropPeer(Drop& drop, const Send& send) : PeerOf{drop, send}
    {
        addPrompt();
        nameAfter(drop.field);
        view().setMaxVisibleItems(16);
        view().setFocusPolicy(Qt::StrongFocus);
        view().installEventFilter(this);
        // A choice of the value that the list already holds is an event of its own, whose rules run as well.
        connect(&view(), &QComboBox::activated, this,
                [this](int at) { accept(shown_.at(static_cast<std::size_t>(at)).value); });
    }

    void refresh() override
    {
        Peer::refresh();
        // A filled box has a fixed width, so a minimum width of 0 means it was never filled.
        // Without that test a drop with no choices would equal the initially empty shown_ and
        // never be sized.
        if (shown_ != model().choices || view().minimumWidth() == 0)
            fill();
        // Several choices may have one value. The user's own stays, or the arrow keys could not get past them.
        const int at = view().currentIndex();
        const Choice* chosen = model().chosen();
        if (at < 0 || !chosen || shown_.at(static_cast<std::size_t>(at)).value != chosen->value)
            view().setCurrentIndex(chosenIndex());
    }

private:
    int chosenIndex() const
    {
        const Choice* chosen = model().chosen();
        // chosen points into the control's own choices, so the distance from their start is the
        // index. With no choice, -1 leaves the box blank.
        return chosen ? static_cast<int>(chosen - model().choices.data()) : -1;
    }

    void fill()
    {
        constexpr int Narrowest = 10;
        constexpr int Arrow = 22;
        shown_ = model().choices;
        view().clear();
        int widest = widthOf(Narrowest);
        for (const Choice& choice : shown_) {
            view().addItem(translated(choice.text));
            widest = std::max(widest, widthOf(0) + view().fontMetrics().horizontalAdvance(translated(choice.text)));
        }
        const int wanted = model().traits().width > 0 ? widthOf(model().traits().width) : widest;
        // The box may grow with a later list but does not shrink, since its earlier width counts
        // as the least. It is capped at 44 characters plus the arrow.
        view().setFixedWidth(std::max(view().minimumWidth(), std::min(wanted, widthOf(WidestText)) + Arrow));
        // The opened list gets the full width, so choices too long for the capped box can still be
        // read.
        view().view()->setMinimumWidth(widest + Arrow);
    }

    /// A wheel that merely passes over the window must not change a value.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Wheel && !view().hasFocus(); }

    Choices shown_;
};

class RadiosPeer final : public PeerOf<QWidget, Radios> {
public:
    RadiosPeer(Radios& radios, const Send& send) : PeerOf{radios, send}
    {
        addPrompt();
        nameAfter(radios.field);
        const bool stacked = radios.traits().lines > 0;
        auto* box = new QBoxLayout{stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, &view()};
        box->setContentsMargins({});
        box->setSpacing(stacked ? 6 : 16);
        for (const Choice& choice : radios.choices) {
            box->addWidget(buttons_.emplace_back(new QRadioButton));
            // The value is copied into the handler, which thus does not depend on the choice
            // staying where it is.
            connect(buttons_.back(), &QRadioButton::clicked, this, [this, value = choice.value] { accept(value); });
        }
    }

    void refresh() override
    {
        Peer::refresh();
        for (std::size_t at = 0; at < buttons_.size(); ++at) {
            // Buttons are made once, one for each choice at construction, and matched by position.
            // The choices must therefore keep their order and number; at throws if there are
            // fewer.
            const Choice& choice = model().choices.at(at);
            QRadioButton& button = *buttons_[at];
            button.setText(translated(choice.text).trimmed());
            button.setVisible(model().option(choice.value).visible());
            button.setEnabled(model().option(choice.value).enabled());
            button.setAutoExclusive(false); // or the last one checked could not be unchecked
            // Compares addresses instead of values, so that of two choices with the same value
            // only one is checked.
            button.setChecked(&choice == model().chosen());
            button.setAutoExclusive(true);
        }
    }

    void focus() override
    {
        // The cursor belongs on a button, not on the container around them: the checked one, or
        // the first if none is.
        const auto checked = std::ranges::find_if(buttons_, &QRadioButton::isChecked);
        (checked == buttons_.end() ? buttons_.front() : *checked)->setFocus();
    }

private:
    std::vector<QRadioButton*> buttons_;
};

class GroupPeer final : public PeerOf<QGroupBox, Group> {
public:
    GroupPeer(Group& group, const Send& send) : PeerOf{group, send} {}

    void refresh() override
    {
        Peer::refresh();
        view().setTitle(captionOf(model()));
    }
};

class PagePeer final : public PeerOf<QWidget, Page> {
public:
    PagePeer(Page& page, QTabWidget& tabs, const Send& send)
        : PeerOf{page, send}, tabs_{tabs}, index_{tabs.addTab(&view(), {})}
    {
        // Qt selects the first tab as it is added, before the signal is connected, so this page's
        // state is set by hand.
        page.current = index_ == 0;
        connect(&tabs, &QTabWidget::currentChanged, this, [this](int now) {
            model().current = now == index_;
            // Later, so that every page of the tabs knows its state first.
            if (model().current)
                QMetaObject::invokeMethod(
                    this, [this] { accept(); }, Qt::QueuedConnection);
        });
    }

    // Peer::refresh is left out on purpose: the tab widget decides which page is showing, and
    // setVisible on a page would interfere with that. State and caption go to the tab instead.
    void refresh() override
    {
        tabs_.setTabText(index_, captionOf(model()));
        if (tabs_.isTabVisible(index_) != model().visible())
            tabs_.setTabVisible(index_, model().visible());
        tabs_.setTabEnabled(index_, model().enabled());
    }

    void focus() override { tabs_.setCurrentIndex(index_); }

private:
    QTabWidget& tabs_;
    int index_;
};

template <class P, class C>
std::unique_ptr<Peer> peerIf(Control& control, const Send& send)
{
    // The exact type has to match. A text box is an entry too, and a dynamic_cast would give it
    // the single-line peer, which makePeer tries first.
    return typeid(control) == typeid(C) ? std::make_unique<P>(static_cast<C&>(control), send) : nullptr;
}

} // namespace

Peer::Peer(Control& control, QWidget* widget, Send send) : send_{std::move(send)}, control_{control}, widget_{widget}
{
    widget->setToolTip(translated(control.traits().tip));
    widget->setProperty("bold", control.traits().bold);
}

void Peer::addPrompt()
{
    // Starting as a child of the widget, the prompt is deleted along with it unless a layout gives
    // it another parent. As its buddy, the widget receives the cursor when the prompt's shortcut
    // is pressed.
    prompt_ = new QLabel{widget_};
    prompt_->setTextFormat(Qt::PlainText);
    prompt_->setBuddy(widget_);
    prompt_->setProperty("bold", control_.traits().bold);
}

void Peer::nameAfter(const Field& field)
{
    // A field outside a record has no column to be named after, and its widget stays unnamed.
    if (field.record())
        widget_->setObjectName(QString::fromStdString(column(field).numbered()));
}

int Peer::widthOf(int characters) const
{
    // Short texts are mostly IDs, in capitals and digits; long ones are prose, which runs narrower.
    constexpr int Short = 12;
    constexpr int Frame = 18;
    const QFontMetrics metrics = widget_->fontMetrics();
    // With "A" 9 pixels wide and "e" 7, 20 characters take 18 + 12 * 9 + 8 * 7 = 182 pixels.
    return Frame + std::min(characters, Short) * metrics.horizontalAdvance('A') +
           std::max(characters - Short, 0) * metrics.horizontalAdvance('e');
}

void Peer::refresh()
{
    // A read-only entry keeps its look; the other inputs have no such state, and are disabled.
    const bool locked = control_.traits().readOnly && !dynamic_cast<Entry*>(&control_);
    const QString caption = captionOf(control_);
    widget_->setEnabled(control_.enabled() && !locked);
    widget_->setVisible(control_.visible());
    // A control without a caption, such as a button with only an icon, is announced by its tool
    // tip.
    widget_->setAccessibleName(caption.isEmpty() ? widget_->toolTip() : caption);
    if (prompt_) {
        prompt_->setText(caption);
        // Follows the control's own state and not locked, so the prompt of a read-only drop is not
        // greyed with it.
        prompt_->setEnabled(control_.enabled());
        prompt_->setVisible(control_.visible() && !caption.isEmpty());
    }
}

void Peer::focus()
{
    // isHidden, unlike !isVisible, is false for a widget whose window or page is merely not
    // showing yet; Qt then gives it the cursor once it appears.
    if (widget_->isEnabled() && !widget_->isHidden())
        widget_->setFocus();
}

EntryPeer::EntryPeer(Entry& entry, QWidget* widget, Send send) : Peer{entry, widget, std::move(send)}
{
    addPrompt();
    nameAfter(entry.field);
    widget->installEventFilter(this);
}

void EntryPeer::refresh()
{
    Peer::refresh();
    // Typed text survives a refresh as long as the field stays as last shown. If the field holds 5
    // and the user typed 7, the 7 remains; if a rule sets the field to 9, the typing is dropped
    // and 9 appears.
    if (shown_ != entry().field.value() || !entry().editable())
        touched_ = false;
    shown_ = entry().field.value();
    if (const QString formatted = QString::fromStdString(entry().picture.format(shown_));
        !touched_ && formatted != text())
        setText(formatted);
}

std::optional<std::string> EntryPeer::typed() const
{
    // An entry the user has emptied gives an empty string, which is different from nothing at all.
    return touched_ ? std::optional{text().toStdString()} : std::nullopt;
}

void EntryPeer::startTyping(const std::string& text)
{
    // Recording the field's value first keeps the next refresh from seeing a change and discarding
    // this text. touched_ must precede setText, which places the cursor by it.
    shown_ = entry().field.value();
    touched_ = true;
    setText(QString::fromStdString(text));
}

void EntryPeer::endTyping()
{
    // The text stays on screen until the next refresh replaces it with the field's formatted
    // value.
    touched_ = false;
}

bool EntryPeer::eventFilter(QObject*, QEvent* event)
{
    // The entry is accepted before the cursor moves, since its rules may enable the control that comes next.
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    // An untouched entry has nothing to accept and leaves Tab to Qt. Shift+Tab arrives as a key of
    // its own, Backtab.
    if (!touched_ || (key != Qt::Key_Tab && key != Qt::Key_Backtab))
        return false;
    send_({.type = Event::AlertKey, .control = &entry(), .key = key == Qt::Key_Tab ? Key::Tab : Key::BackTab});
    // The key is swallowed here, so Qt does not move the cursor; that is left to the handling of
    // the event.
    return true;
}

std::unique_ptr<Peer> makePeer(Control& control, const Send& send)
{
    // Lists and buttons are recognised by dynamic_cast, so types derived from them are included;
    // the controls further down need their exact type.
    if (auto* list = dynamic_cast<List*>(&control))
        return makeListPeer(*list, send);
    if (auto* button = dynamic_cast<Button*>(&control)) {
        if (button->text().empty() || button->text() == "...")
            return std::make_unique<ButtonPeer<QToolButton>>(*button, send);
        return std::make_unique<ButtonPeer<QPushButton>>(*button, send);
    }
    for (const auto make :
         {peerIf<LinePeer, Entry>, peerIf<TextBoxPeer, TextBox>, peerIf<DisplayPeer, Display>, peerIf<LabelPeer, Label>,
          peerIf<CheckPeer, CheckBox>, peerIf<DropPeer, Drop>, peerIf<RadiosPeer, Radios>, peerIf<GroupPeer, Group>,
          peerIf<ImagePeer, Image>, peerIf<PhotoPeer, Photo>}) {
        // Each maker returns null for a type that is not its own, and the first peer made ends the
        // search.
        if (auto peer = make(control, send))
            return peer;
    }
    // A new type of control ends here until it is added to the list above.
    throw std::logic_error{"The control \"" + control.text() + "\" has no widget."};
}

std::unique_ptr<Peer> makePagePeer(Page& page, QTabWidget& tabs, const Send& send)
{
    // The peer's constructor appends its tab, so pages have to be made in the order in which they
    // should appear.
    return std::make_unique<PagePeer>(page, tabs, send);
}

} // namespace stkbas::qt
