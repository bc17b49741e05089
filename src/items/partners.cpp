/*
 * Runs the selector windows for customers and for suppliers. Each procedure sets up its own rows,
 * filters and sort choices, then hands its inquiries to offerInquiries, which wires the five
 * buttons the same way for both. The hooks refer to the window and the record buffer, so they have
 * to be in place before run, and the list must outlive them.
 */
#include "resources/windows/items/partners.h"

#include "frame/scope.h"
#include "records/orders.h"
#include "stkbas/items.h"
#include "stkbas/siblings/paybas.h"
#include "stkbas/siblings/rcvbas.h"

namespace stkbas {
namespace {

/// What the five buttons open, and the partner's flags that withhold them.
struct Inquiries {
    // This and ordersOff refer to fields of the record buffer, so they give the flags of whichever
    // partner is current.
    const IntegerField& accountOff;
    void (*statement)();
    void (*advances)();
    void (*outstanding)();
    const IntegerField& ordersOff;
    void (*history)();
    void (*outstandingOrders)();
};

void offerInquiries(ListFrame& list, PartnerSelectorWindow& w, SqlList& partners, const Inquiries& inquiries)
{
    const auto offer = [&](Button& button, void (*inquiry)(), const IntegerField& off) {
        list.opens(button, inquiry);
        partners.rowNeededBy(button);
        // The enabling is repeated as the window refreshes, because the flag belongs to the row.
        // The closure refers to the window's button and the record's field, not to `inquiries`,
        // which is a temporary that is gone by the time the list runs.
        list.always([&] { button.enable(off != 1); });
    };
    offer(w.STATEMENT, inquiries.statement, inquiries.accountOff);
    offer(w.ADVANCE, inquiries.advances, inquiries.accountOff);
    offer(w.OUTSTANDING, inquiries.outstanding, inquiries.accountOff);
    offer(w.HISTORY, inquiries.history, inquiries.ordersOff);
    offer(w.OUTSTANDINGORDER, inquiries.outstandingOrders, inquiries.ordersOff);
    if (list.request() == RequestSelect)
        list.onOpen([&] { w.LOCATOR.select(); });
}

/// A partner whose G/L group has accounts, in the table `accounts`, for one of the login's entities.
Sql ofLoginsEntities(const Field& glGroup, const Sql& accounts)
{
    // For customers this reads: GL_GroupID in (select ID from ARGLGroupDtl join LoginEntities
    // using (EntityID) where LoginID = the login). A partner without a G/L group matches nothing.
    return sql("{} in (select ID from {} join LoginEntities using (EntityID) where LoginID = {})", column(glGroup),
               accounts, GLO->CurrentLogin);
}

} // namespace

void TARCUSTOMER2()
{
    ListProcedure<CustomerSelectorWindow> list{"TARCustomer2"};
    auto& customers =
        list.rows(list.window().LIST, ARC7)
            .where(userLimited(KTV_Customer_UserLimited(), ofLoginsEntities(ARC7->GL_GroupID, sql("ARGLGroupDtl"))))
            .sortChoices({{"Customer ID", ARC7->CustID},
                          {"Customer Name", ARC7->CustName},
                          {"Address", ARC7->Address},
                          {"Post Code", ARC7->PostCode},
                          {"Phones", ARC7->Phones},
                          {"Telex", ARC7->Telex},
                          {"Fax", ARC7->Fax},
                          {"Email", ARC7->email}});
    // The values are matched by position: the first flag governs the three account inquiries, the
    // second the two on orders. All five functions have the same type, so a swapped pair would
    // still compile and open the wrong window.
    offerInquiries(list, list.window(), customers,
                   {ARC7->ARInquiryOff_, TCUSTSTATEMENT, TARADVANCE, TAR_OUTSTANDING, ARC7->SOInquiryOff_, TM_SOHISTORY,
                    TM_SOOUTSTANDING});
    list.run();
}

void TAPSUPPLIER2()
{
    ListProcedure<SupplierSelectorWindow> list{"TAPSupplier2"};
    // Reads one end of the supplier group range from ap.ini, with 0 as the default when the entry
    // is absent.
    const auto group = [](const char* entry) { return preserved("AP", "ap.ini", entry, 0).integer(); };
    auto& suppliers =
        list.rows(list.window().LIST, APS4)
            .where(between(APS4->GroupA_ID, group("Glo:FromSuppGroup"), group("Glo:ToSuppGroup")))
            .where(userLimited(KTV_Supplier_UserLimited(), ofLoginsEntities(APS4->GL_GroupID, sql("APGLGroupDtl"))))
            .sortChoices({{"Supplier ID", APS4->SuppID},
                          {"Supplier Name", APS4->SuppName},
                          {"Ccy", APS4->CurrencyID},
                          {"Address", APS4->Address},
                          {"City", APS4->City},
                          {"State", APS4->State},
                          {"Phones", APS4->Phones},
                          {"Fax", APS4->Fax},
                          {"Email", APS4->email},
                          {"Telex", APS4->Telex}});
    offerInquiries(list, list.window(), suppliers,
                   {APS4->APInquiryOff_, TSUPPSTATEMENT, TAPADVANCE, TAP_OUTSTANDING, APS4->POInquiryOff_, TM_POHISTORY,
                    TM_POOUTSTANDING});
    // The preset has to be located before run, which does not return until the window is done.
    list.locate(PR2->LocatorPreset);
    list.run();
}

} // namespace stkbas
