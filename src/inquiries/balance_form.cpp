/*
 * Runs the form that corrects one balance, the record INI27, for the item in INI26. On opening it
 * names the item's units and reads the order views; a new location reads those views again.
 * Entries in the quantity and value columns set the unit costs, and the endings are derived from
 * the other figures and not typed.
 */
#include "resources/windows/inquiries/balances.h"
#include "stkbas/inquiries.h"
#include "stkbas/stores.h"

namespace stkbas {
namespace {

class BalanceCorrection : public FormProcedure<BalanceForm> {
public:
    BalanceCorrection() : FormProcedure{"fTINItemBalance", INI27}
    {
        rights({{"Unit Cost", hides(w.figures.VALUES)}});
        primes([] {
            INI27->ItemID = INI26->ItemID;
            INI27->PeriodID = GLO->CurrentPeriod;
        });
        // The location is part of the key that readOrders fetches by, so it is fixed while an
        // existing balance is changed.
        w.INI27_LOCATIONID.setReadOnly(changing());
        lookup(w.INI27_LOCATIONID, w.CALLLOOKUP, INL->LocationID, TINLOCATION).alsoOnOk().onlyPicked();
        onOpen({this, &BalanceCorrection::nameUnits});
        onOpen(readOrders);
        onChange(w.INI27_LOCATIONID, readOrders);
        unitCostFollows(w.figures.first);
        unitCostFollows(w.figures.second);
        always([this] { workOutEndings(); });
    }

private:
    void nameUnits()
    {
        INI26->fetch(INI27->ItemID);
        w.INVENTORY_UNIT.setText(fmt::format("Inventory Unit ( {} )", INI26->Inventory_Unit));
        w.SECONDARY_UNIT.setText(fmt::format("Secondary Unit ( {} )", INI26->Unit2));
        // An item without a second unit does not show this label.
        w.SECONDARY_UNIT.show(!INI26->Unit2.empty());
    }

    static void readOrders()
    {
        // The three views share one key of period, item and location.
        for (Record* view : std::initializer_list<Record*>{&*vSOA, &*vPO, &*vST})
            view->fetch(INI27->PeriodID, INI27->ItemID, INI27->LocationID);
    }

    /// A unit cost that is typed stays until a quantity, or a value of its own valuation, is entered again.
    void unitCostFollows(ValuationColumn& valuation)
    {
        const auto costOfBeginning = [&valuation] {
            const Decimal quantity = INI27->BeginQty;
            // With a beginning quantity of 4 and a value of 100 the unit cost is 25. A quantity of
            // 0 gives 0 instead of a division by zero.
            valuation.UNITCOST.field.set(quantity == 0 ? 0 : valuation.BEGIN.field.value().decimal() / quantity);
        };
        // The quantity column serves both valuations, so an entry there sets both unit costs,
        // while a value sets just the one of its own column.
        for (FlowColumn* column : std::initializer_list<FlowColumn*>{&w.figures.quantity, &valuation}) {
            for (Entry* entry : {&column->BEGIN, &column->IN, &column->OUT})
                onChange(*entry, costOfBeginning);
        }
    }

    void workOutEndings()
    {
        const auto figure = [](const Entry& entry) { return entry.field.value().decimal(); };
        // Beginning 10, in 5 and out 3 make an ending of 12, and the same sum serves quantities,
        // both valuations and the secondary unit.
        for (FlowColumn* column :
             std::initializer_list<FlowColumn*>{&w.figures.quantity, &w.figures.first, &w.figures.second, &w.secondary})
            column->ending = figure(column->BEGIN) + figure(column->IN) - figure(column->OUT);
    }
};

} // namespace

void FTINITEMBALANCE()
{
    BalanceCorrection{}.run();
}

} // namespace stkbas
