#pragma once

#include "platform/tables/record.h"

#include <functional>
#include <optional>

namespace stkbas {

/// A field of a list's order.
struct Order {
    Order(const Field& by, bool highestFirst = false) : field{&by}, descending{highestFirst} {}

    const Field* field;
    bool descending;
};

inline Order descending(const Field& field)
{
    return {field, true};
}

using FieldRefs = std::vector<std::reference_wrapper<const Field>>;

/// A table with its outer joins, filters and order: what lists and drop lists read (VIEWMANAGER). In its SQL every
/// table goes by its record prefix: `INW.SiteID`.
class View {
public:
    explicit View(Record& primary);

    void join(Record& table, const Sql& on);
    void join(Record& table, const FieldRefs& key);
    void compute(Field& field, const Sql& expression);
    /// A condition that is built again before every read. One that varies may depend on what the user chooses.
    void addFilter(std::function<Sql()> condition, bool varies = true)
    {
        filters_.push_back(std::move(condition));
        varies_ = varies_ || varies;
    }
    bool varies() const { return varies_; }

    Record& primary() const { return primary_; }
    /// All conditions, as they are now.
    Sql filter() const;
    /// Every field of every table, then the computed ones, then `more`.
    Sql select(const std::vector<Sql>& more, const Sql& condition) const;
    /// How many columns select() has before `more`.
    int width() const { return static_cast<int>(fields_.size()); }
    /// Where select() has the field; nothing when it does not.
    std::optional<int> position(const Field& field) const;
    /// What the field sorts by: never null, and a text without regard to case.
    Sql sortKey(const Field& field) const;

    /// Puts a row of select() into the buffers and the computed fields.
    void load(const db::Rows& rows, int row) const;
    void loadPrimary(const db::Rows& rows, int row) const { primary_.load(rows, row); }
    /// There is no row. The joined buffers go back to what they held when they were joined, which may be the very
    /// row that the window was opened for.
    void unload() const;

    std::vector<Order> order;

private:
    struct Joined {
        Record* table;
        RecordValues before;
    };

    void add(const Record& table);

    Record& primary_;
    Sql from_;
    std::vector<Joined> joined_;
    std::vector<Field*> fields_;
    std::vector<Sql> expressions_;
    std::vector<std::function<Sql()>> filters_;
    bool varies_ = false;
};

/// The words in which a window describes the rows of a list or drop list.
template <class Self>
class Viewing {
public:
    /// Joins the row whose primary key these fields hold, in the key's order.
    Self& join(Record& table, const FieldRefs& key)
    {
        return then([&] { view_.join(table, key); });
    }
    Self& joinOn(Record& table, const Sql& on)
    {
        return then([&] { view_.join(table, on); });
    }
    /// Has the database work out a window's own field for each row, so that it can be shown and sorted by.
    Self& computes(Field& field, const Sql& expression)
    {
        return then([&] { view_.compute(field, expression); });
    }
    /// A condition that is fixed from now on. An empty one admits every row.
    Self& where(const Sql& condition)
    {
        return then([&] { view_.addFilter([condition] { return condition; }, false); });
    }
    /// A condition that is built again after every event; when it comes out otherwise, the rows are read again.
    Self& where(std::function<Sql()> condition)
    {
        return then([&] { view_.addFilter(std::move(condition)); });
    }
    Self& orderBy(std::vector<Order> order)
    {
        return then([&] { view_.order = std::move(order); });
    }

    /// The user has made a choice, perhaps of the value held: rows that may be filtered by it are read again, even
    /// if the filter comes out as it was, since others may have changed them meanwhile.
    void chosen() { rereadDue_ = view_.varies(); }

protected:
    explicit Viewing(Record& primary) : view_{primary} {}

    Self& then(const auto& change)
    {
        change();
        return static_cast<Self&>(*this);
    }

    View view_;
    bool rereadDue_ = false;
};

} // namespace stkbas
