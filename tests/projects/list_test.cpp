/*
 * Tests the project list: its marks, printing, the rights it shares with the group list, what it
 * needs before a new project may get a location, and deletion. Printing goes through one helper
 * that opens, closes and reads the preview. The deletion tests build a project VILLA with a
 * location, a cost centre and a balance, delete it as far as the warning and then answer, which
 * lets them change the data in between. Where a failure must leave things as they were, they
 * compare snapshots of the stored rows.
 */
#include "platform/classes/ini.h"
#include "projects/projects_test.h"
#include "support/report_preview.h"

namespace stkbas {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct ProjectListing : ProjectsTest {
    Texts printed(Screen& list, const char* button, const char* header)
    {
        list.press(button);
        // Taking the value out demands that a preview really opened. The report is read after it
        // is closed, so no preview is left over for the next button.
        const auto report = openPreview().value();
        report.close();
        return report.column(header);
    }
};

TEST_F(ProjectListing, MarksClosedProjectsAndPrintsLettersOnlyForFinancedOnes)
{
    auto list = open(TQWPROJECTS);
    EXPECT_EQ(list.list().rows().at(0),
              (Texts{"*", "P25-014", "Kantor Graha Selaras, 12th floor", "OFFICE", "Office Fit-outs", "3", "P25-014"}));
    // The list opens on its first row, the closed P25-014, which has no financing.
    EXPECT_FALSE(list.enabled("Print Financing Req"));
    EXPECT_THAT(printed(list, "Print", "Project ID"), Contains("P26-003"));

    EXPECT_EQ(list.list().select("P26-001").selected("C"), "");
    for (const char* letter : {"Print Financing Req", "Print Standing Instruction"})
        EXPECT_EQ(printed(list, letter, "Bank Account No"), (Texts{"104-700-2510", "104-300-1140"}));

    // The setting is tried on a newly opened list, as the one above was opened while it was on.
    configure("UsePF_and_InvSch", 0);
    EXPECT_FALSE(open(TQWPROJECTS).visible("Print Standing Instruction"));
}

TEST_F(ProjectListing, ABanksOwnFormReplacesTheStandardLetter)
{
    // Both forms print project_groups, whose "Group ID" column the standard letters lack, so the
    // column found tells which report came out. Until UseFormSet is on, these rows must change
    // nothing.
    db::execute("insert into QWForm (BankCode, EntityID, FormNo, ReportFile) values "
                "('BSN', 'NIAGA', 501, 'project_groups'), ('BKT', 'NIAGA', 502, 'project_groups')");
    auto list = open(TQWPROJECTS);
    list.list().select("P26-001");
    EXPECT_THAT(printed(list, "Print Financing Req", "Ccy"), Contains("IDR"));
    GLO->UseFormSet = 1;
    EXPECT_THAT(printed(list, "Print Financing Req", "Group ID"), Contains("HORECA"));
    // This letter stays standard even with the switch on, although form 502 is stored for the
    // other bank code.
    EXPECT_THAT(printed(list, "Print Standing Instruction", "Ccy"), Contains("IDR"));
}

TEST_F(ProjectListing, SharesItsRightsWithTheGroupList)
{
    // The right is granted under the group list's name alone, yet it decides the menu and buttons
    // of the project list too.
    grant("CLERK", "TQWProjectGroup", 0b1000101);
    signOn("CLERK");
    auto list = open(TQWPROJECTS);
    EXPECT_EQ(list.list().menu(), Texts{"Change"});
    EXPECT_FALSE(list.visible("Print") || list.visible("Print Financing Req"));
    EXPECT_TRUE(list.visible("Print Standing Instruction"));
    EXPECT_EQ(open(TQWPROJECTGROUP).list().menu(), Texts{"Change"});
}

TEST_F(ProjectListing, AProjectWithItsOwnLocationNeedsAWarehouseHereAndADimension)
{
    tieLocations();
    auto list = open(TQWPROJECTS);
    // tieLocations() has set valid defaults, and each pair spoils one of them: three warehouses
    // with the valid dimension 3, then the valid NJ-DC with dimension 0.
    for (const auto& [warehouse, dimension] : {std::pair{"NS-DC", 3}, {"KJ-WS", 3}, {"NONE", 3}, {"NJ-DC", 0}}) {
        SETPRESERVED("IN", "IN_PrjWarehouseID", warehouse, "Preserved");
        SETPRESERVED("IN", "IN_PrjCCNo", dimension, "Preserved");
        list.insert();
        EXPECT_THAT(message().text, HasSubstr("Cannot create new project location.")) << warehouse;
    }
    // Dimension 0 is still set from the last round; it stops mattering once projects get no cost
    // centre of their own.
    GLO->UseCC4Project = 0;
    EXPECT_EQ(list.insert().title(), "Record Will Be Added");
}

TEST_F(ProjectListing, TheDefaultsMayComeFromTheSettingsFile)
{
    tieLocations();
    // This must follow tieLocations(), which turns the setting on. The database still holds NJ-DC
    // and 3, so NJ-CONS and 4 in the result prove that the file was read.
    configure("KTV_UserLimited", 0);
    const INICLASS file{"IN.INI"};
    ASSERT_TRUE(file.update("Preserved", "IN_PrjWarehouseID", "NJ-CONS") && file.update("Preserved", "IN_PrjCCNo", 4));
    newProject("VILLA").ok();
    INL->fetch("VILLA");
    EXPECT_EQ(INL->WarehouseID, "NJ-CONS");
    EXPECT_TRUE(GLC8->fetch(4, "VILLA"));
}

struct ProjectDeletion : ProjectsTest {
    void addVillaWithABalance()
    {
        tieLocations();
        newProject("VILLA").ok();
        // The location carries the project's ID, so this balance lies in the project's own
        // location.
        db::execute("insert into INItemBalance (ItemID, LocationID, PeriodID) values ('FG-CHR-01', 'VILLA', 3)");
    }

