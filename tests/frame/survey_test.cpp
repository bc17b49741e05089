#include "frame/survey.h"
#include "support/database_test.h"

namespace stkbas {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

struct Survey : DatabaseTest {
    const WriteSurvey survey = surveyWrites();
};

TEST_F(Survey, FollowsEachMenuThroughItsListsAndButtonsGatheringTheRightsOnTheWay)
{
    EXPECT_THAT(survey.failures, IsEmpty());
    const std::vector<TableWrite> expected{
        {"inunit", 'i', "TINUnit>fTINUnit", {{"TINUnit", 0b11}}},
        {"inunit", 'd', "TINUnit>fTINUnit", {{"TINUnit", 0b1001}}},
        // The bills open on a thread of their own, beside the item list, and their forms are followed there.
        {"inbom", 'i', "TINItem>TBOM>ftbom", {{"TINItem", 1U | 1U << 7U}, {"TBOM", 0b11}}},
        // A chooser names the list that it opens once it has ended.
        {"inprojectsextfld",
         'u',
         "ChooseProjExtFld>TINProjExtFld>fINProjExtFld",
         {{"TINProjExtFld", 0b101}, {"fINProjExtFld", 1}}},
        // The priorities store one setting, and that is all of QWConfig that they write.
        {"qwconfig", '*', "CCPriority", {{"CCPriority", 1}}, "UseQWTaxTypeAcc_"},
        // A button of the item list leads to a list with rights of its own, and that to its form.
        {"initemextfiles",
         'i',
         "TINItem>TINItemExtFiles>fTINItemExtFiles",
         {{"TINItem", 1U | 1U << 20U}, {"TINItemExtFiles", 0b11}}},
        // The item form's own rights guard fields, and its Access is needed too.
        {"initem", 'u', "TINItem>fTINItem", {{"TINItem", 0b101}, {"FTINItem", 1}}},
        // A window that has no rights leaves its table to everyone.
        {"inunitset", 'i', "TINUnitSet2>fTINUnit2", {}},
        {"inunitsetdtl", '*', "Ftus", {}},
    };
    for (const TableWrite& write : expected)
        EXPECT_THAT(survey.writes, Contains(write)) << write.route;
    // Whoever may go that way may go any other, as the lines' own rights in the window of the sets.
    EXPECT_THAT(
        survey.writes,
        Not(Contains(TableWrite{"inunitsetdtl", 'u', "TINUnitSet>fTINUnitSetDtl", {{"TINUnitSet", 0b1000001}}})));
}

TEST_F(Survey, AFormThatOnlyTheOtherModulesCallDoesNotOpenATableThatAMenuLeadsTo)
{
    EXPECT_THAT(survey.writes, Not(Contains(TableWrite{"initembrand", '*', "fINItemBrand", {}})));
    EXPECT_THAT(survey.writes, Contains(TableWrite{"incascadedisc", '*', "fTINCascadeDisc", {}}))
        << "no menu leads to these, so their rights are the other modules' affair";
}

// Else only a supervisor could run it, as no route would lead there.
TEST_F(Survey, EachRoutineThatAsksForItsCallerHasAWindowThatCallsIt)
{
    const db::Rows asked = db::execute(R"(select distinct lower(m[1]) from pg_proc,
                                          regexp_matches(prosrc, 'RequireCaller\([^;]*?''([A-Za-z_0-9:]+)''', 'g') m
                                          where pronamespace = 'dba'::regnamespace order by 1)");
    ASSERT_GT(asked.size(), 25);
    for (int row = 0; row < asked.size(); ++row) {
        const std::string routine{asked.text(row, 0)};
        EXPECT_TRUE(std::ranges::any_of(survey.writes, [&](const TableWrite& write) {
            return write.table == routine && write.operation == 'x';
        })) << routine;
    }
}

} // namespace
} // namespace stkbas
