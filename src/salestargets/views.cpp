/*
 * Shows the allocated figures of one share in eight windows of three kinds: summaries, sums by
 * date or week, and rows that can be edited. Each procedure at the end describes its window in a
 * ViewOf and passes it to showSummary, showSums or showRows, which run a TargetView. The way in is
 * the share selected in INSTSR; the summary row selected in vSa or vSa4 then decides what the next
 * window shows. These buffers take the place of arguments, so they must hold the caller's row when
 * a window opens.
 */
#include "resources/windows/salestargets/allocation.h"
#include "stkbas/salestargets.h"

namespace stkbas {
namespace {

/// What tells one of the eight views from the others. Its rows are those of the table of its figures.
struct ViewOf {
    std::string name;
    std::string title;
    std::string heading;
    // Limits both the list and the query for the totals, so the two cover the same rows.
    Sql rows;
    // The columns that stand before quantity and amount.
    std::vector<ListColumn> naming;
    // A reference into a record buffer. The record that owns this field is also the source of the
    // list and of the totals, so `amount` must belong to the same one.
    Field& qty;
    Field& amount;
};

template <class D>
class TargetView : public ListProcedure<D> {
public:
    // The totals are summed by the database over the whole condition, not from the lines on
    // display. A view without rows shows 0, because coalesce replaces the null that sum gives
    // there.
    explicit TargetView(const ViewOf& view)
        : ListProcedure<D>{view.name, view.title, view.naming, view.qty, view.amount},
          list{this->rows(w.LIST, *view.qty.record()).where(view.rows)},
          totals_{sql("select round(coalesce(sum({}), 0), 2), round(coalesce(sum({}), 0), 2) from {} where {}",
                      column(view.qty), column(view.amount), view.qty.record()->source(), view.rows)}
    {
        w.heading = view.heading;
        this->onOpen({this, &TargetView::readTotals});
    }

    // Takes the choices from the columns that the window ended up with, so any set of naming
    // columns can be sorted without a list of its own.
    void offerEveryOrder()
    {
        std::vector<SqlList::SortChoice> choices;
        for (const ListColumn& shown : w.LIST.columns)
            choices.push_back({shown.header, *shown.field});
        list.sortChoices(std::move(choices));
    }

    void readTotals()
    {
        // Emptied first, so that a failed read leaves blanks and not the totals from before. The
        // numeric picture is set only when there are numbers to show. Unlike keepsTotals, a
        // failure here leaves the window open.
        w.totalQty = w.totalAmount = "";
        const bool read =
            attempt([this] { std::tie(w.totalQty, w.totalAmount) = db::row<std::string, std::string>("{}", totals_); });
        w.LOC_TOTALQTY.picture = w.LOC_TOTALAMT.picture = read ? "n-26.2" : "s26";
    }

