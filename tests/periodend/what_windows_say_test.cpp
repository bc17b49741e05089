#include "frame/print.h"
#include "month_end.h"
#include "records/items.h"
#include "records/overhead.h"
#include "stkbas/inquiries.h"
#include "stkbas/items.h"
#include "stkbas/stores.h"

#include <fmt/ranges.h>

namespace stkbas {
namespace {

/// What a user sees after one step in one window: its title, a message, or that there was none.
struct Sighting {
    std::string name;
    std::function<std::string(class WhatWindowsSay&)> step;
    std::string seen;
};

class WhatWindowsSay : public MonthEnd, public testing::WithParamInterface<Sighting> {
public:
    using MonthEnd::open;
    using MonthEnd::run;
    using MonthEnd::told;

    /// The message on show, or that the window stands as it was.
    static std::string toldOrNothing(const Screen& window)
    {
        if (hasMessage())
            return told();
        return window.isOpen() ? "no message, still open" : "no message, closed";
    }

    /// The title of a report printed by its number alone, as a list of reports prints it.
    std::string printedTitle(const std::string& number)
    {
        open([number] {
            INI26->fetch("KW-PLT-01");
            IntegerField showsPrices;
            showsPrices.set(1);
            PrintButtonReport(number, "", {{"LOC:ShowsPrices", &showsPrices}});
        });
        PreviewContent report = openPreview().value();
        report.close();
        return report.title;
    }

    static int overheadRules() { return db::scalar<int>("select count(*) from INStdOvh"); }

    /// How a window captions its search, sort, Print and Exit, access keys and all.
    std::string keysOf(const std::function<void()>& procedure)
    {
        Texts shown;
        for (const std::string& caption : open(procedure).captions()) {
            std::string bare = caption;
            std::erase(bare, '&');
            if (bare == "Search:" || bare == "Sort" || bare == "Print" || bare == "Exit")
                shown.push_back(caption);
        }
        return fmt::format("{}", fmt::join(shown, " "));
    }
};

const Sighting sightings[]{
    {"ARefusedRecalculationSaysWhyAndNoMore",
     [](WhatWindowsSay& test) {
         test.run("update INTransHdr set Posted = 1 where TrNo = 'SH-NJ-2603-002'");
         test.open(IN_RECALCULATE).ok();
         return WhatWindowsSay::told();
     },
     "Warning: Cannot recalculate because there are posted transactions"},
    {"EachTradeHistoryPrintsUnderItsOwnTitle",
     [](WhatWindowsSay& test) { return test.printedTitle("5010004") + ", " + test.printedTitle("5010003"); },
     "Purchase History, Sales History"},
    {"AProgramThatCannotStartLeavesTheListAsItWas",
     [](WhatWindowsSay& test) {
         test.run("insert into INItemExtFiles values ('FG-CHR-01', 5, 0, 'x', 1, '/no/such program')");
         auto list = test.open([] {
             INI26->fetch("FG-CHR-01");
             TINITEMEXTFILES();
         });
         list.list().select("5");
         list.press("Execute");
         return WhatWindowsSay::toldOrNothing(list);
     },
     "no message, still open"},
    {"CopyingOverheadWithoutATargetPeriodCopiesNothing",
     [](WhatWindowsSay& test) {
         const int before = WhatWindowsSay::overheadRules();
         auto dialog = test.open(PRE_COPYPERIOD);
         dialog.ok();
         return fmt::format("{}, {} rules more", WhatWindowsSay::toldOrNothing(dialog),
                            WhatWindowsSay::overheadRules() - before);
     },
     "no message, closed, 0 rules more"},
    {"ListsGiveTheAccessKeysOfTheirOwnWindows",
     [](WhatWindowsSay& test) {
         const auto forItem = [](void (*procedure)()) {
             return [procedure] {
                 INI26->fetch("KW-PLT-01");
                 procedure();
             };
         };
         return fmt::format("{} | {} | {} | {} | {} | {}", test.keysOf(forItem(TPURCHASEHISTORY)),
                            test.keysOf(forItem(TSALESHISTORY)), test.keysOf(TINNEGATIVEVALUE),
                            test.keysOf(INERRORRECALC), test.keysOf(TINUNITSET),
                            test.keysOf([] { TINSTDOVHNEGATIVERPT(3, "0", "Z"); }));
     },
     "Search: &Print E&xit | &Search: &Print E&xit | &Search: Sort Print Exit | &Search: &Print Exit | "
     "Search: &Print E&xit | &Search: Sort &Print E&xit"},
};

TEST_P(WhatWindowsSay, AsTheWindowIsMeantTo)
{
    EXPECT_EQ(GetParam().step(*this), GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(Windows, WhatWindowsSay, testing::ValuesIn(sightings),
                         [](const auto& sighting) { return sighting.param.name; });

} // namespace
} // namespace stkbas
