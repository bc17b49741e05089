#pragma once

#include "platform/access/rights.h"
#include "platform/classes/window_manager.h"
#include "platform/db/database.h"
#include "platform/runtime/expression.h"
#include "platform/tables/globals.h"
#include "platform/tables/settings.h"

namespace stkbas {

/// What the user sees: a window's controls, its own values, and their layout.
struct Definition {
    explicit Definition(std::string windowTitle) : title{std::move(windowTitle)} {}
    virtual ~Definition() = default;

    /// What lies between the parts that every window of its kind has.
    virtual Layout layout() = 0;
    /// The window's own buttons in the bottom row.
    virtual Layout buttons() { return {}; }

    std::string title;
};

/// What a missing right does.
struct Guard {
    std::vector<Guarded*> hidden;
    std::vector<Guarded*> disabled;
};

Guard hides(std::derived_from<Guarded> auto&... guarded)
{
    return {.hidden = {&guarded...}};
}

Guard disables(std::derived_from<Guarded> auto&... guarded)
{
    return {.disabled = {&guarded...}};
}

/// A right that a rule asks about, rather than one that guards a control: `{"Approve", disables(mayApprove)}`.
struct Permission : Guarded {
    explicit operator bool() const { return permitted(); }
};

/// A right after "Access". An empty name holds the place of a bit that is not used.
struct Right {
    std::string name;
    Guard guard;
    Guard alsoGuards;
};

class Lookup;

/// What a selector opened for an entry leads to when it is left without a pick.
enum class Unpicked {
    /// Nothing: the entry keeps what it holds, or what is being typed there, and the cursor.
    Stays,
    /// The entry is accepted as it stands, so that its rules run on what it holds, and keeps the cursor.
    IsAccepted,
};

/// What every window procedure has beyond its window: rights, Print buttons and lookups.
class Procedure : public WindowManager {
public:
    ~Procedure() override;

    /// Requires "Access" to open the window, and has Ctrl+F8 edit the rights. The key is the window's name unless
    /// it is given. They are read again whenever the window comes to the front or a button is pressed.
    void rights(std::vector<Right> afterAccess = {}) { rights(name(), std::move(afterAccess)); }
    void rights(std::string key, std::vector<Right> afterAccess);

    /// Names the tables besides its own row that the window's rules write, so that the server lets those who hold the
    /// window's rights write them too (see survey.h).
    void writes(std::derived_from<TableInfo> auto const&... tables) { (alsoWrites_.push_back(&tables), ...); }
    /// Names a company-wide setting that the window's rules store: its row of QWConfig, and no other.
    template <class T>
    void writes(const Setting<T>& setting)
    {
        settingsWritten_.emplace_back(setting.key);
    }
    /// Names the routines that the window's rules call and that act as the database's owner: each runs only for a
    /// login that holds the rights of a window that calls it, and those of the button, if one is named.
    void calls(std::initializer_list<std::string> routines) { calls(nullptr, routines); }
    void calls(const Button* button, std::initializer_list<std::string> routines);

    /// Shows a button and has it preview a report.
    void prints(Button& button, std::string reportNumber, std::string title);
    /// Lets the expressions of report parameters name a window's own value. Record fields and GLO need no binding.
    void bind(const std::string& boundName, const Field& field) { boundNames_[boundName] = &field; }

    /// Has a button call another procedure, with the selected rows in the buffers; then reads the lists again. A
    /// condition, if given, is asked first and may say why not.
    void opens(Button& button, std::function<void()> procedure, std::function<bool()> condition = {});
    /// Has a button run code that starts another procedure on a thread of its own (through `start`), beside this
    /// window.
    void starts(Button& button, std::function<void()> starter);
    /// Names a procedure that the window's own code opens, beyond what opens(), starts(), its lookups, picks and
    /// lists name: what a chooser opens once it has ended, or a selector that a rule opens. So the server lets
    /// whoever may get there through this window write what that procedure writes (see survey.h). A control, if
    /// given, is the one that leads there, with the rights that guard it.
    void leadsTo(const Guarded* by, std::function<void()> procedure, Request request = RequestNone);

