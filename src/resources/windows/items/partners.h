#pragma once

#include "frame/list.h"
#include "records/partners.h"

namespace stkbas {

struct PartnerSelectorWindow : ListDefinition {
    PartnerSelectorWindow(std::string statement, std::string history, std::initializer_list<ListColumn> columns)
        : ListDefinition{"Browse Records..."}, LIST{columns}, STATEMENT{std::move(statement)}, HISTORY{
                                                                                                   std::move(history)}
    {}

    List LIST;
    Button STATEMENT;
    Button ADVANCE{"&Advance"};
    Button OUTSTANDING{"&Outstanding"};
    Button HISTORY;
    Button OUTSTANDINGORDER{"O&utstanding Order"};

    Layout layout() override { return LIST; }
    Layout buttons() override { return Row{STATEMENT, ADVANCE, OUTSTANDING, HISTORY, OUTSTANDINGORDER}; }
};

struct CustomerSelectorWindow : PartnerSelectorWindow {
    CustomerSelectorWindow()
        : PartnerSelectorWindow{"&Customer Statement",
                                "Sales &History",
                                {
                                    {ARC7->CustID, "Cust ID", "s10"},
                                    {ARC7->CustName, "Cust Name", "s50"},
                                    {ARC7->Address, "Address", "s200"},
                                    {ARC7->PostCode, "Post Code", "s10"},
                                    {ARC7->Phones, "Phones", "s25"},
                                    {ARC7->Telex, "Telex", "s25"},
                                    {ARC7->Fax, "Fax", "s25"},
                                    {ARC7->email, "email", "s40"},
                                }}
    {}
};

struct SupplierSelectorWindow : PartnerSelectorWindow {
    SupplierSelectorWindow()
        : PartnerSelectorWindow{"&Supplier Statement",
                                "&Purchase History",
                                {
                                    {APS4->SuppID, "Supplier ID", "s10"},
                                    {APS4->SuppName, "Supplier Name", "s50"},
                                    {APS4->CurrencyID, "Ccy", "s3"},
                                    {APS4->Address, "Address", "s200"},
                                    {APS4->City, "City", "s25"},
                                    {APS4->State, "State", "s25"},
                                    {APS4->Phones, "Phones", "s25"},
                                    {APS4->Fax, "Fax", "s25"},
                                    {APS4->email, "email", "s40"},
                                    {APS4->Telex, "Telex", "s25"},
                                }}
    {}
};

} // namespace stkbas
