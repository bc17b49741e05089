/*
 * Picks the entry form for a stock document and opens it on the header that the caller has already
 * read into INT4. The transaction code decides first; codes without a case of their own are
 * treated as transfers, where the manufacturing code, the return mark and the route decide. The
 * forms share one signature, so the choice travels as a function pointer, and null means there is
 * no form to open.
 */
#include "inquiries/source_documents.h"

#include "platform/tables/globals.h"
#include "records/stock.h"
#include "stkbas/siblings/fabmov.h"
#include "stkbas/siblings/fabops.h"
#include "stkbas/siblings/stkbuy.h"
#include "stkbas/siblings/stkcorr.h"
#include "stkbas/siblings/stkmake.h"
#include "stkbas/siblings/stksell.h"

namespace stkbas {
namespace {

using DocumentForm = void (*)(short);

/// INTRANSHDR's `Mf`. A higher code is a transfer of tools too.
enum class Manufacturing { None = 0, Materials = 1, Tools = 2 };
/// INTRANSHDR's `RO_`.
enum class TransferRoute { WithinSite = 0, Sent = 1, Received = 2 };

// Manufacturing outranks the route: with Mf at 3 and MfRet at 0 the result is FTRANSFERTOOL,
// whatever RO_ holds. A route outside the three known values gives null.
DocumentForm transferForm(Manufacturing manufacturing)
{
    if (manufacturing >= Manufacturing::Tools)
        return INT4->MfRet == 0 ? FTRANSFERTOOL : FRETURNTOOL;
    if (manufacturing == Manufacturing::Materials)
        return INT4->MfRet == 0 ? FTRANSFERMATERIALTOPROD : FRETURNMATERIALTOWH;
    switch (INT4->RO_.as<TransferRoute>()) {
    case TransferRoute::WithinSite: return FLOCTRANSFER;
    case TransferRoute::Sent: return FROTRANSFER;
    case TransferRoute::Received: return FRORECEIPT;
    }
    return nullptr;
}

DocumentForm formFor(TransCode code, Manufacturing manufacturing)
{
    const bool ofMaterials = manufacturing == Manufacturing::Materials;
    switch (code) {
    case TransCode::Receipt: return FRECEIPT;
    case TransCode::ReceiptReturn: return FRECEIPTRETURN;
    case TransCode::Shipment: return GLO->ChooseCustomerFirst == 1 ? FSHIPMENTCUST : FSHIPMENT;
    case TransCode::SalesReturn: return FSALESRETURN;
    case TransCode::DebitAdjustment:
        if (!ofMaterials)
            return FADJUSTDB2;
        return INT4->POS_ == 1 ? FMATERIALISSUE : FPRODUCTRECEIPT;
    case TransCode::CreditAdjustment: return ofMaterials ? FMATERIALISSUE : FADJUSTCR2;
    case TransCode::ProductionReceipt:
    case TransCode::Issue: return FPRODUCTION;
    default: return transferForm(manufacturing);
    }
}

} // namespace

void OpenSourceDocument(TransCode code, ManufacturingForms manufacturing)
{
    const bool used = manufacturing == ManufacturingForms::Used;
    // Unless manufacturing forms are used, None stands in for the header's Mf, so a transfer with
    // Mf at 2 opens by its route instead of in a tool form.
    if (const DocumentForm form = formFor(code, used ? INT4->Mf.as<Manufacturing>() : Manufacturing::None))
        call(RequestChange, [form] { form(1); });
}

} // namespace stkbas
