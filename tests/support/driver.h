#pragma once

#include "platform/runtime/message.h"
#include "stkbas/request.h"
#include "support/database_test.h"

/// Works the real windows as a user does, with keys and clicks. Every action returns when the program waits for the
/// user again. One that a user could not take (the control is missing, disabled, or beneath a message that the test
/// has not read) throws, which fails the test with the reason.
namespace stkbas {

using Texts = std::vector<std::string>;

/// Names a control by its prompt, caption or tip (without "&" or outer blanks), or by the record field that it shows.
/// Of several, the visible ones come first.
struct Where {
    Where(const char* caption) : text{caption} {}
    Where(std::string caption, int nth = 0) : text{std::move(caption)}, index{nth} {}
    template <std::derived_from<Field> F>
    Where(const F& field) : text{column(field).numbered()}
    {}

    /// The control that comes so many after this one, such as the description beside a lookup field.
    Where next(int count = 1) const;

    std::string text;
    int index = 0;
    int offset = 0;
};

struct Message {
    std::string caption;
    std::string text;
    Icon icon;
};

class Screen;

/// One of a window's lists.
class Listing {
public:
    /// The visible headers, as they stand from left to right.
    Texts headers() const;
    /// The rows that have been read, under those headers. A cell that shows an icon reads "*".
    std::vector<Texts> rows() const;
    Texts column(const std::string& header) const;
    bool scrollsSideways() const;
    /// A cell of the selected row.
    std::string selected(const std::string& header) const;

    /// Clicks the first row that has a cell with this text.
    Listing& select(const std::string& cell);
    /// Double-clicks it, which picks the row of a lookup.
    void pick(const std::string& cell);
    Listing& key(const std::string& keys);
    Listing& clickHeader(const std::string& header);
    Listing& moveToFront(const std::string& header);
    /// The enabled entries of the context menu.
    Texts menu();

    // By their keys; each returns the window that is then on top.
    Screen insert();
    Screen change();
    /// Presses Delete and answers the confirmation with Yes.
    void remove();

private:
    friend class Screen;
    struct Handle;
    explicit Listing(std::shared_ptr<Handle> handle) : handle_{std::move(handle)} {}
    std::shared_ptr<Handle> handle_;
};

/// One window.
class Screen {
public:
    /// The topmost window of a thread, be it a message.
    static Screen topOf(int thread);
    /// The window that is now on top of this one's thread.
    Screen top() const;

    bool isOpen() const;
    bool isBusy() const;
    std::string title() const;
    /// The caption of the control that has the cursor.
    std::string focus() const;
    /// The texts of the visible labels, and the captions of the visible tabs.
    Texts labels() const;
    Texts tabs() const;
    /// As they stand, "&" and all: the texts in sight that may carry an access key, of controls and tabs.
    Texts captions() const;

    /// Whether it is shown, if only on a tab that is not in front. One that the window does not have is not.
    bool visible(const Where& control) const;
    /// Whether the user could change or press it.
    bool enabled(const Where& control) const;
    /// What an entry, display or drop list shows, or the chosen radio's text.
    std::string text(const Where& control) const;
    bool checked(const Where& control) const;
    Texts choices(const Where& control) const;

    // Each of these first brings the control's tab forward.
    /// Replaces an entry's text and leaves it with Tab.
    Screen& type(const Where& control, const std::string& text);
    /// The same without leaving it.
    Screen& startTyping(const Where& control, const std::string& text);
    /// In a drop list or among radios.
    Screen& choose(const Where& control, const std::string& choice);
    Screen& check(const Where& control, bool on = true);
    Screen& tab(const std::string& caption);
    /// To the control that has the cursor: "Tab", "Ctrl+F8", "Down, Down, Return".
    Screen& key(const std::string& keys);
    Screen& typeText(const std::string& text);

    // These return the window that is then on top.
    Screen press(const Where& button);
    /// Presses the "..." after an entry.
    Screen lookUp(const Where& entry);
    Screen ok() { return press("OK"); }
    Screen cancel() { return press("Cancel"); }
    Screen insert() { return list().insert(); }
    Screen change() { return list().change(); }
    void close();

    /// Counted from 0 in the layout's order.
    Listing list(int index = 0) const;
    int listCount() const;

    /// In pixels.
    std::pair<int, int> size() const;
    void savePicture(const std::string& path) const;

    struct Handle;

private:
    explicit Screen(std::shared_ptr<Handle> handle) : handle_{std::move(handle)} {}
    std::shared_ptr<Handle> handle_;
};

/// Lets the threads work until they all wait for the user.
void settle();
/// While one of these lives, actions return without waiting for a slow statement.
struct Impatience {
    Impatience();
    ~Impatience();
};

/// Fails a test that leaves a message unread.
class WindowTest : public DatabaseTest {
protected:
    using DatabaseTest::DatabaseTest;

    /// Calls a procedure on a thread of its own. A lambda can first put rows into that thread's buffers.
    Screen open(std::function<void()> procedure, Request request = RequestNone);
    /// How the procedure that was opened last has ended; ResponseNone while it runs.
    Response response() const { return *response_; }
    /// The top window of the newest thread, such as one that a button has started.
    static Screen newest();

    static bool hasMessage();
    /// Whether the message on show is a question that Yes answers.
    static bool messageAsks();
    /// Reads the message that is on show and answers it. Throws when there is none.
    static Message message(Answer answer = Answer::Ok);

    void TearDown() override;

private:
    std::shared_ptr<Response> response_ = std::make_shared<Response>();
};

} // namespace stkbas
