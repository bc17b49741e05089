/*
 * Runs the form that edits the captions, level captions and dimensions of the item hierarchies,
 * and tells whether the tables behind them hold rows. Emptying a caption leads from the form's
 * change handler to CHECKITEMGROUP, which looks up the tables for a name and warns about the first
 * one that is filled. The handler then brings the caption back, so the form does not take away a
 * caption whose rows are still there. Dimensions are checked apart from this, against the other
 * levels in the window.
 */
#include "resources/windows/classification/set_up.h"

#include "frame/classifying.h"
#include "records/ledger.h"
#include "stkbas/classification.h"

#include <algorithm>

namespace stkbas {
namespace {

/// A table that keeps a caption alive, and its name in the warning.
struct Structure {
    std::string name;
    const Record& table;
};

// The name of a hierarchy with "0" after it stands for its master and every one of its levels, and
// the name of a level for that level's table alone. For a hierarchy "X", "X0" gives the master
// first and then the levels. A name that matches nothing gives an empty list.
std::vector<Structure> structuresNamed(const std::string& name)
{
    std::vector<Structure> named;
    for (const ItemHierarchy& hierarchy : itemHierarchies()) {
        const bool whole = name == hierarchy.name + "0";
        if (whole)
            named.push_back({hierarchy.name, hierarchy.master});
        for (const SegmentLevel& level : hierarchy.levels) {
            if (whole || name == level.name)
                named.push_back({level.name, level.table});
        }
    }
    return named;
}

bool warnIfFilled(const Structure& structure)
{
    const bool filled = db::exists("select from {}", structure.table.source());
    if (filled)
        message(fmt::format("Item {} Structure already exist.", structure.name), "Warning", Icon::Question);
    return filled;
}

class SetUp : public FormProcedure<HierarchySetUpForm> {
public:
    SetUp() : FormProcedure{"fINTableNames", INT5}
    {
        // The form works on the one row with ID 1. With a change request it reads that row on
        // opening; an insert would start from a cleared record.
        setRequest(RequestChange);
        INT5->ID = 1;
        rights();
        for (HierarchyControls& controls : w.hierarchies) {
            onOpen([&] { nameLevelPrompts(controls); });
            always([&] { showTabByCaption(controls); });
            onChange(controls.CAPTION, [&] { return giveUpOnlyEmptyHierarchy(controls); });
            for (int number = 1; Entry & entry : controls.LEVELS) {
                const SegmentLevel& level = controls.hierarchy.level(number++);
                onChange(entry, [this, &entry, &level] { return giveUpOnlyEmptyLevel(entry, level); });
            }
            fills(controls.DIMENSION, GLC5->No_, GLC5->Description);
            onChange(controls.DIMENSION, [this, &controls] { return refuseSharedDimension(controls); });
        }
    }

private:
    using HierarchyControls = HierarchySetUpForm::HierarchyControls;

    // Runs on opening only, and numbers the levels from 1: a caption "A&B" gives the prompts "A&&B
    // 1", "A&&B 2" and so on.
    static void nameLevelPrompts(HierarchyControls& controls)
    {
        for (int number = 1; Entry & entry : controls.LEVELS)
            entry.setText(fmt::format("{} {}", captionAsPrompt(controls.hierarchy.caption), number++));
    }

    static void showTabByCaption(HierarchyControls& controls)
    {
        controls.TAB.setText(captionAsPrompt(controls.hierarchy.caption));
        controls.TAB.show(!controls.hierarchy.caption.empty());
    }

    /// Its levels lose their captions with it, but keep their dimensions.
    static Level giveUpOnlyEmptyHierarchy(HierarchyControls& controls)
    {
        const ItemHierarchy& hierarchy = controls.hierarchy;
        if (!hierarchy.caption.empty())
            return LevelOk;
        // A row in the master or in any level is enough to bring the caption back. The answer is
        // also 1 when the check itself failed, so the level captions below are cleared only after
        // a check that got through.
        if (CHECKITEMGROUP(hierarchy.name + "0") == 1) {
            controls.CAPTION.revert();
            return stayOn(controls.CAPTION);
        }
        for (const SegmentLevel& level : hierarchy.levels)
            level.caption.clear();
        return LevelOk;
    }

    Level giveUpOnlyEmptyLevel(Entry& entry, const SegmentLevel& level)
    {
        // A caption that is filled in is accepted before the second test, so it costs no query and
        // raises no warning.
        if (!level.caption.empty() || CHECKITEMGROUP(level.name) == 0)
            return LevelOk;
        // Goes back to the caption in the row as the form read it, whatever was typed since.
        level.caption.set(original(level.caption));
        entry.select();
        // A level that was stored without a caption may stay so.
        return level.caption.empty() ? LevelOk : LevelStay;
    }

    /// A first level shares its dimension with no level of its own hierarchy, and with no other first level.
    Level refuseSharedDimension(HierarchyControls& controls)
    {
        const IntegerField& chosen = controls.hierarchy.level(1).dimension;
        const auto clashes = [&](const SegmentLevel& level) {
            // Comparing addresses keeps the chosen field from clashing with itself, as both
            // searches below come past it. If it holds 3, a 3 on its own second level or on
            // another hierarchy's first level is refused, but a 3 on another hierarchy's second
            // level is not looked at.
            return &level.dimension != &chosen && level.dimension.get() == chosen.get();
        };
        const auto firstLevelClashes = [&](const HierarchyControls& other) {
            return clashes(other.hierarchy.level(1));
        };
        const bool shared = std::ranges::any_of(controls.hierarchy.levels, clashes) ||
                            std::ranges::any_of(w.hierarchies, firstLevelClashes);
        // An empty dimension is accepted even where others are empty too, so several hierarchies
        // can do without one.
        if (chosen.empty() || !shared)
            return LevelOk;
        controls.DIMENSION.revert();
        return refuse(controls.DIMENSION, "Cost center value has been used...!!!", "WARNING", Icon::Question);
    }
};

} // namespace

void FINTABLENAMES()
{
    SetUp{}.run();
}

// Returns 1 when a table has rows or when a query failed, and 0 otherwise, which includes a name
// that stands for no table.
int CHECKITEMGROUP(const std::string& level)
{
    bool filled = false;
    // The search stops at the first filled table, so the user gets one warning at most.
    const bool counted = attempt([&] { filled = std::ranges::any_of(structuresNamed(level), warnIfFilled); });
    return filled || !counted ? 1 : 0;
}

} // namespace stkbas
