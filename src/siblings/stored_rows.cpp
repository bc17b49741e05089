/*
 * Shows stored rows through one general window, StoredRowsWindow, which is given its prompt and
 * columns here. The customer and supplier procedures read vPD and differ in partner, title and
 * condition, which showDocuments puts together into one query. The partner is whoever ARC7 or APS4
 * holds at the call, whereas the item specification takes its item as an argument.
 */
#include "resources/windows/siblings/stored_rows.h"

#include "frame/scope.h"
#include "records/item_specs.h"
#include "records/partners.h"
#include "records/partners_views.h"
#include "stkbas/siblings/fabbas.h"
#include "stkbas/siblings/paybas.h"
#include "stkbas/siblings/rcvbas.h"

namespace stkbas {
namespace {

// Holds references into the record buffers, so a Partner shows what they contain when it is read,
// not when it was made.
struct Partner {
    const char* prompt;
    const TextField& id;
    const TextField& name;
    /// The documents' column that names it.
    const Field& reference;
};

Partner customer()
{
    return {"Customer:", ARC7->CustID, ARC7->CustName, vPD->CustID};
}

Partner supplier()
{
    return {"Supplier:", APS4->SuppID, APS4->SuppName, vPD->SuppID};
}

// Everything but orders, advances included; a row whose Kind is null meets none of the three Kind
// conditions, as an SQL comparison with null is not true.
const Sql Account = sql("vPD.Kind <> 'Order'");
const Sql Advances = sql("vPD.Kind = 'Advance'");
const Sql Orders = sql("vPD.Kind = 'Order'");
// A negative amount counts as open too: -50 is listed, 0 is not.
const Sql Open = sql("vPD.OpenAmt <> 0");

void showDocuments(std::string name, std::string title, const Partner& partner, const Sql& wanted)
{
    // The array behind this named list lives until the function returns, so it outlasts run().
    const std::initializer_list<ListColumn> columns{
        {vPD->TrDate, "Date", "d6-"},      {vPD->TrNo, "Number", "s15"},
        {vPD->Kind, "Kind", "s10"},        {vPD->Reference, "Reference", "s25"},
        {vPD->EntityID, "Entity", "s10"},  {vPD->CurrencyID, "Ccy", "s3"},
        {vPD->NetAmt, "Amount", "n-25.2"}, {vPD->OpenAmt, "Outstanding", "n-25.2"},
    };
    ListProcedure<StoredRowsWindow> list{std::move(name), std::move(title), partner.prompt, columns};
    auto& w = list.window();
    w.id = partner.id;
    w.name = partner.name;
    // The column is named and the ID compared with it, so for a customer the first condition
    // amounts to vPD.CustID = the ID in ARC7.
    list.rows(w.LIST, vPD)
        .where(sql("{} = {}", column(partner.reference), partner.id) && wanted &&
               linkedToLogin(vPD->SiteID, vPD->EntityID));
    list.run();
}

} // namespace

void TCUSTSTATEMENT()
{
    showDocuments("TCustStatement", "Customer Statement", customer(), Account);
}

void TARADVANCE()
{
    showDocuments("TARAdvance", "Advances Received", customer(), Advances);
}

void TAR_OUTSTANDING()
{
    showDocuments("TAR_Outstanding", "Outstanding Receivables", customer(), Account && Open);
}

void TM_SOHISTORY()
{
    showDocuments("TM_SOHistory", "Sales Order History", customer(), Orders);
}

void TM_SOOUTSTANDING()
{
    showDocuments("TM_SOOutstanding", "Outstanding Sales Orders", customer(), Orders && Open);
}

void TSUPPSTATEMENT()
{
    showDocuments("TSuppStatement", "Supplier Statement", supplier(), Account);
}

void TAPADVANCE()
{
    showDocuments("TAPAdvance", "Advances Paid", supplier(), Advances);
}

void TAP_OUTSTANDING()
{
    showDocuments("TAP_Outstanding", "Outstanding Payables", supplier(), Account && Open);
}

void TM_POHISTORY()
{
    showDocuments("TM_POHistory", "Purchase Order History", supplier(), Orders);
}

void TM_POOUTSTANDING()
{
    showDocuments("TM_POOutstanding", "Outstanding Purchase Orders", supplier(), Orders && Open);
}

void TINITEMSPEC2(const std::string& itemId)
{
    const std::initializer_list<ListColumn> columns{
        {INSPEC->No_, "No", "n3"}, {INSPEC->Property, "Property", "s40"}, {INSPEC->Standard, "Standard", "s100"}};
    ListProcedure<StoredRowsWindow> list{"TINItemSpec2", "Item Specification", "Item:", columns};
    auto& w = list.window();
    w.id = itemId;
    // Looked up by key, as the caller passes just the ID.
    w.name = db::scalar<std::string>("select Description from INItem where ItemID = {}", itemId);
    list.rows(w.LIST, INSPEC).where(equals(INSPEC->ItemID, itemId));
    list.run();
}

} // namespace stkbas
