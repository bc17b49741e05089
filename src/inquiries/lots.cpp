/*
 * Lists the lots of one item balance, corrects a lot in a form and shows the status of lots across
 * items. One list class serves two procedures: TINLOT takes the location from the balance and adds
 * totals, while TINLOT2 takes it from the INL buffer and leaves out lots without stock. Both need
 * the item and period in INI27 beforehand. The histories opened from these lists read the selected
 * row from its buffer.
 */
#include "resources/windows/inquiries/lots.h"

#include "frame/unique_ids.h"
#include "inquiries/totals.h"
#include "records/stores.h"
#include "records/suite.h"
#include "stkbas/codes.h"
#include "stkbas/inquiries.h"

namespace stkbas {
namespace {

constexpr Setting<> IN_ShowServiceHistory{"IN_ShowServiceHistory"};

/// The lots of the item and period in the INITEMBALANCE buffer, at a location.
class Lots : public ListProcedure<LotList> {
public:
    Lots(std::string name, const Value& location)
        : ListProcedure{std::move(name)}, ofBalance_{equals(INL2->ItemID, INI27->ItemID) &&
                                                     equals(INL2->PeriodID, INI27->PeriodID) &&
                                                     equals(INL2->LocationID, location)},
          lots_{rows(w.LIST, INL2)}
    {
        // The rights are looked up under TINLot for both variants, whatever name the list itself
        // was given.
        rights("TINLot", {{}, {"Change", disables(w.CHANGE)}});
        // The view is joined on the full lot key to supply EndQty, which a sort choice and the
        // condition in onlyWithStock() use.
        lots_.join(vIL, {INL2->ItemID, INL2->PeriodID, INL2->LocationID, INL2->LotID})
            .where(ofBalance_)
            .editedBy(FTINLOT)
            .rowNeededBy(w.HISTORY)
            .sortChoices({{"Lot ID", INL2->LotID},
                          {"Begin Qty", INL2->BeginQty},
                          {"In Qty", INL2->InQty},
                          {"Out Qty", INL2->OutQty},
                          {"End Qty", vIL->EndQty}});
        // Only costing adds and removes lots.
        w.INSERT.disable();
        w.DELETE.disable();
        onOpen([this] { nameUniqueIDs(w.LIST.column(INL2->UniqueID1), w.LIST.column(INL2->UniqueID2)); });
        opens(w.HISTORY, [] { TINITEMLOTHISTORY(1); });
    }

    Lots& withTotals()
    {
        // The totals reuse the condition of the rows. It names only fields of INL2, so the sum
        // needs no join to vIL.
        lots_.afterRead([this] { readTotals(w.totals, sql("{} where {}", INL2->source(), ofBalance_)); });
        return *this;
    }

    Lots& onlyWithStock()
    {
        // Testing for a difference from 0 keeps negative lots in view: an end quantity of -2 is
        // listed, 0 is not.
        lots_.where(sql("vIL.EndQty <> 0"));
        w.GROUPTOTAL.hide();
        return *this;
    }

private:
    const Sql ofBalance_;
    SqlList& lots_;
};

class LotCorrection : public FormProcedure<LotForm> {
public:
    LotCorrection() : FormProcedure{"fTINLot", INL2}
    {
        rights({{"UnitCost", hides(w.figures.VALUES)}});
        primes([] {
            INL2->ItemID = INI27->ItemID;
            INL2->PeriodID = INI27->PeriodID;
            INL2->LocationID = INI27->LocationID;
        });
        onOpen({this, &LotCorrection::offerUniqueIDsOfSerialNumbers});
        onOpen({this, &LotCorrection::readEndings});
    }

private:
    void offerUniqueIDsOfSerialNumbers()
    {
        // The captions come from the setup record. An entry shows only if its name there is filled
        // in and the item in INI26 is serialized, so INI26 must hold the lot's item by now.
        QWS->fetch(1);
        for (const auto& [entry, name] :
             {std::pair{&w.INL2_UNIQUEID1, &QWS->Unique1Name}, std::pair{&w.INL2_UNIQUEID2, &QWS->Unique2Name}}) {
            entry->setText(*name);
            entry->show(!name->empty() && INI26->Lot_ == LotKind::Serialized);
        }
    }

    void readEndings()
    {
        // The ending figures come from the view and not from the record being edited, so they are
        // read separately by the lot's full key when the form opens.
        vIL->fetch(INL2->ItemID, INL2->PeriodID, INL2->LocationID, INL2->LotID);
        w.figures.quantity.ending = vIL->EndQty;
        w.figures.first.ending = vIL->EndValue1;
        w.figures.second.ending = vIL->EndValue2;
    }
};

} // namespace

void TINLOT()
{
    Lots{"TINLot", INI27->LocationID}.withTotals().run();
}

void TINLOT2()
{
    Lots{"TINLot2", INL->LocationID}.onlyWithStock().run();
}

void FTINLOT()
{
    LotCorrection{}.run();
}

void IN_LOTSTATUS()
{
    ListProcedure<LotStatusList> list{"IN_LotStatus"};
    auto& w = list.window();
    list.rows(w.LIST, vDIL)
        .join(INI26, {vDIL->ItemID})
        .rowNeededBy(w.LOTHISTORY)
        .rowNeededBy(w.SERVICEHISTORY)
        .enterPresses(w.LOTHISTORY)
        .sortChoices({{"Lot ID", vDIL->LotID}, {"Item ID", vDIL->ItemID}, {"Description", INI26->Description}});
    list.onOpen([&] {
        nameUniqueIDs(w.LIST.column(vDIL->UniqueID1), w.LIST.column(vDIL->UniqueID2));
        w.SERVICEHISTORY.show(IN_ShowServiceHistory() == 1);
    });
    list.opens(w.LOTHISTORY, [] { TINITEMLOTHISTORY(0); });
    // The mode "IN" makes the service history search by the lot in vDIL, which is the row selected
    // here.
    list.opens(w.SERVICEHISTORY, [] { TINSERVICEHISTORY("IN"); });
    list.run();
}

} // namespace stkbas
