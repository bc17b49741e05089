/*
 * Lists the items, either for maintenance or as a selector for a document window, and shows stock
 * figures for the selected one. On opening, the rows are limited, the settings decide which
 * figures are read and shown, and the caller's item is sought. After that each move of the
 * selection goes through showFigures, which queries the database, while suitItem fits buttons and
 * figures to the row. The methods share the row in INI26, readsStock_, and lastItemId_, which
 * saves repeated queries.
 */
#include "resources/windows/items/item_list.h"

#include "frame/scope.h"
#include "items/item_defaults.h"
#include "records/orders.h"
#include "records/stock.h"
#include "stkbas/codes.h"
#include "stkbas/inquiries.h"
#include "stkbas/items.h"
#include "stkbas/manufacturing.h"
#include "stkbas/siblings/fabbas.h"

#include <utility>

namespace stkbas {
namespace {

constexpr Setting<> IN_BlockedItem{"IN_BlockedItem"};
constexpr Setting<std::string> IN_ItemShowSpec{"IN_ItemShowSpec"};
constexpr Setting<> IN_HideSOHItem{"IN_HideSOHItem"};
constexpr Setting<std::string> IN_ShowCustSuppItemID{"IN_ShowCustSuppItemID"};

/// An item's stock in one unit.
struct Stock {
    Decimal onHand;
    Decimal salesOrders;
    Decimal purchaseOrders;
};

/// In the inventory unit and in the secondary one, at the nettable locations that the user may see.
std::tuple<Decimal, Decimal> stockOnHand(const std::string& item)
{
    // The warehouse is joined for the sake of the last condition, which limits its site and entity
    // to the user's ranges and the login's links; the alias INW has to match the record named
    // there.
    return db::row<Decimal, Decimal>(
        "select sum(b.EndQty), sum(b.EndQty2) from vINItemBalance b join INLocation l using (LocationID)"
        " join INWarehouse INW on INW.ID = l.WarehouseID"
        " where b.ItemID = {} and b.PeriodID = {} and l.Nettable = 1 and {}",
        item, GLO->CurrentPeriod,
        inUserRanges(INW->SiteID, INW->EntityID) && linkedToLogin(INW->SiteID, INW->EntityID));
}

// The outstanding-quantity functions of the database all receive this one list, so its order must
// be the order of their parameters.
Sql orderArguments(const std::string& item)
{
    return sql("{}, {}, {}, {}, {}, {}, {}", GLO->CurrentPeriod, item, GLO->SiteID1, GLO->SiteID2, GLO->Entity1,
               GLO->Entity2, GLO->CurrentLogin);
}

/// Whether the window that called for a lookup is entering a sales document.
bool callerSells()
{
    constexpr int SalesQuotation = 53;
    // Two buffers are asked, since shipments and returns are recognised by INT4 and orders and
    // quotations by PST.
    return INT4->TransCode == TransCode::Shipment || INT4->TransCode == TransCode::SalesReturn ||
           PST->TransCode == TransCode::SalesOrder || PST->TransCode == SalesQuotation;
}

// TINITEM builds a new one for each call, so the settings are read afresh and no item counts as
// already shown.
class ItemList : public ListProcedure<ItemListWindow> {
public:
    ItemList() : ListProcedure{"TINItem"}
    {
        guardByRights();
        w.describe(*this, items_);
        items_.editedBy(FTINITEM)
            .sortChoices({{"ID", INI26->ItemID}, {"Description", INI26->Description}, {"Group", INI24->Description}})
            .onSelection([this] { showFigures(); });
        wireButtons();
        // Keep this order: the filters stand before the caller's item is located among the rows,
        // and readsStock_ is set before that item's figures are wanted.
        onOpen({this, &ItemList::limitRows});
        onOpen({this, &ItemList::applySettings});
        onOpen({this, &ItemList::findCallersItem});
        always([this] { suitItem(); });
        onClose(emptyItemDefaults);
        reportsToSecurity();
    }

private:
    // A withheld right either greys its control or takes it off the window. SalPrice and PurcPrice
    // each hide a second control along with their button.
    void guardByRights()
    {
        rights({{"Insert", disables(w.INSERT)},
                {"Change", disables(w.CHANGE)},
                {"Delete", disables(w.DELETE)},
                {"Select", disables(w.SELECT)},
                {"SalPrice", hides(w.SPRICE, w.GROUP3)},
                {"PurcPrice", hides(w.PPRICE, w.GROUP4)},
                {"BOM", hides(w.BOM)},
                {"ItemBal", hides(w.ITEMBAL)},
                {"Subs", hides(w.SUBS)},
                {"Alternate", hides(w.ALTERNATE)},
                {"SH", hides(w.SH)},
                {"PH", hides(w.PH)},
                {"SO", hides(w.SO)},
                {"PO", hides(w.PO)},
                {"Spec", disables(w.ITEMSPEC)},
                {"Print", hides(w.PRINT)},
                {"QtySummary", hides(w.GROUPQTYSUMMARY)},
                {"CopyItemBOM", hides(w.COPYITEMBOM)},
                {"Routing", hides(w.ROUTING)},
                {"Ext File", hides(w.EXT)},
                {"StandCost", disables(w.SCL1)}});
    }

