// What must hold of any month, whatever is in it.

#include "books.h"

#include <random>

namespace stkbas::books {
namespace {

/// Each rule with the query for the rows that break it, and the periods in which they do.
const std::pair<const char*, const char*> Rules[] = {
    {"beginning + in - out of the history is the ending balance", R"(
        select PeriodID from INItemBalance b natural join vINItemBalance e
        cross join lateral (select coalesce(sum(InQty - OutQty), 0) Qty, coalesce(sum(InQty2 - OutQty2), 0) Qty2,
                                   coalesce(sum(InValue1 - OutValue1), 0) Value1 from vINItemHistory h
                            where (h.ItemID, h.LocID, h.PeriodID) = (b.ItemID, b.LocationID, b.PeriodID)) h
        where (BeginQty + Qty, BeginQty2 + Qty2, BeginValue1 + Value1) <> (EndQty, EndQty2, EndValue1))"},
    {"a period begins as the one before it ended", R"(
        select ItemID, LocationID, PeriodID + 1 as PeriodID, EndQty, EndQty2, EndValue1, EndValue2 from vINItemBalance
        where PeriodID < 4 and (EndQty, EndValue1, EndValue2) <> (0, 0, 0)
        except select ItemID, LocationID, PeriodID, BeginQty, BeginQty2, BeginValue1, BeginValue2 from INItemBalance)"},
    {"value has the sign of its quantity, or is nothing", R"(
        select PeriodID from vINItemBalance
        where sign(EndValue1) not in (0, sign(EndQty)) or sign(EndValue2) not in (0, sign(EndQty)))"},
    {"no cost is negative", R"(
        select PeriodID from INTransDtl d join INTransHdr using (SiteID, Sys) where d.Cost1 < 0 or d.Cost2 < 0
        union all select PeriodID from INFIFOBalance where Cost1 < 0 or Cost2 < 0)"},
    {"layers add up to the balance", R"(
        select PeriodID from vINItemBalance b join INItem i using (ItemID)
        left join INFIFOBalance f using (ItemID, LocationID, PeriodID)
        group by ItemID, LocationID, PeriodID, ValueMtd, EndQty, EndValue1, EndValue2
        having (ValueMtd in ('FIFO', 'LIFO') or count(f.Qty) filter (where f.Qty <> 0) > 0)
           and (coalesce(sum(Qty), 0), coalesce(sum(Value1), 0), coalesce(sum(Value2), 0))
               <> (EndQty, EndValue1, EndValue2))"},
    {"lots add up to the balance", R"(
        select ItemID, LocationID, PeriodID, EndQty, EndValue1, EndValue2 from vINItemBalance join INItem using (ItemID)
        where Lot_ > 0 and EndQty <> 0
        except select ItemID, LocationID, PeriodID, sum(EndQty), sum(EndValue1), sum(EndValue2) from vINLot
        group by 1, 2, 3)"},
    {"a lot's history agrees with its balance", R"(
        select ItemID, LocationID, PeriodID, LotID, sum(InQty), sum(OutQty) from vINItemLotHistory group by 1, 2, 3, 4
        except select ItemID, LocationID, PeriodID, LotID, InQty, OutQty from INLot)"},
    {"every document is posted, with its journal", R"(
        select PeriodID from vINMovement where Posted = 0 union all select periodid from vIN_PostedNoJurnal)"},
    {"debits equal credits in every journal, for each entity", R"(
        select PeriodID from GLTRDtl join GLTRHdr using (Sys) join GLCOA a using (COAID)
        group by Sys, PeriodID, a.EntityID
        having sum(Dr1) <> sum(Cr1) or sum(Dr2) <> sum(Cr2))"},
    {"each inventory account moves by the change in the value of its stock", R"(
        select PeriodID from (
            select b.PeriodID, coalesce(l.WIP_Acc, g.Inventory_Acc), InValue1 - OutValue1, InValue2 - OutValue2
            from INItemBalance b join INItem i using (ItemID) join INLocation l using (LocationID)
            join INWarehouse w on w.ID = l.WarehouseID
            join INGLGroupDtl g on (g.ID, g.EntityID) = (i.GL_GroupID, w.EntityID)
            union all
            select PeriodID, COAID, Cr1 - Dr1, Cr2 - Dr2 from GLTRHdr join GLTRDtl using (Sys)
            where COAID in (select Inventory_Acc from INGLGroupDtl g join INItem i on i.GL_GroupID = g.ID
                            where i.ItemType <> 3 union select WIP_Acc from INLocation)
        ) changes (PeriodID, COAID, Amount1, Amount2)
        group by PeriodID, COAID having sum(Amount1) <> 0 or sum(Amount2) <> 0)"},
};

// Where each item is costed by its own method.
constexpr auto AtStandard = R"(
    select b.PeriodID, b.LocationID, b.EndQty, b.EndValue1, b.EndValue2, s.Cost1 from vINItemBalance b
    join QWPeriod p using (PeriodID)
    join lateral (select * from StandardCosts(b.PeriodID) s
                  where s.ItemID = b.ItemID and p.EndDate >= s.FromDate and p.EndDate < s.BeforeDate) s on true
    where (b.EndValue1, b.EndValue2) <> (round(b.EndQty * s.Cost1, 4), round(b.EndQty * s.Cost2, 4)))";

// Wraps each query of Rules as a subquery and wants no row back, so a new rule must return a
// column PeriodID for the filter here. The default of 12 takes in every period of the small
// company.
void expectAgreement(int lastPeriod = 12)
{
    for (const auto& [rule, breaches] : Rules) {
        EXPECT_EQ(
            db::execute("select from ({}) breach where PeriodID <= {}", Sql::trusted(breaches), lastPeriod).size(), 0)
            << rule;
    }
}

/// Documents of every kind in any order of dates, with awkward fractions. Stock often runs out or goes below zero.
/// Now and then a standard cost of the month is entered, changed or deleted.
class RandomMonths : public Books, public testing::WithParamInterface<int> {
protected:
    // Draws a day from 1 to 28, which exists in every month. One call in four deletes the
    // standards from the first of the month to that day, perhaps none; the others enter 50.00 to
    // 249.99, replacing a cost already there for that day.
    void changeRandomStandard(int month)
    {
        const std::string day = fmt::format("2026-{}-{}", month, 1 + below(28));
        if (below(4) == 0)
            db::execute("delete from INStdCost where RevalueDate between date_trunc('month', {}::date) and {}", day,
                        day);
        else
            db::execute(R"(insert into INStdCost (ItemID, RevalueDate, StdCost) values ('STD', {}, {})
                           on conflict (ItemID, RevalueDate) do update set StdCost = excluded.StdCost)",
                        day, Decimal{5000 + below(20000)} / 100);
    }

