/*
 * Tests the windows for the item segment levels, kept by group, category, brand and model, and the
 * selectors that go with them. The tests drive a window as a user would, while otherUser() changes
 * tables or rights from outside, and then compare what the window shows or what is stored. Where a
 * window is expected to raise a message, message() takes it before the test goes on.
 */
#include "stkbas/classification.h"

#include "records/classification.h"
#include "records/ledger.h"
#include "stkbas/catalogue.h"
#include "support/driver.h"
#include "support/report_preview.h"

namespace stkbas {
namespace {

using testing::Contains;

struct SegmentLevels : WindowTest {};

TEST_F(SegmentLevels, EachHasItsOwnCaptionRightsDimensionTableAndReport)
{
    signOn("CLERK");
    // Counted up before each use, so the twenty levels get 101 to 120: Group1 has 101, Category1
    // 106 and Model5 120. A level that read another's column would store the wrong number.
    int dimension = 100;
    for (const char* hierarchy : {"Group", "Category", "Brand", "Model"}) {
        for (int number = 1; number <= 5; ++number) {
            const std::string level = fmt::format("{}{}", hierarchy, number);
            SCOPED_TRACE(level);
            const auto procedure = findExport("TINItem" + level)->open;
            otherUser().runScript(
                fmt::format("update INTableNames set {0} = 'My {0}', {0}CCNo = {1}", level, ++dimension));

            // Without rights the window answers with a message; with the mask granted next, Insert
            // alone is in the menu.
            grant("CLERK", "TINItem" + level, 0);
            open(procedure);
            message();
            grant("CLERK", "TINItem" + level, 0b10011);
            auto list = open(procedure);
            EXPECT_EQ(list.title(), "My " + level);
            EXPECT_EQ(list.list().menu(), Texts{"Insert"});

            list.insert().type("ID:", "X").type("Description:", "Only " + level).ok();
            EXPECT_EQ(db::scalar<int>("select CCNo from {} where ID = 'X'", Sql::trusted("INItem" + level)), dimension);

            list.press("Print");
            const auto report = openPreview().value();
            EXPECT_EQ(report.title, fmt::format("Master Item {} {}", hierarchy, number));
            EXPECT_EQ(report.column("Description"), list.list().column("Description"));
            report.close();
            list.close();
        }
    }
}

TEST_F(SegmentLevels, ANewCodeIsOfferedTheOpenCostCentersOfTheLevelsDimension)
{
    // Set for Group3 alone, so Group1 offering cost centers while Group3 starts with none shows
    // that each level reads its own dimension.
    otherUser().runScript("update INTableNames set Group3CCNo = 2");
    auto list = open(TINITEMGROUP1);
    auto form = list.insert();
    EXPECT_EQ(form.choices("Cost Center:"), (Texts{"Furniture", "Homeware", "Factory Supplies"}));
    EXPECT_EQ(form.text("Cost Center:"), "Furniture");
    form.type("ID:", "GARDEN").choose("Cost Center:", "Homeware").ok();
    EXPECT_EQ(list.list().selected("Cost Center"), "Homeware");

    EXPECT_EQ(open(TINITEMGROUP3).insert().text("Cost Center:"), "");
}

TEST_F(SegmentLevels, AStoredCodeKeepsItsDimensionAndACostCenterThatIsNotOnOffer)
{
    // The rows carry dimension 2 while the level moves to 4, so a change form finds none of their
    // cost centers on offer.
    otherUser().runScript("insert into INItemGroup1 values ('CLOSED', '', 2, 'TOYS'), ('GONE', '', 2, 'NOWHERE'),"
                          "('NONE', '', 2, ''); update INTableNames set Group1CCNo = 4");
    auto list = open(TINITEMGROUP1);
    EXPECT_EQ(list.list().select("CLOSED").selected("Cost Center"), "Wooden Toys");
    for (const auto& [id, costCenter] : {std::pair{"CLOSED", "TOYS"}, {"GONE", "NOWHERE"}, {"NONE", ""}}) {
        auto form = list.list().select(id).change();
        EXPECT_EQ(form.text("Cost Center:"), "");
        EXPECT_THAT(form.choices("Cost Center:"), Contains("Furniture"));
        form.type("Description:", "Changed").ok();
        // Read back from the table: changing the description must leave dimension and cost center
        // as stored, though the form showed no cost center.
        INI2->fetch(id);
        EXPECT_EQ(INI2->values(), (RecordValues{id, "Changed", 2, costCenter}));
    }
}

TEST_F(SegmentLevels, OnlyTheFirstBrandLevelShowsItsDimension)
{
    EXPECT_EQ(open([] { FINITEMBRAND1("", 3); }, RequestInsert).text(INI16->CCNo), "3");
    EXPECT_FALSE(open([] { FINITEMBRAND2("", 3); }, RequestInsert).visible(INI15->CCNo));
}

TEST_F(SegmentLevels, OnlyTheFirstGroupLevelForgetsItsColumnLayout)
{
    // Both lists get the same move; Group1 comes back with ID in front, Group2 with the moved
    // column.
    for (const auto& [procedure, first] : {std::pair{&TINITEMGROUP1, "ID"}, {&TINITEMGROUP2, "Cost Center"}}) {
        auto list = open(procedure);
        list.list().moveToFront("Cost Center");
        list.close();
        EXPECT_EQ(open(procedure).list().headers().front(), first);
    }
}

TEST_F(SegmentLevels, ATableThatCannotBeReadCostsOnlyTheWindowThatNeedsIt)
{
    // Opened before the right is revoked, so the list outlives the failure and loses just its
    // print.
    auto list = open(TINITEMGROUP1);
    otherUser().runScript("revoke select on INTableNames from tolvo_user");
    list.press("Print");
    message();
    EXPECT_TRUE(list.isOpen());

    for (const auto procedure : {FINTABLENAMES, TINITEMGROUP2, TINITEMBRAND, FINITEMBRAND}) {
        open(procedure, RequestInsert);
        EXPECT_EQ(message().caption, "File Error");
        EXPECT_EQ(response(), ResponseCancelled);
    }
}

struct SegmentSelectors : WindowTest {};

TEST_F(SegmentSelectors, TheTabChoosesTheOrderAndWhatTypingLooksFor)
{
    // Sorted by dimension and then cost center the rows run C (1, M), B (1, Z), A (2, X), the
    // reverse of the ID order, so the two tabs cannot be mistaken for each other.
    otherUser().runScript("delete from INItemGroup3; delete from INItemGroup4;"
                          "insert into INItemGroup3 values ('A', '', 2, 'X'), ('B', '', 1, 'Z'), ('C', '', 1, 'M');"
                          "insert into INItemGroup4 select * from INItemGroup3");
    const struct {
        void (*procedure)();
        const char* typed;
        const char* found;
    } selectors[] = {{SELECTINITEMGROUP3, "y", "B"}, {SELECTINITEMGROUP4, "2", "A"}};
    for (const auto& [procedure, typed, found] : selectors) {
        auto selector = open(procedure);
        EXPECT_EQ(selector.list().column("ID"), (Texts{"A", "B", "C"}));
        EXPECT_EQ(selector.typeText("c").list().selected("ID"), "C");

        selector.tab(selector.tabs().at(1));
        EXPECT_EQ(selector.list().column("ID"), (Texts{"C", "B", "A"}));
        // Starts from C so that a hit means a move: on the second tab y finds B by its cost center
        // Z, the next one after y, while 2 finds A by its dimension.
        selector.list().select("C");
        EXPECT_EQ(selector.typeText(typed).list().selected("ID"), found);
    }
}

TEST_F(SegmentSelectors, APickLeavesItsRowAndExitCancelsOnlyALookup)
{
    std::string picked;
    const auto pickCostCenter = [&] {
        SELECTGLCOSTCENTER();
        // Copied straight after the selector returns, while GLC8 still holds the picked row.
        picked = GLC8->CC_ID;
    };
    open(pickCostCenter, RequestSelect).list().pick("Wooden Toys");
    EXPECT_EQ(response(), ResponseCompleted);
    EXPECT_EQ(picked, "TOYS");

    open(SELECTINITEMGROUP1, RequestSelect).press("Exit");
    EXPECT_EQ(response(), ResponseCancelled);
    open(SELECTINITEMGROUP1).press("Exit");
    EXPECT_EQ(response(), ResponseCompleted);
}

} // namespace
} // namespace stkbas
