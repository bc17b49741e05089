#include "bench.h"
#include "busy_month.h"

namespace stkbas::bench {
namespace {

constexpr int ManyLines = 1'000'000;

/// The month-end routines on a busy month. Each step returns its time in milliseconds.
class MonthEnd {
public:
    MonthEnd(int lines, int items) { fillBusyMonth(database_, lines, items); }

    /// The yardstick. It also leaves every line for the next recalculation to write. It runs as the owner, as the
    /// recalculation does, which a login's guard of the costs leaves alone.
    double plainUpdate()
    {
        settle();
        return milliseconds([&] { database_.otherUser().run(uncosting()); });
    }

    double recalculate(std::string_view method)
    {
        use(method);
        return timed(recalculation());
    }

    double post()
    {
        const double time = timed(posting());
        expectPosted();
        return time;
    }

    /// Of three runs, each of every line uncosted: a single run wanders by a fifth.
    double medianRecalculation(std::string_view method)
    {
        use(method);
        return medianMilliseconds([] { db::connection().run(recalculation()); },
                                  [this] {
                                      database_.otherUser().run(uncosting());
                                      settle();
                                  },
                                  3);
    }

    /// Of three runs, each of every document unposted.
    double medianPosting()
    {
        const double time = medianMilliseconds([] { db::connection().run(posting()); },
                                               [this] {
                                                   db::connection().run(unposting());
                                                   settle();
                                               },
                                               3);
        expectPosted();
        return time;
    }

private:
    static Sql uncosting()
    {
        return sql("update INTransDtl set Costed = 0 where Sys >= {}",
                   db::scalar<int>("select min(Sys) from INTransHdr where PeriodID = 4 and TrNo like 'B%'"));
    }

    static Sql recalculation() { return sql("select IN_Recalculate(4, '2026-04-30', '23:59:59', 0, 1, 0)"); }

    static Sql posting()
    {
        return sql("call IN_BatchPosting('2026-04-01', '2026-04-30', '0', 'Z', '0', 'Z', '0', 'Z', 'INV', 'ADMIN', 1)");
    }

    static Sql unposting()
    {
        return sql("call IN_BatchUnPosting('2026-04-01', '2026-04-30', '0', 'Z', '0', 'Z', '0', 'Z', 'ADMIN')");
    }

    static void use(std::string_view method)
    {
        db::execute("update INItem set ValueMtd = {} where ItemID like 'B-%'", method);
    }

    static void expectPosted()
    {
        // The demo company's own April keeps a transfer that cannot be posted.
        if (db::exists("select from INTransHdr where PeriodID = 4 and TrNo like 'B%' and Posted = 0"))
            throw std::runtime_error{"Some documents were not posted."};
    }

    /// So that no run pays for what the one before it left behind.
    void settle()
    {
        database_.otherUser().runScript("vacuum analyze");
        database_.otherUser().runScript("checkpoint");
    }

    double timed(const Sql& statement)
    {
        settle();
        return milliseconds([&] { db::connection().run(statement); });
    }

    TestDatabase database_;
};

void againstAPlainUpdate()
{
    MonthEnd month{ManyLines, 5000};
    double update = 0;
    for (const char* method : {"AVG", "FIFO", "LIFO", "STD"}) {
        update = month.plainUpdate();
        figure(fmt::format("recalculate a million lines by {} (an UPDATE: {:.0f} s)", method, update / 1000),
               month.recalculate(method) / update, 5, "times");
    }
    figure("post them", month.post() / update, 10, "times");
}

void growth()
{
    for (const int items : {5000, 1}) {
        const auto times = [items](int lines) {
            MonthEnd month{lines, items};
            const double recalculation = month.medianRecalculation("FIFO");
            return std::pair{recalculation, month.medianPosting()};
        };
        const auto [fewRecalculated, fewPosted] = times(ManyLines / 10);
        const auto [manyRecalculated, manyPosted] = times(ManyLines);
        figure(fmt::format("recalculate ten times the lines of {} item(s) by FIFO", items),
               manyRecalculated / fewRecalculated, 12, "times");
        figure("post them", manyPosted / fewPosted, 12, "times");
    }
}

const Benchmark speed{"month-end speed", againstAPlainUpdate};
const Benchmark scale{"month-end growth", growth};

} // namespace
} // namespace stkbas::bench
