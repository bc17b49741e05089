/*
 * Defines the list of sales targets, the form for one target and the dialog that copies a target
 * to another month and calendar. All three are bound to the INST record buffer, so they show
 * whichever target is loaded there. Descriptions, the status text and the destination of a copy
 * are kept in fields of the windows, apart from the record.
 */
#pragma once

#include "resources/windows/salestargets/parts.h"

namespace stkbas {

struct SalesTargetList : ListDefinition {
    // The members are built before this body runs, so LIST already has its columns when column()
    // looks one up by its field.
    SalesTargetList() : ListDefinition{"Sales Target"}
    {
        LIST.column(vSumTI->SumTargetAmount).choices = {{"", Decimal{}}}; // a target without items has no amount
    }

    // Status_ and Allocated appear as icons instead of values. The amount comes from vSumTI, not
    // from INST, so the rows need that record as well.
    List LIST{
        {INST->Status_, "C", IconName{"select"}},
        {INST->Allocated, "A", IconName{"select"}},
        {INST->EntityID, "Entity ID", "s10"},
        {INST->YearID, "Year ID", "n-14"},
        {INST->MonthID, "Month ID", "n3"},
        {INST->CurrencyID, "Currency ID", "s3"},
        {vSumTI->SumTargetAmount, "Target Amount", "n-41.2"},
    };
    Button COPYSALESTARGET{"&Copy Sales Target"};
    Button ITEM{"&Item"};
    Button SALESREP{"&Sales Rep"};
    Button CONFIRM{"Con&firm"};

    Layout layout() override { return LIST; }
    Layout buttons() override { return Row{COPYSALESTARGET, ITEM, SALESREP, CONFIRM}; }
};

struct SalesTargetForm : UpdateRecordsForm {
    // These texts are not part of INST. Whoever changes an ID in the record must also renew the
    // text shown beside it.
    TextField calendarDescription{200};
    TextField priceDescription{25};
    TextField termDescription{40};
    TextField status{10};

    // Declared without choices, like the drops for year and currency; the procedure has to supply
    // them. The month drop gets its choices here from targetMonths().
    Drop LOC_ENTITYID{INST->EntityID, "Entity ID:"};
    Display LOC_STATUS{status, "Status:", "s10"};
    Drop LOC_YEARID{INST->YearID, "Year ID:"};
    Drop INST_MONTHID{INST->MonthID, "Month ID:", targetMonths()};
    Drop LOC_CURRENCYID{INST->CurrencyID, "Currency  ID:"};
    Group GROUPCALENDAR;
    Entry INST_CALENDARID{INST->CalendarID, "CalendarID:", "s25", {.width = 16}};
    Button CALLLOOKUP_3{"..."};
    Display LOC_CALENDARDESC{calendarDescription, "s200", {.width = 34}};
    Entry INST_PRICEID{INST->PriceID, "PriceID:", "s10", {.width = 16}};
    Button CALLLOOKUP{"..."};
    Display LOC_PRICEDESC{priceDescription, "s25", {.width = 34}};
    Entry INST_TOP_ID{INST->TOP_ID, "TOP_ID:", "s10", {.width = 16}};
    Button CALLLOOKUP_2{"..."};
    Display LOC_TOPDESC{termDescription, "s40", {.width = 34}};

    Layout layout() override
    {
        return Tab{"General", Fields{
                                  Row{LOC_ENTITYID, Stretch{}, LOC_STATUS},
                                  LOC_YEARID,
                                  INST_MONTHID,
                                  LOC_CURRENCYID,
                                  GROUPCALENDAR(Row{INST_CALENDARID, CALLLOOKUP_3, LOC_CALENDARDESC}),
                                  Row{INST_PRICEID, CALLLOOKUP, LOC_PRICEDESC},
                                  Row{INST_TOP_ID, CALLLOOKUP_2, LOC_TOPDESC},
                              }};
    }
};

struct SalesTargetCopyDialog : DialogDefinition {
    SalesTargetCopyDialog() : DialogDefinition{"Copy Sales Target"}
    {
        OK.setText("&OK");
        CANCEL.setText("&Cancel");
    }

    // The destination has fields of its own, so entering it leaves the source target in INST
    // unchanged.
    IntegerField month;
    TextField calendar{25};

    // Uses the same choices as TO_MONTH, so both months read alike, but is disabled because the
    // source of the copy is fixed.
    Drop FROM_MONTH{INST->MonthID, "From:", targetMonths(), {.disabled = true}};
    Drop TO_MONTH{month, "To:", targetMonths()};
    Display FROM_CALENDAR{INST->CalendarID, "From:", "s25"};
    Entry TO_CALENDAR{calendar, "To:", "s25"};
    Button CALLLOOKUP{"..."};

    Layout layout() override
    {
        return Tab{"General", Row{Box{"Month ID", Fields{FROM_MONTH, TO_MONTH}},
                                  Box{"Calendar ID", Fields{FROM_CALENDAR, Row{TO_CALENDAR, CALLLOOKUP}}}}};
    }
};

} // namespace stkbas
