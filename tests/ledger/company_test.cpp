/*
 * Tests the entity and period lists and the window that sets the cost center and account
 * priorities. The list tests open as lookups and check what may be added or picked. The priority
 * tests spread over two stores, the QWSetup row and a configuration value, and stored() reads both
 * into one string for comparison. Rights are withdrawn and returned between two attempts on the
 * same form to show what a failed save leaves behind.
 */
#include "platform/tables/settings.h"
#include "records/suite.h"
#include "stkbas/ledger.h"
#include "support/driver.h"

namespace stkbas {
namespace {

struct Entities : WindowTest {};

TEST_F(Entities, AnAccountNumberIsStoredAsTypedAndTheEntityCanBePicked)
{
    auto list = open(TQWENTITY, RequestSelect);
    auto form = list.insert().type("Entity ID:", "NIAGA").type("RE Account:", "77");
    form.ok();
    EXPECT_EQ(message().text, "The entity \"NIAGA\" already exists.");
    // The refused form stays open, so only the ID is retyped and the account 77 carries over from
    // the first attempt.
    form.type("Entity ID:", "BARU").ok();
    EXPECT_EQ(list.list().selected("RE Account"), "77");
    list.press("Select");
    EXPECT_EQ(response(), ResponseCompleted);
}

TEST_F(Entities, APeriodCanOnlyBePicked)
{
    auto list = open(TQWPERIODE, RequestSelect);
    // The menu offers nothing but Select, so periods cannot be added or changed from here.
    EXPECT_EQ(list.list().menu(), Texts{"Select"});
    EXPECT_EQ(list.list().select("March 2026").selected("End Date"), "31/03/2026");
}

struct PrioritySwitches : WindowTest {
    static constexpr const char* Project = "Project Cost Center override Item Cost Center";
    static constexpr const char* Tax = "Use tax accounts in Tax Type instead of AP/AR GL Group";

    // Fetches the row anew on each call, then gives project switch, item account switch and tax
    // switch in that order. "1 1 0" means project on, item accounts on, tax off.
    static std::string stored()
    {
        QWS->fetch(1);
        return fmt::format("{} {} {}", QWS->OverridePrj, QWS->UseGLItemAccounts_, GETCONFIG("UseQWTaxTypeAcc_", 0));
    }
};

TEST_F(PrioritySwitches, TheSwitchesAreStoredTogetherOrNotAtAll)
{
    auto form = open(CCPRIORITY, RequestView).check(Project).check(Tax, false);
    EXPECT_EQ(form.title(), "Cost Center & Accounts Priority");
    otherUser().runScript("revoke update on QWSetup from tolvo_user");
    form.ok();
    EXPECT_EQ(message().caption, "File Error");
    // Only QWSetup was locked, yet the tax value kept in the configuration must not change either.
    EXPECT_EQ(stored(), "0 1 1");
    otherUser().runScript("grant update on QWSetup to tolvo_user");
    form.ok();
    EXPECT_EQ(stored(), "1 1 0");
}

TEST_F(PrioritySwitches, TheSetUpRowIsAddedOnlyWhenThereIsNone)
{
    db::execute("delete from QWSetup");
    open(CCPRIORITY).check(Project).ok();
    // The new row starts with item accounts at 0, while the tax switch keeps its 1 because it is
    // not stored in the deleted row.
    EXPECT_EQ(stored(), "1 0 1");

    otherUser().runScript("revoke select on QWSetup from tolvo_user");
    open(CCPRIORITY);
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_EQ(response(), ResponseCancelled);
}

TEST_F(PrioritySwitches, ASwitchThatTheUserMayNotChangeKeepsItsValue)
{
    configure("UseQWTaxTypeAcc_", 2);
    grant("CLERK", "CCPriority", 0b11);
    signOn("CLERK");
    auto form = open(CCPRIORITY);
    EXPECT_FALSE(form.enabled(Tax));
    form.check(Project).ok();
    // The value 2 must survive OK; writing back a plain checked state would turn it into 0 or 1.
    EXPECT_EQ(stored(), "1 1 2");
}

} // namespace
} // namespace stkbas
