/*
 * Builds the set-up form for the item hierarchies, with a first tab for their captions and then a
 * tab for each hierarchy with its level captions and cost centre choice. The controls are created
 * once in the constructor, and layout() only arranges them.
 */
#pragma once

#include "classification/hierarchy.h"
#include "frame/form.h"

namespace stkbas {

struct HierarchySetUpForm : FormDefinition {
    /// A hierarchy's entry on the first tab, and its own tab.
    struct HierarchyControls {
        explicit HierarchyControls(const ItemHierarchy& shown) : hierarchy{shown}
        {
            // Prompts count from 1 within each hierarchy, so one named "A" with two levels shows
            // "A 1:" and "A 2:".
            for (int number = 1; const SegmentLevel& level : hierarchy.levels)
                LEVELS.emplace_back(level.caption, fmt::format("{} {}:", hierarchy.name, number++), "s25");
        }

        // A copy of its own, declared first because the controls below are initialized from it.
        const ItemHierarchy hierarchy;

        Entry CAPTION{hierarchy.caption, hierarchy.name + ":", "s25"};
        Page TAB{hierarchy.name};
        std::deque<Entry> LEVELS;
        /// Only the first level's can be chosen; the others keep what is stored.
        Drop DIMENSION{hierarchy.level(1).dimension, "Cost Center:", {}, {.width = 18}};

        Layout tab()
        {
            // The first level shares its row with the cost centre, so a hierarchy must have at
            // least one level.
            Fields levels{Row{LEVELS.front(), DIMENSION}};
            levels.children.insert(levels.children.end(), LEVELS.begin() + 1, LEVELS.end());
            return TAB(levels);
        }
    };

    HierarchySetUpForm() : FormDefinition{"Set up Item Hierarchies & Segment names"}
    {
        for (const ItemHierarchy& hierarchy : itemHierarchies())
            hierarchies.emplace_back(hierarchy);
    }

    // A deque builds each set of controls in place and does not move the earlier ones as it grows.
    std::deque<HierarchyControls> hierarchies;

    Layout layout() override
    {
        Fields captions;
        for (HierarchyControls& controls : hierarchies)
            captions.children.emplace_back(controls.CAPTION);
        Tabs tabs{Tab{"ID", captions}};
        for (HierarchyControls& controls : hierarchies)
            tabs.children.push_back(controls.tab());
        return tabs;
    }
};

} // namespace stkbas
