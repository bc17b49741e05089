/*
 * Runs two dialogs that copy a routing or a single operation by calling database functions. The
 * source is the row in MFR1 or MFR2, and the dialogs ask for the target. Copying a routing needs a
 * free number for the chosen item. Copying an operation depends on the revisions the target number
 * already has, which decide between adding, overwriting, ending an open revision and refusing.
 */
#include "manufacturing/rules.h"
#include "resources/windows/manufacturing/copies.h"
#include "stkbas/manufacturing.h"

namespace stkbas {
namespace {

using namespace manufacturing;

/// The dialog also opens when the proposal cannot be read.
void proposeNextNumber(IntegerField& number, const Sql& highest)
{
    // With 30 as the highest number it proposes 31. If the query fails, the entry keeps what it
    // had.
    std::ignore = attempt([&] { number = db::scalar<std::int64_t>("{}", highest) + 1; });
}

class OperationCopy : public DialogProcedure<OperationCopyWindow> {
public:
    OperationCopy() : DialogProcedure{"preCopyRoutingDtl"}
    {
        onOpen([this] {
            proposeNextNumber(w.operation, sql("select max(OperNo) from MF_RoutingDtl where Sys = {}", MFR2->Sys));
        });
        checks({mustFill(w.EFF_DATE)});
        calls({"MF_CopyRoutingDtl"});
        onOk({this, &OperationCopy::copyAsTargetAllows});
    }

private:
    /// MF_CopyRoutingDtl's.
    enum class Mode { Add = 0, Overwrite = 1, EndOpenRevision = 2 };

    // Looks in the routing of the source operation, so a copy stays within that routing.
    Sql targetRevisions() const { return sql("MF_RoutingDtl where Sys = {} and OperNo = {}", MFR2->Sys, w.operation); }

    Level copyAsTargetAllows()
    {
        // Suppose revisions 1 and 3 exist. Entering 1 may overwrite, 3 is refused because 1 lies
        // below it, 2 is sent back as lower than the latest, and 4 follows revision 3.
        const auto [exists, hasLower] = db::row<bool, bool>("select bool_or(Rev = {}), bool_or(Rev < {}) from {}",
                                                            w.revision, w.revision, targetRevisions());
        if (exists)
            return overwrite(hasLower);
        // Without a lower revision nothing precedes the copy, so its date needs no comparison.
        return hasLower ? followLatestRevision() : copy(Mode::Add);
    }

    Level overwrite(bool hasLowerRevision)
    {
        const Answer answer =
            ask(fmt::format("Detail Routing Sys {}  with Operation No {} and Rev No {} already exists.|"
                            "Do you want to overwrite it ?",
                            MFR2->Sys, w.operation, w.revision),
                "Admin", Icon::Question, {Answer::Yes, Answer::No, Answer::Cancel}, Answer::No);
        // No returns to the dialog for another number, while Cancel gives up the copy.
        if (answer != Answer::Yes)
            return answer == Answer::No ? LevelStay : LevelAbort;
        // Only the lowest revision can be overwritten, and the user learns this after answering
        // Yes.
        if (!hasLowerRevision)
            return copy(Mode::Overwrite);
        message("Cannot Overwrite This Operation", "Admin", Icon::Question);
        return LevelAbort;
    }

    Level followLatestRevision()
    {
        const auto [revision, effective, expired] = db::row<int, Date, Date>(
            "select Rev, Date_Effective, Date_Expired from {} order by Rev desc limit 1", targetRevisions());
        // Equality cannot occur here, since an existing revision has already gone to overwrite().
        if (w.revision < revision)
            return mendOrGiveUp(w.TOREVNO_, fmt::format("To Rev No must bigger than {}", revision));
        // An open-ended revision has taken at least its first day. If it starts on 1 March, a copy
        // from 1 March is refused and one from 2 March passes, with the mode that ends the open
        // revision.
        const Date lastTaken = expired.empty() ? effective : expired;
        if (w.effective.get() <= lastTaken)
            return mendOrGiveUp(w.EFF_DATE, "Date Effective Must After " + dateText(lastTaken));
        return copy(expired.empty() ? Mode::EndOpenRevision : Mode::Add);
    }

    // Ok goes back to the entry to correct it, Cancel closes the dialog.
    static Level mendOrGiveUp(Entry& entry, const std::string& text)
    {
        const Answer answer = ask(text, "Admin", Icon::Question, {Answer::Ok, Answer::Cancel}, Answer::Ok);
        return answer == Answer::Ok ? stayOn(entry) : LevelAbort;
    }

    Level copy(Mode mode) const
    {
        return runCopy(sql("MF_CopyRoutingDtl({}, {}, {}, {}, {}, {}, {}, {})", MFR2->Sys2, MFR2->Sys, MFR2->OperNo,
                           w.operation, MFR2->Rev, w.revision, w.effective, mode));
    }
};

} // namespace

void PRECOPYROUTING()
{
    DialogProcedure<RoutingCopyWindow> dialog{"preCopyRouting"};
    auto& w = dialog.window();
    dialog.onOpen([&] {
        // The proposal is made for the source item. If the user enters another item, the check
        // below tests the number against that one.
        proposeNextNumber(w.routing, sql("select max(RouID) from MF_Routing where ItemID = {}", MFR1->ItemID));
        w.item = MFR1->ItemID;
        w.upToQty = MFR1->UptoQty;
    });
    dialog.checks(
        {mustFill(w.TOUPTOQTY_), mustFill(w.TOROUID_), [&] { return refuseTakenRoutingNumber(w.TOROUID_, w.item); }});
    dialog.calls({"MF_CopyRouting"});
    dialog.onOk([&] {
        return runCopy(sql("MF_CopyRouting({}, {}, {}, {}, {}, {}, {}, 0, {})", MFR1->Sys, MFR1->RouID, MFR1->ItemID,
                           MFR1->UptoQty, w.routing, w.item, w.upToQty, GLO->CurrentLogin));
    });
    dialog.run();
}

void PRECOPYROUTINGDTL()
{
    OperationCopy{}.run();
}

} // namespace stkbas
