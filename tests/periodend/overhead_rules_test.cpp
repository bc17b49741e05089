/*
 * Drives the windows that maintain overhead allocation rules, from entering a rule and its details
 * to copying, access rights and the choice of a period. Many tests reach a window through onRule,
 * which selects a rule in the list and presses a button. They then use staysOn to show that OK is
 * refused at a given control. Results are read back from the tables by details, so a screen is
 * compared with what was really stored.
 */
#include "month_end.h"
#include "records/suite.h"

namespace stkbas {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

struct OverheadRules : MonthEnd {
    /// The items and types of a rule.
    static std::string details(int period, const char* rule)
    {
        // The union takes its column names from the first table, so transaction types appear under
        // ItemID and are sorted in with the items, as in "FG-SHF-01 FG-STL-01 PR-KJ". For a rule
        // without details string_agg gives null, which the tests expect to arrive as an empty
        // string.
        return db::scalar<std::string>(
            R"(select string_agg(ItemID, ' ' order by ItemID)
               from (select * from INOvhAllocItems union all select * from INOvhAllocTypes) details
               where PeriodID = {} and OvhID = {})",
            period, rule);
    }

    Screen onRule(const char* rule, const char* button)
    {
        auto list = open(TINSTDOVH);
        list.list().select(rule);
        return list.press(button);
    }

    /// OK stays on the control, without a word.
    static Screen& staysOn(Screen& window, const char* prompt)
    {
        // Returning the same window lets a test fill in the refused control in the same statement.
        // A chain of such calls thus proves the order of the checks, since each OK gets one
        // control further.
        window.ok();
        EXPECT_EQ(window.focus(), prompt);
        return window;
    }
};

TEST_F(OverheadRules, ANewRuleIsCheckedInOrderAndJoinsTheCurrentPeriod)
{
    // April gets rules of its own first, so that the title and the new rule show that the list
    // works on period 3 and not on the latest period that has rules.
    run("call IN_CopyAllOvh2Period(3, 4)");
    auto list = open(TINSTDOVH);
    EXPECT_EQ(list.title(), "Cost Allocation - PeriodID = 3");
    auto form = list.insert();
    staysOn(form, "Allocation ID:").type("Allocation ID:", "NEW");
    staysOn(form, "From COA Code:").type("From COA Code:", "K-1390");
    EXPECT_EQ(form.text("From COA Code:"), "K-1390") << "a blocked account is refused only by OK";
    staysOn(form, "From COA Code:").type("From COA Code:", "K-5710");
    // An unknown account brings up another window. Closing it without a choice must return the
    // focus to the same prompt.
    staysOn(form, "To COA Code:").type("To COA Code:", "nonesuch").top().close();
    EXPECT_EQ(form.focus(), "To COA Code:");
    form.lookUp("To COA Code:").list().pick("K-1110");
    staysOn(form, "Allocation to COA Code:").type("Allocation to COA Code:", "K-5790");
    staysOn(form, "Factor Type:").choose("Factor Type:", "Weighting Factor");
    EXPECT_THAT(form.choices("Transaction Type:"), Not(Contains(StartsWith("Debit Adjustment"))));
    staysOn(form, "Transaction Type:").choose("Transaction Type:", "Overhead Allocation Karya SBY").ok();

    EXPECT_THAT(list.list().column("Allocation ID"), ElementsAre("LABOUR", "NEW", "PLANT", "POWER"));
    // NEW is the second row because the list is sorted by ID. The list shows the factor type as
    // its number, 5, where the printed report gives its name.
    EXPECT_THAT(list.list().rows()[1], ElementsAre("NEW", "", "K-5710", "K-1110", "K-5790", "5", "OH-KS", "0.0000"));
    EXPECT_THAT(printed(list).column("Factor Type"), ElementsAre("Qty", "Weighting Factor", "Value", "Weight"));
}

TEST_F(OverheadRules, DetailsAreKeptPerRuleAndFollowIt)
{
    // The copy in April is the control group: whatever happens to PLANT in March below must not
    // reach it.
    run("call IN_CopyAllOvh2Period(3, 4)");
    auto items = onRule("PLANT", "Item");
    auto form = items.insert();
    staysOn(form, "Item ID:").type("Item ID:", "nonesuch").top().list().pick("FG-CHR-01");
    form.ok();
    items.list().select("FG-STL-01").remove();
    EXPECT_THAT(items.list().column("Item ID"), ElementsAre("FG-CHR-01", "FG-SHF-01"));

    auto list = items.press("Exit");
    auto types = list.press("Type");
    form = types.insert();
    EXPECT_THAT(form.choices("Transcation Type:"), Each(StartsWith("Production Receipt")));
    staysOn(form, "Transcation Type:").choose("Transcation Type:", "Production Receipt Karya SBY").ok();
    types.close();

    // Renaming the rule must carry its items and types along. The apostrophe also tests that the
    // new ID is quoted properly in SQL.
    list.change().type("Allocation ID:", "O'HEAD").ok();
    EXPECT_EQ(details(3, "O'HEAD"), "FG-CHR-01 FG-SHF-01 PR-KJ PR-KS");
    list.list().select("O'HEAD").remove();
    // The joined text is empty only if both parts are, so neither the removed rule nor its former
    // ID has left any details behind.
    EXPECT_EQ(details(3, "O'HEAD") + details(3, "PLANT"), "");
    EXPECT_EQ(details(4, "PLANT"), "FG-SHF-01 FG-STL-01 PR-KJ");
}

