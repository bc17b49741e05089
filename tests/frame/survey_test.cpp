#include "frame/survey.h"
#include "support/database_test.h"

#include <iostream>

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
        // The lines have rights of their own in the window of the sets.
        {"inunitsetdtl", 'u', "TINUnitSet>fTINUnitSetDtl", {{"TINUnitSet", 0b1000001}}},
        // A button of the item list leads to a list with rights of its own, and that to its form.
        {"initemextfiles",
         'i',
         "TINItem>TINItemExtFiles>fTINItemExtFiles",
         {{"TINItem", 1U | 1U << 20U}, {"TINItemExtFiles", 0b11}}},
        // The item form's own rights guard fields, and its Access is needed too.
        {"initem", 'u', "TINItem>fTINItem", {{"TINItem", 0b101}, {"FTINItem", 1}}},
        // A window that has no rights leaves its table to everyone.
        {"inunitset", 'i', "TINUnitSet2>fTINUnit2", {}},
    };
    for (const TableWrite& write : expected)
        EXPECT_THAT(survey.writes, Contains(write)) << write.route;
}

TEST_F(Survey, AFormThatOnlyTheOtherModulesCallDoesNotOpenATableThatAMenuLeadsTo)
{
    EXPECT_THAT(survey.writes, Not(Contains(TableWrite{"initembrand", '*', "fINItemBrand", {}})));
    EXPECT_THAT(survey.writes, Contains(TableWrite{"incascadedisc", '*', "fTINCascadeDisc", {}}))
        << "no menu leads to these, so their rights are the other modules' affair";
}

} // namespace
} // namespace stkbas

namespace stkbas {
namespace {
TEST_F(Survey, DISABLED_Prints)
{
    for (const auto& failure : survey.failures)
        std::cout << "FAIL " << failure << "\n";
    for (const TableWrite& write : survey.writes) {
        std::cout << write.table << " " << write.operation << " " << write.route;
        for (const auto& [key, bits] : write.needs)
            std::cout << " [" << key << ":" << bits << "]";
        std::cout << "\n";
    }
}
} // namespace
} // namespace stkbas
