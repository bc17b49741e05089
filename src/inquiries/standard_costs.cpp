#include "resources/windows/inquiries/standard_costs.h"

#include "stkbas/inquiries.h"

namespace stkbas {
namespace {

/// The list reads a view and the form writes its table, so the key goes there and back.
void editStandardCost()
{
    INSC->ItemID = vINSC2->ItemId;
    INSC->RevalueDate = vINSC2->DateEff_DATE;
    FSTDCOSTLIST();
    vINSC2->ItemId = INSC->ItemID;
    vINSC2->DateEff_DATE = INSC->RevalueDate;
}

} // namespace

void TSTDCOSTLIST(const std::string& itemID)
{
    ListProcedure<StandardCostList> list{"TStdCostList"};
    auto& w = list.window();
    w.itemID = itemID;
    list.rights({{"Delete", disables(w.DELETE)}});
    list.rows(w.LIST, vINSC2).where(equals(vINSC2->ItemId, w.itemID)).editedBy(editStandardCost).afterRead([&] {
        w.description = vINSC2->Description;
        w.unit = vINSC2->Inventory_Unit;
    });
    list.run();
}

void FSTDCOSTLIST()
{
    FormProcedure<StandardCostForm> form{"fStdCostList", INSC};
    form.keepsTitle();
    form.run();
}

} // namespace stkbas
