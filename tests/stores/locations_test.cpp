/*
 * Checks the three forms that edit a location, together with the list and the selector around
 * them. Most tests take the same path: a script prepares rows, edit() opens a form on one key, the
 * form is worked, and stored() reads the row back. INL is the record buffer through which the key
 * goes in and the result comes out, so the order of fetches matters. The differences between the
 * forms are intended and are tested as such.
 */
#include "platform/tables/globals.h"
#include "records/stores.h"
#include "stkbas/stores.h"
#include "support/driver.h"

namespace stkbas {
namespace {

using testing::Contains;
using testing::Not;

constexpr const char* Account = "WIP Account :";

// Supplies the argument FTINLOCATION needs, so that it has the same signature as the other two
// forms and can stand in one loop with them.
void currentForm()
{
    FTINLOCATION(LocationOrigin::LocationList);
}

// Adds two locations of its own that begin without balances: SPARE of type 1 without an account,
// and SPARE-WIP of type 3 with account 21370.
struct Locations : WindowTest {
    Locations()
    {
        otherUser().runScript("insert into INLocation (LocationID, WarehouseID, LocationType, WIP_Acc)"
                              "values ('SPARE', 'NJ-DC', 1, null), ('SPARE-WIP', 'KS-FAC', 3, 21370)");
    }

    /// The warehouse buffer is left empty, as a caller may leave it.
    Screen edit(const char* id, void (*form)() = currentForm, Request request = RequestChange)
    {
        return open(
            [=] {
                // Set inside the opened procedure, directly before the form that reads it.
                INL->LocationID = id;
                form();
            },
            request);
    }

    // The reference is to the shared buffer and not to a copy. Checks on INL after a call see the
    // same row, until the next fetch replaces it.
    static const INLocationRecord& stored(const char* id)
    {
        EXPECT_TRUE(INL->fetch(id)) << id;
        return *INL;
    }

