/*
 * Provides two pick lists: one whose title and columns come from its creator, and one fixed to the
 * supplier columns of APS4. In both the list fills the body; the supplier window also adds a row
 * of buttons through `buttons()`.
 */
#pragma once

#include "frame/list.h"
#include "records/partners.h"

namespace stkbas {

struct ManufacturingSelectorWindow : ListDefinition {
    // The array behind an initializer_list does not outlive the constructor call, so LIST has to
    // take the columns over here.
    ManufacturingSelectorWindow(std::string windowTitle, std::initializer_list<ListColumn> columns)
        : ListDefinition{std::move(windowTitle)}, LIST{columns}
    {}

    List LIST;

    Layout layout() override { return LIST; }
};

struct SubcontractorSelectorWindow : ListDefinition {
    SubcontractorSelectorWindow() : ListDefinition{"Select Supplier"} {}

    List LIST{
        {APS4->SuppID, "Supplier ID", "s10"},
        {APS4->SuppName, "Supplier Name", "s50"},
        {APS4->Address, "Address", "s200"},
        {APS4->City, "City", "s25"},
        {APS4->State, "State", "s25"},
        {APS4->Phones, "Phones", "s25"},
        {APS4->Fax, "Fax", "s25"},
    };
    Button SUPPSTATEMENT{"&Supplier Statement"};
    Button ADVANCE{"&Advance"};
    Button OUTSTANDING{"&Outstanding"};
    Button PURCHISTORY{"Purchase &History"};
    // U is the access key because O already belongs to the Outstanding button.
    Button OUTSTANDINGORDER{"O&utstanding Order"};

    Layout layout() override { return LIST; }
    Layout buttons() override { return Row{SUPPSTATEMENT, ADVANCE, OUTSTANDING, PURCHISTORY, OUTSTANDINGORDER}; }
};

} // namespace stkbas
