#pragma once

#include "platform/runtime/window.h"

#include <QWidget>

class QLabel;
class QTabWidget;

namespace stkbas::qt {

/// Hands what the user did to the window's thread, which deals with it before the call returns.
using Send = std::function<void(Event)>;

/// The widget of one control.
class Peer : public QObject {
public:
    Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }
    /// Null for a control whose text is its own caption.
    QLabel* prompt() const { return prompt_; }

    /// Shows the control's present state and value.
    virtual void refresh();
    virtual void focus();

protected:
    Peer(Control& control, QWidget* widget, Send send);
    void addPrompt();
    /// Names the widget after the field's column, for those who look for it from outside.
    void nameAfter(const Field& field);
    /// The width of so many characters in the widget's font, with room for its frame.
    int widthOf(int characters) const;

    Send send_;

private:
    Control& control_;
    QWidget* widget_;
    QLabel* prompt_ = nullptr;
};

class EntryPeer : public Peer {
public:
    void refresh() override;

    Entry& entry() const { return static_cast<Entry&>(control()); }
    /// Nothing while the entry shows its field untouched.
    std::optional<std::string> typed() const;
    void startTyping(const std::string& text);
    void endTyping();

protected:
    EntryPeer(Entry& entry, QWidget* widget, Send send);
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;

    bool touched_ = false;

private:
    Value shown_;
};

/// For any control but a page.
std::unique_ptr<Peer> makePeer(Control& control, const Send& send);
/// Adds the page to the tabs.
std::unique_ptr<Peer> makePagePeer(Page& page, QTabWidget& tabs, const Send& send);
std::unique_ptr<Peer> makeListPeer(List& list, const Send& send);

} // namespace stkbas::qt
