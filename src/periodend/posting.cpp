/*
 * Posts or unposts the current period's documents within a range of dates, types, entities and
 * numbers. RangeProcess builds the window, proposes the whole period and checks the range on OK;
 * the two derived classes then add the step that does the work on that range. Both count documents
 * by state before and after their run and report the difference, so the first count has to come
 * before the database is changed. The period's dates are read through the shared QWP buffer, which
 * is fetched anew before each check that uses them.
 */
#include "resources/windows/periodend/posting.h"

#include "periodend/process.h"
#include "periodend/routines.h"
#include "records/ledger.h"
#include "records/period_end.h"
#include "records/suite.h"
#include "stkbas/codes.h"
#include "stkbas/periodend.h"

namespace stkbas {
namespace {

/// The login's types, apart from those of orders.
Sql postableType()
{
    // The text names its columns by QWT, so a query that embeds it must give the type table that
    // alias, as the one proposing the default types does.
    return sql("QWT.Transcode not in ({}, {}) and QWT.TrType in (select TrType from QWTrTypeUsers where LoginID = {})",
               TransCode::PurchaseOrder, TransCode::SalesOrder, GLO->CurrentLogin);
}

/// What posting and unposting share: a range of the current period's documents, and its checks.
class RangeProcess : public DialogProcedure<PostingDialog> {
protected:
    RangeProcess(std::string name, std::string title, std::string purpose)
        : DialogProcedure{std::move(name), std::move(title), std::move(purpose)}
    {
        rights();
        countsAsOpenWindow();
        fills(w.TYPE1, QWT->TrType, QWT->TrType).where(postableType());
        // The second condition is a lambda so that it follows the lower bound: with "B" chosen as
        // From Type, the upper drop starts at "B".
        fills(w.TYPE2, QWT->TrType, QWT->TrType).where(postableType()).where([this] {
            return sql("QWT.TrType >= {}", w.type1);
        });
        fills(w.ENTITY1, QWE->EntityID, QWE->EntityID).where(between(QWE->EntityID, GLO->Entity1, GLO->Entity2));
        fills(w.ENTITY2, QWE->EntityID, QWE->EntityID).where([this] {
            return between(QWE->EntityID, w.entity1, GLO->Entity2);
        });
        onOpen({this, &RangeProcess::proposeWholePeriod});
        onChange(w.DATE1, {this, &RangeProcess::keepFromDateInPeriod});
        onChange(w.DATE2, {this, &RangeProcess::keepToDateInPeriod});
        // Empty fields are caught before the bounds are compared. An empty To Type sorts before
        // every other text and would otherwise be reported as a reversed range.
        checks({{this, &RangeProcess::refuseDatesOutsidePeriod},
                {this, &RangeProcess::requireFields},
                {this, &RangeProcess::refuseReversedBounds}});
        // Registered in the base constructor, so it stands ahead of the long-running step that a
        // derived class adds.
        onOk([this] {
            w.MESSAGE_STR.show();
            display();
        });
    }

    PostingRange range() const { return {w.date1, w.date2, w.type1, w.type2, w.entity1, w.entity2, w.no1, w.no2}; }

    // The condition is applied to the rows of IN_PostingRange, so counts for different states
    // cover the same range and login.
    int count(const Sql& state) const
    {
        return db::scalar<int>("select count(*) from IN_PostingRange({}, {}) where {}", range().arguments(),
                               GLO->CurrentLogin, state);
    }

    void tell(const std::string& result) const { message(result, w.title, Icon::Information); }

private:
    void proposeWholePeriod()
    {
        QWP->fetch(GLO->CurrentPeriod);
        w.date1 = QWP->StartDate;
        w.date2 = QWP->EndDate;
        std::tie(w.type1, w.type2) = db::row<std::string, std::string>(
            "select min(TrType), max(TrType) from QWTrType QWT where {}", postableType());
        // The bounds of the user's range need not be entities themselves.
        std::tie(w.entity1, w.entity2) = db::row<std::string, std::string>(
            "select min(EntityID), max(EntityID) from QWEntity where EntityID between {} and {}", GLO->Entity1,
            GLO->Entity2);
        w.no1 = "0";
        w.no2 = "Z";
    }

