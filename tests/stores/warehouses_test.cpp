/*
 * Exercises the warehouse windows and the list of ABC classes. The window by group holds three
 * lists, each following the one before: groups at index 0, the warehouses of the selected group at
 * 1 and the locations of the selected warehouse at 2. The flat windows show warehouses or
 * locations alone. The tests of LimitedLogin sign on a user with few sites and entities and
 * compare what lists, reports and choices let that user see.
 */
#include "platform/tables/globals.h"
#include "records/stores.h"
#include "stkbas/stores.h"
#include "support/driver.h"
#include "support/report_preview.h"

namespace stkbas {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

struct Warehouses : WindowTest {};

TEST_F(Warehouses, AGroupGetsAWarehouseAndThatALocation)
{
    auto list = open(TINWAREHOUSEGROUP);
    list.insert().type("Warehouse Group ID:", "YARD").type("Description:", "Open yards").ok();
    EXPECT_TRUE(list.list(1).rows().empty());
    // Index 1 means the second "ADD", the one for locations, which needs a warehouse to add to.
    EXPECT_FALSE(list.enabled({"ADD", 1}));

    auto warehouse = list.list(1).insert();
    // The form takes the group from the selected row and shows its description, while the record
    // stores the ID YARD.
    EXPECT_EQ(warehouse.text("Warehouse Group ID:"), "Open yards");
    EXPECT_FALSE(warehouse.enabled("Warehouse Group ID:"));
    EXPECT_FALSE(warehouse.enabled("Site ID:"));
    warehouse.type("ID:", "Y1").type("Description:", "Timber yard").choose("Entity ID:", "PT Arunika Karya").ok();

    auto location = list.list(2).insert();
    EXPECT_EQ(location.text("Warehouse:"), "Timber yard");
    EXPECT_FALSE(location.enabled("Warehouse:"));
    location.type("Location ID:", "Y1-A").ok();
    EXPECT_EQ(list.list(2).column("Location ID"), Texts{"Y1-A"});
    ASSERT_TRUE(INW->fetch("Y1"));
    // Site and country were not typed: the program fills in JKT and ID. The chosen entity is
    // stored as KARYA.
    EXPECT_EQ(fmt::format("{} {} {} {}", INW->WhsGroupID, INW->SiteID, INW->EntityID, INW->CountryID),
              "YARD JKT KARYA ID");

    list.list(1).remove();
    // remove() has already answered the confirmation; this is the refusal that follows it, because
    // Y1-A still names the warehouse.
    EXPECT_THAT(message().text, HasSubstr("at least one location uses it"));

    list.list().select("PLANT");
    list.list(1).select("KJ-WS");
    EXPECT_EQ(list.list(2).column("Location ID"), (Texts{"KJ-MAIN", "KJ-WIP"}));
}

TEST_F(Warehouses, AnIdChangesOnlyWhileNoLocationNamesIt)
{
    // The row goes in before the window opens, so that the list has it from the start. No location
    // names BARE.
    otherUser().runScript(
        "insert into INWarehouse values ('BARE', '', '', '', 'ID', 'CONSIGN', '', 0, 'JKT', 'NIAGA')");
    auto list = open(TINWAREHOUSEGROUP);
    auto form = list.list(1).select("NJ-CONS").change();
    EXPECT_FALSE(form.enabled("Entity ID:"));
    form.type("ID:", "SHOP").type("City:", "Depok").ok();
    // OK puts the old ID back without a message and stays in the form. The city typed along with
    // it is kept, and the second OK stores it.
    EXPECT_EQ(form.text("ID:"), "NJ-CONS");
    EXPECT_EQ(form.focus(), "ID:");
    form.ok();
    EXPECT_EQ(list.list(1).selected("City"), "Depok");

    form = list.list(1).select("BARE").change().type("ID:", "EMPTY");
    // With the table renamed, the search for locations fails, and a failed search must not pass
    // for "no location".
    otherUser().runScript("alter table INLocation rename to Away");
    form.ok();
    EXPECT_EQ(message().caption, "Error");
    EXPECT_TRUE(INW->fetch("BARE"));
    otherUser().runScript("alter table Away rename to INLocation");
    // The form still holds the ID EMPTY, so OK alone is enough once the table is back.
    form.ok();
    EXPECT_TRUE(INW->fetch("EMPTY"));
}

TEST_F(Warehouses, TheFlatListsFormAsksForAGroup)
{
    auto list = open(TINWAREHOUSE);
    auto form = list.insert().type("ID:", "W9");
    // The flat list has no selected group to take over, so OK sends the cursor to the empty entry.
    form.ok();
    EXPECT_EQ(form.focus(), "Warehouse Group ID:");
    form.choose("Warehouse Group ID:", "Factories").ok();
    EXPECT_EQ(list.list().selected("ID"), "W9");
    EXPECT_FALSE(list.change().enabled("Warehouse Group ID:"));
}

/// CLERK is linked to the site JKT and the entity NIAGA alone.
struct LimitedLogin : WindowTest {
    LimitedLogin()
    {
        // With these rights granted, the rows that the lists leave out are down to the site and
        // the entity.
        for (const char* key : {"TINWherehouseGroup", "TINWarehouse", "TINLocation", "TCABanks", "fTINLocation2",
                                "Master Location Security"})
            grant("CLERK", key, 0b11111);
        signOn("CLERK");
    }