    // Enters one document of one to three random lines. Codes repeated in the list are drawn more
    // often, a receipt three times in eleven. A transfer or production gets a second line for each
    // one drawn, so that no departure lacks its arrival and no product an issue.
    void enterRandomDocument(int month)
    {
        std::vector<Line> lines;
        const Code code = oneOf(
            {Receipt, Receipt, Receipt, ReceiptReturn, Shipment, Shipment, SalesReturn, Debit, Credit, Product, Leave});
        for (int count = 1 + below(3); count > 0; --count) {
            // A copy, not a reference: the edits below shape the arrival and must not reach the
            // departure already stored. The new location may be the same one.
            Line line = lines.emplace_back(randomLine(code));
            if (code == Leave) {
                line.code = Arrive;
                line.at = location();
                lines.push_back(line);
            } else if (code == Product) {
                lines.push_back(randomLine(Issue));
            }
        }
        // The random lines of a return name no shipment. This one takes back a line of the last
        // shipment, if there was one, perhaps from an earlier month or for a second time.
        if (code == SalesReturn && lastShipment_.shippedIn != 0)
            lines.push_back(lastShipment_);

        // The date is drawn apart from the order of entry, so that BySequence, ByTime and ByEntry
        // can differ. The rate runs from 0.001 to 0.999 and is never zero.
        const int sys = enter(
            {lines, fmt::format("2026-{}-{} {}:00", month, 1 + below(28), below(24)), Decimal{1 + below(999)} / 1000});
        if (code == Shipment) {
            // enter() writes 1 as the shipped line number, so it must be the front line that is
            // remembered.
            lastShipment_ = lines.front();
            lastShipment_.code = SalesReturn;
            lastShipment_.shippedIn = sys;
        }
    }

private:
    // Gives 0 to limit - 1; the limit must be above zero. std::mt19937 yields the same numbers for
    // a seed with every standard library, and the remainder keeps that, as
    // std::uniform_int_distribution would not.
    int below(int limit) { return static_cast<int>(random_() % limit); }

