/*
 * Pick lists for the manufacturing windows: each function describes its columns, narrows the rows
 * where needed and runs the list until the user is done. Selector carries the common part and
 * takes its table from the first column, so most functions only supply columns and a condition.
 * Some conditions come from a parameter, others from the BOM buffer or the thread's chosen
 * routing, which the caller has to set beforehand. The supplier list has a window of its own, with
 * buttons that open inquiries.
 */
#include "resources/windows/manufacturing/selectors.h"

#include "frame/sort_choices.h"
#include "manufacturing/rules.h"
#include "records/items.h"
#include "records/manufacturing.h"
#include "records/manufacturing_views.h"
#include "records/suite.h"
#include "stkbas/codes.h"
#include "stkbas/manufacturing.h"
#include "stkbas/siblings/paybas.h"

namespace stkbas {
namespace {

/// A list of the table of its first column, from which one row is picked.
class Selector : public ListProcedure<ManufacturingSelectorWindow> {
public:
    Selector(std::string name, std::string title, std::initializer_list<ListColumn> columns)
        : ListProcedure{std::move(name), std::move(title), columns}
    {}

    // Returns the selector itself, so that a condition, the sort choices and the final run can be
    // written as one chain.
    Selector& where(const Sql& condition)
    {
        rows_.where(condition);
        return *this;
    }

    /// Offers every column under "Sort By".
    Selector& sortable()
    {
        rows_.sortChoices(everyColumnOf(w.LIST));
        return *this;
    }

private:
    // This initializer runs after the base constructor, which has to have filled the columns of
    // w.LIST by then. At least one column is required, because front() of an empty list is
    // undefined, and the first one decides which table is read.
    SqlList& rows_ = rows(w.LIST, *w.LIST.columns.front().field->record());
};

// Items of one type that are not blocked. The condition is set in the constructor, so a caller
// can't run the list without it.
struct ItemSelector : Selector {
    ItemSelector(std::string name, std::string title, ItemType type)
        : Selector{std::move(name),
                   std::move(title),
                   {{INI26->ItemID, "Item ID", "s30"},
                    {INI26->Description, "Description", "s250"},
                    {INI26->UnitSetID, "Unit Set ID", "s5"}}}
    {
        where(equals(INI26->ItemType, type) && sql("INI26.Blocked = 0"));
    }
};

} // namespace

void SELECTBOMITEMID()
{
    Selector list{"SelectBOMItemID",
                  "Select Item ID",
                  {{CMP->ItemID, "Item ID", "s30"}, {CMP->Description, "Description", "s250"}}};
    list.where(sql("CMP.Blocked = 0")).sortable().run();
}

void SELECTROUTING()
{
    Selector list{"SelectRouting",
                  "Select Routing",
                  {{MFR1->RouID, "Routing ID", "n-14"},
                   {MFR1->Description, "Description", "s50"},
                   {MFR1->UptoQty, "Up to Qty", "n15.2"}}};
    // Only routings of the item in BOM->ParentID are offered, so the bill's parent has to be in
    // the buffer before the list is opened.
    list.where(equals(MFR1->ItemID, BOM->ParentID)).run();
}

void SELECTOPERATION()
{
    Selector list{"SelectOperation",
                  "Select Operation",
                  {{MFR2->OperNo, "Operation No", "n-14"},
                   {MFR2->Description, "Description", "s50"},
                   {MFR2->Rev, "Rev", "n-14"},
                   {MFR2->Date_Effective, "Date Effective", "d6-"},
                   {MFR2->Date_Expired, "Date Expired", "d6-"}}};
    // The subquery gives the chosen routing only if it also belongs to the bill's parent. If
    // routing 12 belongs to item A and the parent has since become item B, it finds no row, the
    // comparison is with null, and the list stays empty instead of showing operations of another
    // item.
    list.where(sql("MFR2.Sys = (select Sys from MF_Routing where Sys = {} and ItemID = {})",
                   *manufacturing::SelectedRoutingSys, BOM->ParentID))
        .run();
}

void SELECTITEMBOM()
{
    ItemSelector{"SelectItemBOM", "Select Item ID", ItemType::Manufactured}.run();
}

void SELECTINITEMSERVICE()
{
    ItemSelector{"SelectINItemService", "Select Inventory Item", ItemType::Service}.sortable().run();
}

void SELECTWORKCENTER()
{
    Selector list{"SelectWorkCenter",
                  "Select Work Center",
                  {{MFW->WCID, "Work Center ID", "s10"}, {MFW->Description, "Description", "s50"}}};
    list.sortable().run();
}

void SELECTCURRENCY()
{
    Selector list{"SelectCurrency",
                  "Select Currency",
                  {{QWC->CurrencyID, "Currency ID", "s3"},
                   {QWC->Description, "Description", "s25"},
                   {QWC->FormatType, "Format Type", "s10"},
                   {QWC->LocalSymbol, "Local Symbol", "s5"}}};
    list.sortable().run();
}

void SELECTMACHINE(const std::string& workCenter)
{
    Selector list{"SelectMachine",
                  "Select Machine",
                  {{MFM->McID, "Machine ID", "s10"},
                   {MFM->Description, "Description", "s50"},
                   {MFM->CapDay, "Day Capacity", "n10.2"},
                   {MFM->CapWeek, "Week Capacity", "n10.2"}}};
    // The work center comes as an argument, so the list doesn't depend on what the MFW buffer
    // holds at the time.
    list.where(equals(MFM->WCID, workCenter)).sortable().run();
}

void SELECTTOOLKIT()
{
    Selector list{"SelectToolkit",
                  "Select Toolkit",
                  {{MFTK->ToolKitID, "Tool Kit ID", "s30"}, {MFTK->Description, "Description", "s50"}}};
    list.sortable().run();
}

void SELECTSUPPLIER_IN()
{
    ListProcedure<SubcontractorSelectorWindow> list{"SelectSupplier_IN"};
    auto& w = list.window();
    SqlList& suppliers = list.rows(w.LIST, APS4)
                             .sortChoices({{"Supplier ID", APS4->SuppID},
                                           {"Supplier Name", APS4->SuppName},
                                           {"Address", APS4->Address},
                                           {"City", APS4->City},
                                           {"State", APS4->State},
                                           {"Phone", APS4->Phones},
                                           {"Fax", APS4->Fax}});
    // Ties a button to its inquiry and keeps it enabled only while the list has a row whose
    // `withheld` flag is not 1. The flag is taken by reference, so that the rule reads the value
    // of the row that is current when it runs, not the one from the time of this call. The
    // references are to the window, the list and the record, which have to last until run returns.
    const auto offer = [&](Button& button, void (*inquiry)(), const IntegerField& withheld) {
        list.opens(button, inquiry);
        list.always([&] { button.enable(suppliers.hasRow() && withheld != 1); });
    };
    // The payables inquiries obey one flag of the supplier and the purchase inquiries another, so
    // a supplier can have one group open and the other withheld.
    offer(w.SUPPSTATEMENT, TSUPPSTATEMENT, APS4->APInquiryOff_);
    offer(w.ADVANCE, TAPADVANCE, APS4->APInquiryOff_);
    offer(w.OUTSTANDING, TAP_OUTSTANDING, APS4->APInquiryOff_);
    offer(w.PURCHISTORY, TM_POHISTORY, APS4->POInquiryOff_);
    offer(w.OUTSTANDINGORDER, TM_POOUTSTANDING, APS4->POInquiryOff_);
    list.run();
}

} // namespace stkbas
