#pragma once

#include "platform/tables/field.h"
#include "platform/values/picture.h"

#include <deque>
#include <functional>

/// What a window shows. A control holds its own state and is bound to a field; the window brings the screen into
/// line with both after every event, so no rule ever copies between a widget and a value.
namespace stkbas {

class Window;
struct Layout;

/// Something that can be hidden or disabled. Each layer decides for itself, and all of them must allow it: so
/// reading the rights again never undoes a lock, and no rule reveals what a right hides.
class Guarded {
public:
    enum class Layer { Rule, Rights, Frame };

    void show(bool shown = true, Layer layer = Layer::Rule) { set(hidden_, layer, !shown); }
    void hide() { show(false); }
    void enable(bool enabled = true, Layer layer = Layer::Rule) { set(disabled_, layer, !enabled); }
    void disable() { enable(false); }

    /// Both also ask the groups and the tab that it lies in.
    bool visible() const { return hidden_ == 0 && (!container_ || container_->visible()); }
    bool enabled() const { return disabled_ == 0 && (!container_ || container_->enabled()); }
    /// Enabled, and not hidden by a right: the action of a button that a rule merely hides can still be started
    /// from a key, the toolbar or a menu.
    bool permitted() const { return enabled() && !hiddenByRights(); }

private:
    friend class Window;
    static void set(unsigned& layers, Layer layer, bool on);
    bool hiddenByRights() const;

    unsigned hidden_ = 0;
    unsigned disabled_ = 0;
    const Guarded* container_ = nullptr;
};

/// How a control differs from the usual one of its kind, as its window opens.
struct Traits {
    std::string tip;
    std::string icon; ///< the name of an image in resources/icons/
    int width = 0;    ///< in characters, where the picture's width is not the right one
    int lines = 0;    ///< of a text box or list; radios with lines stand one below the other
    bool bold = false;
    bool required = false; ///< OK stays on the control while it is empty
    bool readOnly = false;
    bool disabled = false;
    bool hidden = false;
};

class Control : public Guarded {
public:
    Control(const Control&) = delete;
    virtual ~Control();

    /// The prompt before an input or display, and the caption of any other control.
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    /// Before the window opens.
    void setTip(std::string tip) { traits_.tip = std::move(tip); }
    const Traits& traits() const { return traits_; }

    /// Moves the cursor here and brings the control's tab forward.
    void select();

protected:
    Control(std::string text, Traits traits);
    Traits traits_;

private:
    friend class Window;
    std::string text_;
    Window* window_ = nullptr;
};

struct Label final : Control {
    explicit Label(std::string text = {}, Traits traits = {});
};

struct Image final : Control {
    explicit Image(std::string icon);
};

struct Button final : Control {
    /// A button with an icon and no text is a tool button, which the Tab key passes over.
    explicit Button(std::string text, Traits traits = {});
};

/// Shows a field that the user cannot change here.
struct Display final : Control {
    Display(const Field& shown, std::string prompt, Picture shownAs, Traits traits = {});
    Display(const Field& shown, Picture shownAs, Traits traits = {});

    const Field& field;
    Picture picture;
};

/// A control through which the user changes a field.
class Input : public Control {
public:
    Field& field;

    void setReadOnly(bool readOnly = true) { traits_.readOnly = readOnly; }
    void setRequired(bool required = true) { traits_.required = required; }
    bool editable() const { return visible() && enabled() && !traits_.readOnly; }

    /// What the field held before the change that is being accepted.
    const Value& previous() const { return previous_; }
    void revert() { field.set(previous_); }
    /// Gives the field a value, remembering the previous one.
    virtual void take(const Value& value);

protected:
    Input(Field& bound, std::string prompt, Traits traits);

private:
    Value previous_;
};

struct Entry : Input {
    Entry(Field& bound, std::string prompt, Picture shownAs, Traits traits = {});

    /// An entry over a timestamp changes only the part that its picture shows.
    void take(const Value& value) override;
    /// How many characters can be typed; 0 sets no limit.
    int mostCharacters() const;

