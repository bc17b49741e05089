/*
 * Edits one line of a parent item's bill of material in the BOM buffer and refuses lines that
 * clash with others. Opening the form reads whether routings are in use, which routing the line
 * names and what its component is, and the rules bound to the entries build on that.
 * SelectedRoutingSys ties the routing to its operations, so it has to be set before an operation
 * is fetched or tested. The closing checks compare the line with the other lines of the same
 * component, routing and operation, and with the site of the bill.
 */
#include "frame/rules.h"
#include "manufacturing/rules.h"
#include "records/stores.h"
#include "resources/windows/manufacturing/bills.h"
#include "stkbas/manufacturing.h"
#include "stkbas/stores.h"

namespace stkbas {
namespace {

using namespace manufacturing;

class BillLineForm : public FormProcedure<BillLineWindow> {
public:
    explicit BillLineForm(const std::string& parent) : FormProcedure{"ftbom", BOM}
    {
        primes([parent] {
            BOM->ParentID = parent;
            BOM->QtyBOM = 1;
        });
        stampsRegister(*this, BOM->RegisterLogin, BOM->RegisterDate);
        stampsChange(*this, BOM->ChangeLogin);
        onOpen({this, &BillLineForm::readSurroundings});
        always([this] { letScrapFactorPrevail(); });

        component_.describes(w.component, CMP->Description).describes(componentUnitSet_, CMP->UnitSetID);
        beforeAccepted(w.BOM_ITEMID, {this, &BillLineForm::refuseUnfitComponent});
        onChange(w.BOM_ITEMID, {this, &BillLineForm::startAfreshForComponent});
        // Offers only units of the component's own unit set, which the component lookup above puts
        // into componentUnitSet_.
        fills(w.BOM_UNITID, INU3->UnitID, INU3->UnitID).where([this] {
            return equals(INU3->UnitSetID, componentUnitSet_);
        });
        onChange(w.BOM_ROUID, {this, &BillLineForm::followRouting});
        onChange(w.BOM_OPERNO, [this] { return operationFits() ? LevelOk : clearAndStay(w.BOM_OPERNO); });
        picks(w.CALLLOOKUP_3, w.BOM_ROUID, {this, &BillLineForm::pickRouting});
        picks(w.CALLLOOKUP_OPERATION, w.BOM_OPERNO, [this] {
            fetchOperation(shownValue(w.BOM_OPERNO));
            return pickInto(w.BOM_OPERNO, MFR2->OperNo, SELECTOPERATION, Unpicked::Stays);
        });
        lookup(w.BOM_LOCATIONID, w.CALLLOOKUP_2, INL->LocationID, TINLOCATION).describes(w.location, INL->Description);

        checks({mustFill(w.BOM_ITEMID),
                {this, &BillLineForm::requireOperation},
                mustFill(w.BOM_QTYBOM),
                mustFill(w.BOM_QTY),
                mustFill(w.BOM_UNITID),
                mustFill(w.BOM_LOCATIONID),
                mustFill(w.BOM_DATE_EFFECTIVE),
                {this, &BillLineForm::refuseDuplicate},
                [this] { return refuseReversedDates(w.BOM_DATE_EFFECTIVE, BOM->Date_Expired, Icon::Information); },
                [this] { return refuseOverlap(w.BOM_DATE_EFFECTIVE, BOM->Date_Expired, rivals(), Icon::Information); },
                {this, &BillLineForm::refuseOtherSite}});
    }

private:
    void readSurroundings()
    {
        usesRoutings_ = PP_UseMFModule() == 1;
        // Zero means that no routing is selected, which is also the state while routings are not
        // in use.
        SelectedRoutingSys = usesRoutings_ ? findRouting(BOM->ParentID, BOM->RouID) : 0;
        w.parentUnit = db::scalar<std::string>("select Inventory_Unit from INItem where ItemID = {}", BOM->ParentID);
        // Loads the stored component into CMP, so that its description and unit set are known
        // before the user touches the entry.
        component_.fetch();
    }

    // A filled ScrapF empties and locks ScrapQty, so a line holds one of the two at most. Clearing
    // ScrapF unlocks the quantity but does not bring its old value back.
    void letScrapFactorPrevail()
    {
        w.BOM_SCRAPQTY.enable(BOM->ScrapF.empty());
        if (!BOM->ScrapF.empty())
            BOM->ScrapQty.clear();
    }

    // Takes a component that exists, is not blocked, is not the parent itself and for which
    // IN_CheckBOM returns 1. The message belongs to that last test alone: with parent A, entering
    // A is turned back silently and without asking IN_CheckBOM. The entry gets its previous value
    // back in either case.
    Level refuseUnfitComponent()
    {
        if (reaccepting())
            return LevelOk;
        if (CMP->fetch(BOM->ItemID) && CMP->Blocked == 0 && BOM->ItemID != BOM->ParentID) {
            if (db::scalar<int>("select IN_CheckBOM({}, {})", BOM->ParentID, BOM->ItemID) == 1)
                return LevelOk;
            message("Cannot use Item ID that is already used as previous parent", "Invalid BOM");
        }
        w.BOM_ITEMID.revert();
        return stayOn(w.BOM_ITEMID);
    }

