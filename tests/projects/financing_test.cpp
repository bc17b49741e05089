/*
 * Fills in, saves and clears the financing terms of a project, then compares what the form shows
 * with what the database holds. Most tests begin with P26-003, tick its financing box and leave
 * the form unsaved, so each test decides what gets stored. Stored terms are read back through the
 * shared record QWP2, which is why a fetch comes before those checks. The later tests use P26-001,
 * whose terms are locked and whose loan history has rows to show.
 */
#include "projects/projects_test.h"

namespace stkbas {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct ProjectFinancing : ProjectsTest {
    Screen financeShowroom() { return change("P26-003").check("Use Project Financing"); }
    // Counts the whole table with no filter by project or window, so the expected numbers hold
    // only while no other window has rows in it.
    static int historyRows() { return db::scalar<int>("select count(*) from QWProjects_ProjectFinHistory"); }
};

TEST_F(ProjectFinancing, TermsAreAskedForInOrderAndGoWhenTheBoxIsUnticked)
{
    auto form = financeShowroom();
    // OK on an incomplete form saves nothing and moves the focus to the next missing term, so this
    // chain of calls spells out the order in which terms are asked for.
    EXPECT_EQ(form.ok().focus(), "Escrow Account:");
    form.lookUp("Escrow Account:").list().pick("N-1140");
    EXPECT_EQ(form.ok().focus(), "Bank Loan Account:");
    form.lookUp("Bank Loan Account:").list().pick("N-2510");
    EXPECT_EQ(form.text("Proposed Amount:"), "IDR");
    // OK leaves the focus on the amount, so text typed without naming a field lands there.
    form.ok().typeText("1000");
    EXPECT_EQ(form.ok().focus(), "Collection Period:");
    // Ticking the box swaps the term that is required: the loan period is asked for in place of
    // the collection period.
    EXPECT_EQ(form.check("Use Loan Period").ok().focus(), "Loan Period:");
    form.type("Loan Period:", "90").ok();

    const auto terms = [] {
        QWP2->fetch("P26-003");
        return fmt::format("{} {} {} {} [{}]", QWP2->EscrowAccount, QWP2->BankLoanAccount, QWP2->ProposedAmount,
                           QWP2->LoanPeriod, QWP2->ProposalDate);
    };
    // Accounts are picked by code but stored by number: N-1140 as 11140 and N-2510 as 12510.
    const std::string agreed = fmt::format("11140 12510 1000 90 [{}]", Date::today());
    EXPECT_EQ(terms(), agreed);

    // With the setting off the form hides financing, yet OK must not wipe the terms it does not
    // show.
    configure("UsePF_and_InvSch", 0);
    form = change("P26-003");
    EXPECT_FALSE(form.visible("Use Project Financing") || form.visible("Escrow Account:"));
    form.ok();
    EXPECT_EQ(terms(), agreed);

    configure("UsePF_and_InvSch", 1);
    form = change("P26-003").check("Use Project Financing", false);
    EXPECT_EQ(form.tabs(), (Texts{"General", "Extra Fields"}));
    form.ok();
    EXPECT_EQ(terms(), "0 0 0 0 []");
}

TEST_F(ProjectFinancing, TheFormRefusesTheAccountsThatTheSelectorsLeaveOut)
{
    db::execute("update GLCOA set Blocked = 1 where Code_ = 'K-1140'");
    db::execute("update GLCOA set SystemAcc_ = 0 where Code_ = 'K-2510'");
    const struct {
        const char* prompt;
        Texts offered;
        Texts refused;
    } accounts[] = {{"Escrow Account:", {"N-1140"}, {"K-1140", "N-1120", "N-2510", "NONE"}},
                    {"Bank Loan Account:", {"N-2510", "N-2520"}, {"K-2510", "K-2520", "N-1140", "N-1210"}}};
    auto form = financeShowroom();
    for (const auto& [prompt, offered, refused] : accounts) {
        auto selector = form.lookUp(prompt);
        EXPECT_EQ(selector.list().column("Code"), offered);
        selector.list().pick(offered.front());
        // An accepted code was picked just before, so the first refusal has to empty a filled
        // field, not merely leave an empty one alone.
        for (const std::string& code : refused) {
            EXPECT_EQ(form.type(prompt, code).text(prompt), "") << code;
            EXPECT_EQ(form.focus(), prompt);
        }
    }
    // The text at this prompt is the currency, IDR once a loan account is accepted, and it must go
    // when the account is refused.
    EXPECT_EQ(form.text("Proposed Amount:"), "");

    configure("CA_AmtFormat", 4);
    auto loans = open(SELECTBANKLOANACC, RequestSelect).list().select("N-2520");
    EXPECT_EQ(loans.selected("Credit Limit"), "1,500,000,000.0000");
    EXPECT_EQ(loans.selected("Loan Type"), "Yearly");
}

TEST_F(ProjectFinancing, TheAmountIsCutToWhatIsLeftOfTheCreditLimit)
{
    // Finds the control by the record field it is bound to, because the prompt "Proposed Amount:"
    // leads to the currency instead.
    const Where amount = QWP2->ProposedAmount;
    auto form = financeShowroom().type(amount, "5");
    message();
    EXPECT_EQ(form.text(amount), "0.00");

    // The account goes in before the amount because the limit belongs to it: 550000000.5 is half a
    // unit over the 550000000 left and is cut to that.
    form.type("Bank Loan Account:", "N-2510").type("Escrow Account:", "N-1140").type(amount, "550000000.5");
    EXPECT_EQ(message().text, "Proposed Amount (IDR 550000000.5) cannot exceeds Credit Limit Remain (IDR 550000000) "
                              "for this Bank Loan Account.");
    EXPECT_EQ(form.text(amount), "550,000,000.00");
    form.type("Collection Period:", "30").ok();

    // The limit falls to 70, far below the 550,000,000 just stored. The form is first saved
    // untouched, then 70, exactly what is left, and 71, one too many, are typed.
    db::execute("update CACashAccounts set CreditLimitRemain = 70 where COAID = 12510");
    change("P26-003").ok();
    change("P26-003").type(amount, "70").type(amount, "71");
    EXPECT_THAT(message().text, HasSubstr("Remain (IDR 70)"));
}

TEST_F(ProjectFinancing, TheDueDateFollowsTheProjectsEndOrTheLoansStart)
{
    auto form = financeShowroom();
    // Captures the form by reference, so after the form is reassigned further down it reads the
    // new one.
    const auto due = [&] { return form.text("Loan Due Date:"); };
    EXPECT_EQ(due(), "30-06-2026");
    form.type("Collection Period:", "30").type("Project End Date:", "31-03-2026");
    // Without a loan period the due date is the project's end plus the collection period:
    // 31-03-2026 plus 30 days.
    EXPECT_EQ(due(), "30-04-2026");
    form.check("Use Loan Period").type("Loan Start Date:", "01-05-2026");
    EXPECT_EQ(due(), "");
    form.type("Loan Period:", "10").type("Project End Date:", "01-04-2026");
    // With a loan period the project's end no longer counts: 01-05-2026 plus 10 days, although the
    // end date was typed last.
    EXPECT_EQ(due(), "11-05-2026");
    form.check("Use Loan Period", false);
    // The date is now the project's end itself, so the 30 days typed earlier are gone once the
    // loan period has been used.
    EXPECT_EQ(due(), "01-04-2026");

    // The dates of P26-002 are changed in a dialog, and its OK must recompute the due date on the
    // form behind it: 10-10-2026 plus 5 days.
    form = change("P26-002").check("Use Project Financing").type("Collection Period:", "5");
    form.press("Change Date").type("Project End Date:", "10-10-2026").ok();
    EXPECT_EQ(due(), "15-10-2026");
}

TEST_F(ProjectFinancing, ALoanThatHasStartedKeepsItsTerms)
{
    auto form = change("P26-001");
    EXPECT_EQ(form.text("Bank Loan Account:"), "N-2510");
    for (const Where& term : {Where{"Escrow Account:"}, Where{"Bank Loan Account:"}.next(), Where{"Proposal Date:"},
                              Where{QWP2->ProposedAmount}, Where{"Use Loan Period"}, Where{"Loan Period:"}})
        EXPECT_FALSE(form.enabled(term)) << term.text;
    // The due date stays open to change while the terms above are locked.
    form.type("Loan Due Date:", "15-08-2026").ok();
    QWP2->fetch("P26-001");
    EXPECT_EQ(QWP2->LoanDueDate.get(), Date(2026, 8, 15));
}

TEST_F(ProjectFinancing, EachHistoryWindowHasRowsOfItsOwn)
{
    auto first = change("P26-001").press("History");
    auto second = change("P26-001").press("History");
    EXPECT_EQ(second.list().column("Loan Amount"),
              (Texts{"250,000,000.00", "0.00", "50,000,000.00", "0.00", "-100,000,000.00"}));
    first.press("Exit");
    // Leaving the first window removes its own rows; these five belong to the second.
    EXPECT_EQ(historyRows(), 5);
    second.list().clickHeader("No");
    EXPECT_EQ(second.text("Total AR Amount:"), "130,250,000.00");
    // The total is the sum of the loan column: 250,000,000 + 50,000,000 - 100,000,000, still whole
    // after sorting with the other window gone.
    EXPECT_EQ(second.text("Total Loan Amount:"), "200,000,000.00");
    second.close();
    EXPECT_EQ(historyRows(), 0);
}

TEST_F(ProjectFinancing, AHistoryThatCannotBeFilledOpensEmpty)
{
    // The failing insert is reported, but the window must still open, with no rows and zero
    // totals.
    breakStatements("insert on QWProjects_ProjectFinHistory");
    change("P26-001").press("History");
    EXPECT_THAT(message().text, StartsWith("File Error : "));
    EXPECT_THAT(newest().list().rows(), IsEmpty());
    EXPECT_EQ(newest().text("Total Loan Amount:"), "0.00");
}

} // namespace
} // namespace stkbas
