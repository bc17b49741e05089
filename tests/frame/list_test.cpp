/*
 * Opens lists over units and unit sets and checks which rows they hold, in what order, and which
 * row stays selected. Many tests add rows with addSets, open a list with openSets, whose setUp can
 * still alter rows and columns before it runs, and compare the result with fixed texts or with a
 * plain query from idsBy. Others open the unit list as it is, to try the locator, sorting,
 * selection and refresh. Rows added through otherUser() appear in an open list only once it is
 * read again.
 */
#include "frame/list.h"
#include "platform/runtime/window.h"

#include "records/stores.h"
#include "stkbas/stores.h"
#include "support/driver.h"

namespace stkbas {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct SetsWithUnits : ListDefinition {
    SetsWithUnits() : ListDefinition{"Sets"} {}

    // Declared before LIST, whose initializer uses both fields.
    IntegerField lines;
    TextField remark;
    List LIST{
        {INU2->UnitSetID, "ID", "s5"}, {INU2->Q, "Q", "n9.1"},    {INU->Description, "Unit", "s25"},
        {lines, "Lines", "n3"},        {remark, "Remark", "s20"}, {INU2->BaseUnit, "Based", IconName{"select"}},
    };

    Layout layout() override { return LIST; }
};

struct Lists : WindowTest {
    /// Sets S1 to S<count> in mixed case, with many equal quantities and some without a base unit.
    void addSets(int count)
    {
        // Odd numbers get a small s and even ones a capital, so 1 to 3 give s1, S2 and s3. The
        // base unit goes by n % 3: PCS for 0, KG for 1 and none for 2. The quantity is n % 7.
        otherUser().run(sql("insert into INUnitSet select (array['S', 's'])[1 + n % 2] || n, '', "
                            "(array['PCS', 'KG', null])[1 + n % 3], n % 7 from generate_series(1, {}) n",
                            count));
    }

    // `setUp` is copied into the lambda because the default argument lasts only for the call,
    // while the window goes on running. It is called after the join and the computed column, so it
    // can order by either.
    Screen openSets(const std::function<void(SqlList&, SetsWithUnits&)>& setUp = [](auto&, auto&) {})
    {
        return open([setUp] {
            ListProcedure<SetsWithUnits> list{"Sets"};
            auto& w = list.window();
            setUp(list.rows(w.LIST, INU2)
                      .join(INU, {INU2->BaseUnit})
                      .computes(w.lines, sql("select count(*) from INUnitSetDtl where UnitSetID = INU2.UnitSetID"))
                      .eachRow([&] { w.remark = INU2->Q == 1 ? "one" : ""; }),
                  w);
            list.run();
        });
    }

    // Sorts the same join with a plain query on the server, as a measure that does not depend on
    // the list's paging.
    static Texts idsBy(const Sql& order)
    {
        Texts ids;
        for (auto [id] : db::rows<std::string>("select UnitSetID from INUnitSet left join INUnit on UnitID = BaseUnit "
                                               "order by {}",
                                               order))
            ids.push_back(id);
        return ids;
    }

