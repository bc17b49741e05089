/*
 * Builds descriptions of the item hierarchies out of references into the record buffers, so that
 * the windows can treat groups, categories, brands and models alike. A description copies no
 * values: after readHierarchySetUp, descriptions built earlier show the new captions and
 * dimensions too. For the same reason it belongs to the thread that built it.
 */
#include "classification/hierarchy.h"

namespace stkbas {
namespace {

struct LevelFields {
    SegmentRecord& table;
    TextField& caption;
    IntegerField& dimension;
};

template <class Master>
ItemHierarchy describe(const char* name, TextField& caption, Master& master, IntegerField& id,
                       std::initializer_list<LevelFields> levels)
{
    ItemHierarchy hierarchy{name, caption, master, id, master.Description, master.ShortDesc, {}};
    const std::array segments{&master.Segment01, &master.Segment02, &master.Segment03, &master.Segment04,
                              &master.Segment05};
    for (std::size_t at = 0; const LevelFields& level : levels) {
        hierarchy.levels.push_back(
            {name + std::to_string(at + 1), level.table, *segments.at(at), level.caption, level.dimension});
        ++at;
    }
    return hierarchy;
}

} // namespace

std::array<ItemHierarchy, 4> itemHierarchies()
{
    return {
        describe("Group", INT5->Group0, *INITEMGROUP, INITEMGROUP->ItemGroupID,
                 {{INITEMGROUP1, INT5->Group1, INT5->Group1CCNo},
                  {INITEMGROUP2, INT5->Group2, INT5->Group2CCNo},
                  {INITEMGROUP3, INT5->Group3, INT5->Group3CCNo},
                  {INITEMGROUP4, INT5->Group4, INT5->Group4CCNo},
                  {INITEMGROUP5, INT5->Group5, INT5->Group5CCNo}}),
        describe("Category", INT5->Category, *INITEMCATEGORY, INITEMCATEGORY->ItemCategoryID,
                 {{INITEMCATEGORY1, INT5->Category1, INT5->Category1CCNo},
                  {INITEMCATEGORY2, INT5->Category2, INT5->Category2CCNo},
                  {INITEMCATEGORY3, INT5->Category3, INT5->Category3CCNo},
                  {INITEMCATEGORY4, INT5->Category4, INT5->Category4CCNo},
                  {INITEMCATEGORY5, INT5->Category5, INT5->Category5CCNo}}),
        describe("Brand", INT5->Brand, *INITEMBRAND, INITEMBRAND->ItemBrandID,
                 {{INITEMBRAND1, INT5->Brand1, INT5->Brand1CCNo},
                  {INITEMBRAND2, INT5->Brand2, INT5->Brand2CCNo},
                  {INITEMBRAND3, INT5->Brand3, INT5->Brand3CCNo},
                  {INITEMBRAND4, INT5->Brand4, INT5->Brand4CCNo},
                  {INITEMBRAND5, INT5->Brand5, INT5->Brand5CCNo}}),
        describe("Model", INT5->Model, *INITEMMODEL, INITEMMODEL->ItemModelID,
                 {{INITEMMODEL1, INT5->Model1, INT5->Model1CCNo},
                  {INITEMMODEL2, INT5->Model2, INT5->Model2CCNo},
                  {INITEMMODEL3, INT5->Model3, INT5->Model3CCNo},
                  {INITEMMODEL4, INT5->Model4, INT5->Model4CCNo},
                  {INITEMMODEL5, INT5->Model5, INT5->Model5CCNo}}),
    };
}

ItemHierarchy itemHierarchy(HierarchyKind kind)
{
    // The enumerator is used as an index, so HierarchyKind and the array must keep the same order:
    // Brands is 2 and picks the third entry. The array is a temporary, hence the result is a copy;
    // its references still point to the buffers.
    return itemHierarchies().at(static_cast<std::size_t>(kind));
}

bool readHierarchySetUp()
{
    return INT5->fetch(1);
}

} // namespace stkbas
