/*
 * Pins down which window rules run when a value is chosen again unchanged, and which figures are
 * read again when another user changes the rows. Each test is a table of cases that all run
 * through one loop, each opening its own window and comparing what it shows before and after. Many
 * of the procedures take their subject from shared record buffers such as INI26 or INP3, so a case
 * has to fetch those first. Changes by "another user" go through otherUser(), and the windows show
 * them only after a refresh or a new choice.
 */
#include "platform/runtime/window.h"
#include "records/items.h"
#include "records/price_masters.h"
#include "records/stock.h"
#include "records/stores.h"
#include "stkbas/inquiries.h"
#include "stkbas/items.h"
#include "stkbas/ledger.h"
#include "stkbas/manufacturing.h"
#include "stkbas/pricing.h"
#include "stkbas/salestargets.h"
#include "stkbas/stores.h"
#include "support/driver.h"

namespace stkbas {
namespace {

/// What the windows do on an event that leaves a value as it was, and when another user's rows are read again.
struct Events : WindowTest {
    // Posting only queues the event; settle() has to follow so that the windows have handled it
    // before the test reads them.
    static void refreshAll()
    {
        Window::postToAll({Event::RefreshLists});
        settle();
    }
};

// A rule that the event of a control runs, runs when the user picks what the control holds; a rule of a change of
// value does not.
TEST_F(Events, PickingWhatIsHeldRunsTheRulesOfTheEventButNotThoseOfAChange)
{
    // Each case returns what the window finally shows as one string. The cases run in order on the
    // same database, so what one of them changes is still there for the next.
    const struct {
        const char* what;
        std::function<std::string()> act;
        std::string seen;
    } cases[] = {
        {"a new made item's valuation method, picked again, puts the plan method back",
         [this] {
             auto form = open(TINITEM).insert();
             // STD is chosen once to set the value and again after the plan method has been
             // changed. Only the second pick can turn "Fixed Order Qty" back into "Lot for Lot".
             form.choose("Item Type:", "Manufactured").choose("Valuation Method:", "STD");
             form.choose("Plan Method:", "Fixed Order Qty").choose("Valuation Method:", "STD");
             return form.text("Plan Method:");
         },
         "Lot for Lot"},
        {"a tax type's kind, picked again, clears its category",
         [this] {
             auto form = open(TQWTAXTYPE).insert().choose("Type:", "Income Tax").choose("Category:", "Bunga");
             return form.choose("Type:", "Income Tax").text("Category:");
         },
         ""},
        {"a tax type's entity, picked again, keeps its accounts",
         [this] {
             // Removes the entity's existing accounts so that the same entity can be inserted
             // again.
             db::execute("delete from QWTaxTypeDtl where TypeID = 'PPN' and EntityID = 'KARYA'");
             auto types = open(TQWTAXTYPE);
             types.list().select("PPN");
             auto form = types.press("Tax Accounts").insert().choose("Entity ID:", "KARYA");
             form.type("Tax IN Account:", "K-1420").choose("Entity ID:", "KARYA");
             return form.text("Tax IN Account:");
         },
         "K-1420"},
        {"a location's type WIP, picked again, wants its account again",
         [this] {
             auto form = open([] { FTINLOCATION(LocationOrigin::LocationList); }, RequestInsert);
             // The second pick of WIP comes after the ID has been typed, so the focus would be
             // elsewhere if the rule did not run again.
             form.choose("Warehouse:", "Surabaya Factory").choose("Location Type", "WIP");
             form.type("Location ID:", "KS-WIP2").choose("Location Type", "WIP");
             return form.focus();
         },
         "WIP Account :"},
        {"a bill line's component, its selector left, keeps the line's unit",
         [this] {
             // The procedure reads the item whose bill it shows from this global, so it is set
             // before the window opens.
             GLO->ItemID = "SA-LEG-01";
             auto form = open(TBOM).change();
             form.lookUp("Item ID:").press("Exit");
             return form.text("Item ID:") + " " + form.text("Unit ID:");
         },
         "RM-TEAK-01 M3"},
        {"a sales target's price, typed again, keeps its term of payment",
         [this] {
             auto form = open(TINSALESTARGET).insert().choose("Entity ID:", "PT Arunika Niaga");
             form.lookUp("PriceID:").list().pick("RETAIL");
             form.lookUp("TOP_ID:").list().pick("N30");
             return form.type("PriceID:", "RETAIL").text("TOP_ID:");
         },
         "N30"},
        {"the sales target list's buttons follow its rows when they are read again",
         [this] {
             // With Status_ at 1 the Confirm button is off for every target; setting it to 0 must
             // turn the button on after the refresh, hence "false true".
             otherUser().runScript("update INSalesTarget set Allocated = 1, Status_ = 1");
             auto list = open(TINSALESTARGET);
             const bool before = list.enabled("Confirm");
             otherUser().runScript("update INSalesTarget set Status_ = 0");
             refreshAll();
             return fmt::format("{} {}", before, list.enabled("Confirm"));
         },
         "false true"},
    };
    for (const auto& [what, act, seen] : cases)
        EXPECT_EQ(act(), seen) << what;
}

// Each list follows the rows that another user has changed; its totals are read again only where they sum what it
// shows, and stay where they are figures of the moment that the window opened.
TEST_F(Events, ListsReadAgainOnRequestAndTheirTotalsFollowOnlyWhereTheyAreSumsOfTheRows)
{
    const struct {
        const char* what;
        std::function<Screen()> open;
        const char* change;
        const char* total;
        bool totalFollows;
    } cases[] = {
        {"an item's balances",
         [this] {
             return open([] {
                 // The buffers are filled inside the procedure that is opened, just before the
                 // window that reads them.
                 INI26->fetch("KW-MUG-01");
                 TINITEMBALANCE();
             });
         },
         "update INItemBalance set BeginQty = BeginQty + 10 where ItemID = 'KW-MUG-01' and PeriodID = 3", "Begin Qty",
         true},
        {"the lots of a balance",
         [this] {
             return open([] {
                 INI26->fetch("EL-RCK-01");
                 INL->fetch("NJ-LOT");
                 INI27->fetch("EL-RCK-01", "NJ-LOT", GLO->CurrentPeriod);
                 TINLOT();
             });
         },
         "update INLot set OutQty = OutQty + 1 where ItemID = 'EL-RCK-01' and LocationID = 'NJ-LOT' and PeriodID = 3",
         "Out Qty", true},
        {"a share's targets by customer", [this] { return open([] { TINSALESTARGETSALESREP(2); }).press("Customer"); },
         "update INSalesTargetByItemBySalesRepCustomer set Qty = Qty + 1 where Sys = 2", "Total :", false},
    };
    for (const auto& [what, opening, change, total, totalFollows] : cases) {
        auto window = opening();
        const std::vector<Texts> rows = window.list().rows();
        const std::string sum = window.text(total);
        otherUser().runScript(change);
        refreshAll();
        // Each change must reach the rows on show. If it did not, a total that stays as it was
        // would prove nothing in the next line.
        EXPECT_NE(window.list().rows(), rows) << what;
        // Tests both directions: a sum of the rows has to change, and a figure taken when the
        // window opened has to stay.
        EXPECT_EQ(window.text(total) != sum, totalFollows) << what;
    }
}

// A list filtered by a drop list reads its rows again when the user chooses in it, also the value that it holds: that
// is how a clerk sees what another user has changed meanwhile.
TEST_F(Events, ChoosingTheValueHeldAgainReadsTheRowsThatItFilters)
{
    // Returns a procedure that selects the price before opening the window. It captures by value,
    // since it runs long after this call has returned.
    const auto onPrice = [](const char* price, void (*procedure)()) {
        return [=] {
            INP3->fetch(price, 1);
            procedure();
        };
    };
    // Does the same for an item's balance at a location, which takes three buffers: the item, the
    // location and the balance of the current period.
    const auto onBalance = [](const char* item, const char* location, std::function<void()> procedure) {
        return [=] {
            INI26->fetch(item);
            INL->fetch(location);
            INI27->fetch(item, location, GLO->CurrentPeriod);
            procedure();
        };
    };
    const struct {
        const char* what;
        std::function<void()> procedure;
        const char* button; // that opens the window from the one opened, if any
        const char* drop;
        const char* choice;
        const char* change;
        const char* shown; // a total, or else the list's rows
    } cases[] = {
        {"a price list's lines by term", onPrice("BUY", TINPRICELIST), nullptr, "TOP ID:", "Net 30 days",
         "delete from INPriceList where PriceID = 'BUY' and TOP_ID = 'N30'", nullptr},
        {"invoice discounts by term", onPrice("RETAIL", TININVOICEDISCOUNT), nullptr, "TOP ID:", "Cash on delivery",
         "update INInvoiceDiscount set DiscAmt = DiscAmt + 1 where PriceID = 'RETAIL' and TOP_ID = 'COD'", nullptr},
        {"invoice discounts by currency", onPrice("RETAIL", TININVOICEDISCOUNT), nullptr, "Currency ID:", "IDR",
         "delete from INInvoiceDiscount where PriceID = 'RETAIL' and CurrencyID = 'IDR'", nullptr},
        {"gift kits by term", onPrice("LEBARAN", TINGKIT), nullptr, "TOP ID:", "Cash on delivery",
         "delete from INGiftKit where PriceID = 'LEBARAN' and GiftID = 'BATIK'", nullptr},
        {"an item's history by period", onBalance("KW-PLT-01", "NJ-MAIN", TINITEMHISTORY), nullptr,
         "Period:", "March 2026",
         "update INTransDtl d set Qty = Qty + 1 from INTransHdr h where (d.SiteID, d.Sys) = (h.SiteID, h.Sys) "
         "and h.PeriodID = 3 and d.ItemID = 'KW-PLT-01' and d.LocationID = 'NJ-MAIN'",
         "IN"},
        {"a lot's history by period", onBalance("EL-RCK-01", "NJ-LOT", TINLOT), "Lot History", "Period:", "March 2026",
         "update INLot set BeginQty = BeginQty + 1 where ItemID = 'EL-RCK-01' and PeriodID = 3",
         "Beginning Quantity :"},
    };
    for (const auto& [what, procedure, button, drop, choice, change, shown] : cases) {
        auto window = open(procedure);
        if (button)
            window = window.press(button);
        // Puts the drop list on the value first, so that the same choice further down is one of a
        // value already held.
        window.choose(drop, choice);
        const auto seen = [&] {
            // Brings both kinds of evidence to one type: a named total becomes a list of one text,
            // and otherwise all cells of the list are strung together row by row.
            return shown ? Texts{window.text(shown)} : [&] {
                Texts cells;
                for (const Texts& row : window.list().rows())
                    cells.insert(cells.end(), row.begin(), row.end());
                return cells;
            }();
        };
        const Texts before = seen();
        otherUser().runScript(change);
        // No refresh is posted after the change, so the window must still show the old figures.
        // This leaves the choice below as the only cause of the difference.
        EXPECT_EQ(seen(), before) << what << ": read again before the choice";
        window.choose(drop, choice);
        EXPECT_NE(seen(), before) << what;
        // Ends what this case has opened, including a window reached by a button, before the next
        // case opens its own.
        Thread::endAll();
    }
}

} // namespace
} // namespace stkbas