    using ListProcedure<D>::w;
    SqlList& list;

private:
    Sql totals_;
};

/// What a summary has beyond that: its prompts, the captions of its three buttons, and the views of its selected row.
struct SummaryOf {
    std::string repPrompt;
    std::string totalPrompt;
    // In the order detail, date, week, which must match the three procedures below.
    std::array<std::string, 3> buttons;
    void (*rows)();
    void (*dates)();
    void (*weeks)();
};

void showSummary(const ViewOf& of, const SummaryOf& summary)
{
    TargetView<AllocationSummary> view{of};
    auto& w = view.w;
    w.LOC_SALESREP.setText(summary.repPrompt);
    w.LOC_TOTALQTY.setText(summary.totalPrompt);
    w.DETAIL.setText(summary.buttons[0]);
    w.DATE.setText(summary.buttons[1]);
    w.WEEK.setText(summary.buttons[2]);
    w.EXIT.setText("&Close");
    view.offerEveryOrder();
    // The next windows take their customer or item from the selected row, so none of the three
    // buttons can do without one. Enter opens the detail.
    view.list.rowNeededBy(w.DETAIL).rowNeededBy(w.DATE).rowNeededBy(w.WEEK).enterPresses(w.DETAIL);
    view.opens(w.DETAIL, summary.rows);
    view.opens(w.DATE, summary.dates);
    view.opens(w.WEEK, summary.weeks);
    view.run();
}

// Has no editor, as a line here is a sum and not a stored row.
void showSums(const ViewOf& of)
{
    TargetView<AllocationDetail> view{of};
    view.w.EXIT.setText("&Cancel");
    view.offerEveryOrder();
    view.run();
}

/// The first two columns are an ID and, from the row that it names, a description.
void showRows(const ViewOf& of, void (*editor)())
{
    TargetView<AllocationDetail> view{of};
    const Field& id = *of.naming[0].field;
    view.w.EXIT.setText("&Cancel");
    // The join follows from the naming columns. For a customer's rows, `id` is INST2->ItemID and
    // the description lies in INI26, so INI26 is joined on the item; for an item's rows ARC7 is
    // joined on the customer. Without insert and delete, rows can be changed but not added or
    // removed. An edit alters the sums, hence the new reading of the totals; capturing `view` by
    // reference works because run ends before this function does.
    view.list.join(*of.naming[1].field->record(), {id})
        .orderBy({id, INST2->DateID})
        .editedBy(editor)
        .withoutAction(RequestInsert)
        .withoutAction(RequestDelete)
        .sortChoices({})
        .afterEdit([&](Request, bool) { view.readTotals(); });
    view.run();
}

// A view is about the row that its caller has selected: a share, or one customer or item of a share.

std::string shareHeading()
{
    // The share holds just the ID of its representative, so the name has to be fetched for the
    // heading.
    ARS5->fetch(INSTSR->SalesRepID);
    return fmt::format("{} ({}) ", INSTSR->SalesRepID, ARS5->Name_);
}

// The fields are those of the record to be listed and differ from window to window; the values
// come from the selected share.
Sql ofShare(const Field& sys, const Field& rep)
{
    return equals(sys, INSTSR->Sys) && equals(rep, INSTSR->SalesRepID);
}

std::string customerHeading()
{
    return fmt::format("For Customer: {}({})", vSa->custID, vSa->CustName);
}

// The parameters are columns of the detail record, and vSa gives the values of the row selected in
// the summary. Sys and representative are needed as well, since the same customer can occur in
// other targets and shares.
Sql ofCustomer(const Field& sys, const Field& rep, const Field& customer)
{
    return equals(sys, vSa->sys) && equals(rep, vSa->salesRepID) && equals(customer, vSa->custID);
}

std::string itemHeading()
{
    return fmt::format("For Item: {}({})", vSa4->itemID, vSa4->description);
}

// Counterpart of ofCustomer for the summary by item, whose selected row is in vSa4.
Sql ofItem(const Field& sys, const Field& rep, const Field& item)
{
    return equals(sys, vSa4->sys) && equals(rep, vSa4->salesRepID) && equals(item, vSa4->itemID);
}

// showRows relies on this order: the ID comes first and its description second.
std::vector<ListColumn> rowColumns(const ListColumn& id, const ListColumn& name)
{
    return {id, name, {INST2->DateID, "Date", "d6-"}, {INST2->WeekID, "Week", "n-14"}};
}

} // namespace

// clang-format off
void FSALESTARGETDETAILBYCUST()
{
    showSummary({"FSalesTargetDetailbyCust", "Sales Target Detail by Customer",
                 shareHeading(), ofShare(vSa->sys, vSa->salesRepID),
                 {{vSa->custID, "Customer ID", "s10"}, {vSa->CustName, "Customer Name", "s200"}},
                 vSa->sumQty, vSa->sumTargetAmount},
                {"Sales Rep:", "Total :", {"&Detail", "D&ate", "&Week"}, FSALESTARGETVIEWCUST, FSALESTARGETVIEWDATECUST, FSALESTARGETVIEWWEEKCUST});
}

// The condition fixes the customer, so the lines are named by item. In the view by item it is the
// other way round.
void FSALESTARGETVIEWCUST()
{
    showRows({"FSalesTargetViewCust", "Sales Target Detail by Customer",
              customerHeading(), ofCustomer(INST2->Sys, INST2->SalesRepID, INST2->CustID),
              rowColumns({INST2->ItemID, "Item ID", "s30"}, {INI26->Description, "Description", "s250"}),
              INST2->Qty, INST2->TargetAmount},
             FSALESTARGETDETAILCUST);
}

// The rows come from vSa5 but the customer from vSa, where the summary left its selection; the
// view by week does the same with vSa6.
void FSALESTARGETVIEWDATECUST()
{
    showSums({"FSalesTargetViewDateCust", "Sales Target Detail by Customer by Date",
              customerHeading(), ofCustomer(vSa5->sys, vSa5->salesRepID, vSa5->CustID),
              {{vSa5->dateID, "Date ID", "d6-"}}, vSa5->sumQty, vSa5->sumTargetAmount});
}

void FSALESTARGETVIEWWEEKCUST()
{
    showSums({"FSalesTargetViewWeekCust", "Sales Target Detail by Customer by Week",
              customerHeading(), ofCustomer(vSa6->sys, vSa6->salesRepID, vSa6->CustID),
              {{vSa6->weekID, "Week ID", "n-14"}}, vSa6->sumQty, vSa6->sumTargetAmount});
}

// The same three steps as by customer, with vSa4 both as the list here and as the selection for
// the windows behind its buttons.
void FSALESTARGETDETAILBYITEM()
{
    showSummary({"FSalesTargetDetailbyItem", "Sales Target Detail by Item",
                 shareHeading(), ofShare(vSa4->sys, vSa4->salesRepID),
                 {{vSa4->itemID, "Item ID", "s30"}, {vSa4->description, "Description", "s250"}},
                 vSa4->sumQty, vSa4->sumTargetAmount},
                {"Sales Rep :", "Total:", {"Detail", "Date", "Week"}, FSALESTARGETVIEWITEM, FSALESTARGETVIEWDATE, FSALESTARGETVIEWWEEK});
}

void FSALESTARGETVIEWITEM()
{
    showRows({"FSalesTargetViewItem", "Sales Target Detail by Item",
              itemHeading(), ofItem(INST2->Sys, INST2->SalesRepID, INST2->ItemID),
              rowColumns({INST2->CustID, "Customer ID", "s10"}, {ARC7->CustName, "Customer Name", "s200"}),
              INST2->Qty, INST2->TargetAmount},
             FSALESTARGETDETAILITEM);
}

// vSa2 supplies the dates and sums, while vSa4 still says which item was selected.
void FSALESTARGETVIEWDATE()
{
    showSums({"FSalesTargetViewDate", "Sales Target Detail by Item by Date",
              itemHeading(), ofItem(vSa2->sys, vSa2->salesRepID, vSa2->itemID),
              {{vSa2->dateID, "Date ID", "d6-"}}, vSa2->sumQty, vSa2->sumTargetAmount});
}

void FSALESTARGETVIEWWEEK()
{
    showSums({"FSalesTargetViewWeek", "Sales Target Detail by Item by Week",
              itemHeading(), ofItem(vSa3->sys, vSa3->salesRepID, vSa3->itemID),
              {{vSa3->weekID, "Week ID", "n-14"}}, vSa3->sumQty, vSa3->sumTargetAmount});
}
// clang-format on

} // namespace stkbas