    void wireButtons()
    {
        // These buttons work on the item of the current row, so they need one. PRINT is left out
        // because it is given no item.
        for (Button* button : {&w.ITEMBAL, &w.SPRICE, &w.PPRICE, &w.SH, &w.PH, &w.SO, &w.PO, &w.SCL1, &w.ALTERNATE,
                               &w.SUBS, &w.EXT, &w.ITEMSPEC, &w.BOM, &w.ROUTING, &w.COPYITEMBOM})
            items_.rowNeededBy(*button);
        prints(w.PRINT, "5010001", "Master Item");
        opens(w.ALTERNATE, TINALTERNATEID);
        // TINSUBSTITUTE takes no argument and filters on GLO->ItemID, so the ID has to be stored
        // there before the call.
        opens(w.SUBS, [] {
            GLO->ItemID = INI26->ItemID;
            TINSUBSTITUTE();
        });
        opens(w.EXT, TINITEMEXTFILES);
        starts(w.BOM, [] { startBillOfMaterial(INI26->ItemID); });
        opens(w.ROUTING, TROUTINGHDR);
        opens(w.COPYITEMBOM, PRECOPYITEMBOM);
        opens(w.ITEMSPEC, [] { TINITEMSPEC2(INI26->ItemID); });
        opens(w.ITEMBAL, CHOOSE_BALANCE);
        opens(w.SPRICE, [] { TINITEMPRICE("S"); });
        opens(w.PPRICE, [] { TINITEMPRICE("P"); });
        opens(w.SH, TSALESHISTORY);
        opens(w.PH, TPURCHASEHISTORY);
        opens(w.SO, TOUTSTANDINGSO);
        opens(w.PO, TOUTSTANDINGPO);
        // The ID is copied into the inner closure when the button is pressed, so the cost list
        // gets that item even if INI26 has moved to another row by the time it runs.
        starts(w.SCL1, [] { start([item = INI26->ItemID.get()] { TSTDCOSTLIST(item); }); });
    }

    void limitRows()
    {
        // A selector leaves blocked items out whatever the setting says. Otherwise the limit is 1,
        // which lets values 0 and 1 through, unless IN_BlockedItem is 1 and lowers it to 0.
        const bool showsBlocked = request() != RequestSelect && IN_BlockedItem() != 1;
        items_.where(inItemGroupRange(INI26->ItemGroupID))
            .where(sql("INI26.Blocked <= {}", showsBlocked ? 1 : 0))
            .where(userLimited(KTV_Item_UserLimited(), glGroupOfLogin(INI26->GL_GroupID)));
    }

    void applySettings()
    {
        w.ITEMSPEC.show(IN_ItemShowSpec() == "1");

        GLO->PicturePrice = Glo_PicturePrice();
        w.INI26_SALES_PRICE.picture = w.INI26_PURCHASE_PRICE.picture = pricePicture("n25.4");
        quantity_ = quantityPicture(quantity_);

        // With 0 the quantities are shown and stock is read; with 1 the summary is hidden and
        // stock is not read; any other value keeps the summary but leaves stock unread.
        const int hideStock = IN_HideSOHItem();
        w.GROUPQTYSUMMARY.show(hideStock != 1);
        readsStock_ = hideStock == 0;

        // With the setting at "1" just one pair of columns appears: the customer's for a sales
        // document, the supplier's for everything else.
        const bool showsPartnerIds = IN_ShowCustSuppItemID() == "1";
        for (const Field* field : {&INI26->Supp_ItemID, &INI26->Supp_Desc})
            w.LIST.column(*field).show(showsPartnerIds && !callerSells());
        for (const Field* field : {&INI26->Cust_ItemID, &INI26->Cust_Desc})
            w.LIST.column(*field).show(showsPartnerIds && callerSells());
    }

