/*
 * Lists the current period's transfers that carry a tax invoice number and prints the selected
 * one. The report style is chosen once as the list is set up, whereas the issuing entity is worked
 * out from the selected row at each print. Both report files receive the same three values under
 * different parameter names.
 */
#include "resources/windows/ledger/tax_invoices.h"

#include "frame/scope.h"
#include "platform/classes/ini.h"
#include "platform/reports/engine.h"
#include "stkbas/codes.h"
#include "stkbas/ledger.h"

namespace stkbas {
namespace {

constexpr Setting<> IN_MultiEntityTax{"IN_MultiEntityTax"};
constexpr Setting<std::string> IN_DefaultEntityTax{"IN_DefaultEntityTax", ""};

/// `RO_` of a transfer that was received from another site.
constexpr int Received = 2;

/// A report file and the names of its parameters.
struct Style {
    const char* file;
    const char* number;
    const char* seller;
    const char* isOld;
};

// The style number comes from the preserved settings when KTV_UserLimited is not 0, and from
// PP.INI otherwise. Zero selects the first report and any other number the second. File and
// parameter names travel together, as one report's names do not suit the other.
Style chosenStyle()
{
    constexpr const char* Section = "IN Report Setting";
    constexpr const char* Name = "Tax Report";
    const Value style =
        KTV_UserLimited() != 0 ? GETPRESERVED("IN", Name, 0, Section) : INICLASS{"PP.INI"}.fetch(Section, Name);
    return style.integer() == 0 ? Style{"TLStandardFP.rpt", "No_", "EntityID_", "Old_"}
                                : Style{"IN_FTLStandardFP.rpt", "@No", "@EntityID", "@Old"};
}

/// The entity that issues the selected invoice. For goods that were received, it is the one that sent them.
std::string seller()
{
    // This test precedes the settings, so a received transfer names its sender whatever they say.
    // TrManualRef2 serves as the number of the sending transaction.
    if (INT4->RO_ == Received)
        return db::scalar<std::string>("select EntityID from INTransHdr where TrNo = {}", INT4->TrManualRef2);
    return IN_MultiEntityTax() != 0 ? IN_DefaultEntityTax() : INT4->EntityID.get();
}

void printInvoice(const Style& style)
{
    const Date firstOfNewForm{2007, 1, 1};
    const std::string entity = seller();
    if (!REPORTENGINE->open(style.file))
        return;
    REPORTENGINE->setParameter(style.number, INT4->TrNo);
    REPORTENGINE->setParameter(style.seller, entity);
    // The comparison is strict: 31 December 2006 counts as old, 1 January 2007 does not.
    REPORTENGINE->setParameter(style.isOld, INT4->TrDate.get() < firstOfNewForm);
    QW_PREVIEWPRINT(REPORTENGINE, "", 0);
}

} // namespace

void T_INTAXREPORTS()
{
    ListProcedure<TaxInvoiceList> list{"T_INTaxReports"};
    auto& w = list.window();
    // A row must pass every condition: the login's ranges have to cover its site and entity, and
    // the login must also be listed for its type.
    list.rows(w.LIST, INT4)
        .join(ARC, {INT4->CustTaxTo})
        .where(equals(INT4->TransCode, TransCode::Transfer) && sql("INT4.TaxInvoiceNo <> ''") &&
               equals(INT4->PeriodID, GLO->CurrentPeriod) && inUserRanges(INT4->SiteID, INT4->EntityID) &&
               sql("INT4.TrType in (select TrType from QWTrTypeUsers where LoginID = {})", GLO->CurrentLogin))
        .withoutAction(RequestSelect)
        .rowNeededBy(w.PRINT_INVOICE)
        .sortChoices({{"Date", INT4->TrDate},
                      {"TaxInvoiceNo", INT4->TaxInvoiceNo},
                      {"No", INT4->TrNo},
                      {"CustomerName", ARC->CustName},
                      {"Net Amount", INT4->NetAmt}});
    // The capture is evaluated here, once, so a style changed while the list is open takes effect
    // only at the next opening.
    list.handles(w.PRINT_INVOICE, [style = chosenStyle()] { printInvoice(style); });
    list.run();
}

} // namespace stkbas