    /// Has an entry name a row by `key`, the one key field of its table. When it is accepted that row is read; if
    /// there is none the selector opens, and without a pick the cursor stays.
    Lookup& lookup(Entry& entry, Field& key, std::function<void()> selector);
    /// The same, with a button that opens the selector.
    Lookup& lookup(Entry& entry, Button& button, Field& key, std::function<void()> selector);
    /// Opens a selector, unless the window only views its record, and tells whether a row was picked.
    virtual bool pick(const std::function<void()>& selector);
    /// The same, and a pick changes the entry to the key that the selector leaves, as if typed.
    Level pickInto(Entry& entry, const Field& key, const std::function<void()>& selector,
                   Unpicked unpicked = Unpicked::IsAccepted);
    /// What follows a selector that was left without a pick.
    Level leftUnpicked(Entry& entry, Unpicked unpicked);
    /// Has a button beside an entry pick the entry's value: it is usable while the entry is, and what is being typed
    /// there need not be acceptable for it to be pressed. The action readies the selector's buffer and opens it,
    /// mostly through pickInto.
    void picks(Button& button, Entry& entry, Rule action);
    /// The same for a selector that needs only its key: it opens on what the entry shows, and picks into it.
    void picks(Button& button, Entry& entry, Field& key, std::function<void()> selector,
               Unpicked unpicked = Unpicked::IsAccepted);

    /// Tells the host, through MYACCESSECURITY or SETCOUNTWINDOW, while the window is open.
    void reportsToSecurity();
    void countsAsOpenWindow();

protected:
    Procedure(std::string name, Definition& definition);

    Level prepare() override;
    void refreshRights() override;
    Level takeKey(Key key, Control* selected) override;
    /// The table whose row the window edits, if it is a form.
    virtual const TableInfo* ownTable() const { return nullptr; }

private:
    friend class WriteSurveyor;
    void applyRights(RightsMask mask);

    std::optional<std::string> rightsKey_;
    std::vector<Right> rights_;
    BoundNames boundNames_;
    std::vector<std::unique_ptr<Lookup>> lookups_;
    std::function<void()> reportClosing_;
    std::vector<const TableInfo*> alsoWrites_;
    std::vector<std::string> settingsWritten_;
    /// What the window opens, by which control, and under which request.
    struct Opened {
        const Guarded* by;
        std::function<void()> procedure;
        Request request;
    };
    std::vector<Opened> opened_;
    std::vector<std::pair<const Button*, std::string>> calls_;
};

/// The rule of a lookup field: see Procedure::lookup. An empty entry is not looked up unless it is required.
class Lookup {
public:
    Lookup(Procedure& procedure, Entry& entry, Field& key, std::function<void()> selector);

    /// Keeps a window's own field filled with a field of the row named: as the window opens, and from then on.
    Lookup& describes(Field& description, const Field& from);
    /// Also looks the row up when OK accepts the entry again.
    Lookup& alsoOnOk();
    /// A further condition on the row, such as the rest of a longer key.
    Lookup& where(std::function<Sql()> condition);
    /// Has the button's selector, left without a pick, leave the entry as it was: only a pick is taken.
    Lookup& onlyPicked();

    /// Reads the row that the entry names now, and shows its description. False when there is none.
    bool fetch();

private:
    friend class Procedure;
    Level check();
    Level browse();
    bool choose();

    Procedure& procedure_;
    Entry& entry_;
    Field& key_;
    std::function<void()> selector_;
    std::function<Sql()> condition_ = [] { return Sql{}; };
    std::vector<std::pair<Field*, const Field*>> descriptions_;
    std::optional<Value> described_;
    bool alsoOnOk_ = false;
    Unpicked unpicked_ = Unpicked::IsAccepted;
};

/// Holds a definition for a frame, and is a base of its own so that it is made before the frame that refers to it.
template <class D>
struct HoldsDefinition {
    template <class... Arguments>
    explicit HoldsDefinition(Arguments&&... arguments) : w{std::forward<Arguments>(arguments)...}
    {}

    D& window() { return w; }

protected:
    D w;
};

} // namespace stkbas
