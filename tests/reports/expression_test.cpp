/*
 * Checks evaluate: first the exact texts it gives, with names found in records, globals or the
 * bound names of the call whatever their case, then the messages of the std::invalid_argument it
 * throws.
 */
#include "platform/runtime/expression.h"
#include "platform/tables/globals.h"
#include "records/stores.h"

#include <gmock/gmock.h>

namespace stkbas {
namespace {

TEST(Expression, GivesExactValuesOfLiteralsAndNames)
{
    DateField from;
    from = Date{2026, 2, 27};
    INU->UnitID = "BOX";
    GLO->Range1 = 7;

    // Addition binds tighter than &, so 'it''s ' & 1 + 1 joins the text with 2. Two texts compare
    // as text, so '10' < '9' is 1, while a number on one side makes it a comparison of numbers and
    // '10' < 9 is 0.
    const std::pair<const char*, const char*> cases[] = {
        {"0.1 + 0.2", "0.3"},
        {"1 + 2 * 3 - 8 / 4 / 2", "6"},
        {"-(1 + 2) * -2", "6"},
        {"10 - 3 - 2", "5"},
        {"'it''s ' & 1 + 1 & ''", "it's 2"},
        {"inu:UNITID & '-' & Glo:range1 * 2", "BOX-14"},
        {"loc:from + 2", "2026-03-01"},
        {"(LOC:From + 5) - LOC:From", "5"},
        {"LOC:From < '2026-03-01'", "1"},
        {"'10' < '9'", "1"},
        {"'10' < 9", "0"},
        {"(1 <= 1) & (1 >= 2) & (1 <> 1) & (1 <> 2) & (2 > 1) & (1.0 = 1)", "100111"},
    };
    for (const auto& [expression, value] : cases)
        EXPECT_EQ(evaluate(expression, {{"LOC:From", &from}}).text(), value) << expression;
}

TEST(Expression, SaysWhatIsWrongWithIt)
{
    const std::pair<std::string, const char*> cases[] = {
        {"", "a value is missing"},
        {"(1", "never closed"},
        {"'a", "never closed"},
        {"1 2", "\"2\" is not expected"},
        {"1 / 0", "divides by 0"},
        {"'a' + 1", "\"a\" is not a number"},
        {"INU:Colour", "nothing is named \"INU:Colour\""},
        {std::string(255, '('), "nested too deeply"},
    };
    for (const auto& wrong : cases)
        EXPECT_THAT([&] { evaluate(wrong.first); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(wrong.second)));
}

} // namespace
} // namespace stkbas
