#pragma once

#include "frame/list.h"
#include "records/partners.h"
#include "records/stock.h"

namespace stkbas {

struct TaxInvoiceList : ListDefinition {
    TaxInvoiceList() : ListDefinition{"Tax Invoice"} {}

    List LIST{
        {INT4->TrDate, "Date", "d6-"},      {INT4->TaxInvoiceNo, "TaxInvoiceNo", "s25"},
        {INT4->TrNo, "No", "s15"},          {ARC->CustName, "Cust Tax To", "s50"},
        {INT4->PriceID, "Price ID", "s10"}, {INT4->CurrencyID, "", "s3"},
        {INT4->NetAmt, "Amount", "n-25.4"},
    };
    Button PRINT_INVOICE{"Print Tax Invoice", {.icon = "print"}};

    Layout layout() override { return LIST; }
    Layout buttons() override { return PRINT_INVOICE; }
};

} // namespace stkbas
