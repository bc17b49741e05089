/*
 * Shows stock documents and order schedules from records already in the shared buffers. The
 * document procedures differ in their title and meet in showDocument, which lists the INT2 lines
 * of the document in INT4; the two schedules meet in showSchedule, which lists the PSS rows of the
 * line in PST. The caller must have those buffers filled beforehand, as no key is passed in.
 */
#include "resources/windows/siblings/stock_documents.h"

#include "stkbas/siblings/fabmov.h"
#include "stkbas/siblings/fabops.h"
#include "stkbas/siblings/stkbuy.h"
#include "stkbas/siblings/stkcorr.h"
#include "stkbas/siblings/stkmake.h"
#include "stkbas/siblings/stkplan.h"
#include "stkbas/siblings/stksell.h"

namespace stkbas {
namespace {

// The first flag that holds wins, so a document both posted and voided reads Void, and one both
// approved and posted reads Posted.
const char* documentStatus()
{
    if (INT4->Void_ == 1)
        return "Void";
    if (INT4->Posted == 1)
        return "Posted";
    return INT4->Approved == 1 ? "Approved" : "Not approved";
}

/// A document is reached from a history, and must not give away the prices that the item history keeps back.
bool maySeePrices()
{
    constexpr RightsMask UnitPrice = 2;
    // Tests one bit of the mask: rights of 3 give 3 & 2 = 2 and show the prices, rights of 1 give
    // 0 and hide them.
    return (ds_Allowed("TINItemHistory") & UnitPrice) != 0;
}

/// The modules that own the documents edit them; here one is only shown, whatever the request.
void showDocument(std::string title)
{
    ListProcedure<StockDocumentWindow> list{"StockDocument", std::move(title)};
    auto& w = list.window();
    w.SEARCH.hide();
    list.onOpen([&] {
        const bool priced = maySeePrices();
        w.AMOUNTS.show(priced);
        w.LIST.column(INT2->UnitPrice).show(priced);
        w.LIST.column(INT2->NetAmt).show(priced);
    });
    list.onOpen([&] {
        w.status = documentStatus();
        // The names come from subqueries, so a document without a matching supplier or customer
        // still gets its type; the supplier's name goes first where both are found.
        std::tie(w.type, w.partner) = db::row<std::string, std::string>(
            "select Description, coalesce((select SuppName from APSupplier where SuppID = {}), "
            "(select CustName from ARCustomer where CustID = {})) from QWTrType where TrType = {}",
            INT4->SuppID, INT4->CustSellTo, INT4->TrType);
    });
    // Sys is matched together with the site, here and in the lots subquery, so that a line of
    // another site with the same Sys stays out.
    list.rows(w.LIST, INT2)
        .computes(w.movement, sql("MovementName(INT2.TransCode)"))
        .computes(w.lots, sql("select string_agg(LotID, ', ' order by LotID) from INTransLot "
                              "where (SiteID, Sys, LineNo) = (INT2.SiteID, INT2.Sys, INT2.LineNo)"))
        .where(equals(INT2->SiteID, INT4->SiteID) && equals(INT2->Sys, INT4->Sys));
    list.run();
}

void showSchedule(std::string title)
{
    ListProcedure<OrderScheduleWindow> list{"OrderSchedule", std::move(title)};
    list.window().SEARCH.hide();
    list.onOpen([] { PST2->fetch(PST->SiteID, PST->Sys); });
    // Without LineNo in the condition, the schedules of the order's other lines would be listed
    // too.
    list.rows(list.window().LIST, PSS)
        .where(equals(PSS->SiteID, PST->SiteID) && equals(PSS->Sys, PST->Sys) && equals(PSS->LineNo, PST->LineNo));
    list.run();
}

} // namespace

// clang-format off
void FRECEIPT(short)                { showDocument("Goods Receipt"); }
void FRECEIPTRETURN(short)          { showDocument("Receipt Return"); }
void FSHIPMENT(short)               { showDocument("Shipment"); }
void FSHIPMENTCUST(short)           { showDocument("Shipment by Customer"); }
void FSALESRETURN(short)            { showDocument("Sales Return"); }
void FADJUSTDB2(short)              { showDocument("Debit Adjustment"); }
void FADJUSTCR2(short)              { showDocument("Credit Adjustment"); }
void FLOCTRANSFER(short)            { showDocument("Location Transfer"); }
void FROTRANSFER(short)             { showDocument("Transfer to Another Site"); }
void FRORECEIPT(short)              { showDocument("Receipt from Another Site"); }
void FPRODUCTION(short)             { showDocument("Production"); }
void FMATERIALISSUE(short)          { showDocument("Material Issue"); }
void FPRODUCTRECEIPT(short)         { showDocument("Product Receipt"); }
void FTRANSFERMATERIALTOPROD(short) { showDocument("Material Transfer to Production"); }
void FRETURNMATERIALTOWH(short)     { showDocument("Material Return to Warehouse"); }
void FTRANSFERTOOL(short)           { showDocument("Tool Transfer"); }
void FRETURNTOOL(short)             { showDocument("Tool Return"); }

void TPSDTLSCHEDULE() { showSchedule("Purchase Order Schedule"); }
void TSODTLSCHEDULE() { showSchedule("Sales Order Schedule"); }
// clang-format on

} // namespace stkbas
