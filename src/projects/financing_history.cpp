#include "frame/sort_choices.h"
#include "resources/windows/projects/financing.h"
#include "stkbas/projects.h"

namespace stkbas {
namespace {

/// The history goes on after a statement that fails, and has its own words for that.
void goOnAfter(const std::function<void()>& statements)
{
    std::string failure;
    try {
        return statements();
    } catch (const db::Error& error) {
        failure = error.what();
    }
    message("File Error : " + failure, "Error");
}

class FinancingHistory : public ListProcedure<FinancingHistoryList> {
public:
    FinancingHistory() : ListProcedure{"QWProjects_PFHistory"}
    {
        w.project = fmt::format("{} ( {} ) ", QWP2->ProjectID, QWP2->Description);
        writes(QWPF); // the lines of its session, which it gathers and clears
        onOpen([this] { goOnAfter([this] { fill(); }); });
        rows(w.LIST, QWPF).where([this] { return ownRows(); }).sortChoices(everyColumnOf(w.LIST)).afterRead([this] {
            goOnAfter([this] { addUp(); });
        });
        onClose([this] { goOnAfter([this] { db::execute("delete from {} where {}", QWPF->source(), ownRows()); }); });
    }

private:
    Sql ownRows() const { return equals(QWPF->SessionID, session_) && equals(QWPF->ProjectID, project_); }

    void fill()
    {
        session_ = db::scalar<int>("select nextval('WorkSessions')");
        db::execute("call QW_InsertProjectFinHistory({}, {})", session_, project_);
    }

    void addUp()
    {
        w.totalAR.clear();
        w.totalLoan.clear();
        std::tie(w.totalAR, w.totalLoan) = db::row<Decimal, Decimal>(
            "select sum(ARAmount), sum(LoanAmount) from {} where {}", QWPF->source(), ownRows());
    }

    const std::string project_ = QWP2->ProjectID;
    /// No window is given 0, so one that got no number has no rows.
    int session_ = 0;
};

} // namespace

void QWPROJECTS_PFHISTORY()
{
    FinancingHistory{}.run();
}

} // namespace stkbas
