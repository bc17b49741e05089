/*
 * Allocates overhead for the current period and, if the user has ticked it, unposts the period's
 * journals and documents and recalculates stock. `allocate` comes first and keeps the number of
 * created transactions in `created_`, with which every later message begins.
 * `unpostAndRecalculate` then fills `range_` from the period and runs its steps in order, each
 * relying on the ones before it. After unposting, a step looks for documents that are still posted
 * and takes them as a sign that the login lacks rights.
 */
#include "resources/windows/periodend/overhead_allocation.h"

#include "periodend/routines.h"
#include "records/suite.h"
#include "stkbas/periodend.h"

namespace stkbas {
namespace {

/// RPTRType's `RP_`.
enum class Side { Payables = 0, Receivables = 1 };

/// The lowest and the highest of the login's own codes in a query that joins them to their table.
std::tuple<std::string, std::string> loginsRange(const Sql& code, const Sql& source)
{
    // " and LoginID = ..." is appended to `source`, so it has to end in a where clause, if need be
    // "where true". The result is a span, not a list: a login with codes B and D gets B to D,
    // which takes in C as well.
    return db::row<std::string, std::string>("select min({}), max({}) from {} and LoginID = {}", code, code, source,
                                             GLO->CurrentLogin);
}

/// Whether the current period has posted documents in a query that joins them to their types.
bool anyPosted(const Sql& source)
{
    // `source` has to end in a where clause here too.
    return db::exists("select from {} and Approved = 1 and Posted = 1 and Void_ = 0 and PeriodID = {}", source,
                      GLO->CurrentPeriod);
}

/// A statement that fails ends the run and leaves the window open, so that no success is reported after it.
class OverheadAllocation final : public DialogProcedure<OverheadAllocationDialog> {
public:
    OverheadAllocation() : DialogProcedure{"IN_OverheadAllocation"}
    {
        rights();
        countsAsOpenWindow();
        calls({"INProcess_BOPAllocation", "GL_BatchUnPostJournal", "RP_BatchUnpost", "MF_BatchUnPostDC",
               "MF_BatchUnpostTransfer", RecalculationRoutine});
        // Allocation is registered ahead of unposting, whose messages report the count that
        // allocation stores.
        onOk({this, &OverheadAllocation::allocate});
        leadsTo(&w.OK, [this] { listNegativeOverheads(); });
        onOk({this, &OverheadAllocation::unpostAndRecalculate});
    }

private:
    void listNegativeOverheads() { TINSTDOVHNEGATIVERPT(GLO->CurrentPeriod.value().as<int>(), w.fromID, w.toID); }

    Level allocate()
    {
        showProgress("Allocating.....please wait!");
        // The same three arguments serve the check and the allocation, so both look at the same
        // rules.
        const Sql rules = sql("{}, {}, {}", GLO->CurrentPeriod, w.fromID, w.toID);
        // Any text in the answer means that a rule has a negative value.
        const bool negative = !db::scalar<std::string>("select IN_CheckNegativeOverhead({})", rules).empty();
        // No is the default answer. Declining hides the progress text, lists the negative
        // overheads and keeps the window open, with nothing allocated.
        if (negative && !confirm("There is some Overhead with negative value.|Continue ?", "Warning", Answer::No,
                                 Icon::Exclamation)) {
            w.MESSAGEPROMPT.hide();
            display();
            listNegativeOverheads();
            return LevelStay;
        }
        // `negative` is true here only after the user has agreed to continue.
        created_ = db::scalar<int>("select INProcess_BOPAllocation({}, {})", rules, negative);
        return LevelOk;
    }

    Level unpostAndRecalculate()
    {
        // Without the tick the run ends here, and the message has only the count.
        if (!w.AUTOUNPOSTNRECALC.checked())
            return tell("", LevelOk);
        showProgress("Cancel journal.....please wait!");
        QWP->fetch(GLO->CurrentPeriod);
        // The whole range is replaced, so types left from an earlier attempt in the same window
        // are dropped. The types and numbers not named here start from their defaults.
        range_ = {.date1 = QWP->StartDate, .date2 = QWP->EndDate, .entity1 = GLO->Entity1, .entity2 = GLO->Entity2};
        // The order is also told to the user: the failure text of each later step says that the
        // earlier ones were processed. Moving a step means changing those texts.
        return firstObjection({{this, &OverheadAllocation::unpostJournals},
                               {this, &OverheadAllocation::unpostReceivables},
                               {this, &OverheadAllocation::unpostPayables},
                               {this, &OverheadAllocation::unpostInventory},
                               {this, &OverheadAllocation::recalculate}});
    }

    Level unpostJournals()
    {
        // The codes stay in locals, because the types in `range_` are meant for inventory and are
        // filled in there.
        const auto [type1, type2] = loginsRange(
            sql("JournalType"), sql("GLJournalTypeUsers join GLJournalType using (JournalType) where Budget_ = 0"));
        const auto [batch1, batch2] =
            loginsRange(sql("BatchID"), sql("GLBatchUsers join GLBatch using (BatchID) where true"));
        const Sql arguments = sql("{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}", range_.date1, range_.date2, batch1,
                                  batch2, type1, type2, range_.entity1, range_.entity2, range_.no1, range_.no2,
                                  preserved("GL", "GL.INI", "GL:Trf_after_Post", 0).as<int>(), GLO->CurrentLogin);
        if (!attempt([&] { db::execute("call GL_BatchUnPostJournal({})", arguments); }, ""))
            return LevelStay;
        if (!anyPosted(sql("GLTRHdr join GLJournalType using (JournalType) where Budget_ = 0")))
            return LevelOk;
        return tell(".|Unposting GL journals failed : current user is not authorized to unpost some journals.",
                    LevelStay);
    }

