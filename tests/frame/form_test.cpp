/*
 * Drives record forms the way a user would and compares what they show, store and report. Many of
 * the tests go through openForm, which opens a form on the unit set MASS and lets the test add its
 * rules before form.run(). The Screen it returns then types, tabs and presses buttons, message()
 * takes the message that is up, and response() tells how a window ended. Later tests use the unit
 * list with its update form, two windows at once, or small dialogs. Locals that a rule captures by
 * reference must outlive the window, because the rules run while the test is typing.
 */
#include "frame/form.h"

#include "records/stores.h"
#include "stkbas/stores.h"
#include "support/driver.h"

namespace stkbas {
namespace {

using testing::HasSubstr;

/// A form over a unit set, with one control of every kind.
struct EveryControl : FormDefinition {
    // The fields stand before the controls because members are built in the order of declaration
    // and the controls' initializers use them.
    TextField unitName;
    // The limit of 12 is what the tests on text length count against.
    TextField remarks{12};
    IntegerField flag;
    IntegerField mode;
    DateField date;

    Entry ID{INU2->UnitSetID, "ID:", "s5", {.required = true}};
    Entry UNIT{INU2->BaseUnit, "Unit:", "s5"};
    Button UNIT_LOOKUP{"..."};
    Display UNIT_NAME{unitName, "s25"};
    Entry Q{INU2->Q, "Quantity:", "n25.2"};
    Entry DATE{date, "Date:", "d6-", {.disabled = true}};
    CheckBox FLAG{flag, "Flag"};
    Radios MODE{mode, "Mode:", {{"First", 1}, {"Second", 2}}};
    TextBox REMARKS{remarks, "Remarks:"};
    Display FIGURE{INU2->Q, "Total:", "n-25.4"};
    Display OTHER{INU2->Q, "n-25.4"};
    // layout() puts Q and DATE into this group, so that a right can lock both through one name.
    Group LOCKED;
    Page SECOND{"Second"};

    Layout layout() override
    {
        return Tabs{
            Tab{"First",
                Stack{Fields{Row{ID, FLAG}, Row{UNIT, UNIT_LOOKUP, UNIT_NAME}, LOCKED({Q, DATE}), MODE},
                      Box{"Figures", Grid{Row{Layout{}, Heading{"In"}, Heading{"Out"}}, Line{}, Row{FIGURE, OTHER}}}}},
            SECOND(Fields{REMARKS}),
        };
    }
};

using EveryControlForm = FormProcedure<EveryControl>;

struct Forms : WindowTest {
    // `rules` is copied into the lambda because the function object passed in may be gone while
    // the window still runs. The rules are added after the lookup is set up and before run(), so
    // they are in force from the first event.
    Screen openForm(const std::function<void(EveryControlForm&, EveryControl&)>& rules, Request request = RequestChange)
    {
        return open(
            [rules] {
                // The key chooses the record that a change or a view shows. MASS has the base unit
                // KG, which several tests rely on.
                INU2->UnitSetID = "MASS";
                EveryControlForm form{"Every", INU2};
                auto& w = form.window();
                // Accepting UNIT looks the unit up in INU and copies its description to unitName,
                // which UNIT_NAME displays. The button opens TINUNIT as the selector.
                form.lookup(w.UNIT, w.UNIT_LOOKUP, INU->UnitID, TINUNIT).describes(w.unitName, INU->Description);
                rules(form, w);
                form.run();
            },
            request);
    }

    Screen openPlainForm(Request request = RequestChange)
    {
        return openForm([](auto&, auto&) {}, request);
    }

