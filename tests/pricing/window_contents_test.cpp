/*
 * Checks which buttons some windows show, how they sort and which response they end with, as one
 * parameterised test over a table of named cases. TEST_P passes the fixture to the function in
 * each case, and the case's first member becomes the test's name. The functions stand outside the
 * class, so WindowContents makes the inherited members they use public.
 */
#include "pricing/pricing_test.h"
#include "records/suite.h"
#include "stkbas/ledger.h"
#include "stkbas/pricing.h"

namespace stkbas {
namespace {

using testing::ElementsAre;

/// What some windows offer, and how they end, beyond what they store.
struct WindowContents : PricingTest, testing::WithParamInterface<std::pair<const char*, void (*)(WindowContents&)>> {
    using PricingTest::open;
    using PricingTest::openOn;
    using PricingTest::response;
    using PricingTest::stored;
    using WindowTest::message;

    static constexpr unsigned Access = 1, Change = 4;

    /// Insert, Change and Delete stand in the window under their rights, and press as buttons that open nothing.
    void editingButtonsOnlyCarryRights(const char* key, void (*procedure)(), Texts (*rows)())
    {
        // Insert and Delete are left out of the grant, so their buttons must be visible but
        // disabled.
        grant("CLERK", key, Access | Change);
        signOn("CLERK");
        const Texts before = rows();
        auto list = open(procedure);
        const std::string title = list.title();
        for (const char* button : {"Insert", "Change", "Delete"})
            EXPECT_TRUE(list.visible(button)) << button;
        EXPECT_FALSE(list.enabled("Insert"));
        EXPECT_FALSE(list.enabled("Delete"));
        // An unchanged title shows that no form came up. The rows are compared as well, since a
        // press that opens nothing could still alter data.
        EXPECT_EQ(list.press("Change").title(), title);
        EXPECT_FALSE(hasMessage());
        EXPECT_EQ(rows(), before);
    }
};

// Each name becomes part of a GoogleTest name, so it must be unique and use only letters, digits
// and underscores.
const std::pair<const char*, void (*)(WindowContents&)> cases[]{
    {"PeriodsHaveButtonsForTheirRights",
     [](WindowContents& test) {
         test.editingButtonsOnlyCarryRights("TQWPeriode", TQWPERIODE, [] {
             return WindowContents::stored("select PeriodID, Description from QWPeriod order by 1");
         });
     }},
    {"SpecialPriceLinesOnTheirOwnHaveButtonsForTheirRights",
     [](WindowContents& test) {
         test.editingButtonsOnlyCarryRights("TINSpcPriceList", TINSPCPRICELIST, [] {
             return WindowContents::stored("select PriceID, Seq, ItemID from INSpcPriceList order by 1, 2");
         });
     }},
    {"SpecialPricesOrderTheirLinesByItem",
     [](WindowContents& test) {
         auto window = test.open(TINSPECIALPRICE);
         EXPECT_THAT(window.choices("Sort By:"), ElementsAre("Price ID", "Item ID"));
         window.list().select("HOTEL");
         // List 1 holds the lines of the price selected in the first list, here the two of HOTEL.
         EXPECT_THAT(window.list(1).column("Item ID"), ElementsAre("KW-PLT-01", "KW-BWL-01"));
         const char* sort = "Click again for reverse sorting,\nwithout changing the sort by.";
         // The press is part of reaching this order: bowls come before plates after it, and the
         // next press turns them round. Neither may lose the selected price or the chosen sort.
         window.choose("Sort By:", "Item ID").press(sort);
         EXPECT_THAT(window.list(1).column("Item ID"), ElementsAre("KW-BWL-01", "KW-PLT-01"));
         EXPECT_EQ(window.list().selected("Price ID"), "HOTEL");
         window.press(sort);
         EXPECT_THAT(window.list(1).column("Item ID"), ElementsAre("KW-PLT-01", "KW-BWL-01"));
         EXPECT_EQ(window.text("Sort By:"), "Item ID");
     }},
    {"PriceLinesCompleteOnExitUnlessALineWasAskedFor",
     [](WindowContents& test) {
         test.openOn("RETAIL", 1, TINPRICELIST).press("Exit");
         EXPECT_EQ(test.response(), ResponseCompleted);
         // openOn has no way to pass a request, so the version is fetched here by hand. Leaving
         // without a pick then counts as cancelled, where the plain window above completes.
         auto picking = test.open(
             [] {
                 INP3->fetch("RETAIL", 1);
                 TINPRICELIST();
             },
             RequestSelect);
         picking.press("Exit");
         EXPECT_EQ(test.response(), ResponseCancelled);
     }},
    {"APriceMasterCopyWithANewPriceRunsWithoutUnitOrCurrency",
     [](WindowContents& test) {
         // These entries have no usable caption of their own and are found by their distance from
         // "To:".
         auto dialog = test.openOn("RETAIL", 1, PRECOPYPRICEMASTER).type(Where{"To:"}.next(), "2");
         dialog.choose(Where{"To:"}.next(2), "Use Amount").type("New price (amount):", "1").ok();
         // The question is whether to cancel, so No lets the copy run and the dialog completes.
         EXPECT_THAT(test.message(Answer::No).text, testing::HasSubstr("Cancel copy?"));
         EXPECT_FALSE(dialog.isOpen());
         EXPECT_EQ(test.response(), ResponseCompleted);
     }},
};

TEST_P(WindowContents, AreAsTheyShouldBe)
{
    GetParam().second(*this);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowContents, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string{info.param.first}; });

} // namespace
} // namespace stkbas
