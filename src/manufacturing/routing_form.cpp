/*
 * Edits the header of a routing for the item in INI26. Opening it locks what operations or bill
 * lines already rely on, and deletion is refused while a bill line uses the routing. The location
 * can be chosen here until the routing has an operation; from then on the operation form sets it.
 */
#include "frame/rules.h"
#include "manufacturing/rules.h"
#include "records/stores.h"
#include "resources/windows/manufacturing/routings.h"
#include "stkbas/codes.h"
#include "stkbas/manufacturing.h"
#include "stkbas/stores.h"

namespace stkbas {
namespace {

using namespace manufacturing;

class RoutingForm : public FormProcedure<RoutingHeaderWindow> {
public:
    RoutingForm() : FormProcedure{"FRoutingHdr", MFR1}
    {
        primes([] {
            MFR1->ItemID = INI26->ItemID;
            MFR1->RouID = 1;
        });
        stampsRegister(*this, MFR1->RegisterLogin, MFR1->RegisterDate);
        stampsChange(*this, MFR1->ChangeLogin);
        onOpen({this, &RoutingForm::nameRoutingInTitle});
        onOpen({this, &RoutingForm::lockWhatOthersUse});

        Lookup& location = lookup(w.MFR1_MFLOCATIONID, w.CALLLOOKUP_2, INL->LocationID, [] { SELECTLOCATION("Y"); });
        // A location of another type counts as unknown, even if it exists.
        clearsUnknown(*this, w.MFR1_MFLOCATIONID, location.describes(w.location, INL->Description),
                      [] { return INL->LocationType == LocationType::WIP; });

        // MFR1->Sys identifies this routing, so that its own number does not count as taken.
        checks({mustFill(w.MFR1_UPTOQTY), mustFill(w.MFR1_QTYROU), mustFill(w.MFR1_ROUID),
                [this] { return refuseTakenRoutingNumber(w.MFR1_ROUID, MFR1->ItemID, MFR1->Sys); }});
        beforeDelete(keepRoutingOfBill);
    }

private:
    void nameRoutingInTitle()
    {
        if (inserting())
            setTitle(RequestTexts{}.insert + "  (New)");
        else if (changing())
            setTitle(fmt::format("{}  ({})", RequestTexts{}.change, MFR1->Description));
    }

    void lockWhatOthersUse()
    {
        if (inserting())
            return;
        // The location follows the work centre of the operations, so a choice made here would
        // contradict it.
        w.MFR1_MFLOCATIONID.enable(!db::exists("select from MF_RoutingDtl where Sys = {}", MFR1->Sys));
        // Bill lines refer to the routing by item and number; a new number would detach them.
        w.MFR1_ROUID.enable(!usedByBill());
    }

    /// No foreign key can say this, as only the manufacturing module makes a line need its routing.
    static Level keepRoutingOfBill()
    {
        if (PP_UseMFModule() != 1 || !usedByBill())
            return LevelOk;
        message(fmt::format("The routing \"{}\" cannot be deleted: at least one bill-of-material line uses it.",
                            MFR1->RouID),
                "Warning");
        return LevelAbort;
    }

    // Shared by the lock on opening and the refusal to delete, so both go by the same lines.
    static bool usedByBill()
    {
        return db::exists("select from INBOM where ParentID = {} and RouID = {}", MFR1->ItemID, MFR1->RouID);
    }
};

} // namespace

void FROUTINGHDR()
{
    RoutingForm{}.run();
}

} // namespace stkbas
