/*
 * Binds a price discount to a form whose four entries work directly on the INP buffer, so the
 * record must be in that buffer before the form shows it.
 */
#pragma once

#include "frame/form.h"
#include "records/pricing.h"

namespace stkbas {

struct PriceDiscountForm : FormDefinition {
    Entry INP_PRICEID{INP->PriceID, "Price ID:", "s10"};
    Entry INP_SEQ{INP->Seq, "Seq:", "n-14"};
    Entry INP_SEQ2{INP->Seq2, "Seq 2:", "n-14"};
    Entry INP_DISCOUNT{INP->Discount, "Discount:", "n10.2"};

    Layout layout() override { return Tab{"Price Discount", Fields{INP_PRICEID, INP_SEQ, INP_SEQ2, INP_DISCOUNT}}; }
};

struct CascadeDiscountForm : FormDefinition {
    Layout layout() override { return Tab{"Trans. Header", Stack{"Period ID:", "Site ID:", "Entity ID:"}}; }
};

} // namespace stkbas
