/*
 * Drives the list and form windows of four item masters and four item attributes, from a caption
 * or code stored in the database through to the window, the printed report and the saved row. A
 * test prepares rows through otherUser(), opens a window procedure, acts on it by prompt or
 * button, then reads back the list, the form or the table. The tests of lookup ranges share the
 * global LookupRangeRequested: it has to be set just before the lookup that is to use it, and the
 * fixture clears it at the end.
 */
#include "stkbas/classification.h"

#include "records/classification.h"
#include "stkbas/catalogue.h"
#include "support/driver.h"
#include "support/report_preview.h"

namespace stkbas {
namespace {

using testing::Contains;

struct Classification : WindowTest {
    // A test that stops between setting the flag and the lookup that uses it would otherwise leave
    // the flag set for the next test in the same process.
    ~Classification() override { LookupRangeRequested = false; }

    // Stores a range for the current entity as two rows of scope 'E', one per bound: "ItmGrp" with
    // "120" and "130" becomes ItmGrpF = 120 and ItmGrpT = 130.
    void limitEntity(const std::string& setting, const char* from, const char* to)
    {
        otherUser().run(sql("insert into QWConfig (Config, Scope, ScopeID, Setting) "
                            "values ({}, 'E', {}, {}), ({}, 'E', {}, {})",
                            setting + "F", GLO->CurrentEntityID, from, setting + "T", GLO->CurrentEntityID, to));
    }

    // Reads the first column under whatever header it has, so one helper serves masters and
    // attributes alike. The IDs are copied out before the list is closed.
    Texts idsOffered(void (*procedure)(), Request request)
    {
        auto list = open(procedure, request);
        Texts ids = list.list().column(list.list().headers().front());
        list.close();
        return ids;
    }

