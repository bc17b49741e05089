/*
 * Lists the stock balances of the current period, for one item across locations or for one
 * location across items, and the balances whose value is negative. Balances sets up what both
 * kinds share, and the derived constructors go on configuring the same list with their own filter,
 * title and sorting. The item or location is taken from INI26 or INL, so the caller must have that
 * record in place. Each kind comes with or without order figures, which the CHOOSE functions
 * decide by GLO->CalculateNetStock. Conditions are pieces of SQL that rely on the table aliases of
 * the query they go into.
 */
#include "frame/scope.h"
#include "inquiries/totals.h"
#include "resources/windows/inquiries/balances.h"
#include "stkbas/codes.h"
#include "stkbas/inquiries.h"

namespace stkbas {
namespace {

constexpr Setting<std::string> IN_RecountStock_Balance{"IN_RecountStock_Balance"};
constexpr Setting<> IN_HideItemBalQty{"IN_HideItemBalQty"};

Sql inVisibleWarehouse()
{
    // The site and entity must lie in the user's ranges and also be linked to the login. The query
    // has to join the warehouse as INW.
    return inUserRanges(INW->SiteID, INW->EntityID) && linkedToLogin(INW->SiteID, INW->EntityID);
}

/// What is open in orders of a kind for a balance row. As a subquery it is worked out for the rows of a page only,
/// whereas a join of vStockPosition would sum the orders of the whole location.
Sql onOrder(TransCode kind)
{
    // A sum over no rows is null, so coalesce makes it 0 and keeps the arithmetic built on it from
    // turning null. The names INI27.* tie the subquery to the row of the outer query.
    return sql(R"((select coalesce(sum(o.OpenQty), 0) from vOpenOrderLine o
                   where (o.PeriodID, o.ItemID, o.LocationID) = (INI27.PeriodID, INI27.ItemID, INI27.LocationID)
                     and o.TransCode = {}))",
               kind);
}

/// What an item's and a location's balances have in common.
class Balances : public ListProcedure<BalanceList> {
protected:
    Balances(std::string name, BalancesOf subject, NetStock netStock)
        : ListProcedure{std::move(name), subject, netStock},
          withOrders_{netStock == NetStock::With}, balances_{rows(w.LIST, INI27)}
    {
        joinFigures();
        balances_.where(equals(INI27->PeriodID, GLO->CurrentPeriod)).editedBy(FTINITEMBALANCE);
        if (IN_HideItemBalQty() == 1)
            balances_.where(hasAnyQuantity());
        offerDrillDown();
        // Both fields are still empty here; the derived constructor fills its own one afterwards.
        bind("LOC:ItemID", itemID_);
        bind("LOC:LocationID", locationID_);
        prints(w.PRINT, "5010057", "Master Item");
    }

    const bool withOrders_;
    SqlList& balances_;
    /// Only the one that the list is about is filled.
    TextField itemID_;
    TextField locationID_;

private:
    void joinFigures()
    {
        // The location leads to the warehouse, whose alias INW inVisibleWarehouse needs.
        balances_.join(vIN, {INI27->ItemID, INI27->LocationID, INI27->PeriodID})
            .join(INL, {INI27->LocationID})
            .join(INW, {INL->WarehouseID});
        if (withOrders_) {
            // With an ending quantity of 10, 4 sold and 6 purchased, 6 are available and the net
            // stock is 12.
            balances_.computes(w.row.inSO, sold_)
                .computes(w.row.available, sql("vIN.EndQty - {}", sold_))
                .computes(w.row.inPO, purchased_)
                .computes(w.row.net, sql("vIN.EndQty - {} + {}", sold_, purchased_));
        }
    }

