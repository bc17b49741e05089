#pragma once

#include "platform/tables/field.h"

/// What the windows that show or pick a hierarchy or an attribute of the items have in common.
namespace stkbas {

/// A caption from the set-up as the text of a prompt or tab, where a bare "&" would mark a hot key.
std::string captionAsPrompt(const Field& caption);

/// The IDs that the current entity may use, both ends included. Numbers compare as numbers, and texts as texts.
class EntityIdRange {
public:
    /// Reads the entity's two settings, which are `setting` with "F" and with "T" after it.
    EntityIdRange(std::string_view setting, const Field& id);

    bool contains(const Value& id) const;
    /// The condition on the rows of the ID's table.
    Sql condition() const { return between(id_, from_, to_); }

private:
    const Field& id_;
    Value from_;
    Value to_;
};

} // namespace stkbas
