#include "platform/classes/sql_list.h"

#include "platform/classes/fuzzy.h"
#include "platform/classes/ini.h"
#include "platform/classes/translator.h"
#include "platform/classes/window_manager.h"
#include "platform/tables/globals.h"

#include <algorithm>
#include <utility>

namespace stkbas {
namespace {

using Layer = Guarded::Layer;

} // namespace

ListButtons::ListButtons(std::string insert, std::string change, std::string remove)
    : INSERT{std::move(insert), {.tip = "Insert new record.", .icon = "insert"}},
      CHANGE{std::move(change), {.tip = "Change current record.", .icon = "edit"}},
      DELETE{std::move(remove), {.tip = "Delete current record.", .icon = "delete"}}
{
    for (Button* button : {&INSERT, &CHANGE, &DELETE})
        button->show(false, Layer::Frame);
}

void ListButtons::showWithoutForm()
{
    for (Button* button : {&INSERT, &CHANGE, &DELETE})
        button->show(true, Layer::Frame);
}

SqlList::SqlList(WindowManager& manager, List& control, Record& table, std::string id)
    : Viewing{table}, manager_{manager}, control_{control}, id_{std::move(id)}
{
    control.source = this;
}

SqlList::~SqlList()
{
    control_.source = nullptr;
}

SqlList& SqlList::follows(SqlList& master, std::vector<Link> links)
{
    master_ = &master;
    return where([&master, links = std::move(links)] {
        Sql linked = master.hasRow() ? Sql{} : sql("1 = 2");
        for (const Link& link : links)
            linked = linked && equals(link.detail, master.selected(link.master));
        return linked;
    });
}

SqlList& SqlList::editedBy(std::function<void()> form)
{
    return editedBy(std::move(form), manager_.listButtons());
}

SqlList& SqlList::editedBy(std::function<void()> form, ListButtons& buttons)
{
    form_ = std::move(form);
    for (const auto& [request, button] :
         {std::pair{RequestInsert, &buttons.INSERT}, std::pair{RequestChange, &buttons.CHANGE},
          std::pair{RequestDelete, &buttons.DELETE}}) {
        buttons_[request] = button;
        button->show(true, Layer::Frame);
        manager_.handles(*button, [this, request = request] { edit(request); });
    }
    return rowNeededBy(buttons.CHANGE).rowNeededBy(buttons.DELETE);
}

SqlList& SqlList::withoutAction(Request request)
{
    if (const auto bound = buttons_.extract(request)) {
        std::erase(needRow_, bound.mapped());
        bound.mapped()->show(false, Layer::Frame);
        bound.mapped()->enable(false, Layer::Frame);
    }
    return *this;
}

SqlList& SqlList::selectedBy(Button& button)
{
    button.show(manager_.request() == RequestSelect, Layer::Frame);
    if (manager_.request() != RequestSelect)
        return *this;
    buttons_[RequestSelect] = &button;
    manager_.handles(button, [this] {
        loadRow();
        manager_.close(ResponseCompleted);
    });
    return rowNeededBy(button);
}

SqlList& SqlList::enterPresses(Button& button)
{
    return then([&] { enterButton_ = &button; });
}

SqlList& SqlList::rowNeededBy(Guarded& control)
{
    control.enable(hasRow(), Layer::Frame);
    return then([&] { needRow_.push_back(&control); });
}

SqlList& SqlList::sortChoices(std::vector<SortChoice> choices)
{
    return then([&] {
        sortChoices_ = std::move(choices);
        offersSorting_ = true;
    });
}

SqlList& SqlList::savesLayout()
{
    return then([&] { savesLayout_ = true; });
}

SqlList& SqlList::withoutLocator()
{
    return then([&] { usesLocator_ = false; });
}

SqlList& SqlList::eachRow(std::function<void()> hook)
{
    return then([&] { eachRow_ = std::move(hook); });
}

SqlList& SqlList::onSelection(std::function<void()> hook)
{
    return then([&] { onSelection_.push_back(std::move(hook)); });
}

SqlList& SqlList::afterRead(std::function<void()> hook)
{
    return then([&] { afterRead_.push_back(std::move(hook)); });
}

SqlList& SqlList::afterEdit(std::function<void(Request, bool)> hook)
{
    return then([&] { afterEdit_.push_back(std::move(hook)); });
}

Value SqlList::selected(const Field& field) const
{
    if (!hasRow())
        return Value{}.to(field.type().kind);
    const Pager::Row& row = pager_[current_];
    return row.page.value(row.index, view_.position(field).value());
}

void SqlList::loadRow() const
{
    if (!filter_)
        return;
    if (hasRow()) {
        view_.load(pager_[current_].page, pager_[current_].index);
        if (eachRow_)
            eachRow_();
    } else {
        view_.unload();
    }
    // This list may have joined the table of one that it follows.
    for (const SqlList* above = master_; above && above->hasRow(); above = above->master_)
        above->view_.loadPrimary(above->pager_[above->current_].page, above->pager_[above->current_].index);
}

void SqlList::follow()
{
    // Noted before the read, so that a read that fails is not tried again after every event.
    const bool first = !filter_;
    if (const Sql filter = view_.filter(); std::exchange(filter_, filter) == filter) {
        if (std::exchange(rereadDue_, false))
            reread(true);
        return;
    }
    rereadDue_ = false;
    if (first && view_.order.empty() && !control_.columns.empty() && view_.position(*control_.columns.front().field))
        view_.order = {*control_.columns.front().field};
    // A lookup opens on the row that its caller has in the buffer.
    const bool wantsRow = first && buttonFor(RequestSelect) && !view_.primary().keyFields().back()->empty();
    if (!wantsRow || !moveTo(keyInBuffer()))
        readFromStart();
}

void SqlList::aim()
{
    filter_ = view_.filter();
    pager_.aim(*filter_ && searchCondition(), view_.order);
}

void SqlList::readFromStart()
{
    aim();
    // Rows that were read under another filter or order must not stay behind if this read fails.
    pager_.clear();
    rowsChanged();
    current_ = -1;
    for (Guarded* control : needRow_)
        control->enable(false, Layer::Frame);
    pager_.readFirst();
    select(0, true);
}

void SqlList::refresh()
{
    reread(true);
}

void SqlList::reread(bool keepRow)
{
    if (!filter_)
        return;
    if (!hasRow() || view_.filter() != *filter_)
        return readFromStart();
    const Pager::Row row = pager_[current_];
    pager_.reread();
    select(keepRow ? pager_.find(row).value_or(current_) : current_, true);
}

bool SqlList::moveTo(const Sql& wanted)
{
    aim();
    const std::optional<int> place = pager_.readAround(wanted);
    if (place)
        select(*place, true);
    return place.has_value();
}

void SqlList::search(const std::string& text)
{
    if (std::exchange(search_, text) != text && filter_)
        readFromStart();
}

Sql SqlList::searchCondition() const
{
    if (search_.empty() || view_.order.empty())
        return {};
    const Field& field = *view_.order.front().field;
    const Sql key = view_.sortKey(field);
    const auto shown = std::ranges::find(control_.columns, &field, &ListColumn::field);
    // A column of codes is searched by their texts; one of figures that has a word for some value, by figure.
    if (shown != control_.columns.end() && !shown->choices.empty() &&
        shown->picture.family() == Picture::Family::Text) {
        Sql named = sql("false");
        for (const Choice& choice : shown->choices) {
            if (ModuleFuzzyMatcher.matches(ModuleTranslator.translate(choice.text), search_))
                named += field.type().kind == Kind::Text ? sql(" or {} = upper({})", key, choice.value)
                                                         : sql(" or {} = {}", key, choice.value);
        }
        return named;
    }
    // A range and not a pattern, so that the index serves it and no character of the text is special.
    if (field.type().kind == Kind::Text)
        return sql("{} between upper({}) and upper({}) || chr(1114111)", key, search_, search_);

    const Kind kind = field.type().kind;
    const Picture usual = kind == Kind::Time ? "t4" : kind == Kind::Date || kind == Kind::Timestamp ? "d10-" : "n-30.4";
    std::optional<Value> value = shown != control_.columns.end() ? shown->picture.parse(search_) : std::nullopt;
    if (!value || value->kind() == Kind::Text)
        value = usual.parse(search_);
    if (!value)
        return sql("false");
    if (kind == Kind::Timestamp)
        return value->kind() == Kind::Time ? sql("{}::time(0) = {}", key, *value) : sql("{}::date = {}", key, *value);
    return sql("{} = {}", key, *value);
}

Sql SqlList::keyInBuffer() const
{
    Sql key;
    for (const Field* part : view_.primary().keyFields())
        key = key && equals(*part, *part);
    return key;
}

bool SqlList::sortsBy(const Field& field) const
{
    return view_.position(field).has_value();
}

void SqlList::sortBy(const Field& field)
{
    if (!view_.position(field))
        return;
    if (sorting().field == &field) {
        for (Order& term : view_.order)
            term.descending = !term.descending;
    } else {
        view_.order = {field};
        search_.clear();
    }
    if (filter_)
        readFromStart();
}

SqlList::Sorting SqlList::sorting() const
{
    return view_.order.empty() ? Sorting{} : Sorting{view_.order.front().field, view_.order.front().descending};
}

void SqlList::selectRow(int row)
{
    if (hasRow() && std::clamp(row, 0, rowCount() - 1) != current_)
        select(row, false);
}

void SqlList::select(int row, bool rowsAreNew)
{
    if (rowsAreNew)
        rowsChanged();
    current_ = std::min(std::max(row, 0), rowCount() - 1);
    ++selections_;
    for (Guarded* control : needRow_)
        control->enable(hasRow(), Layer::Frame);
    cover(current_, current_);
    loadRow();
    if (rowsAreNew) {
        for (const auto& hook : afterRead_)
            hook();
    }
    for (const auto& hook : onSelection_)
        hook();
}

void SqlList::rowsShown(int first, int last)
{
    if (!hasRow())
        return;
    cover(first, last);
    // The user has scrolled so far that the selected row was dropped: the nearest one takes its place.
    if (const int nearest = std::clamp(current_, 0, rowCount() - 1); nearest != current_) {
        select(nearest, false);
        --selections_;
    }
    loadRow();
}

void SqlList::cover(int first, int last)
{
    const int before = rowCount();
    const int shift = pager_.cover(first, last);
    current_ += shift;
    origin_ -= shift;
    if (shift != 0 || rowCount() != before)
        rowsChanged();
}

void SqlList::rowsChanged()
{
    ++revision_;
    ownCells_.assign(eachRow_ ? static_cast<std::size_t>(rowCount()) : 0, {});
    for (int at = 0; auto& cells : ownCells_) {
        const Pager::Row& row = pager_[at++];
        view_.load(row.page, row.index);
        eachRow_();
        for (const ListColumn& column : control_.columns)
            cells[column.field] = column.field->value();
    }
}

Value SqlList::cell(int row, const ListColumn& column) const
{
    if (static_cast<std::size_t>(row) < ownCells_.size())
        return ownCells_[static_cast<std::size_t>(row)].at(column.field);
    const auto position = view_.position(*column.field);
    return position ? pager_[row].page.value(pager_[row].index, *position) : column.field->value();
}

void SqlList::perform(Command command)
{
    Button* const pick = buttonFor(RequestSelect);
    Button* const change = buttonFor(RequestChange);
    const auto press = [this](std::initializer_list<Button*> candidates) {
        if (const auto* first = std::ranges::find_if(candidates, std::identity{}); first != candidates.end())
            manager_.press(**first);
    };
    switch (command) {
    case Command::First: return readFromStart();
    case Command::Last: pager_.readLast(); return select(rowCount() - 1, true);
    case Command::Insert: return press({buttonFor(RequestInsert)});
    case Command::Delete: return press({buttonFor(RequestDelete)});
    case Command::Enter: return press({change, pick, enterButton_});
    case Command::Pick: return press({pick, change, enterButton_});
    }
}

void SqlList::typed(const std::string& text)
{
    if (usesLocator_ && manager_.startSearch(text))
        return;
    if (const Field* sorted = sorting().field; sorted && sorted->type().kind == Kind::Text)
        moveTo(sql("{} {} upper({})", view_.sortKey(*sorted), sorting().descending ? sql("<=") : sql(">="), text));
    else if (sorted)
        moveTo(sql("starts_with({}::text, {})", view_.sortKey(*sorted), text));
}

void SqlList::edit(Request request)
{
    loadRow();
    const bool completed = call(request, form_);
    const Sql written = keyInBuffer();
    for (const auto& hook : afterEdit_)
        hook(request, completed);
    if (completed && request == RequestInsert) {
        search_.clear();
        if (!moveTo(written))
            readFromStart();
    } else {
        reread(!completed);
    }
    control_.select();
}

Button* SqlList::buttonFor(Request request) const
{
    const auto found = buttons_.find(request);
    return found == buttons_.end() ? nullptr : found->second;
}

std::vector<SqlList::Action> SqlList::actions() const
{
    std::vector<Action> offered{{buttonFor(RequestSelect), "&Select", "select"},
                                {buttonFor(RequestInsert), "&Insert", "insert"},
                                {buttonFor(RequestChange), "&Change", "edit"},
                                {buttonFor(RequestDelete), "&Delete", "delete"}};
    std::erase_if(offered, [](const Action& action) { return !action.button; });
    return offered;
}

std::string SqlList::layoutEntry() const
{
    return fmt::format("{}_{}", id_, GLO->CurrentLogin);
}

void SqlList::restoreLayout()
{
    if (savesLayout_)
        control_.arrangement = IniManagerInUse->fetch(manager_.name(), layoutEntry()).text();
}

void SqlList::saveLayout() const
{
    // A layout that cannot be kept is not worth a message.
    if (savesLayout_ && !control_.arrangement.empty())
        std::ignore = IniManagerInUse->update(manager_.name(), layoutEntry(), control_.arrangement);
}

} // namespace stkbas