    // Stops after the warning about the location, so that a caller can alter the data before
    // giving the Yes.
    void deleteVillaUpToTheQuestion()
    {
        listOn("VILLA").key("Delete");
        EXPECT_THAT(message().text, HasSubstr("will also delete project location"));
    }
};

TEST_F(ProjectDeletion, OnlyAFreeProjectGoesAndWithoutTheSwitchNothingGoesWithIt)
{
    listOn("P26-002").key("Delete");
    EXPECT_EQ(message().text, "Cannot delete Master Project (P26-002) for it is still used on another tables");

    // Without tieLocations() a location and a cost centre that merely share the project's ID must
    // survive, and a history row must not hold the deletion up.
    db::execute("insert into INLocation (LocationID) values ('P26-003')");
    db::execute("insert into QWProjects_ProjectFinHistory values (1, 'P26-003', 'X', current_date)");
    listOn("P26-003").remove();
    EXPECT_FALSE(QWP2->fetch("P26-003"));
    EXPECT_TRUE(INL->fetch("P26-003") && GLC8->fetch(3, "P26-003"));
}

TEST_F(ProjectDeletion, TakesLocationBalancesAndCostCentreAlongOrNothing)
{
    addVillaWithABalance();
    const std::string before = everythingStored();
    // The cost centre is the part that fails, and the snapshot shows that project, location and
    // balance are kept with it.
    breakStatements("delete on GLCostCenter");
    deleteVillaUpToTheQuestion();
    message(Answer::Yes);
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_EQ(everythingStored(), before);

    mendStatements();
    deleteVillaUpToTheQuestion();
    message(Answer::Yes);
    EXPECT_FALSE(QWP2->fetch("VILLA") || INL->fetch("VILLA") || GLC8->fetch(3, "VILLA"));
}

TEST_F(ProjectDeletion, ACostCentreThatIsStillUsedStaysWithoutAWord)
{
    addVillaWithABalance();
    // A second project now uses the cost centre VILLA, so the deletion leaves it there and still
    // removes the project and its location.
    db::execute("insert into QWProjects (ProjectID, CC_No, CC_ID) values ('WING', 3, 'VILLA')");
    deleteVillaUpToTheQuestion();
    message(Answer::Yes);
    EXPECT_FALSE(QWP2->fetch("VILLA") || INL->fetch("VILLA"));
    EXPECT_TRUE(GLC8->fetch(3, "VILLA"));
}

TEST_F(ProjectDeletion, ALineInTheLocationRefusesItOrIfItComesLateKeepsTheLocation)
{
    addVillaWithABalance();
    listOn("P26-001").key("Delete");
    EXPECT_THAT(message().text, HasSubstr("already exists for this project in this location <P26-001>"));

    deleteVillaUpToTheQuestion();
    // The line moves into the location after the warning but before the Yes, so the location must
    // be tested again at that point. The project itself still goes, since the line names another
    // project.
    db::execute("update PSTransDtl set LocationID = 'VILLA' where ProjectID = 'P26-001'");
    message(Answer::Yes);
    EXPECT_FALSE(QWP2->fetch("VILLA"));
    EXPECT_TRUE(db::exists("select from INItemBalance where LocationID = 'VILLA'"));
}

TEST_F(ProjectDeletion, ATestThatCannotRunDeletesNothing)
{
    addVillaWithABalance();
    const std::string before = everythingStored();

    deleteVillaUpToTheQuestion();
    // The right is taken away between the warning and the Yes, so the later test fails; the next
    // attempt fails before any warning.
    otherUser().runScript("revoke select on RPTransDtl from tolvo_user");
    message(Answer::Yes);
    EXPECT_EQ(message().caption, "File Error");

    listOn("VILLA").key("Delete");
    EXPECT_EQ(message().caption, "File Error");

    // With the right restored, the check for a project in use is now what fails. One snapshot
    // taken at the start covers the three attempts.
    otherUser().runScript("grant select on RPTransDtl to tolvo_user; drop function QW_CheckProjectInUse");
    deleteVillaUpToTheQuestion();
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_EQ(everythingStored(), before);
}

} // namespace
} // namespace stkbas