    /// Prints the list, and expects a report of the same rows.
    static void expectReport(Screen& list, const std::string& title)
    {
        list.press("Print");
        const auto report = openPreview().value();
        EXPECT_EQ(report.title, title);
        EXPECT_EQ(report.rows, list.list().rows());
        report.close();
    }
};

TEST_F(Classification, EachMasterIsComposedOfItsOwnLevelsAndPrinted)
{
    // The literals are copied into a std::string because "TINItem" + name needs one; two character
    // pointers cannot be added.
    for (const std::string name : {"Group", "Category", "Brand", "Model"}) {
        SCOPED_TRACE(name);
        for (int level = 1; level <= 5; ++level) {
            // Gives every level both a caption and one row to choose. For Group and level 2 this
            // sets Group2 to 'Level 2' and adds code X2, described as 'Group 2', to INItemGroup2.
            otherUser().runScript(fmt::format("update INTableNames set {0}{1} = 'Level {1}';"
                                              "insert into INItem{0}{1} values ('X{1}', '{0} {1}')",
                                              name, level));
        }
        // The window is found by its exported name, TINItemGroup for Group, which lets one body
        // test all four masters.
        auto list = open(findExport("TINItem" + name)->open);
        EXPECT_EQ(list.title(), name);

        auto form = list.insert().type("Item " + name + " ID:", "77").type("Description:", "Garden");
        for (int level = 1; level <= 5; ++level) {
            const std::string prompt = fmt::format("Level {}", level);
            // OK is pressed before each choice on purpose: the form refuses and puts the focus on
            // the first level still empty. Once Level 1 is chosen, the next OK stops at Level 2,
            // and so on to Level 5.
            form.ok();
            EXPECT_EQ(form.focus(), prompt) << "A level in use needs a choice.";
            form.choose(prompt, fmt::format("{} {}", name, level));
        }
        // The first five presses were refused; this sixth one finds all five levels chosen and
        // saves.
        form.ok();
        // The empty third cell is the short description, which was not typed. The last five cells
        // show the descriptions of the levels, not their codes.
        EXPECT_THAT(list.list().rows(), Contains(Texts{"77", "Garden", "", name + " 1", name + " 2", name + " 3",
                                                       name + " 4", name + " 5"}));
        // The table keeps the codes. Joined in column order they give X1X2X3X4X5 only if each
        // choice went into the segment of its own level.
        EXPECT_EQ(db::scalar<std::string>("select concat(Segment01, Segment02, Segment03, Segment04, Segment05) "
                                          "from {} where Description = 'Garden'",
                                          Sql::trusted("INItem" + name)),
                  "X1X2X3X4X5");
        expectReport(list, "Master Item " + name);
    }
}

TEST_F(Classification, ALevelWithoutACaptionIsHiddenAndKeepsItsCodes)
{
    // Levels 2 and 4 lose their captions, while levels 2 and 3 of group 110 get a code that is not
    // among their rows. One such code is therefore hidden and the other visible, and the two must
    // be treated differently.
    otherUser().runScript("update INTableNames set Group2 = '', Group4 = '';"
                          "update INItemGroup set Segment02 = 'GONE', Segment03 = 'GONE' where ItemGroupID = 110");
    auto list = open(TINITEMGROUP);
    EXPECT_EQ(list.list().headers(),
              (Texts{"Item Group ID", "Long Description", "Short Description", "Division", "Sourcing", "Life Cycle"}));
    EXPECT_EQ(list.list().selected("Sourcing"), "");
    expectReport(list, "Master Item Group");

    auto form = list.change();
    // The control is named by its record field here, since a level without a caption offers no
    // prompt to find it by.
    EXPECT_FALSE(form.visible(INI24->Segment02));
    form.ok();
    // Segment02 holds 'GONE' as well, but its level is hidden and does not stop the save. The
    // visible Segment03 does, because a code without a row counts as no choice.
    EXPECT_EQ(form.focus(), "Sourcing");
    form.choose("Sourcing", "Bought").ok();
    INI24->fetch(110);
    // Only Segment03 has changed, from GONE to BUY; saving the form must write the hidden codes
    // back as they were.
    EXPECT_EQ((Texts{INI24->Segment02, INI24->Segment03, INI24->Segment04}), (Texts{"GONE", "BUY", "BULKY"}));
}

TEST_F(Classification, WithoutASetUpRowEveryLevelIsOptionalAndNoNumberTooLong)
{
    // The limit of one digit would refuse the two-digit 77 below if it were applied to the
    // category.
    otherUser().runScript("delete from INTableNames; update QWSetupAutomaticID set Component1 = '', MaxLength1 = 1");
    auto form = open(FINITEMCATEGORY, RequestInsert);
    EXPECT_TRUE(form.visible("String 7"));
    form.type("Item Category ID:", "77").ok();
    EXPECT_TRUE(INI25->fetch(77));
}

TEST_F(Classification, TheGroupsSortChoicesAreNamedForTheLevelsPrefixes)
{
    auto list = open(TINITEMGROUP);
    // Picks a sort choice, presses the control that follows the drop list and returns the ID of
    // the first row.
    const auto firstAfter = [&](const char* choice) {
        list.choose("Sort By:", choice).press(Where{"Sort By:"}.next());
        return list.list().column("Item Group ID").front();
    };
    EXPECT_EQ(firstAfter("5"), "130"); // Bought before Made
    EXPECT_EQ(firstAfter("7"), "130");
    EXPECT_EQ(firstAfter("4"), "110"); // Bulky before Fragile
}

TEST_F(Classification, AMasterListsPrintRightIsTheSixthAndAnAttributeListsTheFifth)
{
    signOn("CLERK");
    for (const bool sixth : {false, true}) {
        // The masks share their first and third bits and differ only in the sixth (0b100101) or
        // the fifth (0b010101). In each round exactly one of the two lists may therefore show
        // Print.
        grant("CLERK", "TINItemBrand", sixth ? 0b100101 : 0b010101);
        grant("CLERK", "ItemSize", sixth ? 0b100101 : 0b010101);
        auto brands = open(TINITEMBRAND);
        EXPECT_EQ(brands.visible("Print"), sixth);
        // The print bit must not affect the other rights: the menu is the same in both rounds.
        EXPECT_EQ(brands.list().menu(), Texts{"Change"});
        EXPECT_EQ(open(ITEMSIZE).visible("Print"), !sixth);
    }
}

TEST_F(Classification, EachAttributeIsEditedInItsOwnTableAndPrinted)
{
    for (const std::string name : {"Size", "Color", "Material", "Motif"}) {
        // The list takes its title from this column, whereas the title of the form stays fixed,
        // such as ItemSize.
        otherUser().runScript(fmt::format("update QWSetup set Item{0} = 'My {0}'", name));
        auto list = open(findExport("Item" + name)->open);
        EXPECT_EQ(list.title(), "My " + name);
        auto form = list.insert();
        EXPECT_EQ(form.title(), "Item" + name);
        form.type("ID:", "007").type("Description:", name).type("Shortname:", "NEW").ok();
        // An attribute's ID is text, so the leading zeros must survive; kept as a number, 007
        // would become 7.
        EXPECT_TRUE(db::exists("select from {} where ID = '007'", Sql::trusted("INItem" + name)));
        expectReport(list, "Master Item " + name);
    }
}

TEST_F(Classification, AnIdMustFitTheComponentThatBearsItsCaption)
{
    // Blank level captions let a brand be saved without choosing levels. 'Brand' stands in two
    // components: the length of 0 in the first limits nothing, and the 4 in the third is the limit
    // that counts.
    otherUser().runScript(R"(
        update INTableNames set Brand1 = '', Brand2 = '', Brand3 = '', Brand4 = '', Brand5 = '';
        update QWSetupAutomaticID set Component1 = 'Brand', MaxLength1 = 0, Component2 = 'Size', MaxLength2 = 1,
            Component3 = 'Brand', MaxLength3 = 4, Component5 = 'Colour', MaxLength5 = 6 where masterID = 'INItem')");
    // Length is counted in characters, not in digits alone. The minus sign counts, so -1000 has
    // five and is refused where -999 fits into four; a leading space counts too, but a trailing
    // one does not.
    const struct {
        void (*form)();
        const char* prompt;
        const char* refused;
        const char* accepted;
        int longest;
    } cases[] = {{FINITEMBRAND, "Item Brand ID:", "10000", "9999", 4},
                 {FINITEMBRAND, "Item Brand ID:", "-1000", "-999", 4},
                 {FINITEMCOLOR, "ID:", " 123456", "123456 ", 6}};
    for (const auto& [procedure, prompt, refused, accepted, longest] : cases) {
        auto form = open(procedure, RequestInsert).type(prompt, refused);
        form.ok();
        EXPECT_EQ(message().text, fmt::format("Max length of current records is {} digits.", longest));
        EXPECT_EQ(form.focus(), prompt);
        form.type(prompt, accepted).ok();
        EXPECT_EQ(response(), ResponseCompleted);
    }

    // The limit guards deleting as well: the stored ID 01 has two characters and the limit for
    // sizes is 1, so the row must still be there afterwards.
    open(ITEMSIZE).list().key("Del");
    EXPECT_EQ(message().text, "Max length of current records is 1 digits.");
    EXPECT_TRUE(INIS->fetch("01"));
}

TEST_F(Classification, ARequestedRangeLimitsTheNextLookupOnly)
{
    const struct {
        void (*list)();
        const char* setting;
        Texts offered;
    } lists[] = {{TINITEMGROUP, "ItmGrp", {"120", "130"}}, {TINITEMCATEGORY, "ItmCat", {"3", "4"}},
                 {TINITEMBRAND, "ItmBrn", {"2", "3"}},     {TINITEMMODEL, "ItmMod", {"1", "2"}},
                 {ITEMSIZE, "ItmExt1", {"01", "02"}},      {ITEMCOLOR, "ItmExt2", {"04", "05"}},
                 {ITEMMATERIAL, "ItmExt3", {"02", "03"}},  {ITEMMOTIF, "ItmExt4", {"03", "04"}}};
    for (const auto& [list, setting, offered] : lists) {
        SCOPED_TRACE(setting);
        limitEntity(setting, offered.front().c_str(), offered.back().c_str());
        // The order of the three openings matters. A plain opening neither applies the range nor
        // uses up the request, the first lookup does both, and the second lookup is back to all
        // rows.
        LookupRangeRequested = true;
        const Texts all = idsOffered(list, RequestNone);
        // Makes sure that the range leaves something out; if it covered every row, the comparisons
        // below would prove nothing.
        EXPECT_NE(all, offered);
        EXPECT_EQ(idsOffered(list, RequestSelect), offered);
        EXPECT_EQ(idsOffered(list, RequestSelect), all);
    }
}

TEST_F(Classification, MastersAreRangedAsNumbersAndAttributesAsTexts)
{
    // The same digits fall on different sides of a range. As a number, 10000000 is above any bound
    // of seven digits; as text it is compared character by character and comes before '2'.
    otherUser().runScript("insert into INItemModel values (10000000); insert into INItemSize values ('10000000')");
    LookupRangeRequested = true;
    EXPECT_THAT(idsOffered(TINITEMMODEL, RequestSelect), testing::Not(Contains("10000000")));
    // The lookup above has used up the request, so it has to be made again.
    LookupRangeRequested = true;
    EXPECT_THAT(idsOffered(ITEMSIZE, RequestSelect), Contains("10000000"));
}

TEST_F(Classification, ALookupThatIsRefusedDoesNotLeaveItsRangeToTheNext)
{
    grant("CLERK", "TINItemGroup", 0);
    grant("CLERK", "ItemColor", 0);
    signOn("CLERK");
    for (const auto list : {TINITEMGROUP, ITEMCOLOR}) {
        // The list does not open for a login whose rights are 0, yet the refusal must still use up
        // the request. Otherwise the next lookup that does open would be limited by a range meant
        // for this one.
        LookupRangeRequested = true;
        open(list, RequestSelect);
        message();
        EXPECT_EQ(response(), ResponseCancelled);
        EXPECT_FALSE(LookupRangeRequested);
    }
}

} // namespace
} // namespace stkbas
