/*
 * Shows the alternate IDs of one item with a second list of the users of the selected ID, and
 * edits rows of either list in a form of its own. The record buffers carry the context: the lists
 * filter by the item in INI26, and the forms copy their keys from INI26 and INA2. Those buffers
 * must therefore hold the parent rows before a form opens for a new row.
 */
#include "resources/windows/items/alternate_ids.h"

#include "records/partners.h"
#include "stkbas/items.h"

namespace stkbas {

void TINALTERNATEID()
{
    ListProcedure<AlternateIdList> list{"TINAlternateID"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.ALTERNATES.INSERT)},
                 {"Change", disables(w.ALTERNATES.CHANGE)},
                 {"Delete", disables(w.ALTERNATES.DELETE)},
                 {"InsertAltUser", disables(w.USERS.INSERT)},
                 {"ChangeAltUser", disables(w.USERS.CHANGE)},
                 {"DeleteAltUser", disables(w.USERS.DELETE)}});
    auto& alternates = list.rows(w.LIST, INA2)
                           .where(equals(INA2->ItemID, INI26->ItemID))
                           .editedBy(FTINALTERNATEID, w.ALTERNATES)
                           .rowNeededBy(w.USERS.INSERT)
                           .sortChoices({{"Alternate ID", INA2->AlternateID}, {"Description", INA2->Description}})
                           .savesLayout();
    // Both key columns are matched, so the users shown belong to this item's alternate ID and not
    // to another item that has the same one.
    list.rows(w.LIST_2, INA3)
        .join(vINAIDU, {INA3->sys})
        .follows(alternates, {{INA3->ItemID, INA2->ItemID}, {INA3->AlternateID, INA2->AlternateID}})
        .editedBy(FTINALTERNATEIDUSER, w.USERS);
    list.run();
}

void FTINALTERNATEID()
{
    FormProcedure<AlternateIdForm> form{"fTINAlternateID", INA2};
    form.primes([] { INA2->ItemID = INI26->ItemID; });
    form.run();
}

void FTINALTERNATEIDUSER()
{
    FormProcedure<AlternateIdUserForm> form{"fTINAlternateIDUser", INA3};
    auto& w = form.window();
    const auto byCustomer = [] { return INA3->Use_ == AlternateIdUse::Customer; };
    // Use_ starts as Customer so that byCustomer has a definite answer for a new row and the
    // customer inputs are the ones enabled.
    form.primes([] {
        INA3->ItemID = INA2->ItemID;
        INA3->AlternateID = INA2->AlternateID;
        INA3->Use_ = AlternateIdUse::Customer;
    });
    // Clears the partner of the side that was left: after a change to Customer the supplier ID
    // goes, otherwise the customer ID, so that no disabled entry keeps an old value.
    form.afterAccepted(w.INA3_USE_, [&] { (byCustomer() ? INA3->SuppID : INA3->CustID).clear(); });
    form.always([&] {
        w.INA3_CUSTID.enable(byCustomer());
        w.ARC7_CUSTNAME.show(byCustomer());
        w.INA3_SUPPID.enable(!byCustomer());
        w.APS4_SUPPNAME.show(!byCustomer());
    });
    form.lookup(w.INA3_CUSTID, w.CALLLOOKUP, ARC7->CustID, TARCUSTOMER2)
        .describes(w.customerName, ARC7->CustName)
        .alsoOnOk()
        .onlyPicked();
    form.lookup(w.INA3_SUPPID, w.CALLLOOKUP_2, APS4->SuppID, TAPSUPPLIER2)
        .describes(w.supplierName, APS4->SuppName)
        .alsoOnOk()
        .onlyPicked();
    form.run();
}

} // namespace stkbas