    /// Pages through the whole list. Every stretch on the way must be an unbroken piece of `expected`.
    static void expectPages(Listing list, const char* key, const Texts& expected, const std::string& lastId)
    {
        // exchange() hands back the earlier key and stores the new one, so the loop ends when
        // three key presses have not moved the selection. Starting from an empty text lets the
        // first round run.
        for (std::string before; std::exchange(before, list.selected("ID")) != before;
             list.key(key).key(key).key(key)) {
            const Texts stretch = list.column("ID");
            // The list may hold no more than 1000 rows at a time, so with 1200 added sets it has
            // to drop rows and fetch others on the way.
            ASSERT_LE(stretch.size(), 1000U);
            ASSERT_FALSE(stretch.empty()) << "at " << before;
            // Not std::ranges::search, whose subrange clang-tidy 14 cannot read.
            ASSERT_TRUE(std::search(expected.begin(), expected.end(), stretch.begin(), stretch.end()) != expected.end())
                << "at " << before;
        }
        EXPECT_EQ(list.selected("ID"), lastId);
    }
};

TEST_F(Lists, ALongTextWidensTheWindowOnlyInTheLastColumn)
{
    struct Notes : ListDefinition {
        Notes() : ListDefinition{"Notes"} {}

        TextField note;
        List LIST{{INU->UnitID, "ID", "s5"}, {note, "Note", "s255"}};

        Layout layout() override { return LIST; }
    };
    const auto widthWith = [this](bool noteIsLast) {
        const Screen window = open([noteIsLast] {
            ListProcedure<Notes> list{"Notes"};
            auto& w = list.window();
            // Another column after the note means that the note is no longer the last one.
            if (!noteIsLast)
                w.LIST.columns.emplace_back(INU->Description, "Unit", "s25");
            // The text is 50 times 5, so 250 characters, and nearly fills the column's 255.
            list.rows(w.LIST, INU).computes(w.note, sql("repeat('note ', 50)"));
            list.run();
        });
        return window.size().first;
    };
    EXPECT_LT(widthWith(false), 800);
    // The upper bound matters too: the window grows for the text but does not take its full width.
    EXPECT_THAT(widthWith(true), testing::AllOf(testing::Gt(900), testing::Lt(1100)));
}

TEST_F(Lists, PagingMissesAndRepeatsNoRowInEitherDirection)
{
    addSets(1200);
    auto list = openSets().list();
    // The second click on the header turns the order round.
    list.clickHeader("Unit").clickHeader("Unit");
    // Of the 1200 sets 400 have PCS, 400 KG and 400 no unit, so the unit alone cannot tell where a
    // page ended. The key decides among equals, in the same direction, and the sets without a unit
    // come last.
    const Texts byUnit = idsBy(sql("upper(INUnit.Description) desc nulls last, UnitSetID desc"));
    expectPages(list, "PgDown", byUnit, byUnit.back());
    expectPages(list, "PgUp", byUnit, byUnit.front());

    // Here the quantity falls while the key rises, so no single comparison of both columns in one
    // direction finds the next page.
    list = openSets([](SqlList& rows, auto&) { rows.orderBy({descending(INU2->Q), INU2->UnitSetID}); }).list();
    const Texts mixed = idsBy(sql("Q desc, upper(UnitSetID), UnitSetID"));
    EXPECT_EQ(list.key("End").selected("ID"), mixed.back());
    expectPages(list, "PgUp", mixed, mixed.front());
}

TEST_F(Lists, ShowJoinedComputedAndOwnColumns)
{
    addSets(2);
    const auto rows = openSets().list().rows();
    // The icon column reads as "*" where there is a base unit. The quantity of 1 gives the remark
    // "one".
    EXPECT_THAT(rows, Contains(Texts{"PACK", "1.0", "Piece", "3", "one", "*"}));
    // S2 has no base unit, so its joined columns must be empty rather than show the unit of a row
    // read before it.
    EXPECT_THAT(rows, Contains(Texts{"S2", "2.0", "", "0", "", ""}));
}

TEST_F(Lists, TheLocatorFiltersTheSortedColumnAndTakesAnyTextAsData)
{
    const Texts odd{"50%", "a_b", "o'k", "x\\y", "q\"", "Ärä"};
    for (const std::string& id : odd)
        db::execute("insert into INUnit values ({}, 'odd')", id);
    auto window = open(TINUNIT);
    auto list = window.list();
    // The text is matched from the start of the key without regard to case, including accented
    // letters. Taken as a pattern, "%" and "_" would find every unit, but no key begins with
    // either. "50%" finds just the key that has the sign in it.
    for (const auto& [typed, found] : std::map<std::string, Texts>{{"c", {"CAN", "CM", "CTN"}},
                                                                   {"%", {}},
                                                                   {"_", {}},
                                                                   {"50%", {"50%"}},
                                                                   {"O'", {"o'k"}},
                                                                   {"x\\", {"x\\y"}},
                                                                   {"är", {"Ärä"}},
                                                                   {"' or ''='", {}}}) {
        window.type("Search:", typed);
        EXPECT_EQ(list.column("Unit ID"), found) << typed;
    }
    window.press("Clear Locator");
    // The six units added above are among the 22, so the whole list is back.
    EXPECT_EQ(list.rows().size(), 22U);

    // Typing in the list goes to the locator, and Enter comes back.
    list.clickHeader("Description").key("Home");
    window.typeText("cub").key("Return");
    EXPECT_EQ(list.column("Unit ID"), Texts{"M3"});
    // The second Return opens the form for the one row that was found.
    EXPECT_EQ(window.key("Return").top().text("Unit ID:"), "M3");
}

TEST_F(Lists, TheLocatorTakesNumbersAndCodesAsTheColumnShowsThem)
{
    addSets(14);
    auto window = openSets();
    window.list().clickHeader("Q");
    // The quantity is n % 7, so 3 and 10 have 3. S10 comes first because the keys are compared
    // without regard to case, and "1" sorts before "3".
    EXPECT_EQ(window.type("Search:", "3.0").list().column("ID"), (Texts{"S10", "s3"}));
    // A text that is no number finds nothing and raises no error.
    EXPECT_EQ(window.type("Search:", "three").list().column("ID"), Texts{});

    window = openSets([](auto&, SetsWithUnits& w) {
        // Replaces the numeric column with one that shows a text for each code.
        w.LIST.column(INU2->Q) = {INU2->Q, "Q", Choices{{"Nearly six", 5}, {"Six", 6}}};
    });
    window.list().clickHeader("Q");
    // The locator searches the texts shown, not the codes, and "SI" is also found within "Nearly
    // six". Sets 5 and 12 have the code 5, sets 6 and 13 the code 6.
    EXPECT_EQ(window.type("Search:", "SI").list().column("Q"), (Texts{"Nearly six", "Nearly six", "Six", "Six"}));
}

TEST_F(Lists, WithoutALocatorATypedLetterSteps)
{
    auto window = openSets([](auto&, SetsWithUnits& w) { w.SEARCH.hide(); });
    EXPECT_EQ(window.typeText("m").list().selected("ID"), "MASS");
}

TEST_F(Lists, SortByReversesOnASecondPress)
{
    auto window = open(TINUNIT);
    const char* button = "Click again for reverse sorting,\nwithout changing the sort by.";
    window.choose("Sort By:", "Description").press(button);
    // The first press sorts by the chosen field, and only the second reverses it.
    EXPECT_EQ(window.list().selected("Description"), "Box");
    window.press(button);
    EXPECT_EQ(window.list().selected("Description"), "Unit");
    window.list().clickHeader("Unit ID");
    // A click on a header moves the choice along, here under its own wording "ID" for the column
    // "Unit ID".
    EXPECT_EQ(window.text("Sort By:"), "ID");
}

TEST_F(Lists, AnEmptySortByOnlyReadsTheRowsAgain)
{
    // An empty set of choices still shows the control and its button, whereas without this call
    // there is none, as the last line checks.
    auto window = openSets([](SqlList& rows, auto&) { rows.sortChoices({}); });
    EXPECT_TRUE(window.visible("Sort By:"));
    EXPECT_THAT(window.choices("Sort By:"), testing::IsEmpty());
    const Texts before = window.list().column("ID");
    otherUser().runScript("insert into INUnitSet values ('AAA', '', null, 1)");
    EXPECT_EQ(window.list().column("ID"), before);
    window.press(Where{"Sort By:"}.next());
    EXPECT_THAT(window.list().column("ID"), Contains("AAA"));

    EXPECT_FALSE(openSets().visible("Sort By:"));
}

TEST_F(Lists, AChangeKeepsTheRowNumberAndARefreshTheRow)
{
    struct Units : ListDefinition {
        Units() : ListDefinition{"Units"} {}

        List LIST{{INU->UnitID, "Unit ID", "s5"}};
        Button ADD{"Add"};

        Layout layout() override { return LIST; }
        Layout buttons() override { return ADD; }
    };
    // BAG sorts before BOX and so becomes the first row, the one that is selected.
    db::execute("insert into INUnit values ('BAG')");
    auto window = open([] {
        ListProcedure<Units> list{"Units"};
        auto& w = list.window();
        list.rows(w.LIST, INU).editedBy(FTINUNIT);
        list.opens(w.ADD, [] { db::execute("insert into INUnit values ('ACRE')"); });
        list.run();
    });
    auto list = window.list();
    list.change().type("Unit ID:", "ZAK").ok();
    // ZAK has moved to the end of the list. The selection stays on the first line, where BOX now
    // stands.
    EXPECT_EQ(list.selected("Unit ID"), "BOX");

    // A window opened from the list may have changed its rows.
    window.press("Add");
    settle();
    EXPECT_EQ(list.column("Unit ID").front(), "ACRE");
    // ACRE has pushed BOX down a line, but after a refresh the selection follows the row and not
    // the line number.
    EXPECT_EQ(list.selected("Unit ID"), "BOX");
}

TEST_F(Lists, ALookupOpensOnItsCallersRowAndLeavesThePickInTheBuffer)
{
    std::string picked;
    auto window = open(
        [&] {
            // The caller's key is in the buffer before the lookup opens, and after the pick the
            // same buffer holds the whole row, so the description can be read from it.
            INU->UnitID = "KG";
            TINUNIT();
            picked = INU->Description;
        },
        RequestSelect);
    EXPECT_EQ(window.list().selected("Unit ID"), "KG");
    // Opening and leaving a change form in between must not disturb the pick.
    window.change().cancel();
    window.list().pick("DOZ");
    EXPECT_EQ(response(), ResponseCompleted);
    EXPECT_EQ(picked, "Dozen");

    EXPECT_FALSE(open(TINUNIT, RequestSelect).key("Alt+S").isOpen());
    EXPECT_EQ(response(), ResponseCompleted);
    open(TINUNIT, RequestSelect).key("Esc");
    EXPECT_EQ(response(), ResponseCancelled);
    EXPECT_FALSE(open(TINUNIT).visible("Select"));
}

TEST_F(Lists, EachUserFindsTheColumnsAsTheyLeftThem)
{
    auto window = open(TINUNIT);
    window.list().moveToFront("Description");
    // The window is closed before it is opened again, so that the new order of the columns has
    // been kept.
    window.close();
    window = open(TINUNIT);
    EXPECT_EQ(window.list().headers(), (Texts{"Description", "Unit ID"}));
    window.close();
    signOn("CLERK");
    EXPECT_EQ(open(TINUNIT).list().headers(), (Texts{"Unit ID", "Description"}));
}

TEST_F(Lists, AFailingStatementEndsOnlyItsOwnWindow)
{
    auto other = open(TINUNIT);
    // Without the right to read INUnitSet, the list of sets fails on its first statement while the
    // list of units can go on reading.
    otherUser().runScript("revoke select on INUnitSet from tolvo_user");
    open(TINUNITSET);
    EXPECT_THAT(message().text, HasSubstr("permission denied"));
    EXPECT_EQ(response(), ResponseCancelled);
    EXPECT_EQ(other.list().key("End").selected("Unit ID"), "UNIT");
}

TEST_F(Lists, AWindowOpensWideEnoughForAListThatLiesDeepInAPane)
{
    // The columns of its lists on the right take more than the screen has.
    EXPECT_GT(open(TINWAREHOUSEGROUP).size().first, 1200);
}

/// Another window or user changed what the lists show.
TEST_F(Lists, EveryOpenListIsReadAgainOnRequestUpperListFirst)
{
    auto units = open(TINUNIT);
    auto sets = open(TINUNITSET);
    sets.list().select("MASS");
    const auto linesOfMass = [&] { return sets.list(1).column("Unit ID"); };
    const Texts before = linesOfMass();
    otherUser().runScript("insert into INUnit values ('AAA', 'Added elsewhere');"
                          "insert into INUnitSetDtl select 'MASS', max(No_) + 1, 'AAA', 5 from INUnitSetDtl "
                          "where UnitSetID = 'MASS'");
    // The unit list still shows its old rows, so it is the event that brings AAA in.
    EXPECT_EQ(units.list().column("Unit ID").front(), "BOX");
    Window::postToAll({Event::RefreshLists});
    settle();
    EXPECT_EQ(units.list().column("Unit ID").front(), "AAA");
    EXPECT_EQ(sets.list().selected("Unit Set ID"), "MASS");
    // The lower list shows the lines of the set selected above it. MASS has to be selected again
    // first for the added line to appear here.
    EXPECT_EQ(linesOfMass().size(), before.size() + 1);
}

} // namespace
} // namespace stkbas
