#include "books.h"

namespace stkbas::books {
namespace {

using testing::ElementsAre;

class StockPosition : public Books {
protected:
    /// An approved order of January with one line of AVG, counted in pairs and priced at 10 a piece.
    static void order(int sys, int code, const char* location, int qty)
    {
        db::execute(R"(insert into PSTransHdr (SiteID, Sys, EntityID, PeriodID, TrNo, TransCode, Approved)
                       values ('S', {}, 'ONE', 1, {}, {}, 1))",
                    sys, fmt::format("O{}", sys), code);
        db::execute(R"(insert into PSTransDtl (SiteID, Sys, LineNo, ItemID, LocationID, QT, Qty, Qty2, NetAmt)
                       values ('S', {}, 1, 'AVG', {}, {}, {}, {}, {}))",
                    sys, location, qty / 2, qty, qty * 2, qty * 10);
    }

    void deliver(int order, const Document& document)
    {
        db::execute("update INTransDtl set OrderSys = {}, OrderLineNo = 1 where Sys = {}", order, enter(document));
    }
};

TEST_F(StockPosition, OrdersAreOpenByWhatWasNotDeliveredUpToThePeriod)
{
    order(1, 51, "A", 20);
    order(2, 52, "A", 6);
    order(3, 52, "FAR", 4);
    order(4, 52, "A", 100);
    db::execute("update PSTransHdr set Void_ = 1 where Sys = 4");
    deliver(1, {{{Receipt, "AVG", 12, 120}}});
    deliver(1, {{{ReceiptReturn, "AVG", 2, 20}}});
    deliver(2, {{{Shipment, "AVG", 7}}, "2026-02-02"});
    db::execute("call IN_CountStock('AVG', 1)");

    EXPECT_THAT(figures(sql(R"(select LocationID, s.QtyInOrder, QtyAvailable, p.QtyInOrder, NetStock
                               from vSO_Available s join vPO_Available p using (PeriodID, ItemID, LocationID)
                               join vStockNet using (PeriodID, ItemID, LocationID) where PeriodID = 1 order by 1)")),
                ElementsAre("A 6 4 10 14", "FAR 4 -4 0 -4"));
    EXPECT_THAT(figures(sql("select TRNo, QtyCalc, QtyShippedCalc, QtyOutstandingCalc, NetAmtOS2 from vSO_Outstanding "
                            "order by 1")),
                ElementsAre("O1 10 5 5 100", "O3 2 0 2 40"));

    const Sql scope = sql("1, 'AVG', '0', 'Z', '0', 'Z', 'ADMIN       '");
    const Sql totals = sql("select SO_OutStandingQty({}), SO_OutStandingQty2({}), PO_OutStandingQty({}), "
                           "PO_OutStandingQty2({})",
                           scope, scope, scope, scope);
    EXPECT_THAT(figures(totals), ElementsAre("10 20 10 20"));
    otherUser().runScript("delete from LoginEntities where EntityID = 'TWO'");
    EXPECT_THAT(figures(totals), ElementsAre("6 12 10 20"));
}

TEST_F(StockPosition, ARecountTakesTheItemsQuantitiesFromItsLines)
{
    db::execute(R"(insert into INItemBalance (ItemID, LocationID, PeriodID, BeginQty, InQty)
                   values ('AVG', 'FAR', 1, 2, 99), ('FIFO', 'A', 1, 0, 99))");
    enter({{{Receipt, "AVG", 5, 50}, {Receipt, "FIFO", 1, 1}}});
    enter({{{Leave, "AVG", 2}, {Arrive, "AVG", 2, 0, "B"}}});
    db::execute("call IN_CountStock('AVG', 1)");

    EXPECT_THAT(endings(), ElementsAre("AVG A 3 0", "AVG B 2 0", "AVG FAR 2 0", "FIFO A 99 0"));
    EXPECT_THAT(figures(sql("select Desc_eng, CSL from vINItemHistory where ItemID = 'AVG' order by Sys, LineNo")),
                ElementsAre("Receipt Vendor", "Transfer Out B", "Transfer In A"));
}

} // namespace
} // namespace stkbas::books
