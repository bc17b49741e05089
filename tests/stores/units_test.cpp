/*
 * Drives the unit windows and the unit set windows as a user would: a test opens a procedure,
 * types and presses through Screen and Listing, and checks the lists, the printed report or the
 * tables behind the records INU, INU2 and INU3. A refused entry shows a message, and message()
 * must answer it before the form can be driven again. Rights, settings and database faults are set
 * up inside the test that needs them.
 */
#include "stkbas/stores.h"

#include "records/stores.h"
#include "support/driver.h"
#include "support/report_preview.h"

namespace stkbas {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct Units : WindowTest {};

TEST_F(Units, AUnitIsAddedChangedPrintedAndDeleted)
{
    auto list = open(TINUNIT);
    list.insert().type("Unit ID:", "GROSS").type("Description:", "Gros").ok();
    EXPECT_EQ(list.list().selected("Unit ID"), "GROSS");
    list.change().type("Description:", "Twelve dozen").ok();

    list.press("Print");
    const auto report = openPreview().value();
    EXPECT_EQ(report.title, "Master Unit");
    // The outer Contains looks for a row, the inner one for a cell in it, so the column does not
    // matter.
    EXPECT_THAT(report.rows, Contains(Contains("Twelve dozen")));
    report.close();

    // remove() acts on the current row, so the list must still stand on GROSS after the change and
    // the print.
    list.list().remove();
    EXPECT_FALSE(INU->fetch("GROSS"));
}

TEST_F(Units, AnIdWithPunctuationIsRefusedAndCleared)
{
    const struct {
        void (*list)();
        const char* prompt;
        const char* caption;
    } forms[] = {{TINUNIT, "Unit ID:", "Warning: Unit ID"}, {TINUNITSET, "Unit Set ID:", "Warning: Unit Set ID"}};
    for (const auto& [list, prompt, caption] : forms) {
        auto form = open(list).insert();
        // A space, an apostrophe and a double quote are each refused on their own.
        for (const char* id : {"A B", "A'B", "A\"B"}) {
            form.type(prompt, id);
            // message() also presses OK, which frees the form for the next ID.
            EXPECT_EQ(message().caption, caption);
            EXPECT_EQ(form.text(prompt), "");
            EXPECT_EQ(form.focus(), prompt);
        }
    }
}

// Counts whole texts, not bytes: six of a four-byte emoji make 24 bytes. A count of 0 gives an
// empty string.
std::string times(int count, std::string_view text)
{
    std::string repeated;
    for (int at = 0; at < count; ++at)
        repeated += text;
    return repeated;
}

// An emoji is one character, though the screen's text holds it in two halves: none is cut in two or stored as "?".
TEST_F(Units, AnEntryTakesAsManyCharactersAsItsFieldEvenBeyondTheBasicPlane)
{
    const std::string smile = "\U0001F600";
    // An ID keeps 5 characters and a description 25. "ab", an emoji and "cd" make 5, so the last
    // emoji of that case is dropped; 24 times "x" leaves room for one emoji of the two.
    const struct {
        const char* prompt;
        std::string typed;
        std::string kept;
    } cases[] = {
        {"Unit ID:", times(6, smile), times(5, smile)},
        {"Unit ID:", "ab" + smile + "cd" + smile, "ab" + smile + "cd"},
        {"Description:", times(26, smile), times(25, smile)},
        {"Description:", times(24, "x") + smile + smile, times(24, "x") + smile},
        {"Description:", "Dozen " + smile, "Dozen " + smile},
    };
    int unit = 0;
    for (const auto& [prompt, typed, kept] : cases) {
        // prompt is a plain pointer; the string_view makes this compare the text and not the
        // address.
        const bool isId = prompt == std::string_view{"Unit ID:"};
        // A description case needs an ID of its own, E1 to E3, so that no two cases store the same
        // unit. An ID case types its text twice, the second time over the first.
        const std::string id = isId ? typed : fmt::format("E{}", ++unit);
        auto form = open(TINUNIT).insert().type("Unit ID:", id).type(prompt, typed);
        EXPECT_EQ(form.text(prompt), kept) << prompt << " " << typed;
        form.ok();
        // The fetch must succeed before INU is read below, hence ASSERT and not EXPECT.
        ASSERT_TRUE(INU->fetch(isId ? kept : id)) << kept;
        EXPECT_EQ(isId ? INU->UnitID.get() : INU->Description.get(), kept);
        Thread::endAll();
    }
}

TEST_F(Units, AnIdThatCannotBeCheckedIsNotStored)
{
    // Without the function the check itself fails. That gives "File Error" and not the warning
    // that a refused ID gets.
    otherUser().runScript("drop function QW_CheckPunctuation");
    auto form = open(TINUNIT).insert();
    form.type("Unit ID:", "A B");
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_EQ(form.focus(), "Unit ID:");
    // OK runs into the failing check again, so an entry that was left unchecked cannot slip into
    // the table.
    form.ok();
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_FALSE(INU->fetch("A B"));
    // Cancel must still work while the check fails, or the user could not leave the form.
    form.cancel();
    EXPECT_FALSE(form.isOpen());
}

struct UnitSets : WindowTest {};

TEST_F(UnitSets, ANewSetGetsNumberedLinesOfItsOwnWhichGoWithIt)
{
    auto list = open(TINUNITSET);
    auto form = list.insert();
    EXPECT_EQ(form.text("Qty"), "1.0000");
    EXPECT_EQ(form.text("Base unit"), "");
    form.type("Unit Set ID:", "EGGS").choose("Base unit", "Piece").ok();
    // The new set must not show the lines of the set that was selected before it.
    EXPECT_TRUE(list.list(1).rows().empty());

    list.press("ADD").choose("Unit ID:", "Piece").type(INU3->Conversion, "1").ok();
    list.press("ADD").choose("Unit ID:", "Dozen").type(INU3->Conversion, "12").ok();
    // The form offers descriptions but the list shows IDs: "Piece" comes back as PCS and "Dozen"
    // as DOZ. The lines are numbered in the order they were added.
    EXPECT_EQ(list.list(1).rows(), (std::vector<Texts>{{"1", "PCS", "1.0000"}, {"2", "DOZ", "12.0000"}}));

    list.list().remove();
    EXPECT_FALSE(INU3->fetch("EGGS", 1));
    // After the deletion the list stands on another set, and the list of lines has to follow it.
    EXPECT_EQ(list.list().selected("Unit Set ID"), "JOB");
    EXPECT_EQ(list.list(1).column("Unit ID"), Texts{"JOB"});
}

TEST_F(UnitSets, AUnitHasOnlyOneLineWithAConversion)
{
    auto list = open(TINUNITSET);
    list.list().select("PACK");

    auto form = list.press("ADD").choose("Unit ID:", "Dozen");
    form.ok();
    EXPECT_EQ(message().text, "Unit ID : Dozen already exists!");
    EXPECT_EQ(form.focus(), "Unit ID:");
    form.cancel();

    // Changing an existing line to a unit that the set already has is refused just like adding
    // one.
    form = list.list(1).select("CTN").change().choose("Unit ID:", "Dozen");
    form.ok();
    EXPECT_THAT(message().text, HasSubstr("already exists!"));
    // A conversion of 0 takes the Carton line out of the duplicate check, so the second Carton
    // below, with 24, is accepted.
    form.choose("Unit ID:", "Carton").type(INU3->Conversion, "0").ok();

    list.press("ADD").choose("Unit ID:", "Carton").type(INU3->Conversion, "24").ok();
    EXPECT_EQ(list.list(1).column("Conversion"), (Texts{"1.0000", "12.0000", "0.0000", "24.0000"}));
}

TEST_F(UnitSets, ALineThatCannotBeCheckedIsNotStored)
{
    auto form = open(TINUNITSET).press("ADD").choose("Unit ID:", "Dozen");
    // The right goes only after the form is open, so that what fails is the check made on OK and
    // not the opening.
    otherUser().runScript("revoke select on INUnitSetDtl from tolvo_user");
    form.ok();
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_TRUE(form.isOpen());
    // A select without columns still returns a row for each match, so size() counts the lines. The
    // other user asks because the program may no longer read the table.
    EXPECT_EQ(otherUser().run(sql("select from INUnitSetDtl where UnitSetID = 'BULK'")).size(), 2);
}

TEST_F(UnitSets, TheQuantityFollowsItsSettingAndTheLinesHaveRightsOfTheirOwn)
{
    configure("IN_QtyFormat", 2);
    // Only the key of the sets is granted, so the list of lines offers an empty menu further down.
    grant("CLERK", "TINUnitSet", 0b1111);
    signOn("CLERK");
    auto list = open(TINUNITSET);
    // The setting gives the quantity 2 decimals; the conversion keeps its 4.
    EXPECT_EQ(list.list().selected("Qty"), "1.00");
    EXPECT_EQ(list.list(1).selected("Conversion"), "1.0000");
    EXPECT_EQ(list.list().menu(), (Texts{"Insert", "Change", "Delete"}));
    EXPECT_EQ(list.list(1).menu(), Texts{});
}

TEST_F(UnitSets, ThePlainLineFormValidatesTheSetAndTheUnit)
{
    auto form = open(FTUS, RequestInsert);
    form.type("Unit Set ID:", "NONE");
    EXPECT_EQ(message().text, "The unit set \"NONE\" does not exist.");
    form.type("Unit Set ID:", "JOB").type("Unit ID:", "NONE");
    EXPECT_EQ(message().text, "The unit \"NONE\" does not exist.");
    form.type("Unit ID:", "SET").ok();
    // JOB had one line, so the new one gets number 2.
    EXPECT_TRUE(INU3->fetch("JOB", 2));
}

TEST_F(UnitSets, TheViewNeedsNoRightAndChangesNothing)
{
    signOn("CLERK");
    auto list = open(VINUNITSET);
    list.list().select("PACK");
    EXPECT_EQ(list.list(1).column("Unit ID"), (Texts{"PCS", "DOZ", "CTN"}));
    EXPECT_EQ(list.list().menu(), Texts{});
    EXPECT_EQ(list.list(1).menu(), Texts{});
}

TEST_F(UnitSets, TheLookupMaintainsLinesAndPicksTheSetFromEitherList)
{
    configure("IN_QtyFormat", 2);
    std::string picked;
    auto list = open(
        [&] {
            VINUNITSET2();
            // The record is read on the procedure's own thread as soon as the lookup returns.
            picked = INU2->UnitSetID;
        },
        RequestSelect);
    // The lookup shows 4 decimals although the setting asks for 2.
    EXPECT_EQ(list.list().select("MASS").selected("Qty"), "1.0000");
    list.list(1).insert().choose("Unit ID:", "Box").type(INU3->Conversion, "10").ok();
    // Picking a line answers with the set that it belongs to, here MASS.
    list.list(1).pick("BOX");
    EXPECT_EQ(response(), ResponseCompleted);
    EXPECT_EQ(picked, "MASS");
}

TEST_F(UnitSets, ThePlainSetFormLooksItsBaseUnitUp)
{
    // An apostrophe is accepted here, unlike in the form that TINUNITSET opens.
    auto form = open(TINUNITSET2).insert().type("Unit Set ID:", "O'K");
    // OK with an empty base unit opens the lookup instead of storing the set.
    auto units = form.ok();
    EXPECT_EQ(units.title(), "Select a INUnit Record");
    units.press("Exit");
    EXPECT_EQ(form.focus(), "Base Unit:");

    units = form.type("Base Unit:", "NONE").top();
    units.list().clickHeader("Description");
    // Clicking the header must leave the order as it was.
    EXPECT_EQ(units.list().column("Unit ID").at(2), "CM") << "It has one order.";
    // Typing a letter in the list moves to a unit that starts with it.
    units.typeText("r");
    EXPECT_EQ(units.list().selected("Unit ID"), "ROLL");
    units.press("Select");
    form.ok();
    ASSERT_TRUE(INU2->fetch("O'K"));
    EXPECT_EQ(INU2->BaseUnit, "ROLL");
    EXPECT_TRUE(INU2->Q.empty());

    open(SELECTINUNIT).press("Exit");
    EXPECT_EQ(response(), ResponseCompleted);
}

} // namespace
} // namespace stkbas
