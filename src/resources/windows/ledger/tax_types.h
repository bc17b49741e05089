#pragma once

#include "frame/account.h"
#include "frame/form.h"
#include "frame/list.h"

namespace stkbas {

/// QWTAXTYPE's `TaxType`.
enum class TaxKind { ValueAdded = 0, Income = 1, Other = 2 };

struct TaxTypeList : ListDefinition {
    TaxTypeList() : ListDefinition{"Tax Type"} {}

    List LIST{
        {QWT2->TypeID, "Type ID", "s10"},
        {QWT2->Description, "Description", "s25"},
        {QWT2->DefaultRate, "Default Rate", "n-10.2"},
        {QWT2->Rounding, "Rounding", "n6.4"},
    };
    Button ACCOUNTS{"Tax &Accounts"};

    Layout layout() override { return LIST; }
    Layout buttons() override { return ACCOUNTS; }
};

/// What both forms of a tax type begin with.
struct TaxTypeBasics : FormDefinition {
    explicit TaxTypeBasics(const Picture& rate) : QWT2_DEFAULTRATE{QWT2->DefaultRate, "Default Rate:", rate} {}

    Entry QWT2_TYPEID{QWT2->TypeID, "Type ID:", "s10"};
    Entry QWT2_DESCRIPTION{QWT2->Description, "Description:", "s25"};
    Entry QWT2_DEFAULTRATE;
    Drop QWT2_ROUNDING{
        QWT2->Rounding,
        "Rounding:",
        {{"1", 1_dec}, {"0.1", 0.1_dec}, {"0.01", 0.01_dec}, {"0.001", 0.001_dec}, {"0.0001", 0.0001_dec}}};
    Group FURTHER;

    Layout followedBy(std::initializer_list<Layout> further)
    {
        return Tab{"Tax type",
                   Fields{QWT2_TYPEID, QWT2_DESCRIPTION, Row{QWT2_DEFAULTRATE, "%"}, QWT2_ROUNDING, FURTHER(further)}};
    }
};

struct TaxTypeForm : TaxTypeBasics {
    TaxTypeForm() : TaxTypeBasics{"n-10.2"} {}

    /// The category whose description is typed.
    static constexpr const char* OtherServices = "6D";

    Drop QWT2_TAXTYPE{
        QWT2->TaxType,
        "Type:",
        {{"Value Added Tax", TaxKind::ValueAdded}, {"Income Tax", TaxKind::Income}, {"Other", TaxKind::Other}}};
    Group INCOME;
    Entry QWT2_MINTAXAMT{QWT2->MinTaxAmt, "Minimum Taxable Amount:", "n-25.2"};
    Drop QWT2_CATEGORY{QWT2->Category,
                       "Category:",
                       {{"Dividen", "1"},
                        {"Bunga", "2"},
                        {"Royalti", "3"},
                        {"Hadiah dan Penghargaan", "4"},
                        {"Sewa dan penghasilan lain", "5"},
                        {"Jasa Teknik", "6A"},
                        {"Jasa Manajemen", "6B"},
                        {"Jasa Konsultan", "6C"},
                        {"Jasa Lain", OtherServices}}};
    Entry QWT2_CATEGORYDESC{QWT2->CategoryDesc, "Category Description:", "s50", {.width = 25}};

    Layout layout() override
    {
        return followedBy({QWT2_TAXTYPE, INCOME({QWT2_MINTAXAMT, QWT2_CATEGORY, QWT2_CATEGORYDESC})});
    }
};

struct TaxTypeWithAccountsForm : TaxTypeBasics {
    TaxTypeWithAccountsForm() : TaxTypeBasics{"n10.2"} {}

    AccountField RECEIVABLE{QWT2->AR_Account, "AR Account:"};
    AccountField PAYABLE{QWT2->AP_Account, "AP Account:"};

    Layout layout() override { return followedBy({RECEIVABLE.row(), PAYABLE.row()}); }
};

} // namespace stkbas
