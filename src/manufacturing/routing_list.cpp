/*
 * Shows an item's routings, the operations of the selected routing and the machines of the
 * selected operation in three linked lists. Each list follows the selection in the one above and
 * opens its own form for editing. On closing, the routings of the item are checked for
 * completeness, and whoever has at least one editing right is kept in the window until they are
 * complete.
 */
#include "resources/windows/manufacturing/routings.h"
#include "stkbas/manufacturing.h"

#include <algorithm>

namespace stkbas {
namespace {

class RoutingList : public ListProcedure<RoutingListWindow> {
public:
    RoutingList() : ListProcedure{"TRoutingHdr"}
    {
        rights({editing("Insert", w.ROUTINGS.INSERT),
                editing("Change", w.ROUTINGS.CHANGE),
                editing("Delete", w.ROUTINGS.DELETE),
                editing("InsertDtl", w.OPERATIONS.INSERT),
                editing("ChangeDtl", w.OPERATIONS.CHANGE),
                editing("DeleteDtl", w.OPERATIONS.DELETE),
                editing("InsertDtlMch", w.MACHINES.INSERT),
                editing("ChangeDtlMch", w.MACHINES.CHANGE),
                editing("DeleteDtlMch", w.MACHINES.DELETE),
                {"CopyRouting", hides(w.COPYROUTING)},
                {"CopyRoutingDtl", hides(w.COPYROUTINGDTL)}});
        routings_.where(equals(MFR1->ItemID, item_))
            .editedBy(FROUTINGHDR, w.ROUTINGS)
            .rowNeededBy(w.OPERATIONS.INSERT)
            .rowNeededBy(w.COPYROUTING);
        operations_.follows(routings_, {{MFR2->Sys, MFR1->Sys}})
            .editedBy(FROUTINGDTL, w.OPERATIONS)
            .rowNeededBy(w.COPYROUTINGDTL)
            .afterEdit([this](Request, bool) { routings_.refresh(); }); // its location follows the work centre
        machines_.follows(operations_, {{MFR3->Sys2, MFR2->Sys2}}).editedBy(FROUTINGDTLMCH, w.MACHINES);
        opens(w.COPYROUTING, PRECOPYROUTING);
        opens(w.COPYROUTINGDTL, PRECOPYROUTINGDTL);
        always([this] { offerMachines(); });
        beforeClose({this, &RoutingList::demandCompleteRoutings});
    }

private:
    // Ties the right to its button and also keeps the resulting permission, which
    // demandCompleteRoutings reads on closing.
    Right editing(std::string right, Button& button)
    {
        return {std::move(right), disables(button, mayEdit_.emplace_back())};
    }

    // Other task types have no use for machines, so their three buttons are on for a Machine
    // operation alone.
    void offerMachines()
    {
        for (Button* button : {&w.MACHINES.INSERT, &w.MACHINES.CHANGE, &w.MACHINES.DELETE})
            button->enable(operations_.selected(MFR2->Tasktype) == Value{TaskType::Machine});
    }

    /// A login that could not mend anything is only warned.
    Level demandCompleteRoutings()
    {
        // The two questions form a chain, so one message appears at a time. The second finds
        // routings with subcontracted operations and no Machine one: a lone Subcontract operation
        // is reported, but not if a Machine operation stands beside it.
        if (anyRouting(
                sql("bool_or(Tasktype = {} and not exists (select from MF_RoutingDtlMch m where m.Sys2 = d.Sys2))",
                    TaskType::Machine)))
            message("Detail/operation Routing whose task type = Machine must have detail machine.", "Warning");
        else if (anyRouting(sql("bool_or(Tasktype = {}) and not bool_or(Tasktype = {})", TaskType::Subcontract,
                                TaskType::Machine)))
            message("There is one or more operations that has only one task type of Subcontract,|"
                    "please input at least one task type of Machine operation",
                    "Warning");
        else
            return LevelOk;
        // One granted right out of the nine editing rights is enough to keep the window open.
        return std::ranges::any_of(mayEdit_, &Permission::permitted) ? LevelStay : LevelOk;
    }

    /// A question that fails finds nothing, so that a lost connection keeps nobody in the window.
    bool anyRouting(const Sql& whoseOperations) const
    {
        bool found = false;
        std::ignore = attempt([&] {
            // Grouping by Sys judges each routing by itself. The join drops routings without
            // operations, so an empty routing does not hold up closing.
            found = db::exists(
                "select from MF_Routing join MF_RoutingDtl d using (Sys) where ItemID = {} group by Sys having {}",
                item_, whoseOperations);
        });
        return found;
    }

    // Copied once, so the list keeps its item even while INI26 is used for something else.
    const std::string item_ = INI26->ItemID;
    // The buttons' rights refer to its elements. A deque keeps such references valid when more are
    // appended, which a vector would not.
    std::deque<Permission> mayEdit_;
    SqlList& routings_ = rows(w.LIST, MFR1);
    SqlList& operations_ = rows(w.LIST_2, MFR2);
    SqlList& machines_ = rows(w.LIST_3, MFR3);
};

} // namespace

void TROUTINGHDR()
{
    RoutingList{}.run();
}

} // namespace stkbas