    void findCallersItem()
    {
        if (request() != RequestSelect)
            return;
        // The item in INT2 wins when both buffers hold one; PST is used only when INT2 has none.
        locate(INT2->ItemID.empty() ? PST->ItemID : INT2->ItemID);
        w.LOCATOR.select();
    }

    void suitItem()
    {
        for (Button* button : {&w.BOM, &w.ROUTING, &w.COPYITEMBOM})
            button->enable(INI26->ItemType == ItemType::Manufactured);
        w.SCL1.show(INI26->ValueMtd == "STD");

        const bool hasUnit2 = !INI26->Unit2.empty();
        // On a row the order figures appear if stock is read or CalculateNetStock is 1. In an
        // empty list only CalculateNetStock counts, so with stock read but that flag at 0 they
        // vanish until there is a row.
        const bool showsOrders = items_.hasRow() ? readsOrders() : GLO->CalculateNetStock == 1;
        w.GROUPQTY2.setText(hasUnit2 ? "2nd Qty (Secondary Unit)" : "");
        w.LOC_STOCKINHAND2.show(hasUnit2);
        w.LOC_AVAILABLE.show(showsOrders);
        w.LOC_STOCKNET.show(showsOrders);
        w.LOC_AVAILABLE2.show(showsOrders && hasUnit2);
        w.LOC_STOCKNET2.show(showsOrders && hasUnit2);
        // An empty figure gets a text picture in place of the number picture. The choice is made
        // again on every pass, so a figure regains its number format once it is filled.
        for (Display* figure : {&w.LOC_STOCKINHAND, &w.LOC_AVAILABLE, &w.LOC_STOCKNET, &w.LOC_STOCKINHAND2,
                                &w.LOC_AVAILABLE2, &w.LOC_STOCKNET2})
            figure->picture = figure->field.empty() ? Picture{"s25"} : quantity_;
    }

    bool readsOrders() const { return readsStock_ || GLO->CalculateNetStock == 1; }

    /// The figures are read once for each item that the selection moves to.
    void showFigures()
    {
        // The exchange stores the new ID and hands back the old one. Going from "A" to "B"
        // compares "A" with "B", goes on, and leaves "B" in lastItemId_ for readFigures; staying
        // on "B" returns here without a query.
        if (std::exchange(lastItemId_, INI26->ItemID.get()) == INI26->ItemID)
            return;
        // Cleared before the read, so that an empty list or a failed query leaves blanks and not
        // the figures of the item before.
        for (ItemListWindow::Figures* figures : {&w.first, &w.second})
            figures->stockInHand = figures->available = figures->stockNet = "";
        if (items_.hasRow())
            std::ignore = attempt([this] { readFigures(); });
    }

    // Both sets of figures are written only after the last query, so a query that fails on the way
    // leaves none half filled.
    void readFigures()
    {
        Stock first;
        Stock second;
        const bool hasUnit2 = !INI26->Unit2.empty();
        const Sql arguments = orderArguments(lastItemId_);
        if (readsStock_)
            std::tie(first.onHand, second.onHand) = stockOnHand(lastItemId_);
        if (readsOrders()) {
            std::tie(first.salesOrders, first.purchaseOrders) =
                db::row<Decimal, Decimal>("select SO_OutStandingQty({}), PO_OutStandingQty({})", arguments, arguments);
        }
        if (readsOrders() && hasUnit2) {
            std::tie(second.salesOrders, second.purchaseOrders) = db::row<Decimal, Decimal>(
                "select SO_OutStandingQty2({}), PO_OutStandingQty2({})", arguments, arguments);
        }
        show(first, w.first);
        // stockOnHand returns a second sum even for an item without a secondary unit, so an
        // untouched Stock is passed in its place.
        show(hasUnit2 ? second : Stock{}, w.second);
    }

    static void show(const Stock& stock, ItemListWindow::Figures& figures)
    {
        // With 100 on hand, 30 on sales orders and 20 on purchase orders, 70 are available and the
        // net stock is 90.
        const Decimal available = stock.onHand - stock.salesOrders;
        figures.stockInHand.set(stock.onHand);
        figures.available.set(available);
        figures.stockNet.set(available + stock.purchaseOrders);
    }

    SqlList& items_ = rows(w.LIST, INI26);
    Picture quantity_ = "n-25.4";
    bool readsStock_ = true;
    std::string lastItemId_;
};

} // namespace

void TINITEM()
{
    ItemList{}.run();
}

} // namespace stkbas
