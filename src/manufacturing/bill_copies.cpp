/*
 * Copies bills of material in two dialogs, each of which ends in one call of a database procedure.
 * BillCopy takes the selected revision to a routing of the same parent and proposes the next
 * revision and its dates. ItemBillCopy takes an item's bill, its routings or both to a new or
 * existing item. Handlers on the entries keep the proposals and the new-item flag current, and the
 * checks then test the combination before the copy runs.
 */
#include "manufacturing/rules.h"
#include "platform/values/text.h"
#include "records/items.h"
#include "resources/windows/manufacturing/copies.h"
#include "stkbas/manufacturing.h"

#include <utility>

namespace stkbas {
namespace {

using namespace manufacturing;

bool atStandardCost(const Value& item)
{
    return db::exists("select from INItem where ItemID = {} and ValueMtd = 'STD'", item);
}

/// Closing either dialog without a copy is no cancellation, unless its caller asked for a pick.
void completesOnClose(DialogFrame& dialog)
{
    // The dialog is closed here with the response it should give, and LevelStay tells the event
    // that nothing more is to be done.
    dialog.beforeClose([&] {
        dialog.close(dialog.request() == RequestSelect ? ResponseCancelled : ResponseCompleted);
        return LevelStay;
    });
}

class BillCopy : public DialogProcedure<BillCopyWindow> {
public:
    BillCopy() : DialogProcedure{"preCopyBOM"}
    {
        // Source and target routing start out equal, so the first proposal is a further revision
        // of the same bill.
        w.fromRouting = w.toRouting = BOM->RouID;
        w.fromRevision = BOM->Revision;
        calls({"INCopy_BOM"});
        onOpen([this] {
            // The result is ignored: a query that fails leaves a proposal out but does not keep
            // the dialog from opening.
            std::ignore = attempt([this] {
                proposeRevision();
                proposeDatesAfter(w.fromRevision);
            });
        });
        // The revision must be proposed first, because the dates are read from the one before it.
        // If that revision has an expiry date, the start follows from it and is locked; otherwise
        // it is today and stays editable.
        onChange(w.TOROUID_, [this] {
            proposeRevision();
            w.DATEEFF_.setReadOnly(proposeDatesAfter(w.toRevision - 1));
        });
        keepsDatesInOrder(w.DATEEFF_, w.expired, "Date Effective must be smaller or equal than Date Expired");
        keepsDatesInOrder(w.DATEEXP_, w.effective, "Date Expired must be greather or equal than Date Effective");
        checks({{this, &BillCopy::requireTargetRouting}});
        onOk({this, &BillCopy::copy});
        completesOnClose(*this);
    }

private:
    // Revisions are counted per parent and routing: with 1 to 3 under the target routing, 4 is
    // proposed.
    void proposeRevision()
    {
        w.toRevision = db::scalar<std::int64_t>(
            "select max(Revision) + 1 from INBOM where ParentID = {} and RouID = {}", BOM->ParentID, w.toRouting);
    }

    /// The day after a revision of the target routing expires. Without such a revision it is today, and false.
    bool proposeDatesAfter(std::int64_t revision)
    {
        // An aggregate without grouping returns one row even if nothing matches, so `today`
        // arrives in either case and only `lastDay` can be empty.
        const auto [lastDay, today] = db::row<Date, Date>(
            "select max(Date_Expired), current_date from INBOM where ParentID = {} and RouID = {} and Revision = {}",
            BOM->ParentID, w.toRouting, revision);
        // Both dates get the same day: a revision that expires on 31 March gives 1 April twice,
        // and the user extends the expiry from there.
        w.expired = w.effective = lastDay.empty() ? today : lastDay + 1;
        return !lastDay.empty();
    }

    // The handler keeps references to the entry and the other date, so both must be members of the
    // window and not locals.
    void keepsDatesInOrder(Entry& date, const DateField& other, const char* objection)
    {
        afterAccepted(date, [this, &date, &other, objection] {
            // Equal dates are in order. An empty or misplaced date takes over the other one before
            // the refusal, so the pair agrees again.
            if (!date.field.empty() && w.effective.get() <= w.expired.get())
                return LevelOk;
            date.field.set(other);
            return refuse(date, objection);
        });
    }

