/*
 * Exercises the account control of a dialog and the rule that decides which ledger accounts it
 * takes. Accounts::openOn builds a one-field dialog around a stored account number, lets the test
 * set options on the AccountRule returned by namesAccount, and runs it. The tests then type codes
 * or pick them in the selector and watch three things: the code, its description and the number
 * stored behind them.
 */
#include "frame/account.h"

#include "frame/dialog.h"
#include "records/suite.h"
#include "stkbas/siblings/ledbas.h"
#include "support/driver.h"

namespace stkbas {
namespace {

using testing::Contains;
using testing::Not;

struct OneAccount : DialogDefinition {
    explicit OneAccount(AccountField::Naming naming) : ACCOUNT{coaid, "Account:", naming} {}

    // Declared before the two controls that are bound to it, since members are initialized in the
    // order of their declaration.
    IntegerField coaid;
    AccountField ACCOUNT;
    Display NUMBER{coaid, "Number:", "s10"};

    Layout layout() override { return Fields{ACCOUNT.row(), NUMBER}; }
};

struct Accounts : WindowTest {
    using Dialog = DialogProcedure<OneAccount>;

    Screen openOn(int coaid, const std::function<void(Dialog&, AccountRule&)>& options,
                  AccountField::Naming naming = AccountField::ByCode)
    {
        // Captures by value because openOn returns while the dialog is still running. The number
        // is set and the rule configured before run(), so the window opens with both in place.
        return open([=] {
            QWE->fetch("NIAGA");
            Dialog dialog{"OneAccount", naming};
            dialog.window().coaid = coaid;
            options(dialog, namesAccount(dialog, dialog.window().ACCOUNT, GLC7, SELECTGLCOA));
            dialog.run();
        });
    }

    const Where description = Where{"Account:"}.next(2);
};

TEST_F(Accounts, OnlyAnAccountThatPassesIsTaken)
{
    auto form = openOn(11310, [](auto&, auto& rule) { rule.ofKind(AccountKind::Inventory).ofEntity(QWE->EntityID); });
    EXPECT_EQ(form.text("Account:"), "N-1310");
    EXPECT_EQ(form.text(description), "Inventory, Merchandise");

    // Unknown, blocked, of another entity, of another kind.
    for (const char* code : {"NONE", "N-1390", "K-1310", "N-1370"}) {
        // A valid account is typed again in each round, so that the emptied fields are the work of
        // the refused code that follows.
        EXPECT_EQ(form.type("Account:", "N-1320").text("Number:"), "11320");
        form.type("Account:", code);
        // The three texts are joined to test them at once: only an empty code, an empty
        // description and the number 0 give "0".
        EXPECT_EQ(form.text("Account:") + form.text(description) + form.text("Number:"), "0") << code;
        EXPECT_EQ(form.focus(), "Account:");
    }

    auto selector = form.lookUp("Account:");
    // A pick in the selector passes the same rule as typing: this account belongs to another
    // entity and is refused. The empty field does not stop OK, as this rule was not given
    // alsoOnOk().
    selector.list().pick("K-1310");
    EXPECT_EQ(form.text("Account:"), "");
    form.ok();
    EXPECT_EQ(response(), ResponseCompleted);
}

TEST_F(Accounts, OkTestsAStoredAccountAgainAndWantsOne)
{
    auto form = openOn(11390, [](auto&, auto& rule) { rule.alsoOnOk(); });
    // The blocked account 11390 is accepted when the window opens and tested only by OK. The first
    // press clears it; the second finds the field empty and puts the focus there.
    EXPECT_EQ(form.ok().text("Account:"), "");
    EXPECT_EQ(form.ok().focus(), "Account:");
    form.type("Account:", "N-1310").ok();
    EXPECT_EQ(response(), ResponseCompleted);
}

TEST_F(Accounts, AnUnknownCodeOpensTheSelectorAndTheTestsCanWaitForOk)
{
    // The rule is also added to the checks of the dialog, since with testedLater() it is OK that
    // must carry out the test.
    auto form = openOn(11310, [](Dialog& dialog, AccountRule& rule) {
        dialog.checks({{&rule.browsesWhenUnknown().keepsRefusedCode().testedLater(), &AccountRule::require}});
    });
    auto selector = form.type("Account:", "NONE").top();
    EXPECT_THAT(selector.list().column("Account Code"), Not(Contains("K-1390")));
    selector.press("Exit");
    EXPECT_EQ(form.text("Account:"), "NONE");
    EXPECT_EQ(form.text("Number:"), "0");
    EXPECT_EQ(form.type("Account:", "N-1310").text("Number:"), "11310");

    // The blocked account is taken while typing and refused by OK. Because refused codes are kept,
    // the number stays at 11390 and only the focus shows the refusal.
    EXPECT_EQ(form.type("Account:", "N-1390").ok().text("Number:"), "11390");
    EXPECT_EQ(form.focus(), "Account:");
    // The account of another entity passes because this rule was given no entity.
    form.type("Account:", "NONE").top().list().pick("K-1210");
    EXPECT_EQ(form.text("Account:"), "K-1210");
    form.ok();
    EXPECT_EQ(response(), ResponseCompleted);
}

TEST_F(Accounts, AnAccountCanBeNamedByItsNumber)
{
    const auto wip = [](auto&, auto& rule) { rule.ofKind(AccountKind::WipOrVariance); };
    auto form = openOn(0, wip, AccountField::ByNumber);
    // Named by number, the control holds the number itself and the description shows the code.
    EXPECT_EQ(form.type("Account:", "11370").text(description), "N-1370");
    // 11310 is the inventory account of the tests above, not of the kind asked for, so the number
    // falls back to 0.
    EXPECT_EQ(form.type("Account:", "11310").text("Number:"), "0");
    form.lookUp("Account:").list().pick("K-1370");
    EXPECT_EQ(form.text("Number:"), "21370");
}

} // namespace
} // namespace stkbas
