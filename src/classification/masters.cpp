/*
 * Runs the list and the edit form of the four classification masters, whose IDs are each made up
 * of up to five level codes. A constant per master holds what differs, and the hierarchy
 * description supplies the fields. On opening, both windows read the set-up row and then hide the
 * levels that have no caption. The list opens the form for the row in the shared master buffer.
 */
#include "resources/windows/classification/masters.h"

#include "classification/id_limits.h"
#include "frame/classifying.h"
#include "stkbas/classification.h"

namespace stkbas {
namespace {

using enum HierarchyKind;

/// What tells the windows of one master from those of the others.
struct Master {
    HierarchyKind kind;
    // Names the setting with the ID range that a lookup can be asked to keep to.
    const char* rangeSetting;
    const char* report;
    const char* exitText = "E&xit";
    /// The number in the first level's prompt while there is no set-up row.
    int firstPlaceholder = 1;
};

constexpr Master GroupMaster{Groups, "ItmGrp", "5010007"};
constexpr Master CategoryMaster{
    .kind = Categories, .rangeSetting = "ItmCat", .report = "5010008", .firstPlaceholder = 3};
constexpr Master BrandMaster{Brands, "ItmBrn", "5010009"};
constexpr Master ModelMaster{.kind = Models, .rangeSetting = "ItmMod", .report = "5010010", .exitText = "Exit"};

void askForLevelsInUse(ClassificationMasterForm& w, const ItemHierarchy& hierarchy)
{
    // Without a set-up row the drops keep the prompts and state that the window was built with,
    // which is where firstPlaceholder shows.
    if (!readHierarchySetUp())
        return;
    // The first drop belongs to level 1, and the number advances where it is used. There may be no
    // more drops than levels, or level() throws.
    for (int number = 1; Drop & drop : w.SEGMENTS) {
        const TextField& caption = hierarchy.level(number++).caption;
        drop.setText(captionAsPrompt(caption));
        drop.show(!caption.empty());
        // A hidden drop must not be required, since the user would have no way to fill it.
        drop.setRequired(!caption.empty());
    }
}

void editMaster(const Master& master)
{
    // Has to outlive form.run(), because the opening handler holds it by reference.
    const ItemHierarchy hierarchy = itemHierarchy(master.kind);
    FormProcedure<ClassificationMasterForm> form{"fINItem" + hierarchy.name, hierarchy.master, hierarchy,
                                                 master.firstPlaceholder};
    auto& w = form.window();
    for (int number = 1; Drop & drop : w.SEGMENTS) {
        const SegmentRecord& code = hierarchy.level(number++).table;
        form.fills(drop, code.ID, code.Description);
    }
    form.onOpen([&] { askForLevelsInUse(w, hierarchy); });
    limitsIdToItsComponent(form, w.OK, w.ID, hierarchy.caption);
    form.run();
}

class MasterList : public ListProcedure<ClassificationMasterList> {
public:
    // Delegates so that the hierarchy is built once and is at hand for the base class, which is
    // constructed before hierarchy_ exists.
    explicit MasterList(const Master& master) : MasterList{master, itemHierarchy(master.kind)} {}

private:
    MasterList(const Master& master, const ItemHierarchy& hierarchy)
        : ListProcedure{"TINItem" + hierarchy.name, hierarchy}, hierarchy_{hierarchy}
    {
        w.EXIT.setText(master.exitText);
        // Stored masks have Print one place further on than in the other lists.
        std::vector<Right> named = w.usualRights();
        // Puts an empty right before the last one, so the last moves up by one position. This
        // relies on Print being last in usualRights() and on that list not being empty.
        named.insert(named.end() - 1, Right{});
        rights(named);

        SqlList& masters = rows(w.LIST, hierarchy.master)
                               .editedBy([&master] { editMaster(master); })
                               .sortChoices(master.kind == Groups ? groupSortChoices() : plainSortChoices());
        // Every level is joined, in use or not, as the captions are not read until the list opens;
        // showCaptions then hides the columns of unused levels.
        for (const SegmentLevel& level : hierarchy.levels)
            masters.join(level.table, {level.segment});
        offersRequestedIdRange(*this, masters, hierarchy.id, master.rangeSetting);
        onOpen({this, &MasterList::showCaptions});
        prints(w.PRINT, master.report, "Master Item " + hierarchy.name);
    }

    std::vector<SqlList::SortChoice> plainSortChoices() const
    {
        return {{"ID", hierarchy_.id}, {"Description", hierarchy_.description}};
    }

    /// A digit is that of a level table's prefix. None of the group's has a 7, so that choice keeps the order.
    std::vector<SqlList::SortChoice> groupSortChoices() const
    {
        // These sort by the description in the joined level tables, so they depend on the joins
        // made in the constructor.
        return {{"Group ID", INI24->ItemGroupID}, {"Description", INI24->Description},
                {"2", INI2->Description},         {"3", INI3->Description},
                {"4", INI4->Description},         {"5", INI5->Description},
                {"6", INI6->Description},         {"7", notListed_}};
    }

    void showCaptions()
    {
        // The result can be ignored: without a set-up row the captions are empty, and the loop
        // hides all the level columns.
        readHierarchySetUp();
        setTitle(hierarchy_.caption);
        for (const SegmentLevel& level : hierarchy_.levels) {
            ListColumn& column = w.LIST.column(level.table.Description);
            column.header = level.caption;
            column.show(!level.caption.empty());
        }
    }

    // A copy, because the constructor's argument is a temporary while showCaptions runs later,
    // when the list opens.
    const ItemHierarchy hierarchy_;
    TextField notListed_;
};

} // namespace

// clang-format off
void TINITEMGROUP() { MasterList{GroupMaster}.run(); }
void TINITEMCATEGORY() { MasterList{CategoryMaster}.run(); }
void TINITEMBRAND() { MasterList{BrandMaster}.run(); }
void TINITEMMODEL() { MasterList{ModelMaster}.run(); }

// The form can also be opened without the list; it then works on whatever the master's buffer
// holds.
void FINITEMGROUP() { editMaster(GroupMaster); }
void FINITEMCATEGORY() { editMaster(CategoryMaster); }
void FINITEMBRAND() { editMaster(BrandMaster); }
void FINITEMMODEL() { editMaster(ModelMaster); }
// clang-format on

} // namespace stkbas
