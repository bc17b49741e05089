/*
 * Gives the project form ten configurable fields and maintains the lists of values behind them.
 * Row 1 of QWS holds a caption and a list switch for each field, while INP5 holds the permitted
 * values by field number and ID. hasExtraFields hangs an ExtraFieldRule on each field to show,
 * check and look up its value. The lookup leads to TINPROJEXTFLD for its own number, and the menu
 * gets there through a dialog that asks for one.
 */
#include "resources/windows/projects/extra_fields.h"

#include "projects/extra_fields.h"
#include "projects/project_form.h"
#include "records/suite.h"
#include "stkbas/projects.h"

namespace stkbas {
namespace {

/// What the installation's set-up says of an extra field.
struct ExtraFieldSetUp {
    // Both members refer into the QWS buffer, so a set-up that is built before the row is fetched
    // still gives the right values afterwards.
    const TextField& caption;
    const IntegerField& usesList;
};

/// In the QWSETUP buffer, from the first field to the tenth.
std::array<ExtraFieldSetUp, 10> extraFieldSetUps()
{
    return {{{QWS->PrjExtFld1, QWS->UsePrjExtFld1_},
             {QWS->PrjExtFld2, QWS->UsePrjExtFld2_},
             {QWS->PrjExtFld3, QWS->UsePrjExtFld3_},
             {QWS->PrjExtFld4, QWS->UsePrjExtFld4_},
             {QWS->PrjExtFld5, QWS->UsePrjExtFld5_},
             {QWS->PrjExtFld6, QWS->UsePrjExtFld6_},
             {QWS->PrjExtFld7, QWS->UsePrjExtFld7_},
             {QWS->PrjExtFld8, QWS->UsePrjExtFld8_},
             {QWS->PrjExtFld9, QWS->UsePrjExtFld9_},
             {QWS->PrjExtFld10, QWS->UsePrjExtFld10_}}};
}

/// One extra field of the project form. It holds free text, unless the set-up gives it a list of values.
struct ExtraFieldRule {
    projects::ProjectProcedure& form;
    ProjectExtraField& w;
    // Counted from 1, like SeqNo in INP5, whereas the form's array of fields counts from 0.
    int number;
    ExtraFieldSetUp setUp;

    bool usesList() const { return setUp.usesList == 1; }

    void show() const
    {
        w.ALL.show(!setUp.caption.empty());
        w.ENTRY.setText(setUp.caption);
        w.LOOKUP.show(usesList());
    }

    Level refuseUnlistedValue() const
    {
        // The tests stop at the first that settles the matter: free text and an empty entry pass
        // without a database read, and a listed value passes unless it is blocked.
        if (!usesList() || w.ENTRY.field.empty() || (INP5->fetch(number, w.ENTRY.field) && INP5->Blocked != 1))
            return LevelOk;
        w.ENTRY.field.clear();
        return stayOn(w.ENTRY);
    }

    Level browse() const
    {
        INP5->SeqNo = number;
        INP5->ID.set(form.shownValue(w.ENTRY));
        // Without a pick the value is checked again: the user may have blocked or deleted it in there.
        return form.pickInto(w.ENTRY, INP5->ID, [this] { TINPROJEXTFLD(std::to_string(number)); });
    }

    // A field that the user's rights deny is not demanded, as it could not be filled in. Free text
    // may stay empty.
    Level requireValue() const { return usesList() && w.ALL.permitted() ? mustFill(w.ENTRY)() : LevelOk; }
};

} // namespace

void projects::hasExtraFields(ProjectProcedure& form)
{
    // Registered ahead of the rules' show() handlers, which need the captions and switches that it
    // loads.
    form.onOpen([] { QWS->fetch(1); });
    for (int number = 1; const ExtraFieldSetUp& setUp : extraFieldSetUps()) {
        ProjectExtraField& field = form.window().extraFields.at(number - 1);
        // The index above is taken before number++ counts on, so the first pass pairs
        // extraFields.at(0) with number 1 and the last at(9) with 10. The lambdas below copy the
        // rule, because it ends with the pass.
        const ExtraFieldRule rule{form, field, number++, setUp};
        form.onOpen([rule] { rule.show(); });
        form.onChange(field.ENTRY, [rule] { return rule.refuseUnlistedValue(); });
        form.picks(field.LOOKUP, field.ENTRY, [rule] { return rule.browse(); });
        form.leadsTo(
            &field.LOOKUP, [rule] { TINPROJEXTFLD(std::to_string(rule.number)); }, RequestSelect);
        form.checks({[rule] { return rule.requireValue(); }});
    }
}

void projects::maintainValuesOfChosenField()
{
    DialogProcedure<ExtraFieldChoice> dialog{"ChooseProjExtFld"};
    auto& w = dialog.window();
    dialog.onOpen([&] {
        QWS->fetch(1);
        for (int number = 0; const ExtraFieldSetUp& setUp : extraFieldSetUps()) {
            ++number;
            w.NUMBER.choices.push_back({fmt::format("{}. {}", number, setUp.caption), std::to_string(number)});
        }
        w.number = "1";
    });
    const auto maintainValues = [&] { TINPROJEXTFLD(w.number); };
    dialog.leadsTo(&w.OK, maintainValues);
    if (dialog.run() == ResponseCompleted)
        maintainValues();
}

void TINPROJEXTFLD(const std::string& number)
{
    ListProcedure<ExtraFieldValueList> list{"TINProjExtFld"};
    auto& w = list.window();
    const auto seqNo = Value{number}.as<int>();
    list.rights({{"Insert", disables(w.INSERT)}, {"Change", disables(w.CHANGE)}, {"Delete", disables(w.DELETE)}});
    list.onOpen([&] {
        QWS->fetch(1);
        // A number outside 1 to 10 leaves the title as it is; without the test, at() would throw.
        if (const auto setUps = extraFieldSetUps(); seqNo >= 1 && seqNo <= std::ssize(setUps))
            list.setTitle(setUps.at(seqNo - 1).caption);
    });
    list.rows(w.LIST, INP5)
        .where(equals(INP5->SeqNo, seqNo))
        .where(list.request() == RequestSelect ? sql("INP5.Blocked <> 1") : Sql{})
        .orderBy({INP5->ID})
        .editedBy([&] { FINPROJEXTFLD(number); })
        .sortChoices({{"Blocked (B)", INP5->Blocked}, {"ID", INP5->ID}, {"Descriptioin", INP5->Description}})
        .savesLayout();
    list.run();
}

void FINPROJEXTFLD(const std::string& number)
{
    FormProcedure<ExtraFieldValueForm> form{"fINProjExtFld", INP5};
    form.rights({{"Blocked", disables(form.window().INP5_BLOCKED)}});
    // refuseUnlistedValue looks a value up by SeqNo and ID, so a new value must get the number of
    // the list it is entered from.
    form.primes([&] { INP5->SeqNo.set(number); });
    form.run();
}

} // namespace stkbas
