/*
 * Checks the window that names the levels of the item hierarchies and assigns their cost center
 * dimensions, together with CHECKITEMGROUP, which reports whether the tables of a level hold rows.
 * The fixture stores a known set of captions and dimensions, each test adds rows to the level
 * tables as it needs, and the form then has to accept or undo an edit. A refusal in the form shows
 * the same text as the direct check, so the first test also explains the messages of the later
 * ones.
 */
#include "stkbas/classification.h"

#include "records/classification.h"
#include "support/driver.h"

namespace stkbas {
namespace {

struct HierarchySetUp : WindowTest {
    // Group2 and Group4 are left without a caption, on which the test of uncaptioned levels
    // depends. The four dimensions are all taken, two by levels of Group and two by levels of
    // Category, and 0 stands for none.
    HierarchySetUp() : WindowTest{Empty}
    {
        otherUser().runScript(R"(
            update INTableNames set Group0 = 'Department', Group1 = 'Floor', Group3 = 'Aisle', Category = 'Kind',
                                    Group1CCNo = 1, Group4CCNo = 2, Category1CCNo = 3, Category2CCNo = 4;
            insert into GLCostCenterNames values (0, 'None'), (1, 'One'), (2, 'Two'), (3, 'Three'), (4, 'Four'))");
    }

    /// The result of CHECKITEMGROUP, followed by its message.
    std::string check(const char* level)
    {
        // Starts at a value that no case expects, so a check that never delivers its result cannot
        // pass for 0.
        int result = -1;
        open([&] { result = CHECKITEMGROUP(level); });
        const std::string warning = hasMessage() ? " " + message().text : "";
        return std::to_string(result) + warning;
    }
};

TEST_F(HierarchySetUp, TheCheckNamesTheFirstTableThatHoldsRows)
{
    otherUser().runScript("insert into INItemGroup2 values ('A'); insert into INItemGroup4 values ('A');"
                          "insert into INItemBrand values (1); insert into INItemBrand5 values ('A')");
    // Level 0 stands for the whole hierarchy and reports the first table with rows: Group0 names
    // level 2 although level 4 has rows too, and Brand0 names the master before its level 5. A
    // higher number looks at its own table only, so Brand3 gives 0. A name without a level number
    // gives 0 even where the master has rows.
    const std::pair<const char*, const char*> cases[] = {
        {"Group0", "1 Item Group2 Structure already exist."},
        {"Group4", "1 Item Group4 Structure already exist."},
        {"Brand0", "1 Item Brand Structure already exist."},
        {"Brand3", "0"},
        {"Model0", "0"},
        {"Brand", "0"},
        {"Size", "0"},
    };
    for (const auto& [level, expected] : cases)
        EXPECT_EQ(check(level), expected) << level;
}

TEST_F(HierarchySetUp, TabsFollowTheCaptionsAndAnEmptyHierarchyCanBeGivenUp)
{
    auto form = open(FINTABLENAMES, RequestView);
    EXPECT_EQ(form.title(), "Record Will Be Changed");
    EXPECT_EQ(form.tabs(), (Texts{"ID", "Department", "Kind"}));
    EXPECT_EQ(form.text("Department 3"), "Aisle");

    form.type("Model:", "Range").type("Category:", "Sort").type("Group:", "");
    // The tabs keep the order of the hierarchies, not the order of typing: Model was filled first
    // and still comes last.
    EXPECT_EQ(form.tabs(), (Texts{"ID", "Sort", "Range"}));
    // The prompts of the levels keep the caption with which the form was opened, so this is still
    // "Kind 2" although the tab already reads "Sort".
    form.type("Kind 2", "Shelf").ok();

    ASSERT_TRUE(INT5->fetch(1));
    // Giving up a hierarchy also clears the captions of its levels, here those of Group1 and
    // Group3.
    EXPECT_EQ((Texts{INT5->Group0, INT5->Group1, INT5->Group3, INT5->Category2, INT5->Model}),
              (Texts{"", "", "", "Shelf", "Range"}));
    // The dimension is not cleared along with the captions.
    EXPECT_EQ(INT5->Group1CCNo.get(), 1);
}

TEST_F(HierarchySetUp, ACaptionStaysWhileItsTablesHoldRows)
{
    otherUser().runScript("insert into INItemGroup3 values ('A')");
    auto form = open(FINTABLENAMES);

    // "Division" is typed first to tell which value a refusal puts back: the last one accepted,
    // not the stored "Department".
    form.type("Group:", "Division").type("Group:", "");
    EXPECT_EQ(message().text, "Item Group3 Structure already exist.");
    EXPECT_EQ(form.text("Group:"), "Division");
    EXPECT_EQ(form.focus(), "Group:");

    // A level behaves differently from the hierarchy's own caption: it returns to the stored
    // "Aisle", not to the "Lane" typed just before.
    form.type("Department 3", "Lane").type("Department 3", "");
    message();
    EXPECT_EQ(form.text("Department 3"), "Aisle");

    // Each level is judged by its own table, so the rows in level 3 do not hold back the caption
    // of level 1.
    form.type("Department 1", "").ok();
    EXPECT_EQ(response(), ResponseCompleted);
}

TEST_F(HierarchySetUp, ALevelWithRowsThatWasStoredWithoutACaptionCanBeLeftSo)
{
    otherUser().runScript("insert into INItemGroup2 values ('A')");
    // The refusal puts back the stored caption, which is blank. OK must accept that, or the form
    // could not be saved at all with such data.
    auto form = open(FINTABLENAMES).type("Department 2", "Lane").type("Department 2", "");
    EXPECT_EQ(message().text, "Item Group2 Structure already exist.");
    form.ok();
    EXPECT_EQ(response(), ResponseCompleted);
}

TEST_F(HierarchySetUp, ACaptionStaysWhenItsTablesCannotBeCounted)
{
    // Makes counting the rows of level 2 fail. An unknown count has to be treated like a table
    // with rows, so neither the hierarchy's caption nor those of its levels may be cleared.
    otherUser().runScript("revoke select on INItemGroup2 from tolvo_user");
    auto form = open(FINTABLENAMES).type("Group:", "");
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_EQ(form.text("Group:"), "Department");
    EXPECT_EQ(form.text("Department 1"), "Floor");
}

TEST_F(HierarchySetUp, RelatedLevelsCannotShareADimension)
{
    auto form = open(FINTABLENAMES);
    // "Two" belongs to Group4, another level of the same hierarchy, and "Three" to Category1, the
    // same level of another hierarchy. Both are related to Group1 and refused.
    for (const char* taken : {"Two", "Three"}) {
        form.choose(INT5->Group1CCNo, taken);
        EXPECT_EQ(message().text, "Cost center value has been used...!!!");
        EXPECT_EQ(form.text(INT5->Group1CCNo), "One");
    }
    // "Four" belongs to Category2, which shares neither hierarchy nor level with Group1, so it may
    // be used twice. "None" is stored as 0.
    form.choose(INT5->Group1CCNo, "Four").choose(INT5->Category1CCNo, "None").ok();

    ASSERT_TRUE(INT5->fetch(1));
    EXPECT_EQ(INT5->Group1CCNo.get(), 4);
    EXPECT_EQ(INT5->Category1CCNo.get(), 0);
}

TEST_F(HierarchySetUp, AMissingRowIsNotCreated)
{
    otherUser().runScript("delete from INTableNames");
    open(FINTABLENAMES, RequestInsert);
    message();
    EXPECT_EQ(response(), ResponseCancelled);
    EXPECT_FALSE(INT5->fetch(1));
}

} // namespace
} // namespace stkbas