    void signOnClerk(const char* key, std::uint32_t mask)
    {
        grant("CLERK", key, mask);
        signOn("CLERK");
    }
};

TEST_F(Locations, ANewOneStartsInTheSelectedWarehouseAndIsStamped)
{
    auto list = open(TINLOCATION);
    // The selected row decides the warehouse the new location starts with.
    auto form = list.list().select("NS-MAIN").insert();
    EXPECT_EQ(form.text("Warehouse:"), "Surabaya Depot");
    EXPECT_EQ(form.text("Location Type"), "Normal");
    EXPECT_TRUE(form.checked("Nettable"));
    form.type("Location ID:", "NS-NEW").type("Aisle:", "07").ok();
    EXPECT_EQ(list.list().selected("Aisle"), "07");
    EXPECT_EQ(stored("NS-NEW").Added_by, "ADMIN");
    EXPECT_FALSE(INL->RegisterDate.empty());
    // An insert stamps only who added the row; the change below fills the other field.
    EXPECT_EQ(INL->Changed_by, "");

    form = list.change();
    EXPECT_FALSE(form.enabled("Warehouse:"));
    // The key itself may change as long as no lines lock it.
    form.type("Location ID:", "NS-NEWER").ok();
    EXPECT_EQ(stored("NS-NEWER").Changed_by, "ADMIN");
}

TEST_F(Locations, AConsignmentLocationNeedsTermsAndAnyOtherLosesThem)
{
    int number = 0;
    // All three forms must keep this rule, each with a location of its own: SHOP1, SHOP2 and
    // SHOP3.
    for (const auto procedure : {currentForm, FTINLOCATION2, FTINLOCATION_AWAL}) {
        const std::string id = fmt::format("SHOP{}", ++number);
        auto form = open(procedure, RequestInsert).type("Location ID:", id);
        form.ok();
        EXPECT_EQ(form.focus(), "Warehouse:");
        form.choose("Warehouse:", "Griya Nyaman Store").type("Credit Limit:", "500").check("Ignore Credit Limit");
        form.choose("Price ID:", "Dealers 2026").choose("TOP ID:", "Net 14 days");

        // Leaving the consignment warehouse drops the terms. On the return below, the price and
        // then the term have to be chosen anew, and the 500 typed before is not stored.
        form.choose("Warehouse:", "Surabaya Depot");
        EXPECT_FALSE(form.enabled("Credit Limit:"));
        EXPECT_FALSE(form.enabled("Ignore Credit Limit"));
        EXPECT_FALSE(form.checked("Ignore Credit Limit"));

        form.choose("Warehouse:", "Griya Nyaman Store").ok();
        EXPECT_EQ(form.focus(), "Price ID:");
        form.choose("Price ID:", "Retail, second half 2026");
        EXPECT_EQ(form.text("Price ID:"), "Retail, second half 2026");
        form.ok();
        EXPECT_EQ(form.focus(), "TOP ID:");
        form.choose("TOP ID:", "Net 30 days").ok();
        EXPECT_EQ(stored(id.c_str()).PriceID, "RETAIL");
        EXPECT_TRUE(INL->CreditLimit.empty());

        // The counterpart: a change that leaves the warehouse alone must not touch the terms of an
        // existing location.
        edit("NJ-CONS", procedure).type("Description:", id).ok();
        EXPECT_EQ(stored("NJ-CONS").Description, id);
        EXPECT_EQ(INL->CreditLimit.get(), Decimal{150000000});
    }
}

TEST_F(Locations, AWipAccountMustBeAnOpenWipAccountOfTheWarehousesEntity)
{
    auto form = edit("SPARE");
    EXPECT_FALSE(form.visible(Account));
    form.choose("Location Type", "WIP");
    EXPECT_EQ(form.focus(), Account);
    for (const char* unfit : {"999", "21370", "11350"}) { // missing, of another entity, of another kind
        form.type(Account, unfit);
        EXPECT_EQ(form.text(Account), "0") << unfit;
        EXPECT_EQ(form.focus(), Account);
    }
    // An account of 0 counts as missing, so OK returns to the field.
    form.ok();
    EXPECT_EQ(form.focus(), Account);
    form.lookUp(Account).list().pick("Work in Process");
    form.ok();
    EXPECT_EQ(stored("SPARE").WIP_Acc, 11370);

    // Nothing locks the account of SPARE, so one blocked since is cleared when the form opens. The
    // next test has the opposite case.
    otherUser().runScript("update GLCOA set Blocked = 1 where COAID = 11370");
    EXPECT_EQ(edit("SPARE").text(Account), "0");

    form = open(currentForm, RequestInsert).choose("Warehouse:", "Surabaya Factory").choose("Location Type", "WIP");
    // The account depends on the entity, not on the warehouse: it survives the move to the Jakarta
    // Workshop but not the one to the Surabaya Depot.
    form.type(Account, "21370").choose("Warehouse:", "Jakarta Workshop");
    EXPECT_EQ(form.text(Account), "21370");
    EXPECT_EQ(form.choose("Warehouse:", "Surabaya Depot").text(Account), "0");
}

TEST_F(Locations, AWipAccountThatStockHasLockedIsKeptThoughItIsBlockedSince)
{
    // The quantity of 5 locks the account. The user could not replace it, so clearing it would
    // leave a location that cannot be saved.
    otherUser().runScript(R"(
        insert into INItemBalance (ItemID, LocationID, PeriodID, InQty) select min(ItemID), 'SPARE-WIP', 1, 5 from INItem;
        update GLCOA set Blocked = 1 where COAID = 21370)");
    edit("SPARE-WIP").check("Blocked").ok();
    EXPECT_EQ(stored("SPARE-WIP").Blocked, 1);
    EXPECT_EQ(INL->WIP_Acc, 21370);
}

TEST_F(Locations, TheFormsDifferInWhatTheyAskOfAWipAccount)
{
    // The current form keeps the account when the type is no longer WIP. The second form, which
    // starts from the row saved here, sets it to 0.
    edit("SPARE-WIP").choose("Location Type", "Transit").ok();
    EXPECT_EQ(stored("SPARE-WIP").WIP_Acc, 21370);
    edit("SPARE-WIP", FTINLOCATION2).choose("Location Type", "Normal").ok();
    EXPECT_EQ(stored("SPARE-WIP").WIP_Acc, 0);

    // The account is now 0: FTINLOCATION2 refuses to save a WIP location that way, while
    // FTINLOCATION_AWAL accepts it.
    auto form = edit("SPARE-WIP", FTINLOCATION2).choose("Location Type", "WIP");
    form.ok();
    EXPECT_TRUE(form.isOpen());
    edit("SPARE-WIP", FTINLOCATION_AWAL).choose("Location Type", "WIP").ok();
    EXPECT_EQ(stored("SPARE-WIP").LocationType, 3);

    // With this setting at 0 WIP is no choice, and a plain OK turns the stored type 3 into 1.
    configure("PP_UseMFModule", 0);
    form = edit("SPARE-WIP");
    EXPECT_EQ(form.choices("Location Type"), (Texts{"Normal", "Transit"}));
    form.ok();
    EXPECT_EQ(stored("SPARE-WIP").LocationType, 1);
}

TEST_F(Locations, LotsAndMinusShutEachOtherOutWithinTheRights)
{
    // The form lets nobody set both, so a script has to. Use Lot wins, and Allow Minus is shown
    // unchecked and locked.
    otherUser().runScript("update INLocation set UseLot_ = 1, AllowMinus = 1 where LocationID = 'SPARE'");
    auto form = edit("SPARE");
    EXPECT_FALSE(form.checked("Allow Minus"));
    EXPECT_FALSE(form.enabled("Allow Minus"));
    form.check("Use Lot", false).check("Allow Minus");
    EXPECT_FALSE(form.enabled("Use Lot"));
    form.cancel();

    const char* boxes[] = {"QA",      "Nettable", "Allow Minus",        "Unlimited Cap",
                           "Blocked", "Use Lot",  "Ignore Credit Limit"};
    // The location is in a consignment warehouse because Ignore Credit Limit is locked elsewhere,
    // whatever the rights.
    otherUser().runScript("insert into INLocation (LocationID, WarehouseID) values ('SHOP', 'NJ-CONS')");
    signOn("CLERK");
    for (const auto& [key, procedure] :
         {std::pair{"Master Location Security", &currentForm}, std::pair{"fTINLocation2", &FTINLOCATION2}}) {
        // The bit starts over for each key and shifts before use: the masks are 3 for QA, 5 for
        // Nettable and so on up to 129. The order of boxes must therefore follow that of the
        // rights.
        for (unsigned bit = 1; const char* granted : boxes) {
            grant("CLERK", key, (bit <<= 1U) | 1U);
            form = edit("SHOP", procedure);
            // Both pointers come from the same array, so comparing addresses is enough to find the
            // granted box.
            for (const char* box : boxes)
                EXPECT_EQ(form.enabled(box), box == granted) << key << ": " << box << " with " << granted;
            form.cancel();
        }
    }
}

TEST_F(Locations, LinesLockTheIdAndStockLocksWhatItDependsOn)
{
    // Opens the form, takes away its error messages and returns the names of the locked fields, in
    // the order listed here.
    const auto locked = [this] {
        auto form = edit("SPARE-WIP");
        while (hasMessage())
            EXPECT_EQ(message().caption, "File Error");
        Texts names{"Location ID:", "Location Type", "Use Lot", "Nettable", Account, "Allow Minus", "Blocked"};
        form = newest();
        std::erase_if(names, [&](const std::string& name) { return form.enabled(name); });
        form.cancel();
        return names;
    };
    const Texts byStock{"Location Type", "Use Lot", "Nettable", Account};

    // A balance row without any figures locks nothing.
    otherUser().runScript(
        "insert into INItemBalance (ItemID, LocationID, PeriodID) select min(ItemID), 'SPARE-WIP', 1 from INItem");
    EXPECT_EQ(locked(), Texts{});
    // If a query fails, the form assumes the worst: lines that cannot be read lock the ID, and a
    // balance that cannot be read locks as stock does.
    otherUser().runScript("alter table RPTransDtl rename to Away");
    EXPECT_EQ(locked(), Texts{"Location ID:"});
    otherUser().runScript("alter table Away rename to RPTransDtl; alter table INItemBalance rename to Away");
    EXPECT_EQ(locked(), byStock);
    // One value other than zero is enough, even without a quantity.
    otherUser().runScript("alter table Away rename to INItemBalance;"
                          "update INItemBalance set OutValue2 = 1 where LocationID = 'SPARE-WIP'");
    EXPECT_EQ(locked(), byStock);

    // This form locks the ID of NJ-MAIN but leaves its type open, unlike FTINLOCATION2 in the next
    // test.
    EXPECT_FALSE(edit("NJ-MAIN", FTINLOCATION_AWAL).enabled("Location ID:"));
    EXPECT_TRUE(newest().enabled("Location Type"));
}

TEST_F(Locations, TheOlderFormKeepsItsLotLockButForASupervisor)
{
    if (!adminIsSupervisor())
        GTEST_SKIP() << "only a supervisor may change it";
    auto form = edit("NJ-MAIN", FTINLOCATION2);
    EXPECT_TRUE(form.enabled("Use Lot"));
    EXPECT_FALSE(form.enabled("Location Type"));
    form.cancel();

    // The mask grants the lowest eight rights, and Nettable is indeed enabled, so it is not a
    // missing right that locks Use Lot.
    signOnClerk("fTINLocation2", 0xFF);
    form = edit("NJ-MAIN", FTINLOCATION2);
    form.key("Ctrl+F8"); // its message takes the focus and gives it back
    message();
    EXPECT_FALSE(form.enabled("Use Lot"));
    EXPECT_TRUE(form.enabled("Nettable"));
}

TEST_F(Locations, OneThatIsAProjectStaysWhileProjectsHaveLocations)
{
    // The project has the same ID as the location, which is what ties them together.
    otherUser().runScript("insert into QWProjects (ProjectID) values ('SPARE')");
    GLO->LocationID_Is_ProjectID = 1;
    auto list = open(TINLOCATION);
    list.list().select("SPARE").key("Delete");
    EXPECT_EQ(message().text, "Cannot delete a location tied to a project (SPARE)");
    // Changed while the list is open: the setting is read at each deletion.
    GLO->LocationID_Is_ProjectID = 0;
    list.list().remove();
    EXPECT_FALSE(INL->fetch("SPARE"));
}

TEST_F(Locations, TheBalanceButtonShowsTheSelectedLocationsStock)
{
    otherUser().runScript(
        "insert into INItemBalance (ItemID, LocationID, PeriodID, InQty) select min(ItemID), 'SPARE', 3, 7 from INItem");
    auto list = open(TINLOCATION);
    list.list().select("SPARE");
    auto balances = list.press("Item Balance");
    // An ASSERT, as front() below needs a row.
    ASSERT_EQ(balances.list().rows().size(), 1);
    EXPECT_THAT(balances.list().rows().front(), Contains("7.0000"));
    balances.close();
    EXPECT_EQ(list.list().selected("Location ID"), "SPARE");
}

TEST_F(Locations, TheSelectorCanOfferOnlyWipAndLeavesTheWarehouseToo)
{
    std::string picked;
    // The lines after the selector run once it has returned, so picked is filled only by the
    // choice at the end.
    auto list = open(
        [&] {
            SELECTLOCATION("Y");
            picked = fmt::format("{} {} {} {}", INL->LocationID, INW->ID, INW->SiteID, INW->EntityID);
        },
        RequestSelect);
    EXPECT_THAT(list.list().column("Location ID"), Not(Contains("KS-RAW")));
    list.list().pick("KS-WIP2");
    EXPECT_EQ(picked, "KS-WIP2 KS-FAC SBY KARYA");
}

} // namespace
} // namespace stkbas
