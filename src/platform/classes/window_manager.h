#pragma once

#include "platform/classes/drop_list.h"
#include "platform/classes/errors.h"
#include "platform/classes/sql_list.h"
#include "platform/runtime/window.h"

namespace stkbas {

/// Runs one window: takes its events one at a time and hands each to the rules that were hooked to it.
///
/// An entry is accepted when the user has changed it and leaves it, or presses a button; a choice or a check box
/// when it is changed; a button when it is pressed. Its "before" rules run, then its own action if it has one, then
/// its "after" rules, and the first that objects ends the event. A statement that fails in a rule is shown, and
/// objects. After every event the lists and drop lists follow their filters, and the screen shows every field.
class WindowManager {
public:
    /// Takes the request from GlobalRequest. The name keys the window's place on the screen and its error reports.
    explicit WindowManager(std::string name);
    WindowManager(const WindowManager&) = delete;
    virtual ~WindowManager();

    const std::string& name() const { return name_; }
    Request request() const { return request_; }
    void setTitle(std::string title) { title_ = std::move(title); }

    /// These also run when OK accepts the enabled, visible inputs again.
    void beforeAccepted(Control& control, Rule rule);
    void afterAccepted(Control& control, Rule rule);
    /// An "after" rule that does not run in that pass: it runs for every choice, pick or entry that the user
    /// accepts, also of the value that the input already held.
    void onChange(Input& input, Rule rule);
    /// The same, for a rule that runs only when the user has given the input another value than it held.
    void whenChanged(Input& input, Rule rule);
    /// Whether OK is accepting the inputs again.
    bool reaccepting() const { return reaccepting_; }
    /// Gives a button its action.
    void handles(Button& button, Rule action);

    /// Says that a button's action will replace an entry's value, so that what is being typed there need not be
    /// acceptable for the button to be pressed.
    void browses(Button& button, Entry& entry) { hooks_[&button].replaces = &entry; }
    /// Gives an input a value as if the user had, and returns what its rules say.
    Level change(Input& input, const Value& value);
    /// Accepts an entry as it stands, as when the user leaves it: the text being typed there, or else the value that
    /// it holds. So a lookup that was left without a pick still has its entry checked.
    Level acceptAsIs(Entry& entry);
    /// What an entry shows: the text being typed there if it fits the field, or else the field's value.
    Value shownValue(const Entry& entry) const;

    /// Runs before the window is shown and its lists are read. An objection keeps it from opening.
    void onOpen(Rule rule);
    /// Runs as the window opens and after every event: for a state that simply follows some fields.
    void always(std::function<void()> rule);
    /// Runs when the user closes the window or cancels; LevelStay keeps it open.
    void beforeClose(Rule rule);
    /// Runs when a window that was opened ends, however it does.
    void onClose(std::function<void()> hook);

    /// Gives a list control its rows. A list is declared after the one that it follows.
    SqlList& rows(List& control, Record& table);
    /// Has a drop list offer the rows of the table of `value`: it shows `text`, and its field takes `value`.
    DropList& fills(Drop& control, const Field& value, const Field& text);

    /// Accepts a control, even a disabled one, once the running event has ended.
    void post(Control& control);
    void post(Rule task);
    /// Presses a button as the user would: nothing happens if it is not permitted.
    void press(Button& button);
    /// Reads every list again, in the order that they were declared, so that a list follows its master's new rows.
    void refreshLists();
    /// Ends the window once the running event has.
    void close(Response response);
    /// Shows the present state at once, before some long work.
    void display();

    /// Opens the window and returns when it has closed, with its response in GlobalResponse too.
    Response run();

    // For the lists.
    /// The window's own Insert, Change and Delete.
    virtual ListButtons& listButtons();
    /// Moves typing that began in a list to the window's locator. False when it has none.
    virtual bool startSearch(const std::string& text);

protected:
    virtual Layout layout() = 0;
    /// Runs before anything is built. Only LevelOk lets the window open.
    virtual Level prepare() { return LevelOk; }
    /// The window has come to the front, or a button is about to act.
    virtual void refreshRights() {}
    /// Runs before the rules of any control, and after every event.
    virtual void restoreBuffers() {}
    /// Runs when the rules and the rights have had their say about an event.
    virtual void beforeDisplay() {}
    virtual Level takeKey(Key key, Control* selected);
    /// Where the cursor starts, unless a rule has placed it.
    virtual Control* firstField();

    void setRequest(Request request) { request_ = request; }
    /// The button that Enter presses.
    void setDefaultButton(Button& button) { defaultButton_ = &button; }
    /// Has a button close the window as Escape does, without accepting what is being typed.
    void setCloseButton(Button& button) { closeButton_ = &button; }

    /// Accepts every input that the user could change, in the layout's order, up to the first objection.
    Level reacceptAll();

    Window& screen() const { return *window_; }
    const std::vector<std::unique_ptr<SqlList>>& lists() const { return lists_; }
    /// The list that had the cursor last; null in a window without lists.
    SqlList* activeList() const { return activeList_; }

private:
    struct Hooks {
        Rules before;
        Rules action;
        Rules after;
        Entry* replaces = nullptr;
    };

    bool open();
    void finish();
    void handle(const Event& event);
    Level take(const Event& event);
    Level takeAccepted(const Event& event);
    bool endsTyping(const Event& event);
    Level acceptTyping();
    Level accept(Control& control);
    Level requestClose();
    void settle();

    std::string name_;
    std::string title_;
    std::string callersName_;
    Request request_;
    std::optional<Response> response_;
    std::map<const Control*, Hooks> hooks_;
    Rules onOpen_;
    Rules beforeClose_;
    std::vector<std::function<void()>> always_;
    std::vector<std::function<void()>> onClose_;
    std::vector<std::unique_ptr<SqlList>> lists_;
    std::vector<std::unique_ptr<DropList>> drops_;
    SqlList* activeList_ = nullptr;
    Button* defaultButton_ = nullptr;
    Button* closeButton_ = nullptr;
    bool reaccepting_ = false;
    /// Only while run() does.
    Window* window_ = nullptr;
};

} // namespace stkbas
