#include "salestargets/fixture.h"

namespace stkbas {
namespace {

using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

/// What the windows under one side of a share offer, exactly as their definitions give it.
struct Side {
    const char* button;
    Texts drillDowns;
    /// In the rows of one customer or item.
    const char* firstColumn;
};

void PrintTo(const Side& side, std::ostream* out)
{
    *out << side.button;
}

struct DrillDowns : SalesTargetTest, testing::WithParamInterface<Side> {};

TEST_P(DrillDowns, OfferWhatTheirWindowsGiveAndNoMore)
{
    const Side& side = GetParam();
    auto summary = shares(Allocated).press(side.button);
    for (const std::string& caption : side.drillDowns)
        EXPECT_THAT(summary.captions(), Contains(caption));
    EXPECT_THAT(summary.choices("Sort By:"), Not(IsEmpty()));

    // The rows have a Sort By without choices, whose button reads them again.
    auto rows = summary.press("Detail");
    EXPECT_EQ(rows.list().headers().front(), side.firstColumn);
    ASSERT_TRUE(rows.visible("Sort By:"));
    EXPECT_THAT(rows.choices("Sort By:"), IsEmpty());
    run("update INSalesTargetByItemBySalesRepCustomer set Qty = 4321 where Sys = 2");
    EXPECT_THAT(rows.list().column("Qty"), Not(Contains("4,321.00")));
    rows.press(Where{"Sort By:"}.next());
    EXPECT_THAT(rows.list().column("Qty"), Each(testing::Eq("4,321.00")));
    rows.cancel();

    for (const char* sums : {"Date", "Week"}) {
        auto view = summary.press(sums);
        EXPECT_THAT(view.choices("Sort By:"), Not(IsEmpty())) << sums;
        view.cancel();
    }
    summary.press("Close");
}

INSTANTIATE_TEST_SUITE_P(, DrillDowns,
                         testing::Values(Side{"Customer", {"&Detail", "D&ate", "&Week", "&Close"}, "Item ID"},
                                         Side{"Item", {"Detail", "Date", "Week", "&Close"}, "Customer ID"}),
                         [](const auto& side) { return std::string{side.param.button}; });

} // namespace
} // namespace stkbas
