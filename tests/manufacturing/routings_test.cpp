/*
 * Drives the routing windows as a user would, by typing, picking and pressing buttons, and checks
 * the messages, the focus and the stored rows. The main window holds three linked lists: the
 * headers of an item, the operations of the selected header and the machines of the selected
 * operation. Several tests change the schema or the data with given() while a form is open, to see
 * that a failed save writes nothing and can be repeated. One press can lead to several messages,
 * which are taken one by one with message(), so the order of those calls matters.
 */
#include "manufacturing/manufacturing_test.h"

namespace stkbas {
namespace {

struct Routings : ManufacturingTest {
    enum { Headers, Operations, Machines };

    // Leaves the form open and unsaved, so that a test can look at its fields before it presses
    // OK. Dates go in day first.
    static Screen newOperation(const Screen& list, const char* number, const char* revision, const char* from,
                               const char* to)
    {
        return list.list(Operations)
            .insert()
            .type("Operation No:", number)
            .type("Revision Number:", revision)
            .type("Date Effective:", from)
            .type("Date Expired:", to);
    }

    // Names no source, since the window takes that from its own lists. The dialog is returned
    // after OK was pressed, so that a caller can see whether it closed, or press OK again. Dates
    // are day first: 01/06/2026 is stored as 2026-06-01.
    static Screen copyOperation(Screen list, const char* number, const char* revision, const char* effective)
    {
        auto dialog = list.press("Copy Routing Detail");
        dialog.type("To Operation No:", number).type("To Rev No:", revision).type("Date Effective:", effective).ok();
        return dialog;
    }

