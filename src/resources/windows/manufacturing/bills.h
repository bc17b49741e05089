#pragma once

#include "frame/form.h"
#include "frame/list.h"
#include "records/manufacturing.h"
#include "records/manufacturing_views.h"

namespace stkbas {

struct BillListWindow : ListDefinition {
    BillListWindow() : ListDefinition{"Browse Records..."} {}

    TextField parent{30};
    TextField parentDescription{250};
    /// Stays 0. An installation's own report may be registered with it as a parameter.
    IntegerField session;

    Display LOCITEMID{parent, "Parent ID", "s30", {.bold = true}};
    Display INI26_DESCRIPTION{parentDescription, "s50"};
    List LIST{
        {BOM->ItemID, "Item ID", "s30"},
        {CMP->Description, "Description", "s250"},
        {BOM->SeqNo, "Seq No", "n-7"},
        {BOM->DisplayGroup, "Display Group", "s10"},
        {BOM->DisplaySeq, "Display Seq", "n-14"},
        {BOM->RouID, "Rou ID", "n-14"},
        {BOM->OperNo, "Oper No", "n-14"},
        {BOM->Revision, "Rev.", "n-14"},
        {BOM->Qty, "Qty", quantityPicture("n-25.4")},
        {BOM->UnitID, "Unit ID", "s6"},
        {BOM->QtyBOM, "Parent Qty", quantityPicture("n-25.4")},
        {BOM->ScrapQty, "Scrap in Qty", quantityPicture("n-25.4")},
        {BOM->ScrapF, "Scrap Factor", "n10.2"},
        {BOM->LeadTime, "Lead Time", "n10.2"},
        {BOM->LocationID, "Location ID", "s10"},
        {BOM->Date_Effective, "Date Effective", "d6-"},
        {BOM->Date_Expired, "Date Expired", "d6-"},
    };
    Button COPYBOM{"Copy BOM"};
    Button NEXTLEVEL{"&Next Level"};

    Layout layout() override { return Stack{Row{LOCITEMID, INI26_DESCRIPTION}, LIST}; }
    Layout buttons() override { return Row{COPYBOM, NEXTLEVEL}; }
};

struct BillLineWindow : FormDefinition {
    TextField component{250};
    TextField location{50};
    TextField parentUnit{5};

    Entry BOM_PARENTID{BOM->ParentID, "Parent ID:", "s30", {.readOnly = true}};
    Entry BOM_ITEMID{BOM->ItemID, "Item ID:", "s30"};
    Button CALLLOOKUP{"..."};
    Display ITEMDESC_{component, "Item Description:", "s250", {.width = 36}};
    Entry BOM_SEQNO{BOM->SeqNo, "Seq No:", "n-7"};
    Entry BOM_ROUID{BOM->RouID, "Routing:", "n-14"};
    Button CALLLOOKUP_3{"..."};
    Entry BOM_OPERNO{BOM->OperNo, "Operation:", "n-14"};
    Button CALLLOOKUP_OPERATION{"..."};
    Entry BOM_REVISION{BOM->Revision, "Revision:", "n-14"};
    Entry BOM_QTYBOM{BOM->QtyBOM, "Parent Qty:", quantityPicture("n25.4")};
    Display LOC_UNITIDBOM{parentUnit, "s10"};
    Entry BOM_QTY{BOM->Qty, "Qty:", quantityPicture("n25.4")};
    Drop BOM_UNITID{BOM->UnitID, "Unit ID:"};
    Entry BOM_LOCATIONID{BOM->LocationID, "Location ID:", "s10"};
    Button CALLLOOKUP_2{"..."};
    Display LOCDESC_{location, "s30", {.width = 22}};

    Entry BOM_DATE_EFFECTIVE{BOM->Date_Effective, "Date Effective:", "d6-"};
    Entry BOM_DATE_EXPIRED{BOM->Date_Expired, "Date Expired:", "d6-"};
    Entry BOM_LEADTIME{BOM->LeadTime, "LeadTime:", "n25.2"};
    Entry BOM_SCRAP{BOM->Scrap, "Scrap (Fixed):", "n25.4"};
    Entry BOM_SCRAPF{BOM->ScrapF, "Scrap (Factor):", "n25.4"};
    Entry BOM_SCRAPQTY{BOM->ScrapQty, "Scrap Qty:", quantityPicture("n25.4")};
    Entry BOM_DISPLAYSEQ{BOM->DisplaySeq, "Display Seq:", "n-14"};
    Entry BOM_DISPLAYGROUP{BOM->DisplayGroup, "DisplayGroup:", "s10"};
    TextBox BOM_REMARKS{BOM->Remarks, "Remarks:", {.width = 28, .lines = 3}};
    Display BOM_REGISTERDATE_DATE{BOM->RegisterDate, "Register Date:", "d6-"};
    Display BOM_REGISTERDATE_TIME{BOM->RegisterDate, "t4"};

    Layout layout() override
    {
        return Tab{"BOM", Row{Fields{BOM_PARENTID, Row{BOM_ITEMID, CALLLOOKUP}, ITEMDESC_, BOM_SEQNO,
                                     Row{BOM_ROUID, CALLLOOKUP_3}, Row{BOM_OPERNO, CALLLOOKUP_OPERATION}, BOM_REVISION,
                                     Row{BOM_QTYBOM, LOC_UNITIDBOM}, BOM_QTY, BOM_UNITID,
                                     Row{BOM_LOCATIONID, CALLLOOKUP_2, LOCDESC_}},
                              Fields{BOM_DATE_EFFECTIVE, BOM_DATE_EXPIRED, BOM_LEADTIME, BOM_SCRAP, BOM_SCRAPF,
                                     BOM_SCRAPQTY, BOM_DISPLAYSEQ, BOM_DISPLAYGROUP, BOM_REMARKS,
                                     Row{BOM_REGISTERDATE_DATE, BOM_REGISTERDATE_TIME}}}};
    }
};

} // namespace stkbas
