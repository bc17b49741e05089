/*
 * Shows service entries in one list and, in a second, the document lines booked under the selected
 * entry's order. The mode decides whose entries appear: "IN" goes by the lot in vDIL, and other
 * values go by the Our ID in ARC7. The caller must have filled the matching buffer.
 */
#include "resources/windows/inquiries/service_history.h"

#include "records/partners.h"
#include "records/stock_views.h"
#include "stkbas/inquiries.h"

namespace stkbas {

void TINSERVICEHISTORY(const std::string& mode)
{
    ListProcedure<ServiceHistoryList> list{"TINServiceHistory"};
    auto& w = list.window();
    const bool byLot = mode == "IN";
    list.setTitle(byLot ? fmt::format("Service History for Lot ID = {}", vDIL->LotID)
                        : fmt::format("Service History for Our ID = {}", ARC7->Our_ID));

    // An empty number names nothing: it must not match the many rows that have none either.
    auto& entries =
        list.rows(w.LIST, INQ)
            .joinOn(PST2, sql("PST2.QueueNo = INQ.QueueNo and PST2.ForbiddenField = INQ.ForbiddenField "
                              "and PST2.QueueNo <> ''"))
            .joinOn(RPT, sql("RPT.OrderNo = PST2.TrNo and RPT.OrderNo <> ''"))
            .where(sql("coalesce(RPT.Void_, 0) = 0"))
            .where(byLot ? sql("INQ.OurID in (select Our_ID from ARCustomer where ExtraField1 = {} and Our_ID <> '')",
                               vDIL->LotID)
                         : equals(INQ->OurID, ARC7->Our_ID));
    // This list follows the first through the order number in PST2. The header is joined because
    // the order number and the void mark are kept there and not on the line.
    list.rows(w.LIST_2, INT2)
        .join(INT4, {INT2->SiteID, INT2->Sys})
        .follows(entries, {{INT4->OrderNo, PST2->TrNo}})
        .where(sql("INT4.OrderNo <> '' and INT4.Void_ = 0"))
        .withoutLocator();
    list.run();
}

} // namespace stkbas