    /// With the machines of each.
    Texts revisionsOf(const char* item, int operation)
    {
        // The left join keeps a revision that has no machines. Grouping gives one row to a
        // revision, with its machines in order, as in LATHE-1+LATHE-2. A null, such as an open
        // expiry date, reads as a dash. The routing is fixed at 1.
        return stored(fmt::format("select Rev, Date_Effective, Date_Expired, string_agg(McID, '+' order by McID)"
                                  " from MF_Routing join MF_RoutingDtl using (Sys) left join MF_RoutingDtlMch"
                                  " using (Sys2) where (ItemID, RouID, OperNo) = ('{}', 1, {})"
                                  " group by 1, 2, 3 order by 1",
                                  item, operation));
    }
};

TEST_F(Routings, OneIsBuiltFromNothingAndMustBeCompleteToLeave)
{
    auto list = routingsOf("FG-SHF-01");
    EXPECT_FALSE(list.enabled("Copy Routing"));
    EXPECT_FALSE(list.enabled("ADD"));

    auto header = list.insert();
    EXPECT_EQ(header.title(), "Record Will Be Added  (New)");
    header.type("Manufacture Location ID:", "KS-RAW");
    EXPECT_EQ(header.text("Manufacture Location ID:"), "");
    header.lookUp("Manufacture Location ID:").list().pick("KJ-WIP");
    header.ok();
    EXPECT_EQ(header.focus(), "Up to Qty:");
    header.type("Up to Qty:", "50").type("Qty Routing:", "1").ok();

    auto operation = newOperation(list, "10", "0", "01-01-2026", "31-12-2026");
    operation.ok();
    EXPECT_EQ(operation.focus(), "Work Center ID:");
    // WOOD belongs to another location than the KJ-WIP picked above, so saving this operation
    // moves the header to KS-WIP.
    operation.lookUp("Work Center ID:").list().pick("WOOD");
    operation.ok();
    EXPECT_THAT(message().text, HasSubstr("Manufacture Location ID will be replaced"));
    EXPECT_EQ(list.list(Headers).selected("MF Location ID"), "KS-WIP");

    list.press("Exit");
    EXPECT_THAT(message().text, HasSubstr("must have detail machine"));
    auto machine = list.list(Machines).insert();
    auto machines = machine.lookUp("Machine ID:").list();
    EXPECT_THAT(machines.column("Machine ID"), ElementsAre("LATHE-1", "LATHE-2", "MORT-1", "SAW-1"));
    machines.pick("SAW-1");
    machine.type("Production Rate (hour):", "12").ok();
    // 60 minutes at 12 an hour make 5 minutes for one.
    EXPECT_EQ(list.list(Machines).selected("CycleTime"), "5.00000000");
    list.press("Exit");
    EXPECT_FALSE(list.isOpen());
}

TEST_F(Routings, TheListsFollowEachOtherAndOnlyAMachineOperationTakesMachines)
{
    auto list = routingsOf("FG-CHR-01");
    list.list(Operations).select("Lacquer, two coats");
    EXPECT_THAT(list.list(Machines).column("Machine ID"), ElementsAre("SPRAY-1"));
    EXPECT_TRUE(list.enabled({"ADD", 1}));
    // Another header has to refill both lists below it. Its one operation, at SHOP, takes no
    // machines, so their list is empty and their button is off.
    list.list(Headers).select("Small orders, Jakarta");
    EXPECT_THAT(list.list(Operations).column("Work Center ID"), ElementsAre("SHOP"));
    EXPECT_THAT(list.list(Machines).rows(), IsEmpty());
    EXPECT_FALSE(list.enabled({"ADD", 1}));
}

TEST_F(Routings, ALoginThatCannotMendARoutingIsWarnedAndMayLeave)
{
    given("update MF_RoutingDtl set Tasktype = 4 where WCID = 'SHOP'");
    for (const bool mayChangeOperations : {false, true}) {
        grant("CLERK", "TRoutingHdr", mayChangeOperations ? 1 + 32 : 1);
        signOn("CLERK");
        auto list = routingsOf("FG-CHR-01");
        EXPECT_FALSE(list.visible("Copy Routing"));
        EXPECT_EQ(list.enabled("Edit"), mayChangeOperations);
        list.press("Exit");
        EXPECT_THAT(message().text, HasSubstr("only one task type of Subcontract"));
        // A login that can change operations is kept in the window until the routing is right. One
        // that cannot would be locked in, so it is warned and let go.
        EXPECT_EQ(list.isOpen(), mayChangeOperations);
    }
}

TEST_F(Routings, AHeaderKeepsItsNumberUniqueAndWhatOthersUse)
{
    auto list = routingsOf("FG-CHR-01");
    auto used = list.change();
    EXPECT_FALSE(used.enabled("Routing ID:"));
    EXPECT_FALSE(used.enabled("Manufacture Location ID:"));
    used.cancel();
    list.list().key("Delete");
    EXPECT_THAT(message().text, HasSubstr("cannot be deleted"));

    auto form = list.list().select("Small orders, Jakarta").change();
    form.type("Routing ID:", "1").ok();
    EXPECT_EQ(form.focus(), "Routing ID:");
    EXPECT_EQ(form.text("Routing ID:"), "0");

    // Without its column the save fails in the database. The form must survive that with the 7
    // still in it, because the second OK is pressed with nothing typed again.
    given("alter table MF_Routing rename RouID to Gone");
    form.type("Routing ID:", "7").ok();
    EXPECT_EQ(message().caption, "Error");
    given("alter table MF_Routing rename Gone to RouID");
    form.ok();
    EXPECT_THAT(stored("select ChangeLogin from MF_Routing where RouID = 7"), ElementsAre("ADMIN"));
    list.list().remove();
    EXPECT_THAT(stored("select 1 from MF_RoutingDtl where WCID = 'SHOP'"), IsEmpty());
}

TEST_F(Routings, RevisionsAreUniqueAndNeverOverlap)
{
    auto list = routingsOf("FG-CHR-01");
    // Each row breaks one rule: a number and revision that exist, an expiry before the start, a
    // start on the very day that revision 0 ends (the last day counts as taken), and a start
    // within a revision that has no end.
    const struct {
        const char *number, *revision, *from, *to, *objection;
    } cases[] = {
        {"10", "0", "01-01-2027", "31-01-2027", "Operation No = 10\nRevision Number = 0"},
        {"10", "1", "02-01-2027", "01-01-2027", "date expired (01-01-2027)"},
        {"10", "1", "31-12-2026", "31-01-2027", "overlapped"},
        {"20", "2", "01-01-2040", "31-01-2040", "overlapped"}, // with the open-ended revision
    };
    for (const auto& [number, revision, from, to, objection] : cases) {
        auto form = newOperation(list, number, revision, from, to);
        // A further revision takes over the work centre of its operation, FINISH for operation 10
        // as seen below, so the field is locked.
        EXPECT_FALSE(form.enabled("Work Center ID:"));
        form.ok();
        EXPECT_THAT(message().text, HasSubstr(objection));
        form.cancel();
    }
    newOperation(list, "10", "1", "01-01-2027", "01-01-2027").ok();
    EXPECT_EQ(list.list(Operations).selected("Work Center ID"), "FINISH");

    // The revision being edited must not count as overlapping itself.
    list.list(Operations).select("Lacquer, three coats").change().type("Description:", "Wax").ok();
    EXPECT_EQ(list.list(Operations).selected("Description"), "Wax");

    list.list(Operations).select("Inspect and pack").change().type("Operation No:", "10").ok();
    EXPECT_THAT(message().text, HasSubstr("combination of the following exists"));
}

TEST_F(Routings, MachinesHoldTheWorkCenterAndTheTaskType)
{
    auto form = routingsOf("FG-CHR-02").list(Operations).change();
    EXPECT_FALSE(form.enabled("Operation No:")) << "the item is at standard cost";
    form.type("Work Center ID:", "SHOP");
    EXPECT_THAT(message().text, HasSubstr("This routing has machine detail(s)"));
    EXPECT_EQ(form.text("Work Center ID:"), "WOOD");
    form.choose("Task type:", "Subcontract");
    EXPECT_THAT(message().text, HasSubstr("This operation has had a machine detail(s)"));
    EXPECT_EQ(form.text("Task type:"), "Machine");
}

// The work centre that the operation holds is refused as much as another one, typed or picked.
TEST_F(Routings, MachinesKeepTheWorkCenterThatTheOperationHoldsToo)
{
    const auto typed = [](Screen& form, const char* workCenter) { form.type("Work Center ID:", workCenter); };
    const auto picked = [](Screen& form, const char* workCenter) {
        form.lookUp("Work Center ID:").list().pick(workCenter);
    };
    // Typing and picking must end in the same check, so each is tried with another work centre and
    // with the one already held.
    const struct {
        std::function<void(Screen&, const char*)> take;
        const char* workCenter;
    } cases[] = {{typed, "SHOP"}, {typed, "WOOD"}, {picked, "SHOP"}, {picked, "WOOD"}};
    for (const bool withMachines : {true, false}) {
        // The rows are not restored within the test, so the round with machines has to come first.
        if (!withMachines)
            given("delete from MF_RoutingDtlMch");
        for (const auto& [take, workCenter] : cases) {
            auto form = routingsOf("FG-CHR-02").list(Operations).change();
            take(form, workCenter);
            if (withMachines) {
                const auto told = message();
                EXPECT_EQ(told.text, "It cannot be changed. This routing has machine detail(s)") << workCenter;
                EXPECT_EQ(told.caption, "Warning");
                EXPECT_EQ(told.icon, Icon::Exclamation);
                EXPECT_EQ(form.text("Work Center ID:"), "WOOD");
                EXPECT_EQ(form.focus(), "Work Center ID:");
            } else {
                EXPECT_FALSE(hasMessage()) << workCenter;
                EXPECT_EQ(form.text("Work Center ID:"), workCenter);
            }
            form.cancel();
        }
    }
}

TEST_F(Routings, TheFirstOperationMovesTheWholeRoutingOrNothing)
{
    // Machines would block the change of work centre, so they go first. A constraint that is not
    // valid spares the existing rows, but PostgreSQL still refuses an update that puts KJ-WIP into
    // a header, so that part of the move fails.
    given("delete from MF_RoutingDtlMch; alter table MF_Routing add constraint stuck check (MfLocationID <> 'KJ-WIP')"
          " not valid");
    // Pairs each operation's work centre with its header's location. One distinct row means that
    // they all agree; a move done by half would show a mixed pair or a second row.
    const char* const places = "select distinct WCID, MfLocationID from MF_Routing join MF_RoutingDtl using (Sys)"
                               " where ItemID = 'SA-LEG-01'";
    auto form = routingsOf("SA-LEG-01").list(Operations).change();
    EXPECT_TRUE(form.enabled("Operation No:"));
    form.type("Work Center ID:", "").ok();
    EXPECT_EQ(form.focus(), "Work Center ID:");

    form.type("Work Center ID:", "SHOP").ok();
    EXPECT_THAT(message().text, HasSubstr("will replace Work Center ID"));
    EXPECT_THAT(message().text, HasSubstr("Updating Manufacture Location ID : "));
    EXPECT_THAT(stored(places), ElementsAre("WOOD KS-WIP"));

    given("alter table MF_Routing drop constraint stuck");
    form.ok();
    message();
    EXPECT_THAT(stored(places), ElementsAre("SHOP KJ-WIP"));
}

TEST_F(Routings, AMoveThatLosesADeadlockIsTriedAgain)
{
    given("delete from MF_RoutingDtlMch");
    // A sequence is not rolled back with its transaction, so the first update draws 1 and raises a
    // deadlock, and the repeated one draws 2 and goes through. A counter kept in a table would
    // fall back and fail each time. The trigger function runs with the rights of the login that
    // updates, hence the grant.
    given("create sequence Tries; grant usage on Tries to public;"
          "create function Collide() returns trigger language plpgsql as $$ begin "
          "if nextval('Tries') = 1 then raise deadlock_detected; end if; return null; end $$;"
          "create trigger collide before update on MF_Routing execute function Collide()");
    auto form = routingsOf("SA-LEG-01").list(Operations).change();
    form.type("Work Center ID:", "SHOP").ok();
    EXPECT_THAT(message().text, HasSubstr("will replace Work Center ID"));
    EXPECT_THAT(stored("select MfLocationID from MF_Routing where ItemID = 'SA-LEG-01'"), ElementsAre("KJ-WIP"));
}

TEST_F(Routings, SubcontractDataBelongToSubcontractsAndLeaveTheListsItemAlone)
{
    auto list = routingsOf("FG-CHR-02");
    auto form = list.list(Operations).select("Carve the back").change();
    form.type("Item ID:", "RM-TEAK-01");
    EXPECT_EQ(form.text("Item ID:"), "");
    form.lookUp("Item ID:").list().pick("SV-REP-01");
    EXPECT_EQ(form.text(Where{"Item ID:"}.next(2)), "Appliance Repair");
    form.choose("Task type:", "Non-machine");
    EXPECT_FALSE(form.enabled("Supplier ID:"));
    form.ok();
    EXPECT_THAT(stored("select SubconSuppID, SubconItemID, SubconResultType, SubconCurrID, SubconRate, RateFactor"
                       " from MF_RoutingDtl where Description = 'Carve the back'"),
                ElementsAre("- - 1 - 0.0000 1.00"));
    EXPECT_EQ(list.insert().text("Item ID:"), "FG-CHR-02");
}

TEST_F(Routings, ASuppliersFlagsWithholdItsInquiries)
{
    // The comparison cast to int gives 1 for the named supplier and 0 for the others, so S001
    // loses one inquiry and S002 the other.
    given("update APSupplier set APInquiryOff_ = (SuppID = 'S001')::int, POInquiryOff_ = (SuppID = 'S002')::int");
    auto list = open(SELECTSUPPLIER_IN, RequestSelect);
    for (const bool first : {true, false}) {
        list.list().select(first ? "S001" : "S002");
        EXPECT_EQ(list.enabled("Advance"), !first);
        EXPECT_EQ(list.enabled("Purchase History"), first);
    }
}

TEST_F(Routings, MachinesShareTheirOperationAndStayInItsWorkCenter)
{
    // Leaves LATHE-1 alone in the operation. Its weight of 60 then leaves 40 for the next machine,
    // which the new form proposes.
    given("delete from MF_RoutingDtlMch where McID = 'LATHE-2'");
    auto list = routingsOf("SA-LEG-01");
    list.list(Operations).select("Turn");
    list.list(Machines).change().type("Weight Factor:", "60").ok();

    auto form = list.list(Machines).insert();
    form.type("Machine ID:", "LATHE-2").type("Machine ID:", "PRESS-1");
    EXPECT_EQ(form.text("Machine ID:"), "LATHE-2");
    EXPECT_EQ(form.text("Weight Factor:"), "40.00");
    // 60 + 40.01 = 100.01, just over the limit. The refused weight ends up as 0, which OK objects
    // to further down.
    form.type("Weight Factor:", "40.01");
    EXPECT_EQ(message().text, "Weight Factor in operation 20 more than 100%");

    // OK names one fault at a time and keeps the form open, so each step below mends the fault
    // just named and meets the next one.
    const auto objection = [&] {
        form.ok();
        return message().text;
    };
    form.check("Transfer Lot").type("Yield %:", "0.5");
    EXPECT_EQ(objection(), "Production Rate can not be 0");
    form.check("Fixed Lead Time").type("Cycle Time (minute):", "7");
    EXPECT_EQ(objection(), "Transfer Lot Qty can not be 0");
    form.type("Transfer Lot Qty:", "5").check("Transfer Lot", false);
    EXPECT_EQ(objection(), "Yield can not be 0");
    form.type("Yield %:", "1");
    EXPECT_EQ(objection(), "Weight Factor can not be 0");
    form.type("Weight Factor:", "40").ok();
    // The lot quantity of 5 is stored as 0, because Transfer Lot was unticked before the save.
    EXPECT_THAT(stored("select CycleTime::int, TrfLotQty::int from MF_RoutingDtlMch where McID = 'LATHE-2'"),
                ElementsAre("7 0"));

    form = list.list(Machines).change();
    given("alter table MF_Machine rename to Gone");
    form.type("Machine ID:", "SAW-1");
    EXPECT_THAT(message().text, HasSubstr("Error on FMFRoutingDtlMch - "));
    EXPECT_FALSE(form.isOpen());
}

TEST_F(Routings, ARoutingIsCopiedWithItsOperationsAndMachines)
{
    auto list = routingsOf("SA-LEG-01");
    auto dialog = list.press("Copy Routing");
    EXPECT_EQ(dialog.text({"Routing ID:", 1}), "2");
    dialog.type({"Routing ID:", 1}, "1").ok();
    EXPECT_EQ(dialog.text({"Routing ID:", 1}), "0");
    // Number 1 is taken for the source item but free for SA-LEG-02. It can be typed before the
    // item, because the clash is looked for when OK is pressed.
    dialog.type({"Routing ID:", 1}, "1").type({"Item ID:", 1}, "SA-LEG-02").ok();
    EXPECT_THAT(revisionsOf("SA-LEG-02", 20), ElementsAre("0 2026-01-01 2026-12-31 LATHE-1+LATHE-2"));

    list.press("Copy Routing").ok();
    EXPECT_THAT(list.list().column("Rou. ID"), ElementsAre("1", "2"));
}

TEST_F(Routings, AnOperationIsCopiedInEveryMode)
{
    auto list = routingsOf("FG-CHR-01");
    auto dialog = list.press("Copy Routing Detail");
    EXPECT_EQ(dialog.text("To Operation No:"), "31");
    dialog.ok();
    EXPECT_EQ(dialog.focus(), "Date Effective:");
    dialog.cancel();

    // The copy starts on 1 June, so revision 1, which had no end, is cut to end on 31 May. The
    // copy ends on 31 December, like its source.
    copyOperation(list, "20", "2", "01/06/2026");
    EXPECT_THAT(revisionsOf("FG-CHR-01", 20),
                ElementsAre("0 2026-01-01 2026-03-31 SPRAY-1", "1 2026-04-01 2026-05-31 SPRAY-1",
                            "2 2026-06-01 2026-12-31 PRESS-1"));

    // The source expires on 31-12-2026, before this copy starts, so the copy gets no expiry date.
    copyOperation(list, "10", "3", "01/01/2027");
    copyOperation(list, "10", "0", "01/02/2026"); // onto itself
    message(Answer::Yes);
    EXPECT_THAT(revisionsOf("FG-CHR-01", 10), ElementsAre("0 2026-02-01 2026-12-31 PRESS-1", "3 2027-01-01 - PRESS-1"));

    copyOperation(list, "30", "0", "01/03/2026");
    message(Answer::Yes);
    EXPECT_THAT(revisionsOf("FG-CHR-01", 30), ElementsAre("0 2026-03-01 2026-12-31 PRESS-1"));
}

TEST_F(Routings, AnOperationCopyThatDoesNotFitCopiesNothing)
{
    given("update MF_RoutingDtl set Rev = 3 where Rev = 1 or OperNo = 30");
    const auto before = stored("select * from MF_RoutingDtl order by Sys2");
    auto list = routingsOf("FG-CHR-01");
    // Revision 2 is unused but lies below the highest, 3. The other two start on the very day that
    // revision 3 of operation 20 starts and that operation 10 ends, and the date has to be later
    // than that.
    const struct {
        const char *number, *revision, *effective, *objection;
    } cases[] = {
        {"20", "2", "01/01/2027", "To Rev No must bigger than 3"},
        {"20", "4", "01/04/2026", "Date Effective Must After 01-04-2026"},
        {"10", "1", "31/12/2026", "Date Effective Must After 31-12-2026"},
    };
    for (const auto& [number, revision, effective, objection] : cases) {
        const auto dialog = copyOperation(list, number, revision, effective);
        EXPECT_EQ(message(Answer::Cancel).text, objection);
        EXPECT_FALSE(dialog.isOpen());
    }
    copyOperation(list, "30", "1", "01/06/2026");
    EXPECT_THAT(message().text, HasSubstr("Revision 3 of operation 30 is in effect"));

    auto dialog = copyOperation(list, "20", "3", "01/06/2026");
    // No writes nothing and leaves the dialog open with its entries, which both later presses of
    // OK rely on.
    message(Answer::No);
    given("alter table MF_RoutingDtl rename Rev to Gone");
    dialog.ok();
    EXPECT_EQ(message().caption, "File Error");
    given("alter table MF_RoutingDtl rename Gone to Rev");
    dialog.ok();
    message(Answer::Yes);
    EXPECT_EQ(message().text, "Cannot Overwrite This Operation");
    // Whole rows are compared, so an expiry date cut short by an abandoned copy would show up too.
    EXPECT_EQ(stored("select * from MF_RoutingDtl order by Sys2"), before);
}

} // namespace
} // namespace stkbas
