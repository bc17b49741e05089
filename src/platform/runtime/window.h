#pragma once

#include "platform/runtime/layout.h"

namespace stkbas {

enum class Key { None, Enter, Escape, Tab, BackTab, RightsEditor, History };

struct Event {
    enum Type {
        Accepted, ///< a button was pressed, a choice made or a tab brought forward
        Selected, ///< the cursor came to the control
        AlertKey,
        Task, ///< something to run on the window's thread
        CloseWindow,
        GainFocus,
        RefreshLists, ///< someone outside the window changed what its lists show
    };

    Type type;
    Control* control = nullptr;
    /// What the user chose.
    std::optional<Value> value;
    Key key = Key::None;
    std::function<void()> task;
    /// Not posted by the program.
    bool byUser = false;
};

/// A window on the screen and its queue of events. It lives on the thread that made it, above that thread's other
/// windows, and knows nothing of rules: see WindowManager.
class Window {
public:
    /// What the user has typed into an entry that has not been accepted since.
    struct Typing {
        Entry* entry;
        std::string text;
    };

    explicit Window(Layout layout);
    Window(const Window&) = delete;
    ~Window();

    /// Every control of the layout, in its order.
    const std::vector<Control*>& controls() const { return controls_; }

    void setTitle(const std::string& title);
    void setDefaultButton(Button& button);
    /// Puts the window on the screen: where `placement` says, or at its natural size.
    void show(const std::string& placement);
    /// Takes it off, and returns its position and size for the next show().
    std::string close();

    /// Brings the screen into line with the controls and their fields.
    void refresh();
    /// Suspends the thread until there is an event.
    Event nextEvent();
    void post(Event event);
    /// Posts an event to every window that is on the screen, of whichever thread.
    static void postToAll(const Event& event);

    void select(Control& control);
    Control* selected() const;
    /// How often select() has been called, which tells whether a rule has placed the cursor.
    int selections() const { return selections_; }
    void moveSelection(bool forward);

    std::optional<Typing> typing() const;
    /// Has the entry show its field again.
    void endTyping(Entry& entry);
    /// Puts a text into the entry as if the user had typed it.
    void startTyping(Entry& entry, const std::string& text);

private:
    class Screen;
    static std::vector<Screen*>& openScreens();
    void adopt(const Layout& layout, const Guarded* container);

    Layout layout_;
    std::vector<Control*> controls_;
    int selections_ = 0;
    std::unique_ptr<Screen> screen_;
};

} // namespace stkbas
