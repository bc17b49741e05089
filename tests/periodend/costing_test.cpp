/*
 * Checks the costs that a recalculation gives to documents, with figures worked by hand for each
 * valuation method and for the cases around them: changing standards, carry-over between periods,
 * lots, faulty documents, posted journals and runs that collide. A test enters documents through
 * Books, recalculates, and compares the texts that figures() makes of the rows. Documents count
 * from 1 in each test, and expectations such as 'D8 4 130' and the shippedIn of a return rely on
 * that. Where one period builds on another, transfer() must come between their recalculations.
 */
#include "books.h"

namespace stkbas::books {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The queries here read what the last run left in the tables. Since figures() drops empty cells, a
// row of negatives() reads 'AVG A' without a lot and 'LOT LOTS L2' with one.
class Costing : public Books {
protected:
    /// The worked example of docs/costing.md. The receipt of the 2nd is entered last, and at another rate.
    void enterWorkedExample(const std::string& item)
    {
        enter({{{Receipt, item, 10, 1000}}, "2026-01-05"});
        enter({{{Receipt, item, 10, 1300}}, "2026-01-10"});
        enter({{{Shipment, item, 15, 9000}}, "2026-01-15"});
        enter({{{Receipt, item, 5, 800}}, "2026-01-20"});
        enter({{{Shipment, item, 6, 4000}}, "2026-01-25"});
        enter({{{Receipt, item, 5, 400}}, "2026-01-02", 0.25_dec});
    }

    static Figures shipments(const std::string& item)
    {
        return figures(
            sql("select Cost1, Cost2 from INTransDtl where TransCode = 3 and ItemID = {} order by Sys", item));
    }

    static Figures layers(const std::string& item, int period = 1)
    {
        return figures(sql(R"(select DocNo, Qty, Cost1 from INFIFOBalance
                              where ItemID = {} and PeriodID = {} order by LocationID, FIFO_ID)",
                           item, period));
    }

    static Figures errors() { return figures(sql("select TRNo, LineNo, ErrorMsg from INTroubleRecalc order by 1, 2")); }
    static Figures negatives()
    {
        return figures(sql("select ItemID, LocationID, LotID from TempItem order by 1, 2, 3"));
    }
};

