#pragma once

#include "platform/db/connection.h"
#include "platform/runtime/thread.h"
#include "platform/tables/field.h"

namespace stkbas {

/// A table or view as database/ declares it.
struct TableInfo {
    const char* label;
    const char* prefix;
    const char* sqlName;
    const char* noun; ///< what a user calls one row
    bool isView;
    std::span<const ColumnInfo> columns;
    std::span<const std::size_t> key;
    Record& (*buffer)(); ///< the current thread's
};

std::span<const TableInfo* const> declaredTables();

/// A write that the data does not allow: a duplicate key, a master in use, a row that someone else changed.
/// `what()` says so in the user's words.
struct WriteRefused : std::runtime_error {
    explicit WriteRefused(const std::string& text, const Field* refused = nullptr, std::string serverText = {})
        : runtime_error{text}, field{refused}, detail{std::move(serverText)}
    {}

    /// The field whose value the table does not take, when that is known: a form names it by its prompt.
    const Field* field;
    /// What the server said, for the log.
    std::string detail;
};

/// The values of a record's fields, in their order.
using RecordValues = std::vector<Value>;

/// One thread's buffer for a row of a table, and the reading and writing of that row.
class Record {
public:
    Record(const Record&) = delete;

    const TableInfo& table() const { return table_; }
    const std::vector<Field*>& fields() const { return fields_; }
    std::vector<Field*> keyFields() const;

    void clear();
    RecordValues values() const;
    void restore(const RecordValues& values);

    /// Reads the row with this primary key. Like every read, it clears the buffer when there is no such row.
    template <class... Key>
    bool fetch(const Value& first, const Key&... rest)
    {
        return fetchKey({first, rest...});
    }
    /// Reads the row whose key is in the buffer.
    bool refetch();
    /// Reads the first row, in key order, that meets a condition on the table under its prefix.
    bool fetchWhere(const Sql& condition);

    /// The row as it was last read or written.
    const RecordValues& asRead() const { return asRead_; }

    // These throw WriteRefused or db::Error. Each leaves the buffer with the row as it was stored.
    void insert();
    /// Writes the fields that differ from `asRead`, by the key as it was read, unless the row is no longer so.
    void update(const RecordValues& asRead);
    void update() { update(RecordValues{asRead_}); }
    void remove(const RecordValues& asRead);
    void remove() { remove(RecordValues{asRead_}); }

    /// A row's key, as messages name it.
    std::string keyText(const RecordValues& values) const;
    /// Why the table would refuse the field's value (it names no row, or fails its check); empty when it would not.
    std::string objection(const Field& field) const;
    /// The field of a value that the server refused, by the column or the check that it names; null if none is.
    const Field* refusedField(const db::Error& error) const;

    // For those who select the record as part of a larger statement.
    /// `INUnit INU`
    Sql source() const;
    Sql columns() const;
    void load(const db::Rows& rows, int row, int firstColumn = 0);

protected:
    explicit Record(const TableInfo& table);
    ~Record();

private:
    friend class Field;
    const ColumnInfo& adopt(Field& field);

    bool fetchKey(const std::vector<Value>& key);
    std::vector<Value> keyOf(const RecordValues& values) const;
    Sql hasKey(const std::vector<Value>& key) const;
    std::string describe(const RecordValues& values) const;
    bool mayDelete() const;
    void lockUnchanged(const RecordValues& asRead, std::string_view verb) const;
    std::string withoutTheRight(const RecordValues& values, std::string_view verb) const;
    /// The table that lacks a row that a failed write refers to, if that is why, and the values that it looked for;
    /// or the key that a write would have repeated.
    std::pair<std::string, std::string> violated(const db::Error& error) const;
    db::Rows write(const Sql& statement, const RecordValues& row, std::string_view verb) const;

    const TableInfo& table_;
    std::vector<Field*> fields_;
    RecordValues asRead_;
};

/// A declared table. `INU->UnitID` is a field of the current thread's buffer.
template <class R>
struct Table : TableInfo {
    R& operator*() const
    {
        std::shared_ptr<void>& slot = Thread::current().slot(this);
        if (!slot)
            slot = std::make_shared<R>(*this);
        return *static_cast<R*>(slot.get());
    }
    R* operator->() const { return &**this; }
    operator R&() const { return **this; }
};

} // namespace stkbas