TEST_F(OverheadRules, EachButtonHasItsRight)
{
    const char* const buttons[] = {"Copy to Other Accounts", "Copy from Master Item",
                                   "Copy All Overhead to Other Period", "Item", "Type"};
    signOn("CLERK");
    // Each button has one bit, starting at 32 and doubling: 32, 64, 128, 256, 512. The first round
    // grants 1 | 32 = 33. A grant has to replace the one before it, or the buttons of earlier
    // rounds would still be visible.
    for (unsigned bit = 32; const char* granted : buttons) {
        grant("CLERK", "TINStdOvh", 1 | bit);
        auto list = open(TINSTDOVH);
        for (const char* button : buttons)
            EXPECT_EQ(list.visible(button), button == granted) << granted;
        EXPECT_FALSE(list.visible("Print") || list.enabled("Insert"));
        list.close();
        bit *= 2;
    }
}

TEST_F(OverheadRules, CopiesKeepWhatIsThereAndACopyOfDetailsNeedsATarget)
{
    // May already has a POWER rule, at 5 percent and without details. The copy must add LABOUR and
    // PLANT around it but change neither its percentage nor its empty details.
    run(R"(insert into INStdOvh (PeriodID, OvhID, COAID1, COAID2, AllocAcc, FactorType, DBAdjType, Pct)
           values (5, 'POWER', 25710, 25710, 25790, 2, 'OH-KS', 5))");
    auto dialog = onRule("LABOUR", "Copy All Overhead to Other Period");
    EXPECT_THAT(dialog.choices("To Period:"), Not(Contains("3 - March 2026")));
    dialog.choose("To Period:", "5 - May 2026").ok();
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(db::scalar<std::string>(
                  "select string_agg(OvhID || Pct::integer, ' ' order by OvhID) from INStdOvh where PeriodID = 5"),
              "LABOUR100 PLANT80 POWER5");
    EXPECT_EQ(details(5, "PLANT"), details(3, "PLANT"));
    EXPECT_EQ(details(5, "POWER"), "");

    dialog = onRule("PLANT", "Copy to Other Accounts");
    const Where period{"Period ID:", 1};
    const Where rule{"Overhead ID:", 1};
    // POWER is chosen before the period changes to June, and OK then still asks for the rule.
    // After the change to May it has to be chosen again.
    dialog.choose(rule, "POWER").choose(period, "6 - June 2026");
    staysOn(dialog, "Overhead ID:").choose(period, "5 - May 2026").choose(rule, "POWER").ok();
    EXPECT_EQ(details(5, "POWER"), details(3, "PLANT"));
}

TEST_F(OverheadRules, ItemsAreCopiedByGroupAndID)
{
    auto dialog = onRule("POWER", "Copy from Master Item");
    staysOn(dialog, "From Item Group:").choose("From Item Group:", "120");
    staysOn(dialog, "To Item Group:").choose("To Item Group:", "120");
    dialog.type("From Item ID:", "nonesuch");
    staysOn(dialog, "From Item ID:").lookUp("From Item ID:").list().pick("FG-CHR-01");
    EXPECT_EQ(dialog.text(Where{"From Item ID:"}.next(2)), "Teak Dining Chair Jepara");
    staysOn(dialog, "To Item ID:").type("To Item ID:", "FG-TBL-01").ok();
    EXPECT_EQ(told(), "Download Item: Success : Download Item into Overhead Item.");
    // FG-CHR-01 is the lower end of the ID range but is missing here, because an item must also
    // lie within the chosen groups. The type PR-KJ is untouched by a copy of items.
    EXPECT_EQ(details(3, "POWER"), "FG-DSK-01 FG-SHF-01 FG-STL-01 FG-TBL-01 PR-KJ");

    dialog = onRule("POWER", "Copy from Master Item");
    dialog.choose("From Item Group:", "110").choose("To Item Group:", "110");
    // The rules vanish while the dialog is open, so the copy has no rule to attach to. One error
    // is expected, and then the dialog closes by itself.
    run("delete from INStdOvh");
    dialog.type("From Item ID:", "FG-CHR-01").type("To Item ID:", "FG-CHR-01").ok();
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_FALSE(hasMessage() || dialog.isOpen());
}

TEST_F(OverheadRules, ThePeriodSelectorOffersClosedPeriodsToo)
{
    Date picked;
    auto list = open([&] {
        // The buffer is read only if the selector reports a choice, so picked keeps its initial
        // value if the user backs out.
        if (call(RequestSelect, SELECTPERIODOVH))
            picked = QWP->EndDate;
    });
    list.list().pick("February 2026");
    EXPECT_EQ(picked, Date(2026, 2, 28));
}

} // namespace
} // namespace stkbas
