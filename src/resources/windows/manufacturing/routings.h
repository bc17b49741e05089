/*
 * Defines the screen that stacks the lists of routings, operations and machines, and the forms
 * that edit one row of each. List and form meet in shared records, MFR1 for a routing, MFR2 for an
 * operation and MFR3 for a machine, so the row to edit must be in the record when its form is
 * shown. The forms bind their entries to those records directly. The descriptions beside the
 * codes, except the item's, are fields of the form, which other code has to fill when the code
 * beside them changes. The two enumerations give the numbers that the operation form's drop-down
 * lists store.
 */
#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/items.h"
#include "records/manufacturing.h"

namespace stkbas {

/// MF_ROUTINGDTL's `Tasktype`.
enum class TaskType { Machine = 1, NonMachine = 2, AbsenceOrRepair = 3, Subcontract = 4 };
/// MF_ROUTINGDTL's `SubconResultType`.
enum class SubcontractBasis { FixedAmount = 1, QtyProduct = 2 };

struct RoutingListWindow : ListDefinition {
    RoutingListWindow() : ListDefinition{"Routing"}
    {
        // Goes over pointers because a braced list of List values would hold copies, and the line
        // counts would be set on those. The members already exist when this body runs, and each
        // list gets five lines, an equal share of the stack.
        for (List* list : {&LIST, &LIST_2, &LIST_3})
            list->setLines(5);
    }

    // The quantity pictures are worked out while the window is being built, so a later change in
    // what quantityPicture returns reaches newly built windows, not this one.
    List LIST{
        {MFR1->RouID, "Rou. ID", "n-14"},
        {MFR1->ItemID, "Item ID", "s30"},
        {MFR1->Description, "Description", "s50"},
        {MFR1->QtyRou, "Qty Routing", quantityPicture("n-25.4")},
        {MFR1->UptoQty, "Up to Qty", quantityPicture("n-25.4")},
        {MFR1->MfLocationID, "MF Location ID", "s10"},
    };
    ListButtons ROUTINGS{"&Insert", "Change", "Delete"};
    // The ampersand marks the access key on Windows. I, C and D are taken by captions in this
    // window, so a new caption needs another letter.
    Button COPYROUTING{"&Copy Routing"};

    // Tasktype appears as its stored number: an operation saved as Subcontract shows 4 here, and
    // its name appears in the drop-down list of RoutingOperationWindow.
    List LIST_2{
        {MFR2->OperNo, "Operation No", "n-14"},
        {MFR2->Description, "Description", "s50"},
        {MFR2->Rev, "Rev", "n-14"},
        {MFR2->Date_Effective, "Date Effective", "d6-"},
        {MFR2->Date_Expired, "Date Expired", "d6-"},
        {MFR2->Tasktype, "Tasktype", "n-7"},
        {MFR2->WCID, "Work Center ID", "s10"},
    };
    ListButtons OPERATIONS{"ADD", "Edit", "Delete"};
    // OperationCopyWindow takes its source from MFR2, the same record these columns show.
    Button COPYROUTINGDTL{"Copy Routing &Detail"};

    List LIST_3{
        {MFR3->McID, "Machine ID", "s10"},        {MFR3->ProdRate, "Prod. Rate", "n-15.4"},
        {MFR3->CycleTime, "CycleTime", "n-15.8"}, {MFR3->SetTime, "SetTime", "n-10.2"},
        {MFR3->WaitTime, "WaitTime", "n-10.2"},   {MFR3->ToolkitID, "ToolkitID", "s30"},
    };
    ListButtons MACHINES{"ADD", "Edit", "Delete"};

    Layout layout() override
    {
        return Stack{
            Row{Heading{"Routings"}, Stretch{}, COPYROUTING, ROUTINGS.row()},
            LIST,
            Row{Heading{"Operations"}, Stretch{}, COPYROUTINGDTL, OPERATIONS.row()},
            LIST_2,
            Row{Heading{"Machines"}, Stretch{}, MACHINES.row()},
            LIST_3,
        };
    }
};

struct RoutingHeaderWindow : FormDefinition {
    // Backs the location description. It does not follow MfLocationID by itself, so it has to be
    // refilled whenever that code is loaded, typed or looked up.
    TextField location{50};

