#include "resources/windows/classification/selectors.h"

#include "stkbas/classification.h"

namespace stkbas {
namespace {

/// A list of a whole table, in the order of its key or, on the second tab, of a relation.
template <class D>
class TwoOrderSelector : public PlainListProcedure<D> {
public:
    TwoOrderSelector(std::string name, auto& table, std::vector<Order> byRelation, const auto&... arguments)
        : PlainListProcedure<D>{std::move(name), table, table, arguments...}
    {
        const Field& key = *table.keyFields().front();
        this->afterAccepted(this->w.BY_KEY, [this, &key] { reorder({key}); });
        this->afterAccepted(this->w.BY_RELATION, [this, byRelation] { reorder(byRelation); });
    }

    /// Has typing on the second tab look for this field, and not for the first of the order.
    void locatesRelationBy(const Field& field) { relationLocator_ = &field; }

    bool startSearch(const std::string& text) override
    {
        if (!relationLocator_ || !this->w.BY_RELATION.current)
            return false;
        this->rows_.moveTo(sql("upper({}) >= upper({})", column(*relationLocator_), text));
        return true;
    }

private:
    void reorder(std::vector<Order> order)
    {
        this->rows_.orderBy(std::move(order)).perform(ListSource::Command::First);
    }

    const Field* relationLocator_ = nullptr;
};

enum class Locator { Dimension, CostCenter };

void selectGroupCode(int number, Locator onSecondTab)
{
    const SegmentLevel level = itemHierarchy(HierarchyKind::Groups).level(number);
    SegmentRecord& code = level.table;
    TwoOrderSelector<GroupLevelSelector> selector{
        "SelectINItem" + level.name, code, {code.CCNo, code.CCID}, level.name};
    if (onSecondTab == Locator::CostCenter)
        selector.locatesRelationBy(code.CCID);
    selector.run();
}

} // namespace

// clang-format off
void SELECTINITEMGROUP1() { selectGroupCode(1, Locator::Dimension); }
void SELECTINITEMGROUP2() { selectGroupCode(2, Locator::Dimension); }
void SELECTINITEMGROUP3() { selectGroupCode(3, Locator::CostCenter); }
void SELECTINITEMGROUP4() { selectGroupCode(4, Locator::Dimension); }
void SELECTINITEMGROUP5() { selectGroupCode(5, Locator::CostCenter); }
// clang-format on

void SELECTGLCOSTCENTER()
{
    TwoOrderSelector<PlainCostCenterSelector>{"SelectGLCostCenter", *GLC8, {GLC8->CC_No}}.run();
}

} // namespace stkbas
