/*
 * Declares the list, the form and the copy dialog for the tiers of invoice discounts in the IND
 * buffer. Two families of windows share the list and the form: a TierThreshold passed to the
 * constructor supplies the field, caption and pictures in which they differ. The copy dialog needs
 * no threshold, as it works on a price, version, currency and term of payment.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/pricing.h"
#include "resources/windows/pricing/discount_controls.h"
#include "resources/windows/pricing/version_head.h"

namespace stkbas {

/// What an invoice must reach for a tier to apply: all that the windows of the two families differ in.
struct TierThreshold {
    // A reference, so the column and the entry are bound to the caller's field itself, which has
    // to outlive them.
    Field& field;
    // Given without a colon: the list uses it as it stands and the form appends one, so "Total"
    // would become "Total:".
    std::string caption;
    Picture entered;
    Picture listed;
};

struct InvoiceDiscountList : ListDefinition {
    explicit InvoiceDiscountList(const TierThreshold& threshold) : ListDefinition{"Invoice Discount"}
    {
        // The seven fixed columns exist by the time the body runs; the threshold goes in front of
        // them as the first of eight.
        LIST.columns.emplace_front(threshold.field, threshold.caption, threshold.listed);
        currency = GLO->CCY1;
    }

    // The currency chosen above the list is the window's own value, not IND's, and starts as
    // GLO->CCY1.
    TextField currency{3};

    PriceVersionHead head;
    Drop CURRENCYID{currency, "Currency ID:"};
    List LIST{
        {IND->DiscAmt, "Disc Amount", "n-19.2"}, {IND->Discount, "Discount Percentage 1", "n-9.2"},
        {IND->Discpct2, "2", "n-9.2"},           {IND->Discpct3, "3", "n-9.2"},
        {IND->Discpct4, "4", "n-9.2"},           {IND->Discpct5, "5", "n-9.2"},
        {IND->Commision, "Commision", "n-9.2"},
    };
    Button COPY{"Copy Invoice Discount"};

    Layout layout() override { return Stack{head.row(CURRENCYID), LIST}; }
    Layout buttons() override { return COPY; }
};

struct InvoiceDiscountForm : FormDefinition {
    explicit InvoiceDiscountForm(const TierThreshold& threshold)
        : THRESHOLD{threshold.field, threshold.caption + ":", threshold.entered}
    {}

    Display IND_PRICEID{IND->PriceID, "Price ID:", "s10"};
    Display IND_TOP_ID{IND->TOP_ID, "TOP ID:", "s10"};
    Display IND_CURRENCYID{IND->CurrencyID, "Currency ID:", "s3"};
    // Has no initializer here because it depends on the constructor's argument.
    Entry THRESHOLD;
    CheckBox IND_DISCPCT_{IND->DiscPct_, "Use Discount Percentage"};
    // Encloses the five percentages and also the minimum item count, but neither the discount
    // amount nor the commission.
    Group BYPERCENTAGE;
    FivePercentages PERCENTAGES{
        "Discount:", {&IND->Discount, &IND->Discpct2, &IND->Discpct3, &IND->Discpct4, &IND->Discpct5}, "n6.2"};
    Entry IND_MINITEM{IND->MinItem, "Min Item:", "n-14"};
    Entry IND_DISCAMT{IND->DiscAmt, "Discount Amount:", "n-25.2"};
    Entry IND_COMMISION{IND->Commision, "Commision:", "n-7.2"};

    Layout layout() override
    {
        return Fields{IND_PRICEID, IND_TOP_ID,   IND_CURRENCYID,
                      THRESHOLD,   IND_DISCPCT_, BYPERCENTAGE({PERCENTAGES.row(), IND_MINITEM}),
                      IND_DISCAMT, IND_COMMISION};
    }
};

struct InvoiceDiscountCopyDialog : DialogDefinition {
    InvoiceDiscountCopyDialog() : DialogDefinition{"Copy Invoice Discount To Other TOP"} {}

    Display IND_PRICEID{IND->PriceID, "Price ID:", "s10"};
    Display IND_VERSIONNO{IND->VersionNo, "Version No:", "n-14", {.width = 10}};
    Display IND_CURRENCYID{IND->CurrencyID, "Currency ID:", "s3"};
    TermCopyControls terms{IND->TOP_ID};
    // Holds the factors in fields of its own, so typing them leaves the tier in IND unchanged.
    DiscountFactors factors{"n6.2"};

    Layout layout() override
    {
        return Stack{Fields{IND_PRICEID, IND_VERSIONNO, IND_CURRENCYID, terms.FROM, terms.TO},
                     Box{"  Formula Factor  ", factors.fields()}, terms.OVERWRITE};
    }
};

} // namespace stkbas