    Entry MFR1_ITEMID{MFR1->ItemID, "Item ID:", "s30", {.width = 20, .readOnly = true}};
    // Reads the item record directly, unlike the location description, so INI26 must hold the row
    // that matches MFR1's item.
    Display INI26_DESCRIPTION{INI26->Description, "s50", {.width = 30}};
    Entry MFR1_ROUID{MFR1->RouID, "Routing ID:", "n-14"};
    Entry MFR1_DESCRIPTION{MFR1->Description, "Description:", "s50"};
    Entry MFR1_UPTOQTY{MFR1->UptoQty, "Up to Qty:", quantityPicture("n25.4")};
    Entry MFR1_QTYROU{MFR1->QtyRou, "Qty Routing:", quantityPicture("n25.4")};
    Entry MFR1_MFLOCATIONID{MFR1->MfLocationID, "Manufacture Location ID:", "s10"};
    Button CALLLOOKUP_2{"..."};
    Display INL_DESCRIPTION{location, "s50", {.width = 30}};
    // Date and time are two views of the one RegisterDate field, split by picture: the first
    // formats its date part, the second its time part.
    Display MFR1_REGISTERDATE_DATE{MFR1->RegisterDate, "Register Date:", "d6-"};
    Display MFR1_REGISTERDATE_TIME{MFR1->RegisterDate, "t4"};

    Layout layout() override
    {
        return Tab{"General", Fields{Row{MFR1_ITEMID, INI26_DESCRIPTION}, MFR1_ROUID, MFR1_DESCRIPTION, MFR1_UPTOQTY,
                                     MFR1_QTYROU, Row{MFR1_MFLOCATIONID, CALLLOOKUP_2, INL_DESCRIPTION},
                                     Row{MFR1_REGISTERDATE_DATE, MFR1_REGISTERDATE_TIME}}};
    }
};

struct RoutingOperationWindow : FormDefinition {
    // Descriptions of the four codes on this form. They are not part of MFR2, so saving the record
    // does not store them, and they need filling each time an operation is loaded.
    TextField workCenter{50};
    TextField supplier{200};
    TextField service{250};
    TextField currency{25};

    Entry MFR2_OPERNO{MFR2->OperNo, "Operation No:", "n-14"};
    Entry MFR2_DESCRIPTION{MFR2->Description, "Description:", "s50"};
    Entry MFR2_REV{MFR2->Rev, "Revision Number:", "n-14"};
    Entry MFR2_DATE_EFFECTIVE{MFR2->Date_Effective, "Date Effective:", "d6-"};
    Entry MFR2_DATE_EXPIRED{MFR2->Date_Expired, "Date Expired:", "d6-"};
    // The numbers stored are those of TaskType, which start at 1, so a Tasktype of 0 matches none
    // of the choices.
    Drop MFR2_TASKTYPE{MFR2->Tasktype,
                       "Task type:",
                       {{"Machine", TaskType::Machine},
                        {"Non-machine", TaskType::NonMachine},
                        {"Absence+Repair", TaskType::AbsenceOrRepair},
                        {"Subcontract", TaskType::Subcontract}}};
    Entry MFR2_WCID{MFR2->WCID, "Work Center ID:", "s10"};
    Button CALLLOOKUP{"..."};
    Display WCDESC_{workCenter, "s40", {.width = 32}};

    // Held as a member, unlike the General tab, so that code can reach this page by name. It gets
    // its contents in `layout()`.
    Page TAB_2{"Sub Contractor"};
    Entry MFR2_SUBCONSUPPID{MFR2->SubconSuppID, "Supplier ID:", "s10", {.width = 16}};
    Button CALLLOOKUP_2{"..."};
    Display SUPPNAME_{supplier, "s50", {.width = 30}};
    Entry MFR2_SUBCONITEMID{MFR2->SubconItemID, "Item ID:", "s30", {.width = 16}};
    // The lookup suffixes do not follow the order on screen: 2 belongs to the supplier, 4 to the
    // item and 3 to the currency. Handlers must go by the rows in `layout()`.
    Button CALLLOOKUP_4{"..."};
    Display ITEMDESC_{service, "s250", {.width = 30}};
    // Stores 1 for a fixed amount and 2 for a quantity of product; the rate below is entered the
    // same way for both.
    Drop MFR2_SUBCONRESULTTYPE{
        MFR2->SubconResultType,
        "ResultType:",
        {{"Fixed Amount", SubcontractBasis::FixedAmount}, {"Qty Product", SubcontractBasis::QtyProduct}}};
    Entry MFR2_SUBCONCURRID{MFR2->SubconCurrID, "Currency ID:", "s3"};
    Button CALLLOOKUP_3{"..."};
    Display CURRDESC_{currency, "s25"};
    Entry MFR2_SUBCONRATE{MFR2->SubconRate, "Rate:", "n25.4"};
    Entry MFR2_RATEFACTOR{MFR2->RateFactor, "Rate Factor:", "n25.2"};