// By average, 25 units worth 2700 are there on the 15th, the late entry included, so 15 leave at
// 108 for 1620; then 1080 + 800 over 15 units is 125.3333, and 6 leave for 752. FIFO first takes 5
// at 80 and 10 at 100 for 1400, LIFO 10 at 130 and 5 at 100 for 1800. In the second valuation the
// receipt of the 2nd counts at 0.25, so 1250 over 25 units gives 750.
TEST_F(Costing, EachMethodGivesTheFiguresWorkedByHand)
{
    for (const char* item : {"AVG", "FIFO", "LIFO", "STD"})
        enterWorkedExample(item);
    recalculate();

    EXPECT_THAT(shipments("AVG"), ElementsAre("1620 750", "752 360"));
    EXPECT_THAT(shipments("FIFO"), ElementsAre("1400 600", "780 390"));
    EXPECT_THAT(shipments("LIFO"), ElementsAre("1800 900", "900 450"));
    EXPECT_THAT(shipments("STD"), ElementsAre("1650 825", "660 330"));
    EXPECT_THAT(figures(sql(R"(select ItemID, InQty, OutQty, EndQty2, EndValue1, EndValue2, UnitCost1
                               from INItemBalance natural join vINItemBalance order by 1)")),
                ElementsAre("AVG 30 21 18 1128 540 125.3333", "FIFO 30 21 18 1320 660 146.6667",
                            "LIFO 30 21 18 800 300 88.8889", "STD 30 21 18 990 495 110"));
    EXPECT_THAT(layers("FIFO"), ElementsAre("D8 4 130", "D10 5 160"));
    EXPECT_THAT(layers("LIFO"), ElementsAre("D18 5 80", "D13 4 100"));
    // The receipts cost 3500 and enter at 30 times 110, or 3300.
    EXPECT_EQ(db::scalar<Decimal>("select sum(Variance1) from INTransDtl where ItemID = 'STD'"), 200);
    EXPECT_THAT(errors(), IsEmpty());
    EXPECT_THAT(negatives(), IsEmpty());
}

// The item's own method comes last in the loop, after the runs by Fifo and Lifo, so the final
// check shows that a run at standard keeps no layers of an earlier one.
TEST_F(Costing, AChosenMethodOverridesTheItemsOwn)
{
    enterWorkedExample("STD");
    for (const auto& [method, ending] : {std::pair{Average, "STD A 9 1128"},
                                         {Fifo, "STD A 9 1320"},
                                         {Lifo, "STD A 9 800"},
                                         {OwnMethod, "STD A 9 990"}}) {
        recalculate(1, method);
        EXPECT_THAT(endings(), ElementsAre(ending));
    }
    EXPECT_THAT(layers("STD"), IsEmpty());
}

// BySequence goes by day and then by entry, so the shipment misses the receipt entered after it on
// the same day: 3000 / 20 for 10 units is 1500. ByTime sees all three receipts, 6000 / 30, for
// 2000. ByEntry sees the first alone, for 1000.
TEST_F(Costing, TheSortOptionDecidesWhichReceiptsAShipmentSees)
{
    enter({{{Receipt, "AVG", 10, 1000}}, "2026-01-05 08:00"});
    enter({{{Shipment, "AVG", 10}}, "2026-01-15 12:00"});
    enter({{{Receipt, "AVG", 10, 3000}}, "2026-01-15 09:00"});
    enter({{{Receipt, "AVG", 10, 2000}}, "2026-01-02 09:00"});
    for (const auto& [order, cost] :
         {std::pair{BySequence, "1500 750"}, {ByTime, "2000 1000"}, {ByEntry, "1000 500"}}) {
        recalculate(1, OwnMethod, order);
        EXPECT_THAT(shipments("AVG"), ElementsAre(cost));
    }
}

// One rule with its documents and what must come of them. The costs have a text for each line of
// all the documents in the order of entry, the endings one for each balance, zero ones included.
struct Story {
    std::string rule;
    std::vector<std::vector<Line>> documents;
    Figures costs;
    Figures endings;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Story's namespace.
// PrintToStringParamName makes the test's name of it, so a rule must be unique and consist of
// letters, digits or underscores.
void PrintTo(const Story& story, std::ostream* out)
{
    *out << story.rule;
}

// Two rules, traced. A debit of 200 on layers of 1 and 3 units adds 50 to each unit, so the first
// leaves at 150; the credit of 550 then takes half of the remaining 1100, and 3 units leave at 175
// for 525. In the dip, 5 units have left at 100 without cover; 2 units bought for 80 cover 200 of
// that, a variance of -120, and 3 of the next 8 cover 300 with 120, for -180.
const Story Stories[] = {
    {"TheLastUnitTakesAllRemainingValue",
     {{{Receipt, "AVG", 3, 100}}, {{Shipment, "AVG", 1}}, {{Shipment, "AVG", 1}}, {{Shipment, "AVG", 1}}},
     {"100", "33.3333", "33.3334", "33.3333"},
     {"AVG A 0 0"}},
    {"ATransferArrivesAtTheCostAtWhichItLeft",
     {{{Receipt, "FIFO", 4, 400}, {Receipt, "FIFO", 4, 800}, {Receipt, "FIFO", 1, 7, "B"}},
      {{Leave, "FIFO", 5, 9999}, {Arrive, "FIFO", 5, 9999, "B"}, {Leave, "FIFO", 1}, {Arrive, "FIFO", 1, 0, "FAR"}}},
     {"400", "800", "7", "600", "600", "200", "200"},
     {"FIFO A 2 400", "FIFO B 6 607", "FIFO FAR 1 200"}},
    {"AReturnComesBackAtTheCostOfItsShipmentOrElseAtTheCurrentCost",
     {{{Receipt, "AVG", 10, 1000}},
      {{Shipment, "AVG", 10, 5000}},
      {{Receipt, "AVG", 2, 600}},
      {{SalesReturn, "AVG", 2, 1000, "A", "", 2}},
      {{SalesReturn, "AVG", 1, 500}}},
     {"1000", "1000", "600", "200", "200"},
     {"AVG A 5 1000"}},
    {"AReturnIntoEmptyStockTakesTheLastCost",
     {{{Receipt, "LIFO", 4, 200}}, {{Shipment, "LIFO", 4, 900}}, {{SalesReturn, "LIFO", 1, 225}}},
     {"200", "200", "50"},
     {"LIFO A 1 50"}},
    {"GoodsSentBackLeaveAtTheirCostAndTheRefundMakesTheVariance",
     {{{Receipt, "AVG", 10, 1000}, {Receipt, "AVG", 10, 2000}}, {{ReceiptReturn, "AVG", 2, 400}}},
     {"1000", "2000", "400/100"},
     {"AVG A 18 2700"}},
    {"ProductsShareWhatWasIssuedAlsoOnLaterLines",
     {{{Receipt, "AVG", 10, 1000}},
      {{Product, "MADE", 1, 5555}, {Issue, "AVG", 7}, {Product, "MADE", 2, 0, "B"}, {Issue, "WORK", 1, 300}},
      {{Issue, "MADE", 1}, {Product, "AVG", 1}}},
     {"1000", "333.3333", "700", "666.6667", "300", "333.3333", "333.3333"},
     {"AVG A 4 633.3333", "MADE A 0 0", "MADE B 2 666.6667"}},
    {"ValueAloneChangesTheCostOfTheLayersThatAreThere",
     {{{Receipt, "FIFO", 1, 100}, {Receipt, "FIFO", 3, 900}},
      {{Debit, "FIFO", 0, 200}},
      {{Receipt, "FIFO", 1, 50}},
      {{Shipment, "FIFO", 1}},
      {{Credit, "FIFO", 0, 550}},
      {{Shipment, "FIFO", 3}}},
     {"100", "900", "200", "50", "150", "550", "525"},
     {"FIFO A 1 25"}},
    {"ValueThatTheStockCannotTakeIsVariance",
     {{{Debit, "AVG", 0, 70}}, {{Receipt, "AVG", 2, 100}}, {{Credit, "AVG", 0, 130}}},
     {"70/70", "100", "130/30"},
     {"AVG A 2 0"}},
    {"AReceiptAfterADipKeepsItsOwnUnitCost",
     {{{Receipt, "FIFO", 5, 500}},
      {{Shipment, "FIFO", 10}},
      {{Receipt, "FIFO", 2, 80}},
      {{Receipt, "FIFO", 8, 320}},
      {{Shipment, "FIFO", 1}}},
     {"500", "1000", "80/-120", "320/-180", "40"},
     {"FIFO A 4 160"}},
    {"AShipmentBeforeAnyCostIsKnownIsChargedByTheReceiptThatCoversIt",
     {{{Shipment, "AVG", 4}}, {{Receipt, "AVG", 10, 1000}}},
     {"0", "1000/400"},
     {"AVG A 6 600"}},
    {"AnIdentifiedSerialNumberKeepsItsOwnCost",
     {{{Receipt, "SERIAL", 2, 200, "LOTS", "S1:1 S2:1"}, {Receipt, "SERIAL", 1, 700, "LOTS", "S3:1"}},
      {{Leave, "SERIAL", 2, 0, "LOTS", "S1:1 S3:1"}, {Arrive, "SERIAL", 2, 0, "B", "S1:1 S3:1"}},
      {{Shipment, "SERIAL", 2, 0, "B", "S1:1 S3:1"}},
      {{SalesReturn, "SERIAL", 1, 0, "LOTS", "S3:1", 3}}},
     {"200", "700", "800", "800", "800", "700"},
     {"SERIAL B 0 0", "SERIAL LOTS 2 800"}},
};

class CostingRule : public Books, public testing::WithParamInterface<Story> {};

// The documents share the default day and time, so BySequence values them in the order listed.
TEST_P(CostingRule, Holds)
{
    for (const auto& lines : GetParam().documents)
        enter({lines});
    recalculate();
    EXPECT_EQ(lineCosts(), GetParam().costs);
    EXPECT_EQ(endings(), GetParam().endings);
}

INSTANTIATE_TEST_SUITE_P(Stories, CostingRule, testing::ValuesIn(Stories), testing::PrintToStringParamName());

// The receipt enters at the old 110, so 1000 paid against 1100 leaves -100. The new standard
// already counts on its own day: ten units rise from 110 to 120, the shipment's line shows that
// 100 as variance, and 2 units leave for 240.
TEST_F(Costing, ANewStandardCostRevaluesTheStockWithItsNextMovement)
{
    db::execute("insert into INStdCost (ItemID, RevalueDate, StdCost) values ('STD', '2026-01-20', 120)");
    enter({{{Receipt, "STD", 10, 1000}}, "2026-01-19"});
    enter({{{Shipment, "STD", 2}}, "2026-01-20"});
    recalculate();
    EXPECT_THAT(lineCosts(), ElementsAre("1000/-100", "240/100"));
    EXPECT_THAT(endings(), ElementsAre("STD A 8 960"));
}

// Nothing moves after the 20th, so the run itself writes an adjustment document with a line for
// each stock: 5 units at A and 4 at B rise from 10 to 15, by 25 and 20.
TEST_F(Costing, ANewStandardCostRevaluesEveryStockThatNothingMovesAfterIt)
{
    otherUser().runScript(R"(update INItem set STD_COST = 10 where ItemID = 'STD';
                   insert into INStdCost (ItemID, RevalueDate, StdCost) values ('STD', '2026-01-20', 15);
                   select setval(pg_get_serial_sequence('INTransHdr', 'sys'), 100))");
    enter({{{Receipt, "STD", 10, 100}}, "2026-01-05"});
    enter({{{Receipt, "STD", 10, 100}}, "2026-01-10"});
    enter({{{Receipt, "STD", 4, 40, "B"}}, "2026-01-12"});
    enter({{{Shipment, "STD", 15}}, "2026-01-15"});
    recalculate();
    const auto revaluations = [] {
        return figures(sql(R"(select TrNo, TrDate, LocationID, Qty, Cost1, Variance1, Variance2
                              from INTransHdr join INTransDtl using (SiteID, Sys) where TrNo like 'SC%' order by 1, 3)"));
    };
    // The standard of 7.5 in the second valuation is 15 at the period's rate of 2.
    EXPECT_THAT(revaluations(),
                ElementsAre("SC260120-001 2026-01-20 A 0 0 -25 -12.5", "SC260120-001 2026-01-20 B 0 0 -20 -10"));
    EXPECT_THAT(figures(sql("select ItemID, LocationID, EndQty, EndValue1, EndValue2 from vINItemBalance order by 2")),
                ElementsAre("STD A 5 75 37.5", "STD B 4 60 30"));

    // Another run replaces the revaluation, and one that is posted stays.
    recalculate();
    EXPECT_THAT(revaluations(),
                ElementsAre("SC260120-001 2026-01-20 A 0 0 -25 -12.5", "SC260120-001 2026-01-20 B 0 0 -20 -10"));
    post();
    EXPECT_THAT(journal(db::scalar<int>("select Sys from INTransHdr where TrNo = 'SC260120-001'")),
                ElementsAre("Stock 45", "Variance -45"));
    recalculate();
    EXPECT_EQ(revaluations().size(), 2);
    close(1);

    // A stock that moves after the new standard is revalued by that line, and needs no revaluation of its own.
    enter({{{Shipment, "STD", 1}}, "2026-02-10"});
    db::execute("insert into INStdCost (ItemID, RevalueDate, StdCost) values ('STD', '2026-02-05', 20)");
    transfer(1);
    recalculate(2);
    // Five units at A rise from 15 to 20, hence the 25 on the shipment that takes one of them.
    EXPECT_THAT(lineCosts(), Contains("20/25"));
    EXPECT_THAT(figures(sql("select TrNo from INTransHdr where PeriodID = 2 and TrNo like 'SC%'")),
                ElementsAre("SC260205-001"));
    EXPECT_THAT(endings(2), ElementsAre("STD A 4 80", "STD B 4 80"));

    // Without a type for the adjustment, the stock stays as it is, and the error list says why.
    db::execute("update QWTrType set Budget_ = 1 where Transcode = 5");
    // With the type of code 5 marked as budget, B keeps its 4 units at 15, while A still gets its
    // rise through the shipment.
    recalculate(2);
    EXPECT_THAT(errors(),
                ElementsAre("0 The standard cost of 2026-02-05 cannot revalue this stock: there is no type of "
                            "debit adjustment."));
    EXPECT_THAT(endings(2), ElementsAre("STD A 4 80", "STD B 4 60"));
}

TEST_F(Costing, WithManufacturingAProductCarriesWhatItsOrderWasIssuedInAnyPeriod)
{
    enter({{{Receipt, "AVG", 10, 1000}}});
    enter({{{Credit, "AVG", 6}}});
    enter({{{Debit, "AVG", 1}}, "2026-02-03"});
    enter({{{Debit, "MADE", 2, 444}}, "2026-02-04"});
    // Puts documents 2 to 4 on one order. With 1 as the routine's last argument, the 2 units of
    // MADE carry the 600 issued in January less the 100 of document 3 in February: 500 instead of
    // the 444 entered.
    db::execute("update INTransHdr set Mf = 1, OrderNo = 'MO1', POS_ = (Sys = 3)::integer where Sys > 1");
    recalculate(1);
    transfer(1);

    recalculate(2);
    EXPECT_THAT(lineCosts(), ElementsAre("1000", "600", "100", "444"));
    db::execute("select IN_Recalculate(2, '2026-02-28', '23:59:59', 0, 1, 1)");
    EXPECT_THAT(lineCosts(), ElementsAre("1000", "600", "100", "500"));
}

// The 5 units shipped in February use up the 4 left at 130 and one at 160, for 680. The return
// names the January shipment of 15 units for 1400, so its 3 units come in at 93.3333.
TEST_F(Costing, TheNextPeriodStartsFromTheLayersAndShipmentsOfThisOne)
{
    enterWorkedExample("FIFO");
    enter({{{Shipment, "FIFO", 5}}, "2026-02-03"});
    enter({{{SalesReturn, "FIFO", 3, 0, "A", "", 3}}, "2026-02-04"});
    recalculate(1);
    transfer(1);
    EXPECT_THAT(layers("FIFO", 2), ElementsAre("D2 4 130", "D4 5 160"));

    recalculate(2, Average); // which must not cost the period its beginning layers
    recalculate(2);
    EXPECT_EQ(shipments("FIFO").back(), "680 340");
    EXPECT_THAT(layers("FIFO", 2), ElementsAre("D2 0 130", "D4 4 160", "D8 3 93.3333"));

    // A beginning balance corrected by hand no longer matches its layers, and prevails.
    db::execute("update INItemBalance set BeginValue1 = 1800 where PeriodID = 2");
    recalculate(2);
    // 1800 over 9 units is 200 each, so the 4 that remain are worth 800, and the return adds 280.
    EXPECT_THAT(endings(2), ElementsAre("FIFO A 7 1080"));
}

// The corrected costs still add up to the balance, 2 x 120 + 2 x 180 = 600; otherwise the balance
// would prevail over its layers. Cost2 is left as it was, so the second figure stays 100.
TEST_F(Costing, ALayerCorrectedByHandIsCarriedOnAsCorrected)
{
    enter({{{Receipt, "FIFO", 2, 200}, {Receipt, "FIFO", 2, 400}}});
    enter({{{Shipment, "FIFO", 2}}, "2026-02-03"});
    recalculate(1);
    db::execute("update INFIFOBalance set Cost1 = case FIFO_ID when 1 then 120 else 180 end");
    transfer(1);
    recalculate(2);
    EXPECT_THAT(shipments("FIFO"), ElementsAre("240 100"));
}

// The stock holds 50 without a unit, so a credit of that amount is all cost and no variance.
TEST_F(Costing, ValueWithoutQuantityCanBeWrittenOff)
{
    db::execute("insert into INItemBalance (ItemID, LocationID, PeriodID, BeginValue1) values ('AVG', 'A', 1, 50)");
    enter({{{Credit, "AVG", 0, 50}}});
    recalculate();
    EXPECT_THAT(lineCosts(), ElementsAre("50"));
    EXPECT_THAT(endings(), ElementsAre("AVG A 0 0"));
}

// All 20 units share 3000, so a lot is worth 150 a unit whatever its own receipt cost: the 10 of
// L1 arrive at 1500, not 1000. The expiry date is set before the transfer is entered, so B can
// have it from the receipt alone.
TEST_F(Costing, LotsShareTheItemsValueAndKeepTheirDetailsWhenMoved)
{
    enter({{{Receipt, "LOT", 10, 1000, "LOTS", "L1:10"}, {Receipt, "LOT", 10, 2000, "LOTS", "L2:10"}}});
    db::execute("update INTransLot set Expired = '2027-01-31' where LotID = 'L2'");
    enter({{{Leave, "LOT", 12, 0, "LOTS", "L1:10 L2:2"}, {Arrive, "LOT", 12, 0, "B", "L1:10 L2:2"}}});
    recalculate();
    EXPECT_THAT(
        figures(sql(R"(select LocationID, LotID, InQty, OutQty, EndValue1, Expired
                               from INLot natural join vINLot order by 1, 2)")),
        ElementsAre("B L1 10 0 1500", "B L2 2 0 300 2027-01-31", "LOTS L1 10 10 0", "LOTS L2 10 2 1200 2027-01-31"));
}

// The first run takes in every document, so that the second has figures to withdraw. The limit of
// 12:00:00 includes that whole second: 12:00:00.5 counts and 12:00:01 does not, which makes 1 + 2
// units. The cancelled document loses its lot, and its balance stays at zero.
TEST_F(Costing, VoidBudgetAndLaterDocumentsAreLeftOut)
{
    enter({{{Receipt, "AVG", 1, 100}}, "2026-01-09 23:00"});
    enter({{{Receipt, "AVG", 2, 200}}, "2026-01-10 12:00:00.5"});
    const int later = enter({{{Receipt, "AVG", 4, 400}}, "2026-01-10 12:00:01"});
    const int cancelled = enter({{{Receipt, "AVG", 8, 800}, {Receipt, "LOT", 1, 1, "LOTS", "L1:1"}}, "2026-01-01"});
    const int planned = enter({{{Receipt, "AVG", 16, 1600}}, "2026-01-01"});
    recalculate();
    db::execute("update INTransHdr set Void_ = 1 where Sys = {}", cancelled);
    db::execute("update INTransHdr set TrType = 'PLAN' where Sys = {}", planned);

    db::execute("select IN_Recalculate(1, '2026-01-10', '12:00:00', 0, 1, 0)");
    EXPECT_THAT(endings(), ElementsAre("AVG A 3 300", "LOT LOTS 0 0"));
    EXPECT_FALSE(db::exists("select from INLot"));
    post();
    EXPECT_THAT(journal(later), IsEmpty());
}

// AVG dips below zero because its shipment is entered before the receipt of the same day. FIFO
// does so too, but MINUS allows it, so it is not listed.
TEST_F(Costing, ErrorsAndNegativeStockReplaceTheLastRunsForTheItemsCovered)
{
    db::execute("update INItem set STD_COST = 0");
    enter({{{Shipment, "AVG", 1}, {Shipment, "FIFO", 1, 0, "MINUS"}, {Receipt, "STD", 1, 5}}});
    enter({{{Receipt, "LOT", 5, 50, "LOTS", "L1:4"}, {Receipt, "AVG", 3, 30}}});
    enter({{{Shipment, "LOT", 1, 0, "LOTS", "L2:1"}}});
    enter({{{Leave, "AVG", 1}}});
    enter({{{Debit, "LIFO", 1}}});
    recalculate();
    const Figures others = errors();
    EXPECT_THAT(others, ElementsAre(HasSubstr("D1 3 The item has no standard cost"),
                                    "D2 1 The lots of this line add up to 4, not to its quantity 5.",
                                    HasSubstr("D4 1 The other side of this transfer is missing"),
                                    HasSubstr("D5 1 No cost is known")));
    EXPECT_THAT(negatives(), ElementsAre("AVG A", "LOT LOTS L2"));
    EXPECT_THAT(figures(sql("select ItemID, TrNo, QtyAfter from TempItemTrail order by 1")),
                ElementsAre("AVG D1 -1", "LOT D3 -1"));

    // Puts the receipt before the shipment, so that AVG no longer dips, and then runs AVG alone.
    // Its error on D4 goes. The entries of STD, LOT and LIFO stay, even those for the deleted D3
    // and D5, because the run does not cover these items.
    db::execute("update INTransHdr set TrDate = '2026-01-01' where Sys = 2");
    db::execute("delete from INTransHdr where Sys in (3, 4, 5)");
    db::execute("select IN_Recalculate2(1, '2026-01-31', '23:59:59', 0, 1, 'AVG', 0)");
    EXPECT_THAT(errors(), ElementsAre(others[0], others[1], others[3]));
    EXPECT_THAT(negatives(), ElementsAre("LOT LOTS L2"));
    EXPECT_THAT(endings(), testing::IsSupersetOf({"AVG A 2 20", "LIFO A 1 0"}));
}

// MADE needs the cost of all that was issued for it, 50 of AVG and 30 of FIFO, so the run takes in
// FIFO too. LIFO has no part in it and gets no balance.
TEST_F(Costing, OneItemTakesAlongWhatIsMadeOfIt)
{
    enter({{{Receipt, "AVG", 2, 100}, {Receipt, "FIFO", 1, 30}, {Receipt, "LIFO", 1, 9}}});
    enter({{{Issue, "AVG", 1}, {Issue, "FIFO", 1}, {Product, "MADE", 1}}});
    db::execute("select IN_Recalculate2(1, '2026-01-31', '23:59:59', 0, 1, 'AVG', 0)");
    EXPECT_THAT(endings(), ElementsAre("AVG A 1 50", "FIFO A 0 0", "MADE A 1 80"));
}

// The backdated receipt raises the average from 100 to 200, so the 2 units issued cost 400 instead
// of 200. The production loses its journal and gets a new one at the next posting.
TEST_F(Costing, APostedDocumentNeverChangesItsCostUnderItsJournal)
{
    enter({{{Receipt, "AVG", 10, 1000}}});
    const int production = enter({{{Issue, "AVG", 2}, {Product, "MADE", 1}}});
    recalculate();
    post();
    enter({{{Receipt, "AVG", 10, 3000}}, "2026-01-01"});
    recalculate();
    EXPECT_THAT(journal(production), IsEmpty());
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("D2 1 The cost of this production has changed")));

    enter({{{Shipment, "AVG", 1}}});
    recalculate();
    post();
    EXPECT_THAT(journal(production), ElementsAre("Products 400", "Stock -400"));
    const Figures before = everything();
    // By FIFO the unit of D4 would come from the receipt of the 1st, at 300 instead of 200. The
    // run is refused as a whole and changes nothing.
    EXPECT_THAT(refusal([] { recalculate(1, Fifo); }), HasSubstr("would change the cost of D4, which is posted"));
    EXPECT_EQ(everything(), before);
}

// AVG has a document in the period; MADE has none, just a log row with a LastRollUp, and must be
// stamped with a later time as well.
TEST_F(Costing, ARunLeavesTheStampsThatTheCloseLooksFor)
{
    enter({{{Receipt, "AVG", 1, 1}}, "2026-02-01"});
    otherUser().runScript(
        "insert into INItemPeriodLog (ItemID, PeriodID, LastRollUp) values ('MADE', 2, localtimestamp)");
    db::execute("select IN_Recalculate(2, '2026-02-28', '23:59:59', 0, 1, 1)");
    EXPECT_THAT(figures(sql(R"(select ItemID from INItemPeriodLog
                               where LastRecalcUseMF_ = 1 and LastRecalc > coalesce(LastRollUp, '-infinity')
                               order by 1)")),
                ElementsAre("AVG", "MADE"));
    EXPECT_TRUE(db::exists(R"(select from QWExceptionLog
                              where Submenu = 'Recalculate' and EventStatus = 0
                                and QWLog_SubInt(EventStr, 'period', '(') = 2
                                and EventDate > (select max(EntryTime) from INTransHdr))"));
}

// A run in the other session's open transaction holds its marker, so a second run returns the
// number of that marker instead of 0.
TEST_F(Costing, WhileOneRunsASecondIsTurnedAwayAndDocumentsWait)
{
    enterWorkedExample("AVG");
    const auto marker = [] { return db::scalar<int>("select IN_RecalculateInProcess()"); };
    // Declared outside the transaction: destroyed inside, it would wait for an update that the
    // transaction itself holds up.
    std::future<void> change;
    otherUser().transaction([&] {
        otherUser().run(recalculation(1));
        EXPECT_EQ(marker(), 1);
        EXPECT_EQ(db::scalar<int>("{}", recalculation(2)), 1);
        change = startBlocked(sql("update INTransHdr set TrDate = '2026-01-03' where Sys = 1"));
    });
    change.get();

    otherUser().transaction([&] {
        otherUser().run(sql("select from CostingRuns where Marker = 2 for update"));
        EXPECT_EQ(db::scalar<int>("{}", recalculation(1)), 2);
    });
    EXPECT_EQ(marker(), 0);
}

// The lock halts the run at INItemPeriodLog with its work uncommitted, and ending its session
// rolls that work back. The kill must come before get(), which would otherwise wait for a lock
// that this same block holds.
TEST_F(Costing, ARunKilledBeforeItsLastStepLeavesNothing)
{
    enterWorkedExample("FIFO");
    const Figures before = everything();
    otherUser().transaction([&] {
        otherUser().run(sql("lock INItemPeriodLog"));
        auto run = startBlocked(recalculation());
        killBlocked();
        EXPECT_THROW(run.get(), db::Error);
    });
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(db::scalar<int>("select IN_RecalculateInProcess()"), 0);

    recalculate();
    EXPECT_THAT(endings(), ElementsAre("FIFO A 9 1320"));
}

} // namespace
} // namespace stkbas::books
