/*
 * Runs a window of one or more lists and ties its locator, sort choice and toolbar to them. Text
 * accepted in the locator goes through search() to one list, and a standing rule copies the search
 * text back from the lists, so the lists hold the true state. The sort choice and toolbar are
 * likewise refreshed from the lists, and their handlers act on the active list or the one that
 * sortedList() names. Lists are added through rows(), and the first one added gets the Select
 * button.
 */
#include "frame/list.h"

#include <algorithm>
#include <utility>

namespace stkbas {
namespace {

using Layer = Guarded::Layer;

} // namespace

ListDefinition::ListDefinition(std::string windowTitle)
    : Definition{std::move(windowTitle)}, ListButtons{"&Insert", "&Change", "&Delete"}
{
    // Hidden on the Frame layer, the same one on which prints() shows its button, so PRINT appears
    // once a report is given to it.
    SELECT.show(false, Layer::Frame);
    PRINT.show(false, Layer::Frame);
}

ListFrame::ListFrame(std::string name, ListDefinition& definition)
    : Procedure{std::move(name), definition}, definition_{definition}
{
    setCloseButton(definition.EXIT);
    afterAccepted(definition.LOCATOR, {this, &ListFrame::search});
    browses(definition.BUTTONLOCATORCLEAR, definition.LOCATOR);
    handles(definition.BUTTONLOCATORCLEAR, [this] { return change(definition_.LOCATOR, ""); });
    // The text comes from the first list that has a search, and is empty when none has.
    always([this] {
        const auto searched =
            std::ranges::find_if(lists(), [](const auto& list) { return !list->searchText().empty(); });
        definition_.locatorText = searched == lists().end() ? "" : (*searched)->searchText();
    });
    setUpSorting();
    setUpToolbar();
}

SqlList& ListFrame::rows(List& control, Record& table)
{
    SqlList& list = Procedure::rows(control, table);
    // The list has just been added, so a size of 1 means that it is the first.
    return lists().size() == 1 ? list.selectedBy(definition_.SELECT) : list;
}

Layout ListFrame::layout()
{
    ListDefinition& w = definition_;
    return Stack{
        Row{w.SEARCH({w.LOCATOR, w.BUTTONLOCATORCLEAR}), w.SORT({w.SORTLIST, w.SORTBUTTON}), Stretch{}, toolbar_.first,
            toolbar_.last, toolbar_.insert, toolbar_.change, toolbar_.remove},
        w.layout(),
        Row{w.INSERT, w.CHANGE, w.DELETE, w.buttons(), Stretch{}, w.SELECT, w.PRINT, w.EXIT},
    };
}

Control* ListFrame::firstField()
{
    return activeList() ? &activeList()->control() : Procedure::firstField();
}

void ListFrame::restoreBuffers()
{
    // The first list last: it is the one that the window's panels and buttons are about.
    for (auto list = lists().rbegin(); list != lists().rend(); ++list)
        (*list)->loadRow();
}

void ListFrame::locate(const std::string& text)
{
    definition_.locatorText = text;
    // search() needs an active list, so without one it waits until the window opens.
    if (activeList())
        search();
    else
        onOpen({this, &ListFrame::search});
}

bool ListFrame::startSearch(const std::string& text)
{
    if (!definition_.LOCATOR.editable())
        return false;
    definition_.LOCATOR.select();
    screen().startTyping(definition_.LOCATOR, text);
    return true;
}

// Searches the active list if it uses the locator, and otherwise the first list.
void ListFrame::search()
{
    // One list at a time, so that the locator always shows the only search there is.
    const SqlList* const target = activeList()->usesLocator() ? activeList() : lists().front().get();
    // The other lists get an empty text, so a search that moves to a second list does not linger
    // in the first.
    for (const auto& list : lists())
        list->search(list.get() == target ? definition_.locatorText.get() : "");
}

Level ListFrame::takeKey(Key key, Control* selected)
{
    // Noted before the base class takes the key, since that may move the cursor. Afterwards the
    // cursor goes to the active list, whatever level the key led to.
    const bool searching = selected == &definition_.LOCATOR && (key == Key::Enter || key == Key::Tab);
    const Level level = Procedure::takeKey(key, selected);
    if (searching)
        activeList()->control().select();
    return level;
}

SqlList* ListFrame::sortedList() const
{
    // The active list comes first if it can be sorted; otherwise the first list that can, or null.
    if (activeList() && activeList()->offersSorting())
        return activeList();
    const auto found = std::ranges::find_if(lists(), [](const auto& list) { return list->offersSorting(); });
    return found == lists().end() ? nullptr : found->get();
}

void ListFrame::setUpSorting()
{
    Drop& drop = definition_.SORTLIST;
    // `shown` is kept between runs of the rule. It starts as null, so the first run also selects
    // the field by which the list is already sorted.
    always([this, &drop, shown = static_cast<const Field*>(nullptr)]() mutable {
        const SqlList* list = sortedList();
        definition_.SORT.show(list != nullptr, Layer::Frame);
        if (!list)
            return;
        // The choice follows a click on a header, but waits for the button when the user has made it.
        const bool resorted = std::exchange(shown, list->sorting().field) != list->sorting().field;
        // Each choice carries its index in sortChoices(), by which the button's handler finds the
        // field again, so both must go by the same order.
        drop.choices.clear();
        for (const auto& [caption, field] : list->sortChoices()) {
            // The size before the push is the index that this choice is about to get: for the
            // third caption it is 2, and 2 goes into both the field and the choice.
            if (resorted && &field.get() == shown)
                drop.field.set(drop.choices.size());
            drop.choices.push_back({caption, drop.choices.size()});
        }
    });
    handles(definition_.SORTBUTTON, [this, &drop] {
        SqlList* list = sortedList();
        if (!list)
            return;
        const Choice* chosen = drop.chosen();
        if (!chosen)
            return list->refresh();
        // One choice of order may serve two lists, when its field is a column of the other.
        const Field& field = list->sortChoices().at(chosen->value.as<std::size_t>()).field;
        const auto sorts = [&](const auto& other) { return other->sortsBy(field); };
        // Another list is tried only when this one does not sort by the field; if no other does
        // either, this one is kept.
        if (!list->sortsBy(field)) {
            if (const auto other = std::ranges::find_if(lists(), sorts); other != lists().end())
                list = other->get();
        }
        list->sortBy(field);
    });
}

void ListFrame::setUpToolbar()
{
    const auto performs = [this](Button& tool, ListSource::Command command) {
        handles(tool, [this, command] { activeList()->perform(command); });
    };
    performs(toolbar_.first, ListSource::Command::First);
    performs(toolbar_.last, ListSource::Command::Last);
    performs(toolbar_.insert, ListSource::Command::Insert);
    performs(toolbar_.remove, ListSource::Command::Delete);
    // Both pointers rely on beforeDisplay(), which enables this tool only while the active list
    // has a permitted Change button.
    handles(toolbar_.change, [this] { press(*activeList()->buttonFor(RequestChange)); });
}

void ListFrame::beforeDisplay()
{
    // Two arrows alone are not worth a row of the window.
    const bool edits = std::ranges::any_of(lists(), [](const auto& list) { return list->buttonFor(RequestChange); });
    for (Button* arrow : {&toolbar_.first, &toolbar_.last})
        arrow->show(edits || definition_.SEARCH.visible() || definition_.SORT.visible());
    for (const auto& [tool, request] :
         {std::pair{&toolbar_.insert, RequestInsert}, std::pair{&toolbar_.change, RequestChange},
          std::pair{&toolbar_.remove, RequestDelete}}) {
        // Visibility depends on all the lists, but use on the active one: if only the first of two
        // lists has an Insert button, the tool stays in view and is disabled while the second is
        // active.
        const Button* button = activeList() ? activeList()->buttonFor(request) : nullptr;
        tool->show(
            std::ranges::any_of(lists(), [action = request](const auto& list) { return list->buttonFor(action); }));
        tool->enable(button && button->permitted());
    }
}

} // namespace stkbas
