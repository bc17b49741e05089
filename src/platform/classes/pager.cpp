#include "platform/classes/pager.h"

#include "platform/db/database.h"

#include <algorithm>

namespace stkbas {
namespace {

/// More than a screenful, so that a page up or down finds its rows already read.
constexpr int Reserve = Pager::PageSize / 2;
constexpr int MostRows = 10 * Pager::PageSize;

} // namespace

void Pager::aim(Sql condition, const std::vector<Order>& order)
{
    condition_ = std::move(condition);
    keys_.clear();
    for (const Order& term : order)
        keys_.push_back({view_.sortKey(*term.field), term.descending});
    for (const Field* part : view_.primary().keyFields())
        keys_.push_back({column(*part), !order.empty() && order.back().descending});
}

void Pager::clear()
{
    rows_.clear();
    atStart_ = true;
    atEnd_ = true;
}

void Pager::readFirst()
{
    rows_ = read(Direction::Forward, {}, PageSize);
    atStart_ = true;
    atEnd_ = size() < PageSize;
}

void Pager::readLast()
{
    rows_ = read(Direction::Backward, {}, PageSize);
    atStart_ = size() < PageSize;
    atEnd_ = true;
}

std::optional<int> Pager::readAround(const Sql& wanted)
{
    const std::deque<Row> found = read(Direction::Forward, wanted, 1);
    if (found.empty())
        return std::nullopt;
    const std::deque<Row> after = read(Direction::Forward, beyond(found.front(), Direction::Forward, false), PageSize);
    rows_ = read(Direction::Backward, beyond(found.front(), Direction::Backward, false), PageSize);
    const int place = size();
    atStart_ = place < PageSize;
    atEnd_ = std::ssize(after) < PageSize;
    rows_.push_back(found.front());
    rows_.insert(rows_.end(), after.begin(), after.end());
    return place;
}

void Pager::reread()
{
    const int count = std::min(size() + PageSize, MostRows);
    rows_ = read(Direction::Forward, atStart_ ? Sql{} : beyond(rows_.front(), Direction::Forward, true), count);
    atEnd_ = size() < count;
    if (rows_.empty() && !atStart_)
        readLast();
}

int Pager::cover(int first, int last)
{
    int shift = 0;
    if (!atEnd_ && last + Reserve >= size()) {
        const std::deque<Row> more =
            read(Direction::Forward, beyond(rows_.back(), Direction::Forward, false), PageSize);
        atEnd_ = std::ssize(more) < PageSize;
        rows_.insert(rows_.end(), more.begin(), more.end());
        for (; size() > MostRows; atStart_ = false, --shift)
            rows_.pop_front();
    } else if (!atStart_ && first < Reserve) {
        const std::deque<Row> more =
            read(Direction::Backward, beyond(rows_.front(), Direction::Backward, false), PageSize);
        atStart_ = std::ssize(more) < PageSize;
        rows_.insert(rows_.begin(), more.begin(), more.end());
        shift = static_cast<int>(more.size());
        for (; size() > MostRows; atEnd_ = false)
            rows_.pop_back();
    }
    return shift;
}

std::optional<int> Pager::find(const Row& row) const
{
    const auto sameKey = [&](const Row& other) {
        return std::ranges::all_of(view_.primary().table().key, [&](std::size_t part) {
            const int at = static_cast<int>(part);
            return other.page.text(other.index, at) == row.page.text(row.index, at);
        });
    };
    const auto found = std::ranges::find_if(rows_, sameKey);
    return found == rows_.end() ? std::nullopt : std::optional{static_cast<int>(found - rows_.begin())};
}

std::deque<Pager::Row> Pager::read(Direction direction, const Sql& condition, int count) const
{
    std::vector<Sql> selected;
    std::vector<Sql> order;
    for (const Key& key : keys_) {
        selected.push_back(key.expression);
        const bool downwards = key.descending != (direction == Direction::Backward);
        order.push_back(downwards ? sql("{} desc", key.expression) : key.expression);
    }
    const db::Rows page = db::execute("{} order by {} limit {}", view_.select(selected, condition_ && condition),
                                      Sql::join(order, ", "), count);
    std::deque<Row> rows;
    for (int index = 0; index < page.size(); ++index)
        rows.insert(direction == Direction::Forward ? rows.end() : rows.begin(), {page, index});
    return rows;
}

Sql Pager::beyond(const Row& row, Direction direction, bool inclusive) const
{
    // Each run of keys with one direction is one row comparison, which an index can serve. Built from the last run:
    // (a, b) > (x, y) or (a, b) = (x, y) and <the rest>.
    Sql condition;
    for (std::size_t end = keys_.size(); end > 0;) {
        std::size_t start = end - 1;
        while (start > 0 && keys_[start - 1].descending == keys_[start].descending)
            --start;
        std::vector<Sql> expressions;
        std::vector<Sql> values;
        for (std::size_t at = start; at < end; ++at) {
            expressions.push_back(keys_[at].expression);
            values.push_back(Sql::untyped(std::string{row.page.text(row.index, view_.width() + static_cast<int>(at))}));
        }
        const auto compared = [&](std::string_view relation) {
            return sql("({}) {} ({})", Sql::join(expressions, ", "), Sql::trusted(relation), Sql::join(values, ", "));
        };
        const bool downwards = keys_[start].descending != (direction == Direction::Backward);
        const Sql after = compared(downwards ? "<" : ">");
        const Sql from = compared(downwards ? "<=" : ">=");
        condition = condition.empty() ? (inclusive ? from : after) : sql("{} and ({} or {})", from, after, condition);
        end = start;
    }
    return condition;
}

} // namespace stkbas
