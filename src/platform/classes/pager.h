#pragma once

#include "platform/classes/view.h"

#include <deque>

namespace stkbas {

/// Reads a view a page at a time, by key and in both directions, and holds one unbroken stretch of its rows.
///
/// The order is made total by the primary key, and every row brings its sort key with it, as the server computed
/// it. The next page is "the rows after that key", which costs the same at the millionth row as at the first.
/// A read that fails leaves the stretch as it was.
class Pager {
public:
    struct Row {
        db::Rows page;
        int index;
    };

    static constexpr int PageSize = 100;

    explicit Pager(const View& view) : view_{view} {}

    /// Sets what the following reads select. An empty order is that of the primary key.
    void aim(Sql condition, const std::vector<Order>& order);

    void clear();
    void readFirst();
    void readLast();
    /// Reads the rows around the first one that meets a condition, and returns its place; or changes nothing.
    std::optional<int> readAround(const Sql& wanted);
    /// Reads the same stretch again.
    void reread();
    /// Reads on until the stretch reaches well beyond these places, and drops rows far from them. Returns by how
    /// much the places of the rows that stay have changed.
    int cover(int first, int last);

    int size() const { return static_cast<int>(rows_.size()); }
    const Row& operator[](int at) const { return rows_.at(static_cast<std::size_t>(at)); }
    /// The place of the row that has this one's primary key.
    std::optional<int> find(const Row& row) const;

private:
    enum class Direction { Forward, Backward };
    struct Key {
        Sql expression;
        bool descending;
    };

    std::deque<Row> read(Direction direction, const Sql& condition, int count) const;
    Sql beyond(const Row& row, Direction direction, bool inclusive) const;

    const View& view_;
    Sql condition_;
    std::vector<Key> keys_;
    std::deque<Row> rows_;
    bool atStart_ = true;
    bool atEnd_ = true;
};

} // namespace stkbas
