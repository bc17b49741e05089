/*
 * Tests bills of material from the list window down to the stored procedures: opening several
 * bills at once, editing lines, and copying a bill to a new revision or another item. Windows
 * started from the item list or by Next Level run beside their opener, so many tests hold several
 * screens and use them in turn. Items reach a window through globals or the item record, which
 * must be set before it opens. Results are checked on the screen, in message boxes and by queries
 * on the tables. Some tests rename a database function to make a check fail, and name it back
 * before trying again.
 */
#include "manufacturing/manufacturing_test.h"
#include "stkbas/catalogue.h"
#include "stkbas/items.h"
#include "support/report_preview.h"

namespace stkbas {
namespace {

struct Bills : ManufacturingTest {
    /// A new line that lacks only its routing and operation.
    static Screen newLine(Screen list, const char* item, const char* from = "01-01-2026", const char* to = "31-12-2026")
    {
        // The item comes before the unit because the units on offer are those of the item.
        return list.insert()
            .type("Item ID:", item)
            .type("Qty:", "2")
            .choose("Unit ID:", "PCS")
            .type("Location ID:", "KS-RAW")
            .type("Date Effective:", from)
            .type("Date Expired:", to);
    }

    Screen copyOfItem(const std::string& item) { return openForItem(item, PRECOPYITEMBOM); }
};

TEST_F(Bills, TheItemListOpensTheBillTheRoutingsAndTheCopy)
{
    auto items = open(TINITEM);
    items.list().select("FG-CHR-01");
    EXPECT_THAT(items.press("Routing").list().column("Rou. ID"), ElementsAre("1", "2"));
    items.top().press("Exit");
    // The copy gets the proposed ID, which is the old one with a 2 appended: FG-CHR-01 gives
    // FG-CHR-012.
    items.press("Copy").ok();
    items.list().select("FG-CHR-012");

    // Each started bill adds one entry to ToKill, so the size before and after tells whether
    // exactly one window was started. The item list stays usable meanwhile.
    const std::size_t started = GLO->ToKill.size();
    items.press("BOM");
    EXPECT_EQ(newest().text("Parent ID"), "FG-CHR-012");
    EXPECT_EQ(newest().list().rows().size(), 4U);
    EXPECT_EQ(GLO->ToKill.size(), started + 1);
    EXPECT_TRUE(items.enabled("BOM"));
}

TEST_F(Bills, WindowsStartedAtOnceEachGetTheirOwnItem)
{
    // Both windows are started before settle(), and the global ends with the second item. The
    // first window must still show FG-CHR-01, so it can't take its item from the global at some
    // later time.
    startBillOfMaterial("FG-CHR-01");
    startBillOfMaterial("SA-LEG-01");
    settle();
    EXPECT_EQ(GLO->ItemID.get(), "SA-LEG-01");
    ASSERT_EQ(std::ssize(GLO->ToKill), GLO->KillCount);
    EXPECT_EQ(Screen::topOf(GLO->ToKill.end()[-2]).text("Parent ID"), "FG-CHR-01");
    EXPECT_EQ(Screen::topOf(GLO->ToKill.back()).text("Parent ID"), "SA-LEG-01");
}

TEST_F(Bills, AnotherModuleNamesTheItemInTheGlobalAndTheWindowsKeepIt)
{
    // The global changes after each opening. A window must take its item when it opens and keep
    // it: the list still inserts under SA-LEG-01 while the global already names FG-CHR-01.
    GLO->ItemID = "SA-LEG-01";
    auto list = open(findExport("TBOM")->open);
    GLO->ItemID = "SA-SEAT-01";
    auto form = open(findExport("FTBOM")->open, RequestInsert);
    GLO->ItemID = "FG-CHR-01";
    EXPECT_EQ(form.text("Parent ID:"), "SA-SEAT-01");
    EXPECT_EQ(list.insert().text("Parent ID:"), "SA-LEG-01");
}

TEST_F(Bills, ThreeLevelsStayOpenSideBySideAndCloseInAnyOrder)
{
    auto chair = billOf("FG-CHR-01");
    EXPECT_FALSE(chair.visible("Next Level"));
    chair.list().select("SA-FRM-01");
    chair.press("Next Level");
    // newest() has to be called before another level is opened, since it would then return that
    // later window.
    auto frame = newest();
    frame.list().select("SA-LEG-01");
    frame.press("Next Level");
    auto leg = newest();
    EXPECT_THAT(leg.list().column("Item ID"), ElementsAre("RM-TEAK-01"));

    auto chairLine = newLine(chair, "RM-BOX-01").type("Routing:", "1");
    // While its line form is open, the chair's list can't be closed.
    EXPECT_ANY_THROW(chair.press("Exit"));
    auto legLine = leg.change();
    auto operations = chairLine.lookUp("Operation:").list();
    EXPECT_THAT(operations.column("Operation No"), ElementsAre("10", "20", "20", "30"));
    // The middle level closes while a form and a lookup of the level above and a form of the level
    // below are open. Those must go on working and save their lines.
    frame.press("Exit");
    operations.pick("30");
    legLine.type("Qty:", "0.25").ok();
    chairLine.ok();
    EXPECT_THAT(stored("select ParentID, OperNo, RegisterLogin from INBOM where ItemID = 'RM-BOX-01'"),
                ElementsAre("FG-CHR-01 30 ADMIN"));

    chair.press("Print");
    const auto report = openPreview().value();
    EXPECT_THAT(report.column("Item ID"), testing::IsSupersetOf({"SA-FRM-01", "RM-BOX-01"}));
    report.close();
    chair.press("Exit");
    // The lowest window outlives the two that led to it, and shows the changed quantity.
    EXPECT_EQ(leg.list().selected("Qty"), "0.2500");
    leg.press("Exit");
    // Once the last window is closed, no thread may be left running.
    EXPECT_EQ(Thread::count(), 0U);
}

TEST_F(Bills, RightsAndBlockedComponentsLimitTheList)
{
    given("update INItem set Blocked = 1 where ItemID = 'RM-FAB-01'");
    // These rights allow Change but not Insert, and hide Copy BOM and Print.
    grant("CLERK", "TBOM", 1 + 4);
    signOn("CLERK");
    auto list = billOf("SA-SEAT-01");
    EXPECT_THAT(list.list().column("Item ID"), ElementsAre("RM-FOAM-01"));
    EXPECT_FALSE(list.visible("Copy BOM") || list.visible("Print") || list.enabled("Insert"));
    EXPECT_TRUE(list.enabled("Change"));
}

TEST_F(Bills, AComponentMustExistBeFreeAndMakeNoLoop)
{
    auto form = billOf("SA-LEG-01").change();
    // An unknown item, a blocked one and the parent itself are refused without a message, and the
    // old component returns.
    for (const char* silentlyRefused : {"NONESUCH", "KW-MUG-02", "SA-LEG-01"}) {
        form.type("Item ID:", silentlyRefused);
        EXPECT_EQ(form.text("Item ID:"), "RM-TEAK-01");
    }
    // The chair contains the frame, which contains this leg, so adding the chair here would close
    // a loop. This refusal does show a message, and description and unit stay those of the old
    // component.
    form.type("Item ID:", "FG-CHR-01");
    EXPECT_EQ(message().caption, "Invalid BOM");
    EXPECT_EQ(form.text("Item Description:"), "Teak Plank, Kiln Dried");
    EXPECT_EQ(form.text("Unit ID:"), "M3");

    form.lookUp("Item ID:").list().pick("RM-SCR-01");
    EXPECT_THAT(form.choices("Unit ID:"), ElementsAre("PCS", "BOX"));
    // The old unit M3 is not one of the new item's units, so OK stops there until one is chosen.
    form.ok();
    EXPECT_EQ(form.focus(), "Unit ID:");
    // A scrap factor rules out a scrap quantity: the prompt is disabled and the typed 3 is stored
    // as 0.
    form.choose("Unit ID:", "BOX").type("Scrap Qty:", "3").type("Scrap (Factor):", "0.1");
    EXPECT_FALSE(form.enabled("Scrap Qty:"));
    form.ok();
    EXPECT_THAT(stored("select ItemID, UnitID, ScrapQty::int, ChangeLogin from INBOM where ParentID = 'SA-LEG-01'"),
                ElementsAre("RM-SCR-01 BOX 0 ADMIN"));
}

TEST_F(Bills, TheLoopCheckEndsOnDataThatHasALoop)
{
    // Chair, frame and leg now contain each other in a circle, and a check that followed the lines
    // without a stop would never return. The result 1 means the component may be used, 0 that it
    // may not: the leg now leads back to the frame, and the table can't contain itself.
    given("update INBOM set ItemID = 'FG-CHR-01' where ParentID = 'SA-LEG-01'");
    EXPECT_THAT(stored("select IN_CheckBOM('FG-TBL-01', 'FG-CHR-01'), IN_CheckBOM('SA-FRM-01', 'SA-LEG-01'),"
                       " IN_CheckBOM('FG-TBL-01', 'FG-TBL-01')"),
                ElementsAre("1 0 0"));
}

TEST_F(Bills, OnlyTheManufacturingModuleDemandsARoutingAndAnOperation)
{
    auto form = newLine(billOf("FG-CHR-01"), "RM-BOX-01");
    form.type("Routing:", "9").ok();
    EXPECT_EQ(form.focus(), "Routing:");
    // Routing 1 has no operation 15, so the prompt falls back to 0.
    form.type("Routing:", "1").type("Operation:", "15");
    EXPECT_EQ(form.text("Operation:"), "0");
    // Operation 30 was typed under routing 1. After a routing is picked from the lookup, OK asks
    // for the operation again.
    form.type("Operation:", "30").lookUp("Routing:").list().pick("Small orders, Jakarta");
    form.ok();
    EXPECT_EQ(form.focus(), "Operation:");

    // With the module off, the line is saved although neither routing nor operation was typed.
    configure("PP_UseMFModule", 0);
    newLine(billOf("FG-SHF-01"), "RM-BOX-01").ok();
    EXPECT_THAT(stored("select ParentID, RouID, OperNo from INBOM where ItemID = 'RM-BOX-01'"),
                ElementsAre("FG-SHF-01 1 0"));
}

TEST_F(Bills, TheRoutingAndOperationLookupsOpenOnWhatIsTypedAndCheckItWhenLeftWithoutAPick)
{
    auto form = newLine(billOf("FG-CHR-01"), "RM-BOX-01");
    // Only a pick is taken: Exit leaves what is being typed to be checked when the user leaves it.
    auto routings = form.startTyping("Routing:", "2").lookUp("Routing:");
    EXPECT_EQ(routings.list().selected("Routing ID"), "2");
    routings.press("Exit");
    EXPECT_EQ(form.text("Routing:"), "2");
    // Exit from the lookup doesn't check the unknown routing yet; 9 stands until Tab leaves the
    // prompt, and only then becomes 0.
    form.startTyping("Routing:", "9").lookUp("Routing:").press("Exit");
    EXPECT_EQ(form.text("Routing:"), "9");
    EXPECT_EQ(form.focus(), "Routing:");
    EXPECT_EQ(form.key("Tab").text("Routing:"), "0");

    auto operations = form.type("Routing:", "1").startTyping("Operation:", "30").lookUp("Operation:");
    EXPECT_EQ(operations.list().selected("Operation No"), "30");
    operations.press("Exit");
    EXPECT_EQ(form.text("Operation:"), "30");
    form.startTyping("Operation:", "15").lookUp("Operation:").press("Exit");
    EXPECT_EQ(form.text("Operation:"), "15");
    EXPECT_EQ(form.key("Tab").text("Operation:"), "0");
}

TEST_F(Bills, ALineIsUniqueAndSharesNoDayWithAnotherRevision)
{
    // The bill already has this line as revision 0, valid to 31-12-2026. The refusals come in
    // turn: first the same key, then with revision 1 the blank expiry date, then the one day,
    // 31-12-2026, that both revisions would share. Starting on 01-01-2027 removes the overlap.
    auto form = newLine(billOf("FG-CHR-01"), "RM-SCR-01", "31-12-2026", "");
    form.type("Routing:", "1").type("Operation:", "10").ok();
    EXPECT_THAT(message().text, HasSubstr("ItemID ='RM-SCR-01'\nRouting =1\nRevision =0\nOperation =10"));
    form.type("Revision:", "1").ok();
    EXPECT_THAT(message().text, HasSubstr("less than or equal"));
    form.type("Date Expired:", "31-01-2027").ok();
    EXPECT_THAT(message().text, HasSubstr("overlapped"));

    // If the check itself can't run, the line must not be saved and the form must stay open, so
    // that OK works once the function is back.
    given("alter function MF_CheckBOMCrossSite rename to Gone");
    form.type("Date Effective:", "01-01-2027").ok();
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_THAT(stored("select 1 from INBOM where Revision = 1"), IsEmpty());
    given("alter function Gone rename to MF_CheckBOMCrossSite");
    form.ok();
    EXPECT_FALSE(form.isOpen());
}

TEST_F(Bills, ALineWithoutRoutingAndOperationIsUniqueToo)
{
    configure("PP_UseMFModule", 0);
    auto list = billOf("FG-CHR-01");
    newLine(list, "RM-BOX-01").ok();
    // Zeros count as part of the key, so a second line without routing and operation is a
    // duplicate like any other.
    newLine(list, "RM-BOX-01").ok();
    EXPECT_THAT(message().text, HasSubstr("Routing =0\nRevision =0\nOperation =0"));
}

TEST_F(Bills, AComponentThatIsMadeAtAnotherSiteIsRefused)
{
    // Moving the work centre to another site makes the leg a component from elsewhere for this
    // bill.
    given("update MF_WorkCenter set SiteID = 'JKT' where WCID = 'WOOD'");
    newLine(billOf("FG-CHR-01"), "SA-LEG-01").type("Routing:", "1").type("Operation:", "10").ok();
    EXPECT_THAT(message().text, HasSubstr("different site location"));
}

TEST_F(Bills, ANewRevisionFollowsTheOneItIsCopiedFrom)
{
    // Gives one row for each routing, revision and pair of dates, ending with its number of lines.
    const char* const revisions = "select RouID, Revision, Date_Effective, Date_Expired, count(*) from INBOM"
                                  " where ParentID = 'FG-CHR-01' group by 1, 2, 3, 4 order by 1, 2";
    auto list = billOf("FG-CHR-01");
    list.press("Copy BOM").ok();
    // Answering No must copy nothing: after the later Yes the list has 8 lines, the 4 old ones and
    // one copy of them.
    EXPECT_THAT(message(Answer::No).text, HasSubstr("routing 1 and revision 0 to 31-12-2026"));

    auto dialog = list.press("Copy BOM");
    // Within the same routing the new revision starts the day after the old one ends, here on
    // 01-01-2027, so the date is locked and an expiry of 31-12-2026 comes too early. For another
    // routing the date can be typed.
    EXPECT_FALSE(dialog.enabled("Date Effective :"));
    dialog.type("Date Expired :", "31-12-2026");
    EXPECT_THAT(message().text, HasSubstr("greather"));
    dialog.type("Date Expired :", "30-06-2027").ok();
    message(Answer::Yes);
    EXPECT_EQ(list.list().rows().size(), 8U);

    dialog = list.press("Copy BOM");
    dialog.type("To Routing ID :", "3").ok();
    EXPECT_EQ(message().text, "Target for Routing ID not found");
    dialog.type("To Routing ID :", "2")
        .type("Date Expired :", "31-12-2099")
        .type("Date Effective :", "01-02-2026")
        .ok();
    const Texts copied{"1 0 2026-01-01 2026-12-31 4", "1 1 2027-01-01 2027-06-30 4", "2 0 2026-02-01 2099-12-31 4"};
    EXPECT_EQ(stored(revisions), copied);

    // Revision 0 would be stretched over revision 1.
    EXPECT_THROW(given("call INCopy_BOM('FG-CHR-01', 1, 0, 1, 2, '2027-07-01', '2027-12-31', 'ADMIN')"), db::Error);
    // The revision copied from is cut short to make room: with revision 2 starting on 2027-03-01,
    // revision 1 now ends on 2027-02-28 instead of 2027-06-30.
    given("call INCopy_BOM('FG-CHR-01', 1, 1, 1, 2, '2027-03-01', '2027-12-31', 'ADMIN')");
    EXPECT_EQ(stored(revisions).at(1), "1 1 2027-01-01 2027-02-28 4");
}

TEST_F(Bills, AnItemIsCopiedUnderATypedNewId)
{
    auto dialog = copyOfItem("SA-LEG-01");
    // Typing an unknown ID opens the item list. Leaving it without a pick keeps the ID and marks
    // it as new.
    dialog.type("To Item ID:", "SA-LEG-09").top().press("Exit");
    EXPECT_EQ(dialog.focus(), "To Item ID:");
    EXPECT_TRUE(dialog.checked("New Item ID"));
    dialog.ok();
    // The joins drop the item unless its bill, routing, operations and machines were copied too,
    // so one query proves the whole copy.
    EXPECT_THAT(stored("select i.Description, LASTTRANSDATE, b.ItemID, count(*) from INItem i"
                       " join INBOM b on ParentID = i.ItemID join MF_Routing r on r.ItemID = i.ItemID"
                       " join MF_RoutingDtl using (Sys) join MF_RoutingDtlMch using (Sys2)"
                       " where i.ItemID = 'SA-LEG-09' group by 1, 2, 3"),
                ElementsAre("Turned Chair Leg - RM-TEAK-01 3"));
}

TEST_F(Bills, TheTargetLookupChecksTheTypedIdWhenLeftWithoutAPick)
{
    auto dialog = copyOfItem("SA-LEG-01");
    dialog.startTyping("To Item ID:", "FG-CHR-02").lookUp("To Item ID:").press("Exit");
    EXPECT_FALSE(dialog.checked("New Item ID"));

    // A new ID is offered the existing items once more, as when it is typed, and then stands.
    dialog.startTyping("To Item ID:", "SA-LEG-09").lookUp("To Item ID:").press("Exit");
    dialog.top().press("Exit");
    EXPECT_EQ(dialog.text("To Item ID:"), "SA-LEG-09");
    EXPECT_TRUE(dialog.checked("New Item ID"));
    EXPECT_EQ(dialog.focus(), "To Item ID:");
}

TEST_F(Bills, TheProposedIdIsTheFirstFreeOneThatFits)
{
    // An ID of 29 characters plus a 2 fills 30 and is taken here; a further 2 would not fit, so
    // nothing is proposed. SA-LEG-01 is shorter: SA-LEG-012 is taken, and SA-LEG-0122 is the next
    // try.
    const std::string longId(29, 'X');
    given(fmt::format("insert into INItem (ItemID) values ('SA-LEG-012'), ('{0}'), ('{0}2')", longId));
    EXPECT_EQ(copyOfItem("SA-LEG-01").check("New Item ID").text("To Item ID:"), "SA-LEG-0122");

    auto dialog = copyOfItem(longId).check("New Item ID");
    EXPECT_EQ(dialog.text("To Item ID:"), "");
    dialog.ok();
    EXPECT_EQ(dialog.focus(), "To Item ID:");
    dialog.press("Close");
    EXPECT_EQ(response(), ResponseCompleted);
}

TEST_F(Bills, AnExistingTargetMustHaveRoomAndTheRoutingsThatTheLinesNeed)
{
    // SA-LEG-01 now has room for a bill but is itself part of the chair, which would make a loop.
    // FG-CHR-02 has room too, but its routing now has an operation 25 in place of one that the
    // lines need.
    given("delete from INBOM where ParentID in ('SA-LEG-01', 'FG-CHR-02');"
          "update MF_RoutingDtl set OperNo = 25 where Description = 'Carve the back'");
    const struct {
        const char* target;
        bool bill, routings;
        const char* objection;
    } cases[] = {
        {"FG-SHF-01", false, false, "Only routing or only BOM must be selected"},
        {"FG-TBL-01", true, false, "BOM for master item \"FG-TBL-01\" has already exists"},
        {"FG-TBL-01", false, true, "Routing for master item \"FG-TBL-01\" already exists"},
        {"FG-SHF-01", true, false, "Routing ID not found"},
        {"SA-LEG-01", true, false, "One or more BOM Item ID that is already used as previous parent"},
        {"FG-CHR-02", true, false, "Routing ID or Operation number not found"},
    };
    auto dialog = copyOfItem("FG-CHR-01");
    dialog.check("Only Routing", false).ok();
    EXPECT_EQ(message().text, "Routing ID not found");
    // A refusal leaves the dialog open, so one dialog serves each row, and a row sets the target
    // and both boxes anew.
    for (const auto& [target, bill, routings, objection] : cases) {
        dialog.type("To Item ID:", target).check("Only BOM", bill).check("Only Routing", routings).ok();
        EXPECT_EQ(message().text, objection);
    }
    dialog.type("To Item ID:", "KW-MUG-02");
    EXPECT_EQ(message().text, "Item was blocked");

    dialog.lookUp("To Item ID:").list().pick("FG-SHF-01");
    given("alter function IN_CheckBOM rename to Gone");
    // Only BOM is still checked from the last row, so bill and routings are copied together, and
    // the routing that FG-SHF-01 lacked before comes along.
    dialog.check("Only Routing").ok();
    EXPECT_EQ(message().caption, "File Error");
    given("alter function Gone rename to IN_CheckBOM");
    dialog.ok();
    EXPECT_THAT(stored("select count(*) from INBOM where ParentID = 'FG-SHF-01'"), ElementsAre("4"));
}

} // namespace
} // namespace stkbas
