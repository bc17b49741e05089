/*
 * Defines the window that lists how a sales target is shared among sales representatives, and the
 * form that edits one share. Both bind columns and entries directly to the INSTSR record buffer,
 * while totals, remainders and the representative's name sit in fields of the windows themselves.
 * Nothing is calculated or read here: the procedure that runs a window has to fill those fields.
 */
#pragma once

#include "resources/windows/salestargets/parts.h"

namespace stkbas {

struct SalesTargetShareList : ListDefinition {
    SalesTargetShareList() : ListDefinition{"Sales Target Detail by Sales Rep"} {}

    DecimalField targetTotal;
    // Shares plus remainder should be assigned together, since the displays show whatever was last
    // stored in these fields.
    DecimalField sharedAmount{0, 2};
    DecimalField sharedPercentage{0, 2};
    DecimalField remainingAmount{0, 2};
    DecimalField remainingPercentage{0, 2};

    SalesTargetHead head;
    Display VSUMTI_SUMTARGETAMOUNT{targetTotal, "Total Target Amount:", "n-41.4", {.width = 19}};
    Display LOC_REMAINTARGETAMT{remainingAmount, "Remain Target Amount:", "n-26.2", {.width = 17}};
    Display LOC_REMAINTARGETPCT{remainingPercentage, "Remain Target Percentage:", "n-26.2", {.width = 7}};
    // Name_ comes from ARS5 and the rest from INSTSR, so the rows need both records filled.
    List LIST{
        {INSTSR->SalesRepID, "Sales Rep ID", "s10"},
        {ARS5->Name_, "Name", "s25"},
        {INSTSR->TCB, "CB", "n-14"},
        {INSTSR->TAC, "AC", "n-14"},
        {INSTSR->TEC, "EC", "n-14"},
        {INSTSR->IPT, "IPT", "n-14"},
        {INSTSR->Percentage, "Percentage", "n-25.2"},
        {INSTSR->Amount, "Amount", "n-25.2"},
    };
    Display LOC_TOTALPCT{sharedPercentage, "Total:", "n-26.2", {.width = 7}};
    // Has no prompt because it stands beside LOC_TOTALPCT and shares its "Total:".
    Display LOC_TOTALREALTARGETAMT{sharedAmount, "n-26.2"};
    /// Its caption names what it will do next.
    Button UNALLOCATED{"Unallocated"};
    Button ITEM{"&Item"};
    Button CUSTOMER{"&Customer"};

    Layout layout() override
    {
        // The Stretch before the two totals pushes them to the right, below Percentage and Amount,
        // the last columns of the list.
        return Stack{head.row(), Row{VSUMTI_SUMTARGETAMOUNT, LOC_REMAINTARGETAMT, LOC_REMAINTARGETPCT, Stretch{}}, LIST,
                     Row{Stretch{}, LOC_TOTALPCT, LOC_TOTALREALTARGETAMT}};
    }
    Layout buttons() override { return Row{UNALLOCATED, ITEM, CUSTOMER}; }
};

struct SalesTargetShareForm : UpdateRecordsForm {
    TextField name{99};

    Entry INSTSR_SALESREPID{INSTSR->SalesRepID, "SalesRepID:", "s10"};
    Button CALLLOOKUP{"..."};
    Display LOC_SALESNAME{name, "s99", {.width = 25}};
    // Declared empty; it receives its six entries in layout().
    Group FIGURES;
    Entry INSTSR_TCB{INSTSR->TCB, "Customer Base:", "n-14", {.width = 10}};
    Entry INSTSR_TAC{INSTSR->TAC, "Active Customer:", "n-14", {.width = 10}};
    Entry INSTSR_TEC{INSTSR->TEC, "Effective Call:", "n-14", {.width = 10}};
    Entry INSTSR_IPT{INSTSR->IPT, "IPT:", "n-14", {.width = 10}};
    Entry INSTSR_PERCENTAGE{INSTSR->Percentage, "Percentage:", "n-25.2", {.width = 10}};
    Entry INSTSR_AMOUNT{INSTSR->Amount, "Amount:", "n-25.2"};

    Layout layout() override
    {
        return Tab{"General",
                   Fields{Row{INSTSR_SALESREPID, CALLLOOKUP, LOC_SALESNAME},
                          FIGURES({INSTSR_TCB, INSTSR_TAC, INSTSR_TEC, INSTSR_IPT, INSTSR_PERCENTAGE, INSTSR_AMOUNT})}};
    }
};

} // namespace stkbas
