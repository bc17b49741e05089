/*
 * Drives the shipping cost window through its prompts and checks which values they offer, keep or
 * clear. The four prompts depend on each other: a type and a contra list must fit the entity, and
 * the contra list must also fit the inventory account of the GL group. The tests therefore read
 * the four values side by side after each entry. The last test opens the contra list lookup by
 * itself and counts the rows it gives for an account.
 */
#include "platform/tables/globals.h"
#include "stkbas/ledger.h"
#include "support/driver.h"

namespace stkbas {
namespace {

constexpr const char* Entity = "Entity ID:";
constexpr const char* Type = "Type:";
constexpr const char* GLGroup = "IN GL Group ID:";
constexpr const char* Contra = "Contra Acc List ID:";

struct ShippingCosts : WindowTest {
    Screen filledForm()
    {
        auto form = open(TINSHIPPINGCOST).insert();
        return form.type(Entity, "NIAGA").type(Type, "AD-NJ").type(GLGroup, "FRT-IN").type(Contra, "FREIGHT-N");
    }

    // Expected lists in the tests follow this order: entity, type, group, contra list.
    static Texts keysOf(const Screen& form)
    {
        return {form.text(Entity), form.text(Type), form.text(GLGroup), form.text(Contra)};
    }
};

TEST_F(ShippingCosts, ARowIsPickedTogetherAndThenKeepsItsEntityAndGroup)
{
    // With Numbering at '0' the OH types drop out of the type lookup, which leaves the four types
    // expected below.
    db::execute("update QWTrType set Numbering = '0' where TrType like 'OH-%'");
    auto list = open(TINSHIPPINGCOST);
    auto form = list.insert();
    EXPECT_EQ(form.text(Entity), GLO->CurrentEntityID.get());
    form.lookUp(Entity).list().pick("KARYA");
    auto types = form.lookUp(Type);
    EXPECT_EQ(types.list().column("Type"), (Texts{"AD-KJ", "AD-KS", "SC-KJ", "SC-KS"}));
    types.list().pick("AD-KS");
    form.lookUp(GLGroup).list().pick("FRT-IN");
    auto lists = form.lookUp(Contra);
    EXPECT_EQ(lists.list().column("Account Code"), Texts{"K-2410"});
    lists.press("Select");
    // Leaving the second lookup with Exit must not disturb the type picked before it; the saved
    // row still has AD-KS.
    form.lookUp(Type).press("Exit");
    form.ok();

    form = list.change();
    EXPECT_EQ(keysOf(form), (Texts{"KARYA", "AD-KS", "FRT-IN", "FREIGHT-K"}));
    EXPECT_EQ(form.text(Where{Contra}.next(2)), "Freight Clearing");
    EXPECT_FALSE(form.enabled(Entity) || form.enabled(Where{GLGroup}.next()));
    EXPECT_EQ(form.type(Contra, "").type(Contra, "FREIGHT-K").text(Contra), "FREIGHT-K");
}

TEST_F(ShippingCosts, ARefusedValueIsClearedWithWhatDependsOnIt)
{
    // SAME has the inventory account 12410 and keeps FREIGHT-N, OTHER has 15510 and loses it, and
    // BARE has no detail row, so no account. AP-ONLY has the right account but belongs to module
    // AP.
    otherUser().runScript("insert into INGLGroup (ID, X) values ('SAME', 4), ('OTHER', 4), ('BARE', 4);"
                          "insert into INGLGroupDtl (ID, EntityID, Inventory_Acc) "
                          "values ('SAME', 'NIAGA', 12410), ('OTHER', 'NIAGA', 15510);"
                          "insert into INRP_ContraAccList (ListID, COAID, Module_) values ('AP-ONLY', 12410, 'AP');"
                          "update QWTrType set Numbering = '0' where TrType = 'OH-NJ'");
    const struct {
        const char* prompt;
        const char* typed;
        Texts left;
    } cases[] = {
        {Entity, "NONE", {"", "", "FRT-IN", ""}},
        {Entity, "KARYA", {"KARYA", "", "FRT-IN", ""}},
        {Entity, "NIAGA", {"NIAGA", "AD-NJ", "FRT-IN", "FREIGHT-N"}},
        {Type, "AD-KS", {"NIAGA", "", "FRT-IN", "FREIGHT-N"}},
        {Type, "AC-NJ", {"NIAGA", "", "FRT-IN", "FREIGHT-N"}},
        {Type, "OH-NJ", {"NIAGA", "", "FRT-IN", "FREIGHT-N"}},
        {GLGroup, "FRT-OUT", {"NIAGA", "AD-NJ", "", ""}},
        {GLGroup, "SAME", {"NIAGA", "AD-NJ", "SAME", "FREIGHT-N"}},
        {GLGroup, "OTHER", {"NIAGA", "AD-NJ", "OTHER", ""}},
        {GLGroup, "BARE", {"NIAGA", "AD-NJ", "BARE", ""}},
        {Contra, "FREIGHT-K", {"NIAGA", "AD-NJ", "FRT-IN", ""}},
        {Contra, "AP-ONLY", {"NIAGA", "AD-NJ", "FRT-IN", ""}},
    };
    // Each row gets a freshly filled form, so a value cleared by one row can't affect the next.
    for (const auto& [prompt, typed, left] : cases)
        EXPECT_EQ(keysOf(filledForm().type(prompt, typed)), left) << typed;
}

TEST_F(ShippingCosts, ContraListsAreOfferedOnlyForAnAccountThatTheLoginMayUse)
{
    const auto offered = [this](int account) {
        return open([=] { SELECT_CONTRAACCLIST_ENTITY(account); }, RequestSelect).list().rows().size();
    };
    db::execute("update GLCOA set Blocked = 1 where COAID = 15510");
    signOn("CLERK");
    // Row counts can't be negative, so a sum of 0 proves that none of the three accounts offers a
    // list.
    EXPECT_EQ(offered(0) + offered(15510) + offered(16210), 0);
    EXPECT_EQ(offered(22410), 1);
    // Setting 1 hides the list for 22410 but leaves the one for 12410; setting 2 hides that one
    // too.
    configure("KTV_CounterAcc_UserLimited", 1);
    EXPECT_EQ(offered(22410), 0);
    EXPECT_EQ(offered(12410), 1);
    configure("KTV_CounterAcc_UserLimited", 2);
    EXPECT_EQ(offered(12410), 0);
}

} // namespace
} // namespace stkbas