    template <class T>
    T oneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[below(static_cast<int>(choices.size()))];
    }

    const char* location() { return oneOf({"A", "A", "A", "FAR"}); }

    Line randomLine(Code code)
    {
        Line line{code, oneOf({"AVG", "FIFO", "FIFO", "LIFO", "LIFO", "STD", "LOT", "MADE"}),
                  below(2) == 0 ? Decimal{1 + below(4)} : Decimal{1 + below(50000)} / 10000,
                  Decimal{below(99999)} / 100, location()};
        // Half of the adjustments carry value without quantity, and get no lots. Any other line of
        // LOT puts its whole quantity in one of L0 to L2, such as L1:2.5, so that the lots add up
        // to the line.
        if ((code == Debit || code == Credit) && below(2) == 0)
            line.qty = 0;
        else if (line.item == "LOT")
            line.lots = fmt::format("L{}:{}", below(3), line.qty.text());
        return line;
    }

    std::mt19937 random_{static_cast<unsigned>(GetParam())};
    Line lastShipment_{};
};

// Each month gets 120 documents, with a change of standard cost after every thirtieth, and then
// its month end. The snapshot taken there must survive a repeat of the same steps.
TEST_P(RandomMonths, StockAndLedgerAgreeAndASecondRunChangesNothing)
{
    const auto order = static_cast<Order>(GetParam() % 3);
    // Seeds 4, 5 and 6 force Average, Fifo and Lifo (4 - 2 = 2 is Average). The other six cost
    // each item by its own method, which gives each of the three orders two seeds.
    const auto method = GetParam() < 4 || GetParam() > 6 ? OwnMethod : static_cast<Method>(GetParam() - 2);
    // The order counts: posting makes journals from the costs just calculated, and the transfer
    // hands the endings to the next month as its beginnings.
    const auto monthEnd = [&](int month) {
        recalculate(month, method, order);
        post();
        transfer(month);
    };
    for (int month = 1; month <= 3; ++month) {
        for (int count = 0; count < 120; ++count) {
            enterRandomDocument(month);
            if (count % 30 == 29)
                changeRandomStandard(month);
        }
        monthEnd(month);

        const Figures once = everything();
        // Repeats the carry-over into this month too, before the run that starts from it. January
        // has no period before it.
        if (month > 1)
            transfer(month - 1);
        monthEnd(month);
        // Compared as a bool, so that a failure names the month instead of printing every row.
        EXPECT_TRUE(everything() == once) << "month " << month;
    }
    expectAgreement();
    // A forced method also values STD by average or by layers, so the check at standard holds just
    // for the items' own methods.
    if (method == OwnMethod) {
        EXPECT_THAT(figures(sql("{} order by 1, 2", Sql::trusted(AtStandard))), testing::IsEmpty())
            << "a stock at standard is worth its quantity times the standard in force";
    }
    for (int month = 1; month <= 3; ++month)
        close(month);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomMonths, testing::Range(0, 9));

using DemoBooks = DatabaseTest;

// Uses DatabaseTest without Empty, so the small company of Books is not there and the calls that
// Books wraps are spelled out. March must show no errors and no negative stock before its
// documents are posted.
TEST_F(DemoBooks, MarchGoesThroughTheMonthEnd)
{
    db::execute("select IN_Recalculate(3, '2026-03-31', '23:59:59', 0, 1, 0)");
    EXPECT_FALSE(
        db::exists("select from INTroubleRecalc where PeriodID = 3 union all select from TempItem where PeriodID = 3"));
    db::execute("call IN_BatchPosting('2026-03-01', '2026-03-31', '0', 'Z', '0', 'Z', '0', 'Z', 'INV', 'ADMIN', 1)");
    db::execute("call INCreate_ClosePeriod(3, 1, 'ADMIN')");
    db::execute("call INCreate_TransferBalance(3)");
    // April has only begun, with the mistakes that its own month end is there to find.
    expectAgreement(3);
}

} // namespace
} // namespace stkbas::books