    // Reads the row afresh from the database, overwriting INU on the way. "(none)" tells a missing
    // row from one whose description is empty.
    static std::string describedAs(const char* unit) { return INU->fetch(unit) ? INU->Description.get() : "(none)"; }
};

TEST_F(Forms, ATextBoxTakesWholeCharactersUpToItsFieldsLength)
{
    auto form = openForm([](EveryControlForm&, EveryControl&) {});
    form.tab("Second").startTyping("Remarks:", "ab");
    // With "ab" in place, ten of the eleven characters fit, as 2 + 10 = 12. Each takes four bytes
    // in UTF-8, so a limit counted in bytes would stop far earlier, and one cut within a character
    // would leave broken text.
    for (int typed = 0; typed < 11; ++typed)
        form.typeText("\U0001F600");
    std::string kept = "ab";
    for (int at = 0; at < 10; ++at)
        kept += "\U0001F600";
    EXPECT_EQ(form.text("Remarks:"), kept);
}

TEST_F(Forms, AnEntryIsAcceptedBeforeTheButtonAndAgainByOk)
{
    Texts steps;
    auto form = openForm([&](EveryControlForm& form, EveryControl& w) {
        // reaccepting() tells the pass that OK makes over the entries from the user's own leaving
        // of the entry.
        form.afterAccepted(w.Q, [&] { steps.push_back(form.reaccepting() ? "again" : "typed"); });
        form.onChange(w.Q, [&] { steps.push_back("changed"); });
        // DATE is disabled, so this step must not turn up in the list, not even when OK goes over
        // the entries again.
        form.afterAccepted(w.DATE, [&] { steps.push_back("disabled"); });
        form.checks({[&] { steps.push_back("check " + INU2->Q.get().text()); }});
        form.beforeSave([&] { steps.push_back("save"); });
    });
    form.savePicture(STKBAS_BUILD_DIR "/gallery/every-control.png");
    // startTyping leaves the 7 in the entry without accepting it, so it is the press on OK that
    // makes the entry take it.
    form.startTyping("Quantity:", "7").ok();
    // Leaving the entry gives "typed" and then "changed". OK then runs the checks, which already
    // see the 7, accepts the entry once more as "again", and saves. The second acceptance brings
    // no second "changed", since the value is the same.
    EXPECT_EQ(steps, (Texts{"typed", "changed", "check 7", "again", "save"}));
    EXPECT_EQ(response(), ResponseCompleted);
}

TEST_F(Forms, TabGoesToTheControlThatTheEntrysRuleHasJustEnabled)
{
    // DATE starts out disabled, so the rule has to run after the 2 is accepted and before the next
    // control is chosen. If the focus moved first, it would skip the date.
    auto form = openForm([](auto& form, EveryControl& w) { form.always([&] { w.DATE.enable(INU2->Q == 2); }); });
    EXPECT_EQ(form.focus(), "ID:");
    EXPECT_EQ(form.type("Quantity:", "2").focus(), "Date:");
    // February has no 31st, so the text is refused and the cursor stays where it is.
    form.type("Date:", "31-02-2026");
    EXPECT_THAT(message().text, HasSubstr("a date such as"));
    EXPECT_EQ(form.focus(), "Date:");
    // The day comes first, other separators and a short year are taken, and the entry shows the
    // date again in its own picture.
    EXPECT_EQ(form.type("Date:", "1/3/26").text("Date:"), "01-03-2026");
}

TEST_F(Forms, WhatTheUserDoesNotTouchKeepsItsExactValueAndTextIsLimited)
{
    // The stored value has four decimals while the entry shows two, so a form that wrote back what
    // it displays would turn 1.2345 into 1.23.
    db::execute("update INUnitSet set Q = 1.2345");
    auto form = openPlainForm();
    EXPECT_EQ(form.key("Tab, Tab, Tab, Tab, Tab").text("Quantity:"), "1.23");
    // Twelve characters of the remark are "a very long" and a blank, and the blank at the end does
    // not show in the text read back.
    EXPECT_EQ(form.type("Remarks:", "a very long remark").text("Remarks:"), "a very long");
    // The quote, backslash, percent sign and underscore have to reach the server as plain data.
    // The rename is then refused because of the items, not because of a broken statement.
    form.type("ID:", "é'\\%_xyz").key("Return");
    EXPECT_THAT(message().text, HasSubstr("cannot be renamed: at least one item uses it"));
    // With the old key typed back the save goes through, so the refused rename has left the form
    // usable.
    form.type("ID:", "MASS").ok();
    INU2->fetch("MASS");
    EXPECT_EQ(INU2->Q, 1.2345_dec);
}

TEST_F(Forms, ALookupFieldNamesARowOrKeepsTheCursor)
{
    auto form = openPlainForm();
    // The button is the first control after the entry and the description the second.
    const Where description = Where{"Unit:"}.next(2);
    EXPECT_EQ(form.text(description), "Kilogram");

    // No unit is called NONE, so accepting it opens the selector. Leaving that without a pick
    // returns the cursor to the entry.
    form.type("Unit:", "NONE").top().press("Exit");
    EXPECT_EQ(form.focus(), "Unit:");
    form.ok().list().pick("SACK"); // the refused text is still there to be checked
    EXPECT_EQ(response(), ResponseCompleted);

    // The selector opens on what is being typed, and a pick replaces it.
    form = openPlainForm();
    // The text is still unaccepted when the button is pressed, and the selector must nevertheless
    // open on SACK rather than on the stored KG.
    auto units = form.startTyping("Unit:", "SACK").lookUp("Unit:");
    EXPECT_EQ(units.list().selected("Unit ID"), "SACK");
    units.list().pick("BOX");
    EXPECT_EQ(form.text("Unit:"), "BOX");
    EXPECT_EQ(form.text(description), "Box");
}

/// A unit set's base unit, picked by a button of its own rather than looked up.
struct PickedUnit : FormDefinition {
    Entry UNIT{INU2->BaseUnit, "Unit:", "s5"};
    Button PICK{"..."};

