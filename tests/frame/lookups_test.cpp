/*
 * Takes the lookup buttons of several windows through one sequence: type a known key and leave the
 * selector with Exit, do the same with an unknown key, pick a row, then leave the selector once
 * more on the key now held. The windows are data: each row of a table opens its own window and
 * gives the entry, the keys and the texts to expect, and a single test walks the rows. A second
 * place on the form, the follower, shows whether the entry's rules have run. The rows share that
 * test, so each form is closed before the next one opens.
 */
#include "platform/tables/globals.h"
#include "records/items.h"
#include "stkbas/ledger.h"
#include "stkbas/manufacturing.h"
#include "stkbas/periodend.h"
#include "stkbas/pricing.h"
#include "stkbas/projects.h"
#include "stkbas/salestargets.h"
#include "support/driver.h"

namespace stkbas {
namespace {

// Declared ahead because LookupButton::open takes the fixture, while the fixture's buttons()
// returns LookupButton values.
struct Lookups;

/// A lookup button of a window, and what its entry's rules show: a description, or what follows from the key.
/// Most windows check the entry again when their selector is left without a pick; some take only a pick.
struct LookupButton {
    const char* window;
    // Does whatever the window needs before the entry can be typed into: globals, a row to change,
    // other entries filled in. The Screen it returns must be the form that holds the entry, not a
    // list that led to it.
    std::function<Screen(Lookups&)> open;
    const char* keyColumn;
    const char* entry;
    // Read to learn whether the entry's rules have run. It may name the entry itself, as for the
    // daily news entity, and then only the key's own text is checked.
    Where follower;
    /// Typed and left with Exit: the entry's rule clears it. Null where the selector opens again on it instead.
    const char* unknown;
    const char* known;
    // Compared only in rows where onlyPicked is false.
    const char* knownShows;
    // Differs from the known key except for the routing machine, which has LATHE-2 for both; there
    // the unknown key typed in between makes the pick visible.
    const char* picked;
    const char* pickedShows;
    /// Typed into the follower before the held key is left with Exit, which puts the key's own value back.
    const char* spoiled = nullptr;
    /// Left without a pick, the selector leaves the entry as it was: what is being typed there is not yet accepted.
    bool onlyPicked = false;
};

struct Lookups : WindowTest {
    static std::vector<LookupButton> buttons()
    {
        // Designated initializers must keep the order of the fields. A row that leaves out spoiled
        // or onlyPicked gets null and false.
        return {
            {.window = "tax detail",
             .open = [](Lookups& test) { return test.open(TINTAXGROUP).press("ADD"); },
             .keyColumn = "Type ID",
             .entry = "Type ID:",
             .follower = "Rate:",
             .unknown = nullptr,
             .known = "PPN",
             .knownShows = "11.00",
             .picked = "PPH23",
             .pickedShows = "2.00",
             .spoiled = "5"},
            {.window = "sales target price",
             .open = [](Lookups& test) { return test.open(TINSALESTARGET).insert(); },
             .keyColumn = "PriceID",
             .entry = "PriceID:",
             .follower = Where{"PriceID:"}.next(2),
             .unknown = "NONE",
             .known = "RETAIL",
             .knownShows = "Retail, second half 2026",
             .picked = "DEALER",
             .pickedShows = "Dealers 2026"},
            {.window = "daily news entity",
             .open = [](Lookups& test) { return test.open(FDAILYNEWSENT, RequestInsert); },
             .keyColumn = "Entity ID",
             .entry = "EntityID:",
             .follower = "EntityID:",
             .unknown = "NONE",
             .known = "NIAGA",
             .knownShows = "NIAGA",
             .picked = "KARYA",
             .pickedShows = "KARYA"},
            {.window = "price-list gift",
             .open =
                 [](Lookups& test) {
                     return test.open(
                         [] {
                             GLO->Range1 = GLO->Range2 = 210;
                             FINGIFTS();
                         },
                         RequestInsert);
                 },
             .keyColumn = "Item ID",
             .entry = "Gift ID:",
             .follower = Where{"Gift ID:"}.next(2),
             .unknown = "KW-MUG-02",
             .known = "KW-PLT-01",
             .knownShows = "Dinner Plate 27 cm",
             .picked = "KW-BWL-01",
             .pickedShows = "Soup Bowl 16 cm"},
            {.window = "shipping cost entity",
             .open = [](Lookups& test) { return test.open(TINSHIPPINGCOST).insert(); },
             .keyColumn = "Entity ID",
             .entry = "Entity ID:",
             .follower = Where{"Entity ID:"}.next(2),
             .unknown = "NONE",
             .known = "KARYA",
             .knownShows = "PT Arunika Karya",
             .picked = "NIAGA",
             .pickedShows = "PT Arunika Niaga"},
            {.window = "tax type account",
             .open = [](Lookups& test) { return test.open(CHOOSE_TAX_FORM, RequestInsert).type("Type ID:", "PB1"); },
             .keyColumn = "Account Code",
             .entry = "AR Account:",
             .follower = Where{"AR Account:"}.next(2),
             .unknown = nullptr,
             .known = "N-2310",
             .knownShows = "VAT Out",
             .picked = "N-1420",
             .pickedShows = "VAT In"},
            {.window = "recalculation item",
             .open =
                 [](Lookups& test) {
                     return test.open(IN_RECALCULATE)
                         .check("Include Manufacturing Recalculate")
                         .check("Specific Item Only");
                 },
             .keyColumn = "Item ID",
             .entry = "Item ID",
             .follower = Where{"Item ID"}.next(2),
             .unknown = "NO-SUCH",
             .known = "KW-MUG-01",
             .knownShows = "Coffee Mug 300 ml",
             .picked = "KW-PLT-01",
             .pickedShows = "Dinner Plate 27 cm"},
            {.window = "routing machine",
             .open =
                 [](Lookups& test) {
                     // Runs before the window opens, so that no routing line holds LATHE-2 when
                     // this row types and picks it for a new line.
                     test.otherUser().runScript("delete from MF_RoutingDtlMch where McID = 'LATHE-2'");
                     auto routings = test.open([] {
                         INI26->fetch("SA-LEG-01");
                         TROUTINGHDR();
                     });
                     routings.list(1).select("Turn");
                     return routings.list(2).insert();
                 },
             .keyColumn = "Machine ID",
             .entry = "Machine ID:",
             .follower = "Weight Factor:",
             .unknown = "NO-SUCH",
             .known = "LATHE-2",
             .knownShows = "25.00",
             .picked = "LATHE-2",
             .pickedShows = "25.00",
             .spoiled = "10",
             .onlyPicked = true},
            {.window = "bill line operation",
             .open =
                 [](Lookups& test) {
                     GLO->ItemID = "FG-CHR-01";
                     return test.open(TBOM)
                         .insert()
                         .type("Item ID:", "RM-BOX-01")
                         .type("Qty:", "2")
                         .choose("Unit ID:", "PCS")
                         .type("Routing:", "1");
                 },
             .keyColumn = "Operation No",
             .entry = "Operation:",
             .follower = "Operation:",
             .unknown = "15",
             .known = "30",
             .knownShows = "30",
             .picked = "10",
             .pickedShows = "10",
             .onlyPicked = true},
            {.window = "project extra field",
             .open = [](Lookups& test) { return test.open(TQWPROJECTS).list().select("P26-003").change(); },
             .keyColumn = "ID",
             .entry = "Region",
             .follower = "Region",
             .unknown = "SUMUT",
             .known = "JATIM",
             .knownShows = "JATIM",
             .picked = "JABAR",
             .pickedShows = "JABAR"},
        };
    }
};

TEST_F(Lookups, ALookupLeftWithoutAPickChecksTheEntryAsItStandsOrLeavesItAsItWas)
{
    for (const LookupButton& button : buttons()) {
        // The rows share the checks below, so the line of a failure alone would not tell which
        // window it came from.
        SCOPED_TRACE(button.window);
        auto form = button.open(*this);
        const std::string title = form.title();
        // Taken before anything is typed. The routing machine's Weight Factor must still show this
        // after LATHE-2 is typed and the selector left, although a pick would turn it into 25.00.
        const std::string shownBefore = form.text(button.follower);

        // What is being typed is what the selector opens on. Exit has it checked as if the user had left it, or else
        // leaves it being typed, so that no rule has seen it yet.
        auto selector = form.startTyping(button.entry, button.known).lookUp(button.entry);
        // The selector has to find the typed key although no rule has accepted it yet: with PPN
        // typed, the row whose Type ID is PPN is the selected one.
        EXPECT_EQ(selector.list().selected(button.keyColumn), button.known);
        selector.press("Exit");
        EXPECT_EQ(form.text(button.entry), button.known);
        // Where Exit has the entry checked, the follower shows what belongs to the key: PPN gives
        // a Rate of 11.00.
        if (!button.onlyPicked) {
            EXPECT_EQ(form.text(button.follower), button.knownShows);
        } else if (button.follower.text != button.entry) {
            // The bill line's operation is kept out of this branch: its follower is the entry
            // itself, which now shows the typed 30 and not the text read before.
            EXPECT_EQ(form.text(button.follower), shownBefore);
        }
        EXPECT_EQ(form.focus(), button.entry);

        // Tax detail and tax type account skip this step, because their selector opens again on an
        // unknown key and one Exit would not lead back to the form.
        if (button.unknown) {
            form.startTyping(button.entry, button.unknown).lookUp(button.entry).press("Exit");
            // The form's own title on top shows that the selector has gone and that the rule
            // opened no second one.
            EXPECT_EQ(form.top().title(), title);
            // NONE as a PriceID is cleared by the entry's rule, while NO-SUCH as a Machine ID
            // stays, since no rule has looked at it.
            EXPECT_EQ(form.text(button.entry), button.onlyPicked ? button.unknown : "");
            EXPECT_EQ(form.focus(), button.entry);
        }

        // The pick must replace whatever the steps above left: an empty entry, a key not yet
        // accepted, or the known key where the unknown one was skipped.
        form.lookUp(button.entry).list().pick(button.picked);
        EXPECT_EQ(form.text(button.entry), button.picked);
        EXPECT_EQ(form.text(button.follower), button.pickedShows);

        // The value held, left with Exit, runs the same rules again, or none.
        std::string spoiledShows = button.pickedShows;
        // The text is read back instead of being taken from spoiled, because the entry may show a
        // number in another form than it was typed.
        if (button.spoiled)
            spoiledShows = form.type(button.follower, button.spoiled).text(button.follower);
        form.lookUp(button.entry).press("Exit");
        EXPECT_EQ(form.text(button.entry), button.picked);
        // In tax detail the Rate typed over with 5 returns to 2.00, as Exit has PPH23 checked
        // again. The routing machine keeps the weight typed over it, as no rule runs. Without a
        // spoiled value both sides of the choice are the same text.
        EXPECT_EQ(form.text(button.follower), button.onlyPicked ? spoiledShows : button.pickedShows);
        EXPECT_EQ(form.focus(), button.entry);
        // Cancelled, so that the trial entries are not saved, and the threads are ended before the
        // next row opens its window.
        form.cancel();
        Thread::endAll();
    }
}

} // namespace
} // namespace stkbas
