/*
 * Lists the components of one parent item's bill and leads from there to editing, copying,
 * printing and the next level down. The parent is fixed when the window starts, while GLO->ItemID
 * may change under it; it is written again just before printing. Going down a level starts another
 * list of the same kind with the selected component as its parent.
 */
#include "manufacturing/rules.h"
#include "resources/windows/manufacturing/bills.h"
#include "stkbas/codes.h"
#include "stkbas/manufacturing.h"

namespace stkbas {
namespace {

// The callbacks refer to this function's locals, which live until run() returns at its end.
void listBillOf(const std::string& parent)
{
    ListProcedure<BillListWindow> list{"TBOM"};
    auto& w = list.window();
    w.parent = parent;
    list.rights({{"Insert", disables(w.INSERT)},
                 {"Change", disables(w.CHANGE)},
                 {"Delete", disables(w.DELETE)},
                 {"Print", hides(w.PRINT)},
                 {"CopyBOM", hides(w.COPYBOM)}});
    list.onOpen([&] {
        w.parentDescription = db::scalar<std::string>("select Description from INItem where ItemID = {}", parent);
    });
    // Lines whose component is blocked stay in the table but do not appear here.
    const SqlList& lines = list.rows(w.LIST, BOM)
                               .join(CMP, {BOM->ItemID})
                               .where(equals(BOM->ParentID, parent) && sql("CMP.Blocked = 0"))
                               .editedBy([&] { manufacturing::editBillLine(parent); })
                               .rowNeededBy(w.COPYBOM)
                               .sortChoices({{"Item ID", BOM->ItemID},
                                             {"Qty", BOM->Qty},
                                             {"Unit ID", BOM->UnitID},
                                             {"Seq No", BOM->SeqNo},
                                             {"Location ID", BOM->LocationID},
                                             {"Date Effective", BOM->Date_Effective},
                                             {"Date Expired", BOM->Date_Expired},
                                             {"Lead Time", BOM->LeadTime},
                                             {"Factor", BOM->ScrapF},
                                             {"Display Seq", BOM->DisplaySeq}});
    // Without a manufactured component selected there is no next level to offer.
    list.always([&] { w.NEXTLEVEL.show(lines.selected(CMP->ItemType) == Value{ItemType::Manufactured}); });
    list.starts(w.NEXTLEVEL, [] { startBillOfMaterial(BOM->ItemID); });
    list.opens(w.COPYBOM, PRECOPYBOM);

    // The report takes the window's own item, which no other window can replace; one registered on GLO works too.
    list.bind("LOC:ItemID", w.parent);
    list.bind("session_", w.session);
    // Going down a level has put the component's number into GLO->ItemID, so this window's parent
    // is put back for the report.
    list.beforeAccepted(w.PRINT, [&] { GLO->ItemID = parent; });
    list.prints(w.PRINT, "5010002", "Master BOM");
    list.run();
}

} // namespace

void TBOM()
{
    listBillOf(std::string{GLO->ItemID.get()}); // a copy, as all threads share the global
}

// The parent is captured by value because the started list outlives this call. Each start adds one
// entry to ToKill and one to KillCount, so the two have to be changed together.
void startBillOfMaterial(const std::string& parent)
{
    GLO->ItemID = parent;
    GLO->ToKill.push_back(start([parent] { listBillOf(parent); }));
    ++GLO->KillCount;
}

} // namespace stkbas
