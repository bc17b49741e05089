/*
 * Shows and edits the items and the transaction types that belong to an overhead rule. A common
 * list base puts the rule's ID from INS1 above the columns that a derived list passes in, so INS1
 * must hold the parent rule while either list is open. The forms edit INO and INO2, the records
 * from which the lists take their codes.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/items.h"
#include "records/overhead.h"
#include "records/suite.h"

namespace stkbas {

/// The items or the types of a rule.
struct OverheadDetailList : ListDefinition {
    // The title is formatted once, at construction: with a current period of 7 the item list is
    // headed "Overhead Allocation Items - PeriodID = 7". A later change of period does not alter
    // it.
    OverheadDetailList(std::string_view subject, std::initializer_list<ListColumn> columns)
        : ListDefinition{fmt::format("{} - PeriodID = {}", subject, GLO->CurrentPeriod)}, LIST{columns}
    {}

    Display INS1_OVHID{INS1->OvhID, "Overhead ID:", "s10", {.bold = true}};
    List LIST;

    Layout layout() override { return Stack{Fields{INS1_OVHID}, LIST}; }
};

struct OverheadItemList : OverheadDetailList {
    OverheadItemList()
        : OverheadDetailList{"Overhead Allocation Items",
                             {{INO->ItemID, "Item ID", "s30"}, {INI26->Description, "Description", "s250"}}}
    {}
};

struct OverheadTypeList : OverheadDetailList {
    OverheadTypeList()
        : OverheadDetailList{"Overhead Allocation Types",
                             {{INO2->TrType, "Type", "s5"}, {QWT->Description, "Description", "s40"}}}
    {}
};

struct OverheadItemForm : FormDefinition {
    // The form shows this field, whereas the list reads INI26 directly, so it must be filled when
    // the item is loaded or looked up.
    TextField description{250};

    Entry INO_OVHID{INO->OvhID, "Overhead ID:", "s10", {.width = 18}};
    Entry INO_ITEMID{INO->ItemID, "Item ID:", "s30", {.width = 18}};
    Button CALLLOOKUP{"..."};
    Display INI26_DESCRIPTION{description, "s250", {.width = 30}};

    Layout layout() override
    {
        return Tab{"General", Fields{INO_OVHID, Row{INO_ITEMID, CALLLOOKUP, INI26_DESCRIPTION}}};
    }
};

struct OverheadTypeForm : FormDefinition {
    Entry INO2_OVHID{INO2->OvhID, "Overhead ID:", "s10"};
    // Declared without choices; code has to add the transaction types before one can be picked.
    Drop LOC_TRTYPE{INO2->TrType, "Transcation Type:"};

    Layout layout() override { return Tab{"General", Fields{INO2_OVHID, LOC_TRTYPE}}; }
};

} // namespace stkbas