    Level unpostReceivables()
    {
        const Sql statement = partnersUnposting(Side::Receivables);
        std::optional<std::string> failure;
        try {
            db::execute("{}", statement);
        } catch (const db::Error& error) {
            // The text is copied because `error` ends with the handler, and the report is made
            // once the handler has been left.
            failure = error.what();
        }
        if (failure) {
            ErrorsInUse->report({.text = "RP_BatchUnpost=" + *failure});
            return LevelStay;
        }
        if (!anyPosted(ofSide(sql("RPTransHdr"), Side::Receivables)))
            return LevelOk;
        return tell(".|Posting GL journals processed successfully.|Unposting AR transactions failed : current user is "
                    "not authorized to unpost some AR transactions.",
                    LevelStay);
    }

    Level unpostPayables()
    {
        // A database error isn't caught here, so it leaves the method and ends the run.
        db::execute("{}", partnersUnposting(Side::Payables));
        if (!anyPosted(ofSide(sql("RPTransHdr"), Side::Payables)))
            return LevelOk;
        return tell(".|Posting GL journals and AR transactions processed successfully.|Unposting AP transactions "
                    "failed : current user is not authorized to unpost some AP transactions.",
                    LevelStay);
    }

    static Sql ofSide(const Sql& table, Side side)
    {
        // Ends in a where clause, as loginsRange and anyPosted need. For receivables it becomes
        // "RP_ = 1 and System_ = 0".
        return sql("{} join RPTRType using (TRType) where RP_ = {} and System_ = 0", table, side);
    }

    Sql partnersUnposting(Side side) const
    {
        const auto [type1, type2] = loginsRange(sql("TRType"), ofSide(sql("RPTRTypeUsers"), side));
        return sql("call RP_BatchUnpost({}, {}, {}, {}, {}, {}, {}, {}, {}, {})", GLO->CurrentLogin, range_.date1,
                   range_.date2, type1, type2, range_.no1, range_.no2, side, range_.entity1, range_.entity2);
    }

    Level unpostInventory()
    {
        // Stored in `range_` rather than in locals, because unpostStock takes the range as a whole
        // and the manufacturing calls below use the same types.
        std::tie(range_.type1, range_.type2) = loginsRange(
            sql("TrType"), sql("QWTrTypeUsers join QWTrType using (TrType) where Budget_ = 0 and Transcode < 40"));
        unpostStock(range_);
        const Sql manufacturing = sql("{}, {}, {}, {}, {}, {}", range_.date1, range_.date2, range_.entity1,
                                      range_.entity2, range_.type1, range_.type2);
        // The same six arguments are used for both kinds, with the kind added as the last one.
        for (const char* kind : {"5", "6"})
            db::execute("call MF_BatchUnPostDC({}, {})", manufacturing, kind);
        db::execute("call MF_BatchUnpostTransfer({}, {})", manufacturing, GLO->CurrentLogin);
        if (!anyPosted(sql("INTransHdr join QWTrType using (TrType) where Budget_ = 0")))
            return LevelOk;
        return tell(".|Posting GL journals and AR/AP transactions processed successfully.|Unposting inventory "
                    "transactions failed : current user is not authorized to unpost some inventory transactions.",
                    LevelStay);
    }

    Level recalculate()
    {
        showProgress("Recalculate Inventory.....please wait!");
        // Stock is recalculated up to the period's last day. Any result but Done names what is in
        // the way and gives LevelAbort, where the unposting steps give LevelStay.
        const RecalculationResult result = recalculateStock({.toDate = range_.date2});
        if (result == RecalculationResult::Done)
            return tell(".|Unposting and Recalculating Inventory processed successfully.", LevelOk);
        return tell(fmt::format(".|Unposting journals processed successfully.|Recalculating FAILED : {} process is "
                                "running",
                                obstacleName(result)),
                    LevelAbort);
    }

    void showProgress(std::string text)
    {
        w.MESSAGEPROMPT.setText(std::move(text));
        w.MESSAGEPROMPT.show();
        // Draws the text before the long database call that follows keeps the thread busy.
        display();
    }

    /// Every outcome begins with what the allocation did, which stays done.
    Level tell(std::string_view rest, Level outcome) const
    {
        // `rest` brings its own full stop, so that an empty one adds nothing: 3 with ".|Unposting"
        // gives "3 debit ... created successfully.|Unposting".
        message(fmt::format("{} debit adjusment transaction(s) created successfully{}", created_, rest), w.title,
                Icon::Information);
        return outcome;
    }

    int created_ = 0;
    PostingRange range_;
};

} // namespace

void IN_OVERHEADALLOCATION()
{
    const db::BriefLockWaits monthEndWaitsForNobody;
    OverheadAllocation{}.run();
}

} // namespace stkbas
