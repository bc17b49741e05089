/*
 * Runs the code lists and edit forms of the twenty hierarchy levels through two routines that take
 * a hierarchy and a level number. The list reads the set-up row when it opens, titles itself with
 * the level's caption, and hands the level's dimension on to the form. The form uses that
 * dimension to narrow the cost centers it offers. Departures of single levels are looked up by
 * name, and the report number is calculated.
 */
#include "resources/windows/classification/levels.h"

#include "stkbas/classification.h"

namespace stkbas {
namespace {

using enum HierarchyKind;

constexpr int FirstLevelReport = 5010024;

/// Where a level's windows depart from those of the others.
struct Irregularities {
    // When false, listCodes leaves out the call that has the list save its layout.
    bool savesLayout = true;
    // Matters only for a new code: editCode does not consult it when a stored one is changed.
    bool proposesCostCenter = true;
    // Decides whether the form shows the dimension number. The number is put into the record
    // either way.
    bool showsDimension = false;
    const char* costCenterPrompt = "Cost Center:";
    const char* exitText = "E&xit";
};

Irregularities irregularitiesOf(const SegmentLevel& level)
{
    // The keys must match the level names that the hierarchy description puts together, such as
    // "Brand1"; a key that matches none has no effect. Members that an entry does not name keep
    // their defaults, so Brand1 still saves its layout and proposes a cost center. The map is
    // built once, on first use, and is only read afterwards.
    static const std::map<std::string, Irregularities> irregular{
        {"Group1", {.savesLayout = false}},
        {"Group3", {.proposesCostCenter = false}},
        {"Category1", {.costCenterPrompt = "Cost Center"}},
        {"Category2", {.exitText = "Exit"}},
        {"Brand1", {.showsDimension = true, .costCenterPrompt = "Cost Center"}},
        {"Brand2", {.costCenterPrompt = "Cost Center"}},
        {"Brand3", {.costCenterPrompt = "Cost Center"}},
        {"Brand4", {.costCenterPrompt = "Cost Center"}},
    };
    const auto found = irregular.find(level.name);
    return found == irregular.end() ? Irregularities{} : found->second;
}

// Expects the dimension from the caller, since it does not read the set-up row itself. `number`
// runs from 1 to 5; beyond that, the lookup of the level throws.
void editCode(HierarchyKind kind, int number, std::int64_t dimension)
{
    // The level is copied because the hierarchy it comes from is a temporary that is gone after
    // this statement. A reference to it would dangle, whereas the references inside the copy stay
    // good.
    const SegmentLevel level = itemHierarchy(kind).level(number);
    const Irregularities own = irregularitiesOf(level);
    SegmentRecord& code = level.table;

    FormProcedure<SegmentLevelForm> form{"fINItem" + level.name, code, code};
    auto& w = form.window();
    w.TAB.setText(kind == Groups ? "ID" : "General");
    w.CCNO.show(own.showsDimension);
    w.LOC_CCID.setText(own.costCenterPrompt);
    // The dimension has to be in the record, as the cost center condition below compares with
    // code.CCNo and not with the parameter.
    form.primes([&] { code.CCNo = dimension; });
    // Offers the cost centers of the code's own dimension that are not closed. The condition is a
    // function, so it takes the value that code.CCNo has when it is evaluated, not the one from
    // when the form was set up.
    auto& costCenters = form.fills(w.LOC_CCID, GLC8->CC_ID, GLC8->Description).where([&] {
        return equals(GLC8->CC_No, code.CCNo) && equals(GLC8->Closed, 0);
    });
    // A stored code keeps its cost centre, even one that is not on offer, until the user picks another.
    if (form.inserting() && own.proposesCostCenter)
        costCenters.fillsByDefault();
    form.run();
}

void listCodes(HierarchyKind kind, int number)
{
    // Kept in a named variable for the whole run, because `level` below is a reference into it and
    // the handlers use that reference.
    const ItemHierarchy hierarchy = itemHierarchy(kind);
    const SegmentLevel& level = hierarchy.level(number);
    const Irregularities own = irregularitiesOf(level);
    SegmentRecord& code = level.table;

    ListProcedure<SegmentLevelList> list{"TINItem" + level.name, code};
    auto& w = list.window();
    w.EXIT.setText(own.exitText);
    list.rights(w.usualRights());
    // A cost center is found by dimension and ID together, so the join needs both. The edit
    // handler reads level.dimension only when a form is opened, by which time the opening handler
    // below has fetched the set-up row.
    auto& codes =
        list.rows(w.LIST, code)
            .join(GLC8, {code.CCNo, code.CCID})
            .editedBy([&] { editCode(kind, number, level.dimension); })
            .sortChoices({{"ID", code.ID}, {"Description", code.Description}, {"Cost Center", GLC8->Description}});
    if (own.savesLayout)
        codes.savesLayout();
    list.onOpen([&] {
        readHierarchySetUp();
        list.setTitle(level.caption);
    });
    // Reports are numbered without gaps, five to a hierarchy, in the order of HierarchyKind.
    // Group1 gives 5010024 + 0 * 5 + 1 - 1 = 5010024, Category2 gives 5010024 + 1 * 5 + 2 - 1 =
    // 5010030, and Model5 gives 5010043. Reordering the enumerators would print the wrong reports.
    list.prints(w.PRINT, std::to_string(FirstLevelReport + static_cast<int>(kind) * LevelsPerHierarchy + number - 1),
                fmt::format("Master Item {} {}", hierarchy.name, number));
    list.run();
}

} // namespace

// clang-format off
void TINITEMGROUP1() { listCodes(Groups, 1); }
void TINITEMGROUP2() { listCodes(Groups, 2); }
void TINITEMGROUP3() { listCodes(Groups, 3); }
void TINITEMGROUP4() { listCodes(Groups, 4); }
void TINITEMGROUP5() { listCodes(Groups, 5); }
void TINITEMCATEGORY1() { listCodes(Categories, 1); }
void TINITEMCATEGORY2() { listCodes(Categories, 2); }
void TINITEMCATEGORY3() { listCodes(Categories, 3); }
void TINITEMCATEGORY4() { listCodes(Categories, 4); }
void TINITEMCATEGORY5() { listCodes(Categories, 5); }
void TINITEMBRAND1() { listCodes(Brands, 1); }
void TINITEMBRAND2() { listCodes(Brands, 2); }
void TINITEMBRAND3() { listCodes(Brands, 3); }
void TINITEMBRAND4() { listCodes(Brands, 4); }
void TINITEMBRAND5() { listCodes(Brands, 5); }
void TINITEMMODEL1() { listCodes(Models, 1); }
void TINITEMMODEL2() { listCodes(Models, 2); }
void TINITEMMODEL3() { listCodes(Models, 3); }
void TINITEMMODEL4() { listCodes(Models, 4); }
void TINITEMMODEL5() { listCodes(Models, 5); }

// The string argument is ignored here and in the procedures below. What counts is the dimension,
// which goes into the code's record.
void FINITEMGROUP1(const std::string&, int dimension) { editCode(Groups, 1, dimension); }
void FINITEMGROUP2(const std::string&, int dimension) { editCode(Groups, 2, dimension); }
void FINITEMGROUP3(const std::string&, int dimension) { editCode(Groups, 3, dimension); }
void FINITEMGROUP4(const std::string&, int dimension) { editCode(Groups, 4, dimension); }
void FINITEMGROUP5(const std::string&, int dimension) { editCode(Groups, 5, dimension); }
void FINITEMCATEGORY1(const std::string&, int dimension) { editCode(Categories, 1, dimension); }
void FINITEMCATEGORY2(const std::string&, int dimension) { editCode(Categories, 2, dimension); }
void FINITEMCATEGORY3(const std::string&, int dimension) { editCode(Categories, 3, dimension); }
void FINITEMCATEGORY4(const std::string&, int dimension) { editCode(Categories, 4, dimension); }
void FINITEMCATEGORY5(const std::string&, int dimension) { editCode(Categories, 5, dimension); }
void FINITEMBRAND1(const std::string&, int dimension) { editCode(Brands, 1, dimension); }
void FINITEMBRAND2(const std::string&, int dimension) { editCode(Brands, 2, dimension); }
void FINITEMBRAND3(const std::string&, int dimension) { editCode(Brands, 3, dimension); }
void FINITEMBRAND4(const std::string&, int dimension) { editCode(Brands, 4, dimension); }
void FINITEMBRAND5(const std::string&, int dimension) { editCode(Brands, 5, dimension); }
void FINITEMMODEL1(const std::string&, int dimension) { editCode(Models, 1, dimension); }
void FINITEMMODEL2(const std::string&, int dimension) { editCode(Models, 2, dimension); }
void FINITEMMODEL3(const std::string&, int dimension) { editCode(Models, 3, dimension); }
void FINITEMMODEL4(const std::string&, int dimension) { editCode(Models, 4, dimension); }
void FINITEMMODEL5(const std::string&, int dimension) { editCode(Models, 5, dimension); }
// clang-format on

} // namespace stkbas