    Level requireTargetRouting()
    {
        const std::int64_t routing = findRouting(BOM->ParentID, w.toRouting);
        if (routing == 0)
            return refuse(w.TOROUID_, "Target for Routing ID not found");
        // Only a parent at standard cost needs the bill's operation number in the target routing;
        // for others the routing alone is enough.
        if (atStandardCost(BOM->ParentID) &&
            !db::exists("select from MF_RoutingDtl where Sys = {} and OperNo = {}", routing, BOM->OperNo))
            return refuse(w.TOROUID_, "Target for Routing operation number not found");
        return LevelOk;
    }

    Level copy() const
    {
        // Copying within one routing also affects the source revision's expiry, so it is confirmed
        // first. With an effective date of 1 April the question names 31 March. Another target
        // routing needs no question.
        if (w.toRouting.get() == w.fromRouting.get() &&
            !confirm(fmt::format("This process will update expired date from routing {} and revision {} to {}",
                                 w.fromRouting, w.fromRevision, dateText(w.effective.get() - 1)),
                     "Confirmation", Answer::No, Icon::Exclamation))
            return LevelAbort;
        return runCopy(sql("INCopy_BOM({}, {}, {}, {}, {}, {}, {}, {})", BOM->ParentID, w.fromRouting, w.fromRevision,
                           w.toRouting, w.toRevision, w.effective, w.expired, GLO->CurrentLogin));
    }
};

class ItemBillCopy : public DialogProcedure<ItemBillCopyWindow> {
public:
    ItemBillCopy() : DialogProcedure{"preCopyItemBOM"}
    {
        // The source ID is taken out of INI26 before anything else, because later fetches and
        // picks move that record to other items.
        w.source = INI26->ItemID;
        w.target = w.source.get() + "2";
        w.bill = w.routings = 1;
        calls({"INCopy_ItemBOM"});
        onOpen([this] {
            // The proposed ID may already be taken: source "A1" proposes "A12", and if that item
            // exists the copy starts out as one to an existing item.
            w.newItem = !fetchTarget();
            w.TOPARENTID_.select();
        });
        onChange(w.CNEWITEM, {this, &ItemBillCopy::proposeFreeId});
        afterAccepted(w.TOPARENTID_, {this, &ItemBillCopy::refuseBlockedTarget});
        onChange(w.TOPARENTID_, {this, &ItemBillCopy::offerExistingItems});
        picks(w.CALLLOOKUP, w.TOPARENTID_, INI26->ItemID, SELECTITEMBOM);
        // The target must be filled before the later checks, which use it in their queries.
        checks({{this, &ItemBillCopy::requireSomethingToCopy},
                mustFill(w.TOPARENTID_),
                {this, &ItemBillCopy::refuseOccupiedTarget},
                {this, &ItemBillCopy::requireRoutingsOfLines},
                {this, &ItemBillCopy::suitBillToExistingTarget}});
        onOk([this] {
            return runCopy(
                sql("INCopy_ItemBOM({}, {}, 0, {}, {}, {})", w.source, w.target, w.bill, w.routings, w.newItem));
        });
        completesOnClose(*this);
    }

private:
    static Level warn(const std::string& text)
    {
        message(text, "Warning");
        return LevelStay;
    }

    bool fetchTarget() const { return INI26->fetch(w.target); }

    // INI26 carries the typed ID into the picker and brings the picked one back, which
    // offerExistingItems then reads.
    bool pickTarget()
    {
        INI26->ItemID = w.target;
        return pick(SELECTITEMBOM);
    }

    // Ticking the box proposes an unused ID; clearing it empties the entry so that an existing
    // item can be named.
    void proposeFreeId()
    {
        w.target = w.newItem == 1 ? firstFreeId() : "";
        w.TOPARENTID_.select();
    }

    /// The source's ID with as many "2" as it takes; empty when they do not fit.
    std::string firstFreeId() const
    {
        // From "A1" it tries "A12", then "A122", until no item has the ID. The length is compared
        // in characters with the size of the field, which also guarantees that the loop ends.
        for (std::string id = w.source.get() + "2"; std::cmp_less_equal(characterCount(id), w.target.type().size);
             id += '2') {
            if (!INI26->fetch(id))
                return id;
        }
        return {};
    }

