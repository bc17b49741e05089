// A stock at standard is worth its quantity times the standard in force, whatever changes and in any sort order.

#include "books.h"

namespace stkbas::books {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class StandardCost : public Books {
protected:
    /// STD is kept at 10 until the first dated standard.
    StandardCost() { db::execute("update INItem set STD_COST = 10 where ItemID = 'STD'"); }

    static void newStandard(const char* from, int cost)
    {
        db::execute("insert into INStdCost (ItemID, RevalueDate, StdCost) values ('STD', {}::date, {})", from, cost);
    }

    /// "location quantity value1 value2" of each stock of STD.
    static Figures stocks()
    {
        return figures(sql(R"(select LocationID, EndQty, EndValue1, EndValue2 from vINItemBalance
                              where ItemID = 'STD' and PeriodID = 1 order by 1)"));
    }

    /// "number location variance1 variance2 posted" of each revaluation line, by location.
    static Figures revaluations()
    {
        return figures(sql(R"(select TrNo, LocationID, Variance1, Variance2, Posted from vINMovement
                              where TrNo like 'SC%' order by 2, 1)"));
    }

    static Figures posted() { return figures(sql("select TrNo from INTransHdr where Posted = 1 order by Sys")); }

    static void postOnly(const char* number)
    {
        db::execute("call IN_BatchPosting('2026-01-01', '2026-01-31', '0', 'Z', '0', 'Z', {}, {}, 'INV', 'ADMIN', 1)",
                    number, number);
    }
};

// A receipt of 10 for 100 on the 5th, and a shipment of 5 on the 25th that costs 50 at 10. A standard of 15 from the
// 20th makes the shipment cost 75: the 5 that are left are worth 75, and the 50 that the stock gained is variance.
TEST_F(StandardCost, EveryChangeToAStandardForgetsTheCostsOfItsItemFromItsDate)
{
    enter({{{Receipt, "STD", 10, 100}}, "2026-01-05"});
    const int shipment = enter({{{Shipment, "STD", 5}}, "2026-01-25"});
    recalculate();
    const Sql shipped = sql("select Cost1, Variance1 from INTransDtl where Sys = {}", shipment);
    EXPECT_THAT(figures(shipped), ElementsAre("50 0"));

    const std::tuple<const char*, const char*, const char*> changes[] = {
        {"insert into INStdCost (ItemID, RevalueDate, StdCost) values ('STD', '2026-01-20', 15)", "75 50",
         "A 5 75 37.5"},
        {"update INStdCost set StdCost = 12", "60 20", "A 5 60 30"},
        // After the shipment, the stock that is left is revalued on the day.
        {"update INStdCost set RevalueDate = '2026-01-26'", "50 0", "A 5 60 30"},
        {"delete from INStdCost", "50 0", "A 5 50 25"},
    };
    for (const auto& [change, cost, stock] : changes) {
        db::execute("{}", Sql::trusted(change));
        post();
        EXPECT_THAT(posted(), Not(Contains("D2"))) << change;
        EXPECT_THAT(refusal([] { close(1); }), HasSubstr("Period 1 cannot be closed")) << change;

        recalculate();
        post();
        EXPECT_THAT(posted(), Contains("D2")) << change;
        EXPECT_THAT(figures(shipped), ElementsAre(cost)) << change;
        EXPECT_THAT(stocks(), ElementsAre(stock)) << change;
        unpost();
    }

    // A period that is closed keeps the standard on which it closed; the next one begins by revaluing its stock.
    recalculate();
    post();
    close(1);
    transfer(1);
    newStandard("2026-01-28", 14);
    EXPECT_THAT(refusal([] { close(2); }), HasSubstr("the costs of STD are out of date"));
    recalculate(2);
    EXPECT_THAT(figures(sql(R"(select TrNo, EndQty, EndValue1, EndValue2, Variance1 from vINMovement
                               join vINItemBalance using (ItemID, LocationID, PeriodID) where PeriodID = 2)")),
                ElementsAre("SC260201-001 5 70 35 -20"));
}

// Standard 10, then 12 from the 20th. Stock at A and B of the entity ONE, and at FAR of TWO; B also receives on the
// 25th, which revalues it. Whichever revaluations are posted, each stock ends at 12.
TEST_F(StandardCost, EachStockIsRevaluedOnItsOwn)
{
    db::execute("update INGLGroupDtl set STDCOSTVARIANCE = 13 where EntityID = 'TWO'");
    newStandard("2026-01-20", 12);
    enter({{{Receipt, "STD", 7, 70}, {Receipt, "STD", 3, 30, "B"}, {Receipt, "STD", 6, 60, "FAR"}}, "2026-01-05"});
    enter({{{Receipt, "STD", 2, 20, "B"}}, "2026-01-25"});
    const Figures atTwelve{"A 7 84 42", "B 5 60 30", "FAR 6 72 36"};

    recalculate();
    EXPECT_THAT(stocks(), ElementsAre(atTwelve[0], atTwelve[1], atTwelve[2]));
    EXPECT_THAT(revaluations(), ElementsAre("SC260120-001 A -14 -7 0", "SC260120-002 FAR -12 -6 0"));

    for (const char* number : {"SC260120-001", "SC260120-002"}) {
        unpost();
        postOnly(number);
        recalculate();
        EXPECT_EQ(stocks(), atTwelve) << number << " posted";
        EXPECT_THAT(figures(sql("select TrNo from vINMovement where TrNo like 'SC%' and Posted = 1")),
                    ElementsAre(number));
    }
    post();
    recalculate();
    EXPECT_EQ(stocks(), atTwelve);
    // A revaluation that another run entered anew has the next number.
    EXPECT_THAT(revaluations(), ElementsAre("SC260120-003 A -14 -7 1", "SC260120-002 FAR -12 -6 1"));
    close(1);
}

// Standard 10, then 12 from the 20th. At A a receipt of the 25th is entered before one of the 5th; at B nothing moves
// after the 15th. Sorted by Timestamp a revaluation comes when it is entered, after the lines that it revalues, so
// every sort ends at 12.
TEST_F(StandardCost, ARevaluationTakesItsPlaceInEverySortOrder)
{
    newStandard("2026-01-20", 12);
    enter({{{Receipt, "STD", 5, 50}}, "2026-01-25"});
    enter({{{Receipt, "STD", 10, 100, "B"}}, "2026-01-05"});
    enter({{{Shipment, "STD", 5, 0, "B"}}, "2026-01-15"});
    enter({{{Receipt, "STD", 5, 50}}, "2026-01-05"});
    for (const Order order : {BySequence, ByTime, ByEntry}) {
        recalculate(1, OwnMethod, order);
        EXPECT_THAT(stocks(), ElementsAre("A 10 120 60", "B 5 60 30")) << "order " << order;
    }
    EXPECT_THAT(revaluations(), ElementsAre("SC260120-001 A -20 -10 0", "SC260120-001 B -10 -5 0"));
}

} // namespace
} // namespace stkbas::books