    Layout layout() override
    {
        return Tabs{
            Tab{"General", Fields{MFR2_OPERNO, MFR2_DESCRIPTION, MFR2_REV, MFR2_DATE_EFFECTIVE, MFR2_DATE_EXPIRED,
                                  MFR2_TASKTYPE, Row{MFR2_WCID, CALLLOOKUP, WCDESC_}}},
            TAB_2(Fields{Row{MFR2_SUBCONSUPPID, CALLLOOKUP_2, SUPPNAME_},
                         Row{MFR2_SUBCONITEMID, CALLLOOKUP_4, ITEMDESC_}, MFR2_SUBCONRESULTTYPE,
                         Row{MFR2_SUBCONCURRID, CALLLOOKUP_3, CURRDESC_}, MFR2_SUBCONRATE, MFR2_RATEFACTOR}),
        };
    }
};

struct RoutingMachineWindow : FormDefinition {
    // Text shown beside the machine and toolkit codes, to be filled from their records because
    // MFR3 holds the codes alone.
    TextField machine{50};
    TextField toolKit{50};

    Entry MFR3_MCID{MFR3->McID, "Machine ID:", "s10", {.width = 16}};
    Button CALLLOOKUP_2{"..."};
    Display MCDESC_{machine, "s50", {.width = 28}};
    // Entered by the hour, while the three times below are in minutes. Nothing is converted here,
    // so a calculation that mixes them has to bring them to one unit: 30 minutes count as 0.5
    // hour.
    Entry MFR3_PRODRATE{MFR3->ProdRate, "Production Rate (hour):", "n30.4"};
    Entry MFR3_CYCLETIME{MFR3->CycleTime, "Cycle Time (minute):", "n30.7"};
    Entry MFR3_SETTIME{MFR3->SetTime, "Setup/Queue Time (minute):", "n30.2"};
    Entry MFR3_WAITTIME{MFR3->WaitTime, "Wait/Move Time (in minute):", "n30.2"};
    // The flag and the quantity below are separate fields; clearing the flag here does not by
    // itself reset TrfLotQty.
    CheckBox MFR3_TRFLOT{MFR3->TrfLot, "Transfer Lot"};
    Entry MFR3_TRFLOTQTY{MFR3->TrfLotQty, "Transfer Lot Qty:", quantityPicture("n25.4")};
    Entry MFR3_YIELD{MFR3->Yield, "Yield %:", "n30.2"};
    Entry MFR3_QTYMCH{MFR3->QtyMch, "Qty of Machine:", quantityPicture("n25.4")};
    Entry MFR3_QTYMAN{MFR3->QtyMan, "Qty of Man/Labor:", quantityPicture("n25.4")};
    CheckBox MFR3_FIXEDLT{MFR3->FixedLT, "Fixed Lead Time"};
    Entry MFR3_WEIGHTF{MFR3->WeightF, "Weight Factor:", "n30.2"};
    Entry MFR3_TOOLKITID{MFR3->ToolkitID, "Toolkit ID:", "s30", {.width = 16}};
    Button CALLLOOKUP{"..."};
    Display TKDESC_{toolKit, "s50", {.width = 28}};

    Layout layout() override
    {
        return Tab{"General", Fields{Row{MFR3_MCID, CALLLOOKUP_2, MCDESC_}, MFR3_PRODRATE, MFR3_CYCLETIME, MFR3_SETTIME,
                                     MFR3_WAITTIME, MFR3_TRFLOT, MFR3_TRFLOTQTY, MFR3_YIELD, MFR3_QTYMCH, MFR3_QTYMAN,
                                     MFR3_FIXEDLT, MFR3_WEIGHTF, Row{MFR3_TOOLKITID, CALLLOOKUP, TKDESC_}}};
    }
};

} // namespace stkbas