    Layout layout() override { return Fields{Row{UNIT, PICK}}; }
};

TEST_F(Forms, AButtonThatPicksChangesItsEntryAsIfTypedAndFollowsIt)
{
    Texts changes;
    const auto openPicker = [&](Request request) {
        return open(
            [&] {
                INU2->UnitSetID = "MASS";
                FormProcedure<PickedUnit> form{"Picked", INU2};
                auto& w = form.window();
                // Records each run of the rule with the value held at that moment, so repeated
                // runs with one value show up as repeated texts.
                form.onChange(w.UNIT, [&] { changes.push_back(INU2->BaseUnit.get()); });
                form.picks(w.PICK, w.UNIT, [&] {
                    // The selector opens on the row whose key is in INU, so the entry's present
                    // value is put there first.
                    INU->UnitID.set(INU2->BaseUnit);
                    return form.pickInto(w.UNIT, INU->UnitID, TINUNIT);
                });
                form.run();
            },
            request);
    };

    auto form = openPicker(RequestChange);
    auto units = form.lookUp("Unit:");
    EXPECT_EQ(units.list().selected("Unit ID"), "KG");
    units.list().pick("SACK");
    EXPECT_EQ(form.text("Unit:"), "SACK");
    // The pick runs the entry's rule once, just as typing SACK would have done.
    EXPECT_EQ(changes, Texts{"SACK"});

    // Left without a pick, the entry is accepted as it stands.
    form.lookUp("Unit:").press("Exit");
    EXPECT_EQ(form.text("Unit:"), "SACK");
    EXPECT_EQ(form.focus(), "Unit:");
    EXPECT_EQ(changes, (Texts{"SACK", "SACK"}));
    // BOX was typed but not accepted when the button was pressed. Leaving the selector without a
    // pick must keep it and run the rule for it, which adds the third text.
    form.startTyping("Unit:", "BOX").lookUp("Unit:").press("Exit");
    EXPECT_EQ(changes, (Texts{"SACK", "SACK", "BOX"}));
    form.cancel();

    // A view must not change the record, so the button that would pick a value is disabled.
    form = openPicker(RequestView);
    EXPECT_FALSE(form.enabled("..."));
    form.ok();
}

TEST_F(Forms, ARefusalBringsItsControlsTabForwardAndARightIsNotUndoneByARule)
{
    // With this mask CLERK comes under both restrictions below. The grant and the sign-on come
    // before the form is opened, so that it starts with this user's rights.
    grant("CLERK", "Every", 0b1);
    signOn("CLERK");
    auto form = openForm([](EveryControlForm& form, EveryControl& w) {
        form.rights({{"Figures", disables(w.LOCKED)}, {"Flag", hides(w.FLAG)}});
        // This rule works against both restrictions. The right has to win each time, or Quantity
        // would be enabled and Flag visible again.
        form.always([&] { w.Q.enable(), w.FLAG.show(); });
        form.checks({mustFill(w.REMARKS)});
    });
    EXPECT_FALSE(form.enabled("Quantity:"));
    EXPECT_FALSE(form.visible("Flag"));
    // REMARKS lies on the second tab while the first is in front. The failed check has to switch
    // tabs as well as move the focus, and the typing that follows shows that the control takes
    // input.
    EXPECT_EQ(form.ok().focus(), "Remarks:");
    EXPECT_EQ(form.typeText("x").text("Remarks:"), "x");
}

TEST_F(Forms, APostedEventWaitsForTheHandlerAndReachesADisabledControl)
{
    Texts steps;
    auto form = openForm([&](EveryControlForm& form, EveryControl& w) {
        form.onChange(w.MODE, [&] {
            // The event is posted before the message opens, and the message handles events while
            // it waits. If the posted one were let through then, "posted" would come before
            // "handler Second".
            form.post(w.DATE);
            stkbas::message("Nested", "Note");
            steps.push_back("handler " + w.MODE.chosenText());
        });
        // DATE is disabled and so cannot be accepted by typing, yet a posted event still runs its
        // rule.
        form.afterAccepted(w.DATE, [&] { steps.push_back("posted"); });
    });
    form.choose("Mode:", "Second");
    message();
    EXPECT_EQ(steps, (Texts{"handler Second", "posted"}));
}

TEST_F(Forms, AViewChangesNothing)
{
    auto form = openPlainForm(RequestView);
    EXPECT_EQ(form.title(), "View Record");
    for (const char* control : {"ID:", "Flag", "Mode:", "..."})
        EXPECT_FALSE(form.enabled(control)) << control;
    // OK on a view closes it without a save, so the caller gets ResponseCancelled.
    form.ok();
    EXPECT_EQ(response(), ResponseCancelled);
}

TEST_F(Forms, ASaveThatFailsAtItsLastStepWritesNothingAndCanBeRepeated)
{
    int divisor = 0;
    auto form = openForm(
        [&](EveryControlForm& form, auto&) {
            // This row belongs to the same transaction as the record, so a failure after the write
            // must take it back too.
            form.beforeWrite([] { db::execute("insert into INUnit values ('SIDE')"); });
            // `divisor` is read anew at every try: 0 makes the server report a division by zero
            // after the record has been written, and 1 lets the statement pass.
            form.afterWrite([&] { db::execute("select 1 / {}", divisor); });
        },
        RequestInsert);
    // The required ID stops the first OK, before anything is sent.
    EXPECT_EQ(form.ok().focus(), "ID:");
    form.type("ID:", "NEW").ok();
    EXPECT_EQ(message().caption, "File Error");
    EXPECT_FALSE(INU->fetch("SIDE") || INU2->fetch("NEW"));
    divisor = 1;
    // The second try inserts SIDE again, which works only because the first one was rolled back.
    form.ok();
    EXPECT_TRUE(INU->fetch("SIDE") && INU2->fetch("NEW"));
}

TEST_F(Forms, AWriteThatKeepsLosingDeadlocksStartsEachTryFromWhatWasTypedAndThenWarns)
{
    auto form = openForm([](EveryControlForm& form, auto&) {
        form.beforeWrite([] {
            // The first try passes here in any case. On a retry the check fails if the description
            // set by the try before was not replaced by what the form holds.
            EXPECT_NE(INU2->Description, "Left over");
            INU2->Description = "Left over";
        });
        // Raised after each write, so no try can succeed and the retries have to come to an end
        // with the warning.
        form.afterWrite([] { db::execute("do $$ begin raise deadlock_detected; end $$"); });
    });
    form.ok();
    const auto told = message();
    EXPECT_EQ(told.caption, "Warning");
    EXPECT_THAT(told.text, HasSubstr("Other users are working on the same data."));
}

TEST_F(Forms, TheSecondOfTwoUsersIsToldAndLosesNothing)
{
    // Both forms read KG before either saves, so the second holds a row that is out of date by the
    // time it writes.
    auto first = open(TINUNIT).list().select("KG").change();
    auto second = open(TINUNIT).list().select("KG").change();
    first.type("Description:", "First").ok();
    second.type("Description:", "Second").ok();
    EXPECT_THAT(message().text, HasSubstr("The unit \"KG\" was changed by another user."));
    // The second user's text stays in the form while the database keeps the first user's.
    EXPECT_EQ(second.text("Description:"), "Second");
    EXPECT_EQ(describedAs("KG"), "First");
}

TEST_F(Forms, WhatWasTypedIsSavedOnceTheServerIsBack)
{
    auto form = open(TINUNIT).insert().type("Unit ID:", "NEW").type("Description:", "Typed");
    stopServer();
    // The write fails as a whole, but the form stays open with its entries, so the same OK works
    // once the server runs again.
    form.ok();
    const auto told = message();
    EXPECT_EQ(told.caption, "Connection Lost");
    EXPECT_THAT(told.text, HasSubstr("The database cannot be reached, so nothing was done."));
    startServer();
    form.ok();
    EXPECT_EQ(describedAs("NEW"), "Typed");
}

TEST_F(Forms, RefusedWritesAreExplainedInTheUsersWords)
{
    auto list = open(TINUNIT);
    auto form = list.insert().type("Unit ID:", "KG");
    form.ok();
    EXPECT_EQ(message().text, "The unit \"KG\" already exists.");
    form.cancel();
    // Row security keeps the key from the server's words, so it is the one that the change would have written.
    list.list().select("DOZ").change().type("Unit ID:", "KG").ok();
    EXPECT_EQ(message().text, "The unit \"KG\" already exists.");
    list.top().cancel();

    list.list().select("DOZ").remove();
    EXPECT_THAT(message().text, testing::StartsWith("The unit \"DOZ\" cannot be deleted: at least one unit set line"));
    list.list().key("Del");
    // With No as the answer the row stays, which the next line checks.
    EXPECT_EQ(message(Answer::No).text, "Delete the unit \"DOZ\"?");
    EXPECT_EQ(describedAs("DOZ"), "Dozen");
}

TEST_F(Forms, TheHistoryKeyRepeatsTheLastSavedValue)
{
    auto list = open(TINUNIT);
    list.insert().type("Unit ID:", "ONE").type("Description:", "Ditto").ok();
    EXPECT_EQ(list.insert().type("Unit ID:", "TWO").key("Ctrl+'").text("Description:"), "Ditto");
}

TEST_F(Forms, AKeyThatWasRefusedAndEmptiedIsNeverStored)
{
    auto list = open(TINUNIT);
    auto form = list.insert().type("Unit ID:", "A B");
    EXPECT_EQ(message().caption, "Warning: Unit ID");
    // The refused key was emptied, and saving now would store a unit with an empty key. OK has to
    // stop at the required entry instead.
    form.type("Description:", "Nameless").ok();
    EXPECT_TRUE(form.isOpen());
    EXPECT_EQ(form.focus(), "Unit ID:");
    EXPECT_FALSE(INU->fetch(""));
    form.type("Unit ID:", "AB").ok();
    EXPECT_EQ(describedAs("AB"), "Nameless");
}

struct Threads : WindowTest {};

TEST_F(Threads, KeepTheirOwnBuffersAndCloseInEitherOrder)
{
    // Closes the windows once in the order in which they were opened and once the other way round.
    for (const bool olderFirst : {true, false}) {
        Screen lists[] = {open(TINUNIT), open(TINUNIT)};
        Screen forms[] = {lists[0].list().select("KG").change(), lists[1].list().select("DOZ").change()};
        for (const int at : {olderFirst ? 0 : 1, olderFirst ? 1 : 0}) {
            // Both forms use the buffer INU by the same name, so a shared one would show the same
            // key in both windows.
            EXPECT_EQ(forms[at].type("Description:", "Changed").text("Unit ID:"), at == 0 ? "KG" : "DOZ");
            forms[at].ok().close();
        }
        // When the last list is closed no thread may be left running.
        EXPECT_EQ(Thread::count(), 0U);
    }
}

TEST_F(Threads, ASlowStatementHoldsUpOnlyItsOwnWindow)
{
    auto other = open(TINUNITSET);
    // change() takes the row that the list opens on, which is BOX.
    auto form = open(TINUNIT).change().type("Description:", "Waited");
    // The open transaction locks all rows of INUnit, so the update from the form has to wait until
    // the commit.
    otherUser().runScript("begin; select from INUnit for update");
    {
        const Impatience impatience;
        form.ok();
        EXPECT_TRUE(form.isBusy());
        // Neither key nor button may end the form while its statement is under way.
        form.key("Esc").cancel();
        EXPECT_EQ(other.list().key("End").selected("Unit Set ID"), "VOL");
        EXPECT_TRUE(form.isBusy());
    }
    otherUser().runScript("commit");
    settle();
    EXPECT_FALSE(form.isOpen());
    EXPECT_TRUE(INU->fetch("BOX") && INU->Description == "Waited");
}

struct Drops : WindowTest {};

TEST_F(Drops, ChoosingTheValueThatIsHeldIsAnEventThoughNotAChange)
{
    struct Choosers : DialogDefinition {
        IntegerField value;
        IntegerField mode;
        Drop DROP{value, "Drop:", {{"One", 1}, {"Two", 2}}};
        Radios MODE{mode, "Mode:", {{"First", 1}, {"Second", 2}}};

        Layout layout() override { return Fields{DROP, MODE}; }
    };
    Texts seen;
    auto dialog = open([&] {
        DialogProcedure<Choosers> dialog{"Choosers"};
        auto& w = dialog.window();
        for (Input* input : std::initializer_list<Input*>{&w.DROP, &w.MODE}) {
            // `input` is captured by value because the loop variable is gone when the rule runs.
            // onChange runs at every choice, whenChanged only when the value differs from the one
            // held, and in that order.
            dialog.onChange(*input, [&seen, input] { seen.push_back("event " + input->field.value().text()); });
            dialog.whenChanged(*input, [&seen, input] { seen.push_back("change " + input->field.value().text()); });
        }
        dialog.run();
    });
    const struct {
        const char* control;
        const char* choice;
        Texts seen;
    } cases[] = {
        {"Drop:", "Two", {"event 2", "change 2"}},
        {"Drop:", "Two", {"event 2"}},
        {"Mode:", "First", {"event 1", "change 1"}},
        {"Mode:", "First", {"event 1"}},
    };
    for (const auto& [control, choice, expected] : cases) {
        seen.clear();
        dialog.choose(control, choice);
        EXPECT_EQ(seen, expected) << control << " " << choice;
    }
}

TEST_F(Drops, TheArrowKeysGetPastChoicesOfOneValue)
{
    struct Twins : DialogDefinition {
        IntegerField value;
        // Two choices share the value 1. If the list found its place by value alone, each Down
        // would start from "One" again and never reach "Two".
        Drop DROP{value, "Drop:", {{"One", 1}, {"Also one", 1}, {"Two", 2}}};

        Layout layout() override { return Fields{DROP}; }
    };
    auto dialog = open([] { DialogProcedure<Twins>{"Twins"}.run(); }).choose("Drop:", "One");
    EXPECT_EQ(dialog.key("Down").text("Drop:"), "Also one");
    EXPECT_EQ(dialog.key("Down").text("Drop:"), "Two");
}

} // namespace
} // namespace stkbas