    Sql hasAnyQuantity() const
    {
        // A row is left out only if nothing began, moved or, with order figures, is on order. One
        // with 5 in and 5 out stays, although it ends at 0. Without order figures "true" fills the
        // last place in the condition.
        return sql("not (INI27.BeginQty = 0 and INI27.InQty = 0 and INI27.OutQty = 0 and {})",
                   withOrders_ ? sql("{} = 0 and {} = 0", sold_, purchased_) : sql("true"));
    }

    void offerDrillDown()
    {
        opens(w.BTNHIS, TINITEMHISTORY);
        opens(w.LOT, TINLOT);
        opens(w.FIFO, TINFIFOBALANCE);
        balances_.rowNeededBy(w.BTNHIS).rowNeededBy(w.LOT).rowNeededBy(w.FIFO);
        always([this] {
            // Lots need both the item and the location to use them. In the list of an item the
            // location changes with the row, and in the list of a location the item does, so this
            // is worked out again and again.
            w.LOT.enable(INI26->Lot_ != LotKind::Normal && INL->UseLot_ == 1);
            w.FIFO.enable(INI26->ValueMtd == "FIFO" || INI26->ValueMtd == "LIFO");
        });
    }

    // Initialized before the constructor's body runs, which is where joinFigures and
    // hasAnyQuantity use them.
    const Sql sold_ = onOrder(TransCode::SalesOrder);
    const Sql purchased_ = onOrder(TransCode::PurchaseOrder);
};

class ItemBalances : public Balances {
public:
    ItemBalances(std::string name, NetStock netStock) : Balances{std::move(name), BalancesOf::Item, netStock}
    {
        itemID_ = INI26->ItemID;
        setTitle(fmt::format("Item Balance for {} ({}) Period# {}", itemID_, INI26->Description, GLO->CurrentPeriod));
        // Both variants ask for the rights of TINItemBalance, whatever their own name is. The
        // empty entries hold their places without disabling or hiding anything.
        rights("TINItemBalance", {{},
                                  {"Change", disables(w.CHANGE)},
                                  {},
                                  {"StdCostList", hides(w.SCL)},
                                  {"History", hides(w.BTNHIS)},
                                  {"Lot", hides(w.LOT)},
                                  {"FIFO", hides(w.FIFO)}});
        calls({"IN_CountStock"}); // CHOOSE_BALANCE recounts before it opens the window
        // The totals are worked out after the list is read, so they follow its rows.
        balances_.where(equals(INI27->ItemID, itemID_) && inVisibleWarehouse())
            .sortChoices(sortChoices())
            .afterRead([this] { sumVisibleLocations(); });
        w.INSERT.disable();
        w.DELETE.disable();
        offerStandardCosts();
        countsAsOpenWindow();
    }

private:
    std::vector<SqlList::SortChoice> sortChoices() const
    {
        std::vector<SqlList::SortChoice> choices{{"Location", INL->Description}, {"Warehouse", INW->Description},
                                                 {"Begin Qty", INI27->BeginQty}, {"In Qty", INI27->InQty},
                                                 {"Out Qty", INI27->OutQty},     {"End Qty", vIN->EndQty}};
        // These columns are computed only with order figures, so only then can the list be sorted
        // by them.
        if (withOrders_) {
            choices.insert(choices.end(),
                           {{"In SO", w.row.inSO}, {"Available", w.row.available}, {"In PO", w.row.inPO}});
        }
        return choices;
    }

    void offerStandardCosts()
    {
        w.SCL.show(INI26->ValueMtd == "STD");
        balances_.rowNeededBy(w.SCL);
        // The item ID is read when the button is used and copied into the inner lambda, so the
        // started call does not reach back into this window.
        starts(w.SCL, [this] { start([item = itemID_.get()] { TSTDCOSTLIST(item); }); });
    }

    /// The totals also count the rows that the locator hides, and orders for locations that have no balance.
    void sumVisibleLocations()
    {
        readTotals(w.totals, visibleRowsOf(INI27));
        if (withOrders_) {
            // The sums must stand in the order of the entries: Sold goes to inSO, Available to
            // available, Purchased to inPO and NetStock to net.
            readTotals(
                {&w.inSO, &w.available, &w.inPO, &w.net},
                sql("select sum(Sold), sum(Available), sum(Purchased), sum(NetStock) from {}", visibleRowsOf(vSP)));
        }
    }