    /// Whether a date lies from `first` to the end of the period in the buffer.
    static bool upToPeriodEnd(Date date, Date first) { return first <= date && date <= QWP->EndDate.get(); }

    // A date outside the period is put back to its first day before the message appears. In a
    // period from 1 to 31 March, 5 April becomes 1 March. If the period cannot be fetched, the
    // date is left alone.
    Level keepFromDateInPeriod()
    {
        if (!QWP->fetch(GLO->CurrentPeriod) || upToPeriodEnd(w.date1, QWP->StartDate))
            return LevelOk;
        w.date1 = QWP->StartDate;
        return refuseDate(w.DATE1, "From Date must be between {} and {}", QWP->StartDate);
    }

    // The lower limit is the From Date, not the start of the period: in March, with From on the
    // 10th, a To Date of the 5th becomes the 31st.
    Level keepToDateInPeriod()
    {
        if (!QWP->fetch(GLO->CurrentPeriod) || upToPeriodEnd(w.date2, w.date1))
            return LevelOk;
        w.date2 = QWP->EndDate;
        return refuseDate(w.DATE2, "To Date must be between {} and {}", w.date1);
    }

    // Unlike the change handlers, this corrects nothing and measures both dates from the period's
    // start; their order is left to refuseReversedBounds.
    Level refuseDatesOutsidePeriod()
    {
        if (!QWP->fetch(GLO->CurrentPeriod))
            return LevelOk;
        for (Entry* date : {&w.DATE1, &w.DATE2}) {
            if (!upToPeriodEnd(date->field.value().date(), QWP->StartDate))
                return refuseDate(*date, "Date must be in {} until {} for this period", QWP->StartDate);
        }
        return LevelOk;
    }

    /// The text names `first` and the end of the period in the buffer.
    static Level refuseDate(Entry& date, fmt::format_string<std::string, std::string> text, Date first)
    {
        // Both limits are written in the entry's own picture, so the message reads like the field
        // it is about.
        return refuse(date, fmt::format(text, date.picture.format(first), date.picture.format(QWP->EndDate)), "Warning",
                      Icon::Stop);
    }

    // Not mustFill: an upper bound that is no longer on offer deserves its message.
    Level requireFields()
    {
        for (Input* input :
             std::initializer_list<Input*>{&w.TYPE1, &w.TYPE2, &w.ENTITY1, &w.ENTITY2, &w.NO1, &w.NO2, &w.LOC_BATCH}) {
            // Hidden inputs are passed over, which lets one list serve both windows: unposting
            // hides the batch and would otherwise never get past this check.
            if (input->visible() && input->field.empty())
                return stayOn(*input);
        }
        return LevelOk;
    }

