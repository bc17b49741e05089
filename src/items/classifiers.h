#pragma once

#include "platform/tables/record.h"

#include <array>

namespace stkbas {

/// A hierarchy or an attribute by which items are classified, in the current thread's buffers.
struct ItemClassifier {
    /// How a base component's setting names a hierarchy.
    std::string_view name;
    /// From the set-up; empty while it is not used.
    const Field& caption;
    Field& key;
    const Field& description;
    void (*list)();
    /// With "F" and "T" after it, the entity's settings that bound the IDs on offer.
    std::string_view range;
    /// Of an attribute: 1 when its values come from its table.
    const Field* fromTable = nullptr;

    bool isPicked() const { return !fromTable || fromTable->value().integer() == 1; }
    bool exists(const Value& id) const { return key.record()->fetch(id); }
    bool inEntitysRange(const Value& id) const;
    /// Opens the list, limited to the entity's range.
    void browse() const;
};

/// Group, category, brand and model.
std::array<ItemClassifier, 4> hierarchyClassifiers();
/// Size, colour, material and motif.
std::array<ItemClassifier, 4> attributeClassifiers();
std::optional<ItemClassifier> hierarchyClassifierNamed(std::string_view name);

} // namespace stkbas
