/*
 * Lists inventory G/L groups for upkeep or for picking, and edits one group in a form. The upkeep
 * list and the shipping cost picker get their rows, sort choices and accounts button from one
 * helper and differ in rights, title and filter. The form lets a group change its type only after
 * asking the database whether items already assigned to it would contradict the new type.
 */
#include "resources/windows/ledger/gl_groups.h"

#include "frame/rules.h"
#include "frame/scope.h"
#include "stkbas/ledger.h"

namespace stkbas {
namespace {

/// The items that cannot belong to a group of some type.
struct Misfits {
    Sql condition;
    const char* description;
};

// The condition selects the offending items, so a group fits its type when no item matches. One
// Service item is enough to rule out Normal, while FixedAssets tolerates both Service and Tools.
Misfits misfitsOf(GLGroupType type)
{
    switch (type) {
    case GLGroupType::Normal: return {sql("ItemType = {}", ItemType::Service), "service/cost"};
    case GLGroupType::FixedAssets:
        return {sql("ItemType not in ({}, {})", ItemType::Service, ItemType::Tools), "not service/cost nor tool"};
    default: return {sql("ItemType <> {}", ItemType::Service), "not service/cost"};
    }
}

class GLGroup : public FormProcedure<GLGroupForm> {
public:
    GLGroup() : FormProcedure{"fTINGLGroup", ING}
    {
        afterAccepted(w.ING_ID, refusePunctuation("Warning: Group ID", Icon::Exclamation));
        beforeAccepted(w.ING_X, {this, &GLGroup::refuseTypeThatMisfitsItems});
    }

private:
    Level refuseTypeThatMisfitsItems()
    {
        // An unchanged type passes without a query, so misfits already in the group do not block
        // it.
        if (!changed(ING->X))
            return LevelOk;
        const Misfits misfits = misfitsOf(ING->X.as<GLGroupType>());
        // Stays false if the query fails, so a failed check refuses the change just as a misfit
        // does. `checked` only decides whether the message about misfits is shown.
        bool fits = false;
        const bool checked = attempt(
            [&] { fits = !db::exists("select from INItem where GL_GroupID = {} and {}", ING->ID, misfits.condition); });
        if (fits)
            return LevelOk;
        if (checked) {
            message(fmt::format("Cannot change type to \"{}\" because this Inventory GL Group has been used by item "
                                "master that is {}",
                                ING->X == GLGroupType::ExpenseRevenue ? "Expense" : w.ING_X.chosenText(),
                                misfits.description),
                    "Warning", Icon::Information);
        }
        // The former type goes back into the record before the cursor is held, so the refused
        // choice does not linger.
        ING->X.set(original(ING->X));
        return stayOn(w.ING_X);
    }
};

SqlList& listGroups(ListProcedure<GLGroupList>& list)
{
    auto& w = list.window();
    list.opens(w.ACCOUNTS, TINGLGROUPDTL);
    return list.rows(w.LIST, ING)
        .rowNeededBy(w.ACCOUNTS)
        .sortChoices({{"ID", ING->ID}, {"Description", ING->Description}})
        .savesLayout();
}

Sql offeredToLogin()
{
    return userLimited(KTV_Item_UserLimited(), glGroupOfLogin(ING->ID));
}

} // namespace

void TINGLGROUP()
{
    ListProcedure<GLGroupList> list{"TINGLGroup", "Inventory G/L Integration Group"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)},
                 {"Change", disables(w.CHANGE)},
                 {"Delete", disables(w.DELETE)},
                 {"Print", hides(w.PRINT)},
                 {"AccountDtl", disables(w.ACCOUNTS)}});
    // The login's limits apply only when the list is called to pick a group; otherwise the
    // condition is empty.
    listGroups(list).editedBy(FTINGLGROUP).where(list.request() == RequestSelect ? offeredToLogin() : Sql{});
    list.prints(w.PRINT, "5010044", "Master IN Grouping");
    list.run();
}

void FTINGLGROUP()
{
    GLGroup{}.run();
}

void SELECTINGLGROUP_SHIPCOST()
{
    ListProcedure<GLGroupList> list{"SelectINGLGroup_ShipCost", "Select Shipping Cost Inventory G/L Group"};
    // The same type is demanded of a typed group by ShippingCost::checkGroup, so the two must
    // change together.
    listGroups(list).where(equals(ING->X, GLGroupType::PurchaseShipping) && offeredToLogin());
    list.run();
}

} // namespace stkbas
