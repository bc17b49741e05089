/*
 * Fills the choices of a drop list from a view of a table, and loads the row of the present choice
 * back into the record buffers. refresh() builds the choices and rows_ together, in the same
 * order, and loadChoice() depends on that. follow() spares a query as long as the filter is
 * unchanged and no reread is due.
 */
#include "platform/classes/drop_list.h"

#include "platform/db/database.h"

#include <utility>

namespace stkbas {

DropList::DropList(Drop& control, Record& table, const Field& value, const Field& text)
    : Viewing{table}, control_{control}, value_{value}, text_{text}
{}

DropList& DropList::fillsByDefault()
{
    return then([&] { fillsByDefault_ = true; });
}

void DropList::follow()
{
    // The exchange stands first so that it clears the flag even when the filter has changed too;
    // one refresh() serves both. Before the first one filter_ is empty and equals no filter, so
    // the list is read.
    if (std::exchange(rereadDue_, false) || view_.filter() != filter_)
        refresh();
}

void DropList::refresh()
{
    filter_ = view_.filter();
    std::vector<Sql> order;
    for (const Order& term : view_.order)
        order.push_back(term.descending ? sql("{} desc", view_.sortKey(*term.field)) : view_.sortKey(*term.field));
    // The key fields come last, so that rows with equal sort values still have a fixed order.
    for (const Field* part : view_.primary().keyFields())
        order.push_back(column(*part));

    control_.choices.clear();
    rows_ = db::execute("{} order by {}", view_.select({}, *filter_), Sql::join(order, ", "));
    const int valueAt = view_.position(value_).value();
    const int textAt = view_.position(text_).value();
    for (int row = 0; row < rows_.size(); ++row) {
        // A row without a description would otherwise look like no choice.
        const Value value = rows_.value(row, valueAt);
        const std::string text = rows_.value(row, textAt).text();
        control_.choices.push_back({text.empty() ? value.text() : text, value});
    }
    if (fillsByDefault_ && !control_.chosen() && !control_.choices.empty())
        control_.field.set(control_.choices.front().value);
}

bool DropList::loadChoice() const
{
    const Choice* chosen = control_.chosen();
    // The distance from the first choice is the row number: the third choice loads row 2.
    if (chosen)
        view_.load(rows_, static_cast<int>(chosen - control_.choices.data()));
    return chosen != nullptr;
}

} // namespace stkbas
