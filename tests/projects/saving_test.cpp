/*
 * Follows the saving of a project through the other records it touches: its location, its cost
 * centre and the log of closing and unclosing. Tests that call tieLocations() first get these
 * linked records; the others show what happens without them. A save that closes a project asks a
 * question, which has to be answered before the result is read. Failures are staged with triggers,
 * and snapshots from before and after show whether anything was left behind.
 */
#include "projects/projects_test.h"

namespace stkbas {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

struct ProjectSaving : ProjectsTest {
    static Texts logLines()
    {
        Texts lines;
        // Lines filed under another status, module or menu are left out, so the tests also check
        // where a line was filed. Ordering by Sys keeps the lines in a fixed sequence.
        for (const auto& [line] :
             db::rows<std::string>("select EventStr from QWExceptionLog where (EventStatus, Module, "
                                   "Menu, Submenu) = (0, 'IN', 'Master', 'Close') order by Sys"))
            lines.push_back(line);
        return lines;
    }

    /// The project's Closed, its location's Blocked, and Closed of each cost centre under its ID.
    static std::string flagsOfVilla()
    {
        // concat_ws skips nulls, so a project without location and cost centre gives a single
        // digit. "0 1 11" reads as project open, location blocked, two cost centres closed.
        return db::scalar<std::string>(
            "select concat_ws(' ', Closed, (select Blocked from INLocation where LocationID = ProjectID), "
            "(select string_agg(Closed::text, '') from GLCostCenter where CC_ID = ProjectID)) "
            "from QWProjects where ProjectID = 'VILLA'");
    }
};

TEST_F(ProjectSaving, OnlyANewProjectGetsItsLocationAndCostCentre)
{
    tieLocations();
    auto form = newProject("VILLA");
    // Tied locations also change the defaults of a new form: the cost centre group is preset and
    // its description is hidden, because the cost centre is yet to be created.
    EXPECT_EQ(form.text("Use Budget:"), "Qty");
    EXPECT_EQ(form.text("Cost Center Group:"), "Project");
    EXPECT_FALSE(form.visible("Cost Center Description:"));
    form.ok();
    ASSERT_TRUE(QWP2->fetch("VILLA") && INL->fetch("VILLA") && GLC8->fetch(3, "VILLA"));
    EXPECT_EQ(QWP2->CC_ID, "VILLA");
    EXPECT_EQ(INL->WarehouseID, "NJ-DC");
    EXPECT_EQ(INL->Description, QWP2->Description);
    // The cost centre takes the first 40 characters of the description, while the location above
    // holds the whole of it.
    EXPECT_EQ(GLC8->Description, "Villa Ombak Biru, ten bungalows and a re");

    change("P26-003").ok();
    EXPECT_FALSE(INL->fetch("P26-003"));

    // A location NJ-OLD exists already. The project adopts it and must not overwrite its
    // description.
    newProject("NJ-OLD").ok();
    EXPECT_TRUE(QWP2->fetch("NJ-OLD") && INL->fetch("NJ-OLD"));
    EXPECT_EQ(INL->Description, "Old annex");
}

TEST_F(ProjectSaving, ClosingAsksAndBlocksAndUnclosingOnlyLogs)
{
    tieLocations();
    newProject("VILLA").ok();
    // Adds a cost centre with the same ID in another dimension, so the last group of flags has two
    // digits and closing must reach both.
    db::execute("insert into GLCostCenter (CC_No, CC_ID) values (1, 'VILLA')");

    change("VILLA").check("Closed").type("Remarks:", "Not yet").ok();
    // No gives up the closing alone; the new remark is still saved.
    EXPECT_EQ(message(Answer::No).caption, "Close Project");
    EXPECT_EQ(flagsOfVilla(), "0 0 00");
    EXPECT_TRUE(QWP2->fetch("VILLA") && QWP2->Remarks == "Not yet");

    change("VILLA").check("Closed").ok();
    message(Answer::Yes);
    EXPECT_EQ(flagsOfVilla(), "1 1 11");

    // Saving a project that stays closed must neither ask nor log, which is why just two lines are
    // expected below. Unclosing resets the project's own flag and leaves location and cost centres
    // blocked.
    change("VILLA").ok();
    change("VILLA").check("Closed", false).ok();
    EXPECT_EQ(flagsOfVilla(), "0 1 11");
    EXPECT_EQ(logLines(), (Texts{"User (ADMIN) close Project ID VILLA", "User (ADMIN) unclose Project ID VILLA"}));
}

TEST_F(ProjectSaving, WithoutOwnLocationsOnlyAStoredProjectsChangeIsLogged)
{
    // Without tied locations closing asks nothing, and a project that is closed from the start
    // leaves no log line.
    newProject("VILLA").check("Closed").ok();
    EXPECT_EQ(flagsOfVilla(), "1");
    EXPECT_THAT(logLines(), IsEmpty());

    // Its cost centre is closed too, which must not keep it from being saved.
    change("P25-014").check("Closed", false).ok();
    EXPECT_EQ(logLines(), Texts{"User (ADMIN) unclose Project ID P25-014"});
}

TEST_F(ProjectSaving, AFailureAtAnyStepLeavesEverythingAndTheFormOpen)
{
    tieLocations();
    const std::string before = everythingStored();
    // One form serves all the rounds, so it must survive each failure with its contents and still
    // save at the end.
    auto form = newProject("VILLA").check("Closed");
    // Each round breaks a single step of the save. The later the step, the more earlier work has
    // to be undone.
    for (const char* step : {"insert on INLocation", "insert on GLCostCenter", "update of Blocked on INLocation",
                             "update on GLCostCenter", "insert on QWProjects"}) {
        breakStatements(step);
        form.ok();
        message(Answer::Yes);
        EXPECT_THAT(message().text, HasSubstr("broken")) << step;
        EXPECT_EQ(everythingStored(), before) << step;
        // The trigger must go before the next round, or the earlier step would fail again and hide
        // the one under test.
        mendStatements();
    }
    form.ok();
    message(Answer::Yes);
    EXPECT_EQ(flagsOfVilla(), "1 1 1");
    // A single line shows that the failed rounds left nothing in the log.
    EXPECT_EQ(logLines().size(), 1U);
}

TEST_F(ProjectSaving, ASecondProjectUnderAnIdDoesNotBlockTheFirstsLocation)
{
    tieLocations();
    newProject("VILLA").ok();
    const std::string before = everythingStored();
    // The ID is taken, but that comes to light only after the Yes, so the first project's location
    // must not be left blocked by then.
    newProject("VILLA").check("Closed").ok();
    message(Answer::Yes);
    EXPECT_EQ(message().text, "The project \"VILLA\" already exists.");
    EXPECT_EQ(everythingStored(), before);
}

TEST_F(ProjectSaving, ALogLineThatLosesADeadlockIsNotLost)
{
    // A sequence does not roll back, so the first insert fails with a deadlock and the retry draws
    // 2 and passes. The trigger fires per statement, where the null it returns does not suppress
    // the row.
    otherUser().runScript("create sequence Tries; grant usage on Tries to public;"
                          "create function Collide() returns trigger language plpgsql as $$ begin "
                          "if nextval('Tries') = 1 then raise deadlock_detected; end if; return null; end $$;"
                          "create trigger collide before insert on QWExceptionLog execute function Collide()");
    tieLocations();
    newProject("VILLA").check("Closed").ok();
    message(Answer::Yes);
    EXPECT_EQ(flagsOfVilla(), "1 1 1");
    EXPECT_EQ(logLines(), Texts{"User (ADMIN) close Project ID VILLA"});
}

TEST_F(ProjectSaving, ALogLineThatFailsIsShownAndTheSaveGoesOn)
{
    // Unlike the steps above, a failing log line does not undo the save: the error is shown, the
    // form closes and Closed is stored.
    breakStatements("insert on QWExceptionLog");
    auto form = change("P26-003").check("Closed");
    form.ok();
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_FALSE(form.isOpen());
    EXPECT_TRUE(QWP2->fetch("P26-003") && QWP2->Closed == 1);
}

} // namespace
} // namespace stkbas