    // Each accepted ID sets `newItem` afresh from whether the item exists, so the flag does not
    // depend on the user's tick.
    Level refuseBlockedTarget()
    {
        w.newItem = !fetchTarget();
        if (INI26->Blocked != 1)
            return LevelOk;
        message("Item was blocked", "Copy Item");
        return clearAndStay(w.TOPARENTID_);
    }

    Level offerExistingItems()
    {
        // Nothing is offered when the target already exists or is empty.
        if (w.newItem == 0 || w.target.empty())
            return LevelOk;
        // A pick replaces the typed ID and turns the copy into one to an existing item.
        if (pickTarget()) {
            w.target = INI26->ItemID;
            w.newItem = 0;
            return LevelOk;
        }
        // The ID stands, as that of a new item. To stay on the entry within this event would refuse it.
        post([this] { w.TOPARENTID_.select(); });
        return LevelStay;
    }

    Level requireSomethingToCopy()
    {
        // One of the two parts is enough, and both may be copied together.
        return w.bill == 1 || w.routings == 1 ? LevelOk : refuse(w.CBOM, "Only routing or only BOM must be selected");
    }

    // Only the parts to be copied are tested, so a bill can still go to an item that has routings
    // but no bill.
    Level refuseOccupiedTarget() const
    {
        if (w.bill == 1 && db::exists("select from INBOM where ParentID = {}", w.target))
            return warn(fmt::format("BOM for master item \"{}\" has already exists", w.target));
        if (w.routings == 1 && db::exists("select from MF_Routing where ItemID = {}", w.target))
            return warn(fmt::format("Routing for master item \"{}\" already exists", w.target));
        return LevelOk;
    }

    /// Whether a line of the source finds no routing of its number under `item`, or none that meets the condition.
    bool lineLacksRouting(const TextField& item, const Sql& condition = sql("true")) const
    {
        // The left join keeps a routing without details, its `d` columns being null. Under the
        // default condition such a routing suffices, whereas a condition on `d`, such as an equal
        // operation number, fails on null and so demands a matching detail.
        return db::exists("select from INBOM b where b.ParentID = {} and not exists (select from MF_Routing r"
                          " left join MF_RoutingDtl d using (Sys) where r.ItemID = {} and r.RouID = b.RouID and {})",
                          w.source, item, condition);
    }

    /// The lines' routings come with them, or the target has them already.
    Level requireRoutingsOfLines()
    {
        if (w.bill == 0)
            return LevelOk;
        // A new item has no routings of its own, so its bill cannot go without them.
        if (w.newItem == 1 && w.routings == 0)
            return refuse(w.CROUTING, "Routing ID not found");
        // Routings that are copied are looked for under the source; otherwise the target must
        // already have them.
        return lineLacksRouting(w.routings == 1 ? w.source : w.target) ? warn("Routing ID not found") : LevelOk;
    }

    Level suitBillToExistingTarget() const
    {
        if (w.newItem == 1 || w.bill == 0)
            return LevelOk;
        // Only the answer 1 lets the copy go on.
        if (db::scalar<int>("select IN_CheckBOM({}, {})", w.target, w.source) != 1)
            return warn("One or more BOM Item ID that is already used as previous parent");
        // The source's lines need a routing detail with Sys2 filled in, whichever parts are
        // copied. The target is examined only if it keeps its own routings and is at standard
        // cost; then each line must find its routing and operation number there.
        if (lineLacksRouting(w.source, sql("d.Sys2 is not null")) ||
            (w.routings == 0 && atStandardCost(w.target) && lineLacksRouting(w.target, sql("d.OperNo = b.OperNo"))))
            return warn("Routing ID or Operation number not found");
        return LevelOk;
    }
};

} // namespace

void PRECOPYBOM()
{
    BillCopy{}.run();
}

void PRECOPYITEMBOM()
{
    ItemBillCopy{}.run();
}

} // namespace stkbas