    // Prints from the list and returns one column of the report. The preview is closed first, so
    // the caller can go on with the list.
    static Texts printed(Screen& list, const std::string& header)
    {
        list.press("Print");
        const auto report = openPreview().value();
        report.close();
        return report.column(header);
    }
};

TEST_F(LimitedLogin, SeesOnlyItsOwnWarehousesAndLocations)
{
    auto groups = open(TINWAREHOUSEGROUP);
    groups.list().select("DIST");
    EXPECT_EQ(groups.list(1).column("Whs ID"), Texts{"NJ-DC"});
    EXPECT_FALSE(groups.enabled("ADD"));
    EXPECT_EQ(groups.list(2).menu(), Texts{});
    groups.list().select("PLANT");
    EXPECT_TRUE(groups.list(1).rows().empty());
    EXPECT_TRUE(groups.list(2).rows().empty());
    // The report covers the other groups too, although PLANT is selected and shows no warehouse.
    EXPECT_EQ(printed(groups, "Whs ID"), (Texts{"NJ-CONS", "NJ-DC", ""}));

    auto warehouses = open(TINWAREHOUSE);
    EXPECT_EQ(warehouses.list().column("ID"), (Texts{"NJ-CONS", "NJ-DC"}));
    EXPECT_EQ(printed(warehouses, "ID"), (Texts{"NJ-CONS", "NJ-DC"}));
    EXPECT_EQ(warehouses.insert().choices("Entity ID:"), Texts{"PT Arunika Niaga"});

    auto locations = open(TINLOCATION);
    EXPECT_FALSE(locations.visible("Item Balance"));
    // Screen and paper must leave out the same locations.
    for (const Texts& ids : {locations.list().column("Location ID"), printed(locations, "Location ID")}) {
        EXPECT_THAT(ids, Contains("NJ-MAIN"));
        EXPECT_THAT(ids, Not(Contains("NS-MAIN")));
        EXPECT_THAT(ids, Not(Contains("KJ-MAIN")));
    }
}

TEST_F(LimitedLogin, OnlyTheFlatWarehouseListHeedsTheRanges)
{
    // CLERK has no warehouse at SBY, so a list that heeds the range turns up empty, and the others
    // show their rows as before.
    GLO->SiteID1 = "SBY";
    EXPECT_TRUE(open(TINWAREHOUSE).list().rows().empty());
    EXPECT_EQ(open(TINWAREHOUSEGROUP).list(1).column("Whs ID"), Texts{"NJ-CONS"});
    EXPECT_THAT(open(TINLOCATION).list().column("Location ID"), Contains("NJ-MAIN"));
}

TEST_F(LimitedLogin, IsOfferedEveryLocationToPickAndEveryWarehouseButInTheOlderForm)
{
    // open() takes a procedure without arguments, so the lambda supplies "N".
    EXPECT_THAT(open([] { SELECTLOCATION("N"); }, RequestSelect).list().column("Location ID"),
                IsSupersetOf({"NJ-OLD", "NS-TRN", "KS-WIP"}));
    EXPECT_THAT(open(TINLOCATION).insert().choices("Warehouse:"), Contains("Surabaya Factory"));
    EXPECT_THAT(open(FTINLOCATION_AWAL, RequestInsert).choices("Warehouse:"), Contains("Surabaya Factory"));
    // This form offers just the warehouses within the login's reach.
    EXPECT_EQ(open(FTINLOCATION2, RequestInsert).choices("Warehouse:"),
              (Texts{"Griya Nyaman Store", "Jakarta Distribution", "Surabaya Depot"}));
}

struct AbcClasses : WindowTest {};

TEST_F(AbcClasses, AClassIsAddedPrintedAndPicked)
{
    std::string picked;
    auto list = open(
        [&] {
            TINABCCLASS();
            picked = INA->ClassID;
        },
        RequestSelect);
    list.insert().type("Class ID:", "D").type("Percentage:", "2.5").type("Count Interval:", "365").ok();
    list.press("Print");
    const auto report = openPreview().value();
    // The whole row must match: the description that was never typed prints empty, and 2.5 prints
    // as 2.50.
    EXPECT_THAT(report.rows, Contains(Texts{"D", "", "2.50", "365"}));
    report.close();
    list.list().pick("B");
    EXPECT_EQ(picked, "B");
}

} // namespace
} // namespace stkbas
