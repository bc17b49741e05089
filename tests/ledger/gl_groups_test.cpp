/*
 * Checks the item G/L groups and their account rows per entity: adding, printing, deleting,
 * changing type, choosing accounts and limits by login. GLGroups can add a group called NEW and
 * open the account rows of a given group through the group list. Larger rules are tested with
 * tables of cases, each looped through the same form steps. Results are read from the screen or
 * from the global records ING and ING2 after a fetch. Settings and rights must be in place before
 * the window that should obey them is opened.
 */
#include "records/ledger.h"
#include "stkbas/ledger.h"
#include "support/driver.h"
#include "support/report_preview.h"

namespace stkbas {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

struct GLGroups : WindowTest {
    // Adds the group without account rows; the type is the numeric code kept in X.
    void addGroup(int type) { db::execute("insert into INGLGroup (ID, X) values ('NEW', {})", type); }

    // Goes through the group list because Account Details works on the selected group. Settings
    // made before the call apply to both windows.
    Screen accountsOf(const char* group)
    {
        auto list = open(TINGLGROUP);
        list.list().select(group);
        return list.press("Account Details");
    }
};

TEST_F(GLGroups, AGroupIsAddedPrintedAndDeletedButNotWhileItemsUseIt)
{
    auto list = open(TINGLGROUP);
    auto form = list.insert();
    EXPECT_EQ(form.text("Type:"), "Normal");
    // An ID with a blank brings up a warning, and the entry can then be typed again in the same
    // form.
    form.type("ID:", "A B");
    EXPECT_EQ(message().caption, "Warning: Group ID");
    form.type("ID:", "RENT").type("Description:", "Rentals").choose("Type:", "Expense/Revenue").ok();

    list.press("Print");
    const auto report = openPreview().value();
    EXPECT_EQ(report.title, "Master IN Grouping");
    EXPECT_THAT(report.lines, Contains(Contains("RENT – Rentals (Expense/Revenue)")));
    EXPECT_THAT(report.rows, Contains(IsSupersetOf({"KARYA", "K-1340", "K-5110"})));
    report.close();

    list.list().remove();
    EXPECT_FALSE(ING->fetch("RENT"));
    // RENT was new and had no items, so it could be deleted; MERCH has items and is refused.
    list.list().select("MERCH").remove();
    EXPECT_THAT(message().text, StartsWith("The G/L group \"MERCH\" cannot be deleted"));
}

TEST_F(GLGroups, TheTypeMustSuitTheItemsOfTheGroup)
{
    // Rows that omit the last two members leave them null, which marks the change as accepted.
    // Item type 3 is refused only for Normal, type 4 only for A/P Advance, and type 0 for both
    // Fixed Assets and Expense/Revenue.
    const struct {
        int itemType;
        const char* type;
        const char* refusedAs;
        const char* because;
    } cases[] = {
        {3, "Normal", "Normal", "service/cost"},
        {3, "A/P Advance"},
        {3, "Fixed Assets"},
        {4, "Fixed Assets"},
        {4, "A/P Advance", "A/P Advance", "not service/cost"},
        {0, "Normal"},
        {0, "Fixed Assets", "Fixed Assets", "not service/cost nor tool"},
        {0, "Expense/Revenue", "Expense", "not service/cost"},
    };
    // Code 2 is A/R Advance, a type that no case chooses, so falling back to it can be told apart
    // from the chosen type.
    addGroup(2);
    db::execute("update INItem set GL_GroupID = 'NEW' where ItemID = 'TL-SAW-01'");
    auto list = open(TINGLGROUP);
    for (const auto& [itemType, type, refusedAs, because] : cases) {
        // The saw is the only item of the new group, so this update alone decides what the group
        // is checked against.
        db::execute("update INItem set ItemType = {} where GL_GroupID = 'NEW'", itemType);
        auto form = list.list().select("NEW").change().choose("Type:", type);
        if (refusedAs) {
            EXPECT_EQ(message().text, fmt::format("Cannot change type to \"{}\" because this Inventory GL Group has "
                                                  "been used by item master that is {}",
                                                  refusedAs, because));
        }
        // For example, item type 4 with A/P Advance falls back to A/R Advance, while Fixed Assets
        // stays chosen.
        EXPECT_EQ(form.text("Type:"), refusedAs ? "A/R Advance" : type);
        // Cancelling keeps the stored type at 2, so the next case starts from the same point.
        form.cancel();
    }
}

TEST_F(GLGroups, ATypeThatCannotBeCheckedGoesBackToTheOpeningOne)
{
    addGroup(2);
    // The type is chosen while items can still be read and passes, as the group has none. Only the
    // repeated check on OK meets the withdrawn right.
    auto form = open(TINGLGROUP).list().select("NEW").change().choose("Type:", "Fixed Assets");
    otherUser().runScript("revoke select on INItem from tolvo_user");
    form.ok();
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_EQ(form.text("Type:"), "A/R Advance");
    // Checks the stored record as well, since the form could show the old type after saving the
    // new one.
    EXPECT_TRUE(ING->fetch("NEW") && ING->X == 2);
}

TEST_F(GLGroups, LookupsAndAccountRowsAreLimitedToTheLoginsEntities)
{
    addGroup(4);
    // NEW has an account row for KARYA alone, an entity outside the clerk's reach.
    db::execute("insert into INGLGroupDtl (ID, EntityID) values ('NEW', 'KARYA')");
    configure("KTV_Item_UserLimited", 1);
    grant("CLERK", "TINGLGroup", 0b100001);
    grant("CLERK", "TINGLGroupDtl", 1);
    signOn("CLERK");

    auto all = open(TINGLGROUP);
    // Plain browsing still lists NEW; the lookup below leaves it out.
    EXPECT_THAT(all.list().column("ID"), Contains("NEW"));
    EXPECT_FALSE(all.visible("Print") || all.enabled("Insert"));
    EXPECT_THAT(open(TINGLGROUP, RequestSelect).list().column("ID"),
                testing::AllOf(Contains("FG"), Not(Contains("NEW"))));
    EXPECT_EQ(open(SELECTINGLGROUP_SHIPCOST, RequestSelect).list().column("ID"), Texts{"FRT-IN"});
    // FG has accounts in KARYA too, but the clerk gets the NIAGA row alone.
    EXPECT_EQ(accountsOf("FG").list().rows(),
              (std::vector<Texts>{{"FG", "NIAGA", "N-1340", "N-5110", "N-4115", "N-4110", "N-4215", "N-4210"}}));

    configure("KTV_Item_UserLimited", 2);
    EXPECT_TRUE(open(TINGLGROUP, RequestSelect).list().rows().empty());
}

TEST_F(GLGroups, EveryOfferedAccountMustBeNamedAndIsStoredInItsOwnColumn)
{
    addGroup(0);
    // The entity comes first because it decides which accounts can be picked, and it is locked
    // once an account has been entered.
    auto form = accountsOf("NEW").insert().choose("Entity:", "PT Arunika Karya");
    // The number beside a repeated prompt selects its first, second or third occurrence, counted
    // from 0. The stored member refers to a field of the global ING2, so it shows the new value
    // after the fetch. Account numbers differ throughout, so two swapped columns would be noticed.
    const struct {
        Where entry;
        const Field& stored;
        int account;
    } accounts[] = {
        {"Inventory Acc:", ING2->Inventory_Acc, 1340},
        {"COGS Acc:", ING2->COGS_Acc, 5110},
        {"Sales Temp Acc:", ING2->Sales_Temp_Acc, 4115},
        {"Sales Acc:", ING2->Sales_Acc, 4110},
        {"Sales Return Temp Acc:", ING2->SalesReturn_TempAcc, 4215},
        {"Sales Return Acc:", ING2->SalesReturn_Acc, 4210},
        {"Item Disc Temp Acc:", ING2->ITEMDISCTEMP_ACC, 4315},
        {"Item Disc Acc:", ING2->ITEMDISC_ACC, 4310},
        {"Invoice Disc Temp Acc:", ING2->INVOICEDISCTEMP_ACC, 4325},
        {"Invoice Disc Acc:", ING2->INVOICEDISC_ACC, 4320},
        {{"Material Variance:", 0}, ING2->STDCOSTVARIANCE, 5210},
        {{"Factory Overhead Variance:", 0}, ING2->FOH_Variance, 5220},
        {{"Direct Labor Variance:", 0}, ING2->DL_Variance, 5230},
        {{"Material Variance:", 1}, ING2->WIP_StdCostVariance, 5310},
        {{"Factory Overhead Variance:", 1}, ING2->WIP_FOH_Variance, 5320},
        {{"Direct Labor Variance:", 1}, ING2->WIP_DL_Variance, 5330},
        {{"Material Variance:", 2}, ING2->COGS_StdCostVariance, 5410},
        {{"Factory Overhead Variance:", 2}, ING2->COGS_FOH_Variance, 5420},
        {{"Direct Labor Variance:", 2}, ING2->COGS_DL_Variance, 5430},
    };
    for (const auto& [entry, stored, account] : accounts) {
        // OK stops at the first account that is still empty, so the table has to follow the order
        // of the form. Filling that entry moves the next stop one row further.
        EXPECT_EQ(form.ok().focus(), entry.text);
        form.lookUp(entry).list().pick(fmt::format("K-{}", account));
        EXPECT_FALSE(form.enabled("Entity:"));
    }
    form.ok();
    ASSERT_TRUE(ING2->fetch("NEW", "KARYA"));
    // The stored key is 20000 plus the number in the code: K-1340 becomes 21340.
    for (const auto& [entry, stored, account] : accounts)
        EXPECT_EQ(stored.value().integer(), 20000 + account) << entry.text;
}

TEST_F(GLGroups, TheInventoryAccountFollowsTheTypeOfTheGroup)
{
    const struct {
        const char* group;
        const char* title;
        const char* suits;
        const char* misfits;
    } cases[] = {
        {"FG", "Select Inventory Account", "K-1310", "N-1310"},
        {"ADV-AP", "Select AP Advance Account", "K-1410", "K-2210"},
        {"ADV-AR", "Select AR Advance Account", "K-2210", "K-1410"},
        {"ASSET", "Select Fixed Asset Account", "K-1610", "K-1310"},
        {"FRT-OUT", "Select Non System Account", "K-5510", "K-1310"},
    };
    // Typing an unsuitable account empties the entry, and the lookup does not offer it. For FG the
    // misfit N-1310 has the same number as K-1310 but another prefix, so the number alone is not
    // enough to suit.
    for (const auto& [group, title, suits, misfits] : cases) {
        auto form = accountsOf(group).change();
        EXPECT_EQ(form.type("Inventory Acc:", misfits).text("Inventory Acc:"), "");
        auto selector = form.lookUp("Inventory Acc:");
        EXPECT_EQ(selector.title(), title);
        EXPECT_THAT(selector.list().column("Account Code"), Not(Contains(misfits)));
        selector.list().pick(suits);
        EXPECT_EQ(form.text("Inventory Acc:"), suits);
    }
}

TEST_F(GLGroups, TheSettingsDecideWhichAccountsAreOffered)
{
    // The first three members are switches, the others the tabs and prompts they should lead to.
    // With 1, 0, 1 the sales and discount tabs are gone, Standard Cost is added, and Goods In
    // Transit is the one prompt left of those examined.
    const struct {
        int altJournal, salesInGroup, manufacturing;
        Texts tabs;
        Texts offered;
    } cases[] = {
        {1,
         1,
         0,
         {"General", "Sales", "Discount"},
         {"Goods In Transit Acc:", "Customer Difference Acc:", "Sales Acc:", "Item Disc Acc:"}},
        {1, 0, 1, {"General", "Standard Cost"}, {"Goods In Transit Acc:"}},
        {0,
         1,
         0,
         {"General", "Sales", "Discount"},
         {"Sales Temp Acc:", "Sales Acc:", "Item Disc Temp Acc:", "Item Disc Acc:"}},
        {0, 0, 0, {"General"}, {}},
    };
    for (const auto& [altJournal, salesInGroup, manufacturing, tabs, offered] : cases) {
        configure("UseAltSalesJournal", altJournal);
        configure("PP_UseMFModule", manufacturing);
        db::execute("update QWSetup set UseGLItemAccounts_ = {}", salesInGroup);
        auto list = accountsOf("FG");
        // The account list also depends on the journal setting: six columns with the alternative
        // journal, eight without.
        EXPECT_EQ(list.list().headers().size(), altJournal ? 6 : 8);
        auto form = list.change();
        EXPECT_EQ(form.tabs(), tabs);
        Texts shown{
            "Goods In Transit Acc:", "Customer Difference Acc:", "Sales Temp Acc:", "Sales Acc:", "Item Disc Temp Acc:",
            "Item Disc Acc:"};
        // Drops the prompts that are not visible and keeps the order of the rest, so the offered
        // texts must be listed in that same order.
        std::erase_if(shown, [&](const std::string& prompt) { return !form.visible(prompt); });
        EXPECT_EQ(shown, offered);
    }
}

TEST_F(GLGroups, AnAccountBlockedSinceIsRefusedOnOkUnlessItIsHidden)
{
    // Blocks two accounts that the FG row already uses, one in an entry the form shows and one in
    // an entry it hides.
    db::execute("update GLCOA set Blocked = 1 where Code_ in ('K-4110', 'K-1360')");
    auto form = accountsOf("FG").change();
    // The shown account is checked again on OK, emptied and focused, although nobody touched it.
    EXPECT_EQ(form.ok().focus(), "Sales Acc:");
    EXPECT_EQ(form.text("Sales Acc:"), "");
    form.type("Sales Acc:", "K-4115").ok();
    ASSERT_TRUE(ING2->fetch("FG", "KARYA"));
    EXPECT_EQ(ING2->Sales_Acc, 24115);
    // The hidden account keeps its blocked value 21360 and does not stop the save, as the user
    // could not have corrected it here.
    EXPECT_EQ(ING2->GIT_Acc, 21360);
}

} // namespace
} // namespace stkbas