    Level refuseReversedBounds()
    {
        if (w.date2.get() < w.date1.get())
            return refuse(w.DATE2, "To Date must be later than or equal with From Date");
        if (w.type2 < w.type1)
            return refuse(w.TYPE2, "To Type must be greater than or equal with From Type");
        if (w.entity2 < w.entity1)
            return refuse(w.ENTITY2, "To Entity must be greater than or equal with From Entity");
        // Numbers compare as text, so a range from "9" to "10" is refused, because "10" sorts
        // first.
        if (w.no2 < w.no1)
            return refuse(w.NO2, "To No must be greater than or equal with From No");
        return LevelOk;
    }
};

class BatchPosting final : public RangeProcess {
public:
    BatchPosting()
        : RangeProcess{"IN_Post", "IN Post to GL",
                       "This procedure will post every voucher in the following accounting period:"}
    {
        fills(w.LOC_BATCH, GLB2->BatchID, GLB2->Description)
            .where(sql("GLB2.BatchID in (select BatchID from GLBatchUsers where LoginID = {})", GLO->CurrentLogin));
        calls({"IN_BatchPosting"});
        writes(QWTPT); // the run's list of documents, which the window clears
        onOk(singlePass({this, &BatchPosting::postRange}));
    }

private:
    /// Once the routine has been called every step is tried, as each tells something about what it has left.
    Level postRange()
    {
        // The condition is kept because it is counted twice, before the routine and after it.
        const Sql waiting = sql("Approved = 1 and Posted = 0");
        const int before = count(waiting);
        const int unapproved = count(sql("Approved = 0 and Posted = 0"));
        // The session number ties rows in QW_TempPostTrNo to this run; both reports and the final
        // delete select by it.
        const int session = db::scalar<int>("select IN_NewPostingSession()");

        const bool posted = attempt([&] {
            db::execute("call IN_BatchPosting({}, {}, {}, {})", range().arguments(), w.batchID, GLO->CurrentLogin,
                        session);
        });
        // Unapproved documents count as failed. With 10 waiting, 3 unapproved and 2 left over, the
        // message says 8 posted and 5 failed. A failure while telling this is ignored, so the
        // later steps still run.
        std::ignore = attempt([&] {
            const int left = count(waiting);
            tell(fmt::format("{} Journal(s) posted successfully.|{} Journal(s) failed to be posted.", before - left,
                             unapproved + left));
        });
        std::ignore = attempt([&] { tellUncosted(session); });
        std::ignore = attempt([&] { listMissingJournals(session); });
        // This has to follow the two reports, which work from the session's rows. Rows more than a
        // day old go too, whichever session they belong to.
        db::execute("delete from QW_TempPostTrNo where SessionID = {} or date_ < localtimestamp - interval '1 day'",
                    session);
        // The outcome rests on the posting alone; trouble in a report does not turn a finished
        // posting into a cancelled one.
        return posted ? LevelOk : LevelAbort;
    }

    /// The routine leaves a document unposted whose cost a later change made out of date, and this says why.
    static void tellUncosted(int session)
    {
        // The session's documents are narrowed to those with out-of-date costs and then to those
        // still unposted, so a document that did get posted is not named.
        const std::string numbers = namedDocuments(sql(
            R"(select h.TrNo
               from UncostedDocuments(array(select row(SiteID, Sys)::DocumentKey from QW_TempPostTrNo
                                            where SessionID = {})) uncosted
               join INTransHdr h using (SiteID, Sys)
               where h.Posted = 0)",
            session));
        if (!numbers.empty())
            message(
                fmt::format("Not posted, because the costs are out of date: {}.|Recalculate first, then post again.",
                            numbers),
                "Warning");
    }

    void listMissingJournals(int session)
    {
        if (!db::exists("select from IN_MissingJournals({}, {})", session, range().arguments()))
            return;
        message("Some transaction cannot be posted by system.", "");
        INBATCHNOTPOSTEDREPORT(session, w.date1, w.date2, w.type1, w.type2, w.entity1, w.entity2, w.no1, w.no2);
    }
};

class BatchUnposting final : public RangeProcess {
public:
    BatchUnposting()
        : RangeProcess{"IN_UnPost", "IN Unpost from GL",
                       "This procedure will unpost every voucher in the following accounting period:"}
    {
        w.LOC_BATCH.hide();
        calls({"IN_BatchUnPosting"});
        onOk(singlePass({this, &BatchUnposting::unpostRange}));
    }

private:
    Level unpostRange()
    {
        const Sql posted = sql("Approved = 1 and Posted = 1");
        const int before = count(posted);
        // The failure is held back so that the count and message below still follow. If all 6
        // documents remain posted, the user reads 0 unposted and 6 failed before the window ends
        // as cancelled.
        const bool unposted = attempt([&] { unpostStock(range()); });
        const int left = count(posted);
        tell(fmt::format("{} Journal(s) unposted successfully.|{} Journal(s) failed to be unposted.", before - left,
                         left));
        return unposted ? LevelOk : LevelAbort;
    }
};

} // namespace

void IN_POST()
{
    const db::BriefLockWaits monthEndWaitsForNobody;
    BatchPosting{}.run();
}

void IN_UNPOST()
{
    const db::BriefLockWaits monthEndWaitsForNobody;
    BatchUnposting{}.run();
}

} // namespace stkbas