    // The old unit may not belong to the new component's unit set, so it goes. Routing 1 is filled
    // in just for a new line whose parent has no routing at all; otherwise the number stays as it
    // is.
    void startAfreshForComponent()
    {
        BOM->UnitID.clear();
        if (inserting() && !db::exists("select from MF_Routing where ItemID = {}", BOM->ParentID))
            BOM->RouID = 1;
    }

    Level followRouting()
    {
        if (!usesRoutings_)
            return LevelOk;
        // Has to come before operationFits(), which searches the routing that SelectedRoutingSys
        // names.
        SelectedRoutingSys = findRouting(BOM->ParentID, BOM->RouID);
        if (SelectedRoutingSys == 0)
            return clearAndStay(w.BOM_ROUID);
        // An operation number that the new routing also has is kept: with 20 entered, it stays if
        // the new routing has an operation 20 and is cleared if not.
        if (!operationFits())
            BOM->OperNo.clear();
        return LevelOk;
    }

    /// Leaves that operation of the chosen routing in its buffer.
    static bool fetchOperation(const Value& number)
    {
        return MFR2->fetchWhere(equals(MFR2->Sys, *SelectedRoutingSys) && equals(MFR2->OperNo, number));
    }

    // Besides answering, this loads the operation into MFR2 when routings are in use. Without
    // routings any number fits and MFR2 is left alone.
    bool operationFits() const { return !usesRoutings_ || fetchOperation(Value{BOM->OperNo.value()}); }

    Level pickRouting()
    {
        // MFR1 carries the choice both ways: it names the routing shown before the selector opens
        // and the picked one afterwards.
        MFR1->Sys = findRouting(BOM->ParentID, shownValue(w.BOM_ROUID));
        if (!pick(SELECTROUTING))
            return leftUnpicked(w.BOM_ROUID, Unpicked::Stays);
        SelectedRoutingSys = MFR1->Sys;
        return change(w.BOM_ROUID, MFR1->RouID);
    }

    Level requireOperation()
    {
        return usesRoutings_ ? firstObjection({mustFill(w.BOM_ROUID), mustFill(w.BOM_OPERNO)}) : LevelOk;
    }

    /// The other lines that give this component to the same operation, in any revision.
    Sql rivals() const
    {
        // The first tuple finds the lines with the same use; the second leaves out this line as it
        // is stored, hence the original values. If revision 1 is changed to 2, the stored row with
        // revision 1 is the line itself, while another row with revision 2 is a rival.
        return sql("INBOM where (ParentID, ItemID, RouID, OperNo) = ({}, {}, {}, {})"
                   " and (ItemID, RouID, OperNo, Revision) <> ({}, {}, {}, {})",
                   BOM->ParentID, BOM->ItemID, BOM->RouID, BOM->OperNo, original(BOM->ItemID), original(BOM->RouID),
                   original(BOM->OperNo), original(BOM->Revision));
    }

    // Narrows rivals() to the revision entered; lines of other revisions are left to the check for
    // overlapping dates.
    Level refuseDuplicate()
    {
        if (!db::exists("select from {} and Revision = {}", rivals(), BOM->Revision))
            return LevelOk;
        return refuse(w.BOM_REVISION,
                      fmt::format("Cannot save the following entry because a combination of the following exists:|"
                                  "ParentID ='{}'|ItemID ='{}'|Routing ={}|Revision ={}|Operation ={}",
                                  BOM->ParentID, BOM->ItemID, BOM->RouID, BOM->Revision, BOM->OperNo),
                      "Warning", Icon::Information);
    }

    /// The site of a routing's bill is that of the work centre of its first line.
    Level refuseOtherSite()
    {
        // The inner joins drop bill lines without a matching operation or work centre, so the
        // first line is the lowest SeqNo among those that have both.
        const auto site = db::scalar<std::string>(
            "select SiteID from INBOM b join MF_Routing r on (r.ItemID, r.RouID) = (b.ParentID, b.RouID)"
            " join MF_RoutingDtl using (Sys, OperNo) join MF_WorkCenter using (WCID)"
            " where b.ParentID = {} and b.RouID = {} order by b.SeqNo limit 1",
            BOM->ParentID, BOM->RouID);
        if (db::scalar<int>("select MF_CheckBOMCrossSite({}, {}, {})", site, BOM->ItemID, BOM->RouID) == 0)
            return LevelOk;
        return refuse(w.BOM_ITEMID,
                      "There are one or more Build Of Material that have different site location with another",
                      "Warning", Icon::Question);
    }

    /// Only a component that was picked is accepted again: a selector that was left keeps the line's unit.
    Lookup& component_ = lookup(w.BOM_ITEMID, w.CALLLOOKUP, CMP->ItemID, SELECTBOMITEMID).onlyPicked();
    TextField componentUnitSet_{5};
    // Read once on opening. While it is false, neither a routing nor an operation is demanded and
    // changes of them are not tested.
    bool usesRoutings_ = false;
};

} // namespace

void manufacturing::editBillLine(const std::string& parent)
{
    BillLineForm{parent}.run();
}

void FTBOM()
{
    editBillLine(std::string{GLO->ItemID.get()}); // a copy, as all threads share the global
}

} // namespace stkbas
