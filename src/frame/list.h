#pragma once

#include "frame/procedure.h"

namespace stkbas {

/// A window of one or more lists. Above its layout stand the locator, the sort choice and the toolbar, and below it
/// the buttons. Each appears only when the procedure gives it something to do.
struct ListDefinition : Definition, ListButtons {
    explicit ListDefinition(std::string windowTitle);

    TextField locatorText{200};
    IntegerField sortChoice;

    /// A window that hides this has a step locator instead: a character typed in the list moves to its first row.
    Group SEARCH;
    Entry LOCATOR{locatorText, "&Search:", "s200", {.tip = "Enter search data and press tab...", .width = 22}};
    Button BUTTONLOCATORCLEAR{"", {.tip = "Clear Locator", .icon = "clear"}};
    Group SORT;
    Drop SORTLIST{sortChoice, "Sort By:"};
    Button SORTBUTTON{"",
                      {.tip = "Click again for reverse sorting,\nwithout changing the sort by.", .icon = "refresh"}};
    Button SELECT{"&Select", {.icon = "select"}};
    Button PRINT{"&Print", {.icon = "print"}};
    Button EXIT{"E&xit", {.icon = "exit"}};
};

/// The frame of a list window. Its first list has the Select button, and the selected rows of all its lists are in
/// their record buffers whenever a rule runs.
class ListFrame : public Procedure {
public:
    SqlList& rows(List& control, Record& table);
    /// Opens the window with a text in its locator.
    void locate(const std::string& text);

    ListButtons& listButtons() override { return definition_; }
    bool startSearch(const std::string& text) override;

protected:
    ListFrame(std::string name, ListDefinition& definition);

    Layout layout() override;
    void restoreBuffers() override;
    Level takeKey(Key key, Control* selected) override;
    Control* firstField() override;

private:
    /// Serves the list that had the cursor last.
    struct Toolbar {
        Button first{"", {.tip = "First record", .icon = "first"}};
        Button last{"", {.tip = "Last record", .icon = "last"}};
        Button insert{"", {.tip = "Insert", .icon = "insert"}};
        Button change{"", {.tip = "Change", .icon = "edit"}};
        Button remove{"", {.tip = "Delete", .icon = "delete"}};
    };

    void setUpToolbar();
    void setUpSorting();
    void search();
    SqlList* sortedList() const;
    void beforeDisplay() override;

    ListDefinition& definition_;
    Toolbar toolbar_;
};

template <class D>
class ListProcedure : public HoldsDefinition<D>, public ListFrame {
public:
    /// Further arguments go to the definition.
    template <class... Arguments>
    explicit ListProcedure(std::string name, Arguments&&... arguments)
        : HoldsDefinition<D>{std::forward<Arguments>(arguments)...}, ListFrame{std::move(name), this->w}
    {}
};

} // namespace stkbas