    Sql visibleRowsOf(const Record& table) const
    {
        // Applies the same warehouse condition as the list, under the aliases INL and INW that it
        // expects, so that totals and rows cover the same locations.
        return sql("{} join INLocation INL using (LocationID) join INWarehouse INW on INW.ID = INL.WarehouseID "
                   "where ItemID = {} and PeriodID = {} and {}",
                   table.source(), itemID_, GLO->CurrentPeriod, inVisibleWarehouse());
    }
};

class LocationBalances : public Balances {
public:
    LocationBalances(std::string name, NetStock netStock) : Balances{std::move(name), BalancesOf::Location, netStock}
    {
        locationID_ = INL->LocationID;
        setTitle(fmt::format("Item Balance in {} ({}) Period# {}", locationID_, INL->Description, GLO->CurrentPeriod));
        rights();
        // The item differs from row to row here, so it is joined, whereas the list of an item
        // takes it from the record in place.
        balances_.join(INI26, {INI27->ItemID})
            .where(equals(INI27->LocationID, locationID_))
            .sortChoices({{"Period ID", INI27->PeriodID},
                          {"Location Desc", INL->Description},
                          {"Warehouse Desc", INW->Description},
                          {"End Quantity", vIN->EndQty},
                          {"Last Count Date", INI27->LastCountDate},
                          {"Count Result", INI27->CountResult}});
        if (withOrders_)
            balances_.savesLayout();
    }
};

} // namespace

void CHOOSE_BALANCE()
{
    // Balances that could not be recounted are still worth showing.
    std::ignore = attempt([] {
        // The recount has to come before the window opens, or the list would read the old figures.
        if (IN_RecountStock_Balance() == "1")
            db::execute("call IN_CountStock({}, {})", INI26->ItemID, GLO->CurrentPeriod);
    });
    GLO->CalculateNetStock == 1 ? TINITEMBALANCE() : TINITEMBALANCE_NC();
}

void CHOOSE_BALANCE1()
{
    // Opens the list for the location in INL, with no recount before it.
    GLO->CalculateNetStock == 1 ? TINITEMBALANCE1() : TINITEMBALANCE1_NC();
}

void TINITEMBALANCE()
{
    ItemBalances{"TINItemBalance", NetStock::With}.run();
}

void TINITEMBALANCE_NC()
{
    ItemBalances{"TINItemBalance_NC", NetStock::Without}.run();
}

void TINITEMBALANCE1()
{
    LocationBalances{"TINItemBalance1", NetStock::With}.run();
}

void TINITEMBALANCE1_NC()
{
    LocationBalances{"TINItemBalance1_NC", NetStock::Without}.run();
}

void TINNEGATIVEVALUE()
{
    ListProcedure<NegativeValueList> list{"TINNegativeValue"};
    auto& w = list.window();
    // Set before the filter below is built from it.
    w.periodID = GLO->CurrentPeriod;
    list.rows(w.LIST, vIN)
        .join(INI26, {vIN->ItemID})
        .join(INL, {vIN->LocationID})
        .where(sql("vIN.EndQty > 0 and vIN.EndValue1 < 0") && equals(vIN->PeriodID, w.periodID))
        .sortChoices({{"Item ID", vIN->ItemID},
                      {"Description Item", INI26->Description},
                      {"Location ID", vIN->LocationID},
                      {"Description Location", INL->Description},
                      {"End Qty", vIN->EndQty},
                      {"End Value", vIN->EndValue1}});
    list.bind("LOC:PeriodID", w.periodID);
    list.prints(w.PRINT, "6010015", "Master Item");
    list.run();
}

} // namespace stkbas
