#pragma once

#include "records/classification.h"

#include <array>

/// The four hierarchies, each described by the fields of the current thread's buffers that make it up.
namespace stkbas {

enum class HierarchyKind { Groups, Categories, Brands, Models };

constexpr int LevelsPerHierarchy = 5;

/// The record of all twenty level tables.
using SegmentRecord = INItemGroup1Record;

struct SegmentLevel {
    /// "Group1" to "Model5".
    std::string name;
    SegmentRecord& table;
    /// The master's field that holds a code of this level.
    TextField& segment;
    // Both of the set-up row. A level without a caption is not in use.
    TextField& caption;
    IntegerField& dimension;
};

struct ItemHierarchy {
    /// Counted from 1.
    const SegmentLevel& level(int number) const { return levels.at(static_cast<std::size_t>(number - 1)); }

    /// "Group", "Category", "Brand" or "Model".
    std::string name;
    /// Of the set-up row. A hierarchy without a caption is not in use.
    TextField& caption;
    Record& master;
    IntegerField& id;
    TextField& description;
    TextField& shortName;
    std::vector<SegmentLevel> levels;
};

ItemHierarchy itemHierarchy(HierarchyKind kind);
std::array<ItemHierarchy, 4> itemHierarchies();

/// Reads the captions and dimensions. Without a set-up row they are all empty, and the result is false.
bool readHierarchySetUp();

} // namespace stkbas