    Picture picture;
};

/// An entry of several lines.
struct TextBox final : Entry {
    TextBox(Field& bound, std::string prompt, Traits traits = {});
};

struct CheckBox final : Input {
    CheckBox(Field& bound, std::string text, Traits traits = {});

    bool checked() const { return field.value().text() == on.text(); }

    Value on = 1;
    Value off = 0;
};

struct Choice {
    std::string text;
    Value value;

    bool operator==(const Choice&) const = default;
};
using Choices = std::vector<Choice>;

/// An input whose value is one of some choices. A value that none of them has shows no choice.
class Chooser : public Input {
public:
    /// The choice that the field holds, or null.
    const Choice* chosen() const;
    std::string chosenText() const;

    Choices choices;

protected:
    Chooser(Field& bound, std::string prompt, Choices offered, Traits traits);
};

/// A drop list. One without choices of its own is filled from a table: see WindowManager::fills.
struct Drop final : Chooser {
    Drop(Field& bound, std::string prompt, Choices offered = {}, Traits traits = {});
};

class Radios final : public Chooser {
public:
    Radios(Field& bound, std::string prompt, Choices offered, Traits traits = {});

    /// One of the radios, to hide or disable it alone.
    Guarded& option(const Value& value);

private:
    std::vector<Guarded> options_;
};

/// A control that holds others, which are hidden and disabled with it.
struct Container : Control {
    Layout operator()(std::initializer_list<Layout> content);
    Layout operator()(Layout content);

protected:
    using Control::Control;
};

/// With a title, a box. Without one it draws nothing, and its controls take their places as if it were not there.
struct Group final : Container {
    explicit Group(std::string title = {}, Traits traits = {});
};

/// A tab. It is accepted when the user brings it forward.
struct Page final : Container {
    explicit Page(std::string title, Traits traits = {});

    /// Whether it is the one in front; kept by the window.
    bool current = false;
};

/// The name of an image in resources/icons/.
struct IconName {
    std::string name;
};

struct ListColumn : Guarded {
    ListColumn(Field& shown, std::string title, Picture shownAs);
    /// Shows the text of the code that the field holds.
    ListColumn(Field& shown, std::string title, Choices texts);
    /// Shows an icon in the rows where the field is not empty.
    ListColumn(Field& shown, std::string title, IconName shownAs);

    std::string format(const Value& value) const;

    Field* field;
    std::string header;
    std::string tip;
    Picture picture = "s20";
    Choices choices;
    std::string icon;
    bool sortable = true;
};

/// Where a list's rows come from. A list holds only a stretch of them, which moves as the user does.
class ListSource {
public:
    struct Action {
        Button* button;
        std::string text;
        std::string icon;
    };
    struct Sorting {
        const Field* field = nullptr;
        bool descending = false;
    };
    enum class Command { First, Last, Insert, Delete, Enter, Pick };

    virtual int rowCount() const = 0;
    /// -1 when there are no rows.
    virtual int currentRow() const = 0;
    virtual Value cell(int row, const ListColumn& column) const = 0;
    /// Changes whenever the rows do.
    virtual int revision() const = 0;
    /// Changes whenever a row is selected, and should be scrolled into view.
    virtual int selections() const = 0;
    /// Grows and shrinks by the rows that leave and join the front of the stretch.
    virtual int origin() const = 0;
    virtual Sorting sorting() const = 0;
    /// For the context menu.
    virtual std::vector<Action> actions() const = 0;

    // What the user does. These run on the window's thread.
    virtual void selectRow(int row) = 0;
    virtual void rowsShown(int first, int last) = 0;
    virtual void sortBy(const Field& field) = 0;
    virtual void perform(Command command) = 0;
    virtual void typed(const std::string& text) = 0;

protected:
    ~ListSource() = default;
};

struct List final : Control {
    List(std::initializer_list<ListColumn> shown = {});

    /// The column that shows a field, wherever the user has moved it.
    ListColumn& column(const Field& field);
    /// How many rows the list has room for as its window opens.
    void setLines(int lines) { traits_.lines = lines; }

    std::deque<ListColumn> columns;
    ListSource* source = nullptr;
    /// The user's own widths and order of the columns, in the window's notation; empty while there are none.
    std::string arrangement;
};

} // namespace stkbas
