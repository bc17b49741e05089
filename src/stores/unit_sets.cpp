/*
 * Maintains unit sets and their lines, in windows that show both lists together and in others for
 * a single table or record. SetsWithLines ties the lines to the selected set, and the forms edit
 * the row in the shared buffers, INU2 for the set and INU3 for the line. A new line in UnitSetLine
 * takes its set from INU2, so a set must be current there before FTINUNITSETDTL opens.
 */
#include "resources/windows/stores/unit_sets.h"

#include "frame/rules.h"
#include "stkbas/stores.h"

namespace stkbas {
namespace {

class UnitSetLine : public FormProcedure<UnitSetLineForm> {
public:
    UnitSetLine() : FormProcedure{"fTINUnitSetDtl", INU3}
    {
        fills(w.UNITDESC, INU->UnitID, INU->Description);
        primes([] { INU3->UnitSetID = INU2->UnitSetID; });
        checks({{this, &UnitSetLine::refuseSecondConversion}});
    }

private:
    /// Only stored lines with a conversion count, so a line that keeps its unit may find itself.
    Level refuseSecondConversion()
    {
        const int lines =
            db::scalar<int>("select count(*) from INUnitSetDtl where UnitSetID = {} and UnitID = {} and Conversion > 0",
                            INU3->UnitSetID, INU3->UnitID);
        // The count includes the stored line under change itself. Changing the description of a
        // PCS line counts 1, and 1 <= 1 passes; inserting a second PCS line counts 1, and 1 <= 0
        // fails, as does changing a BOX line to PCS.
        const bool keepsUnit = changing() && !changed(INU3->UnitID);
        if (lines <= (keepsUnit ? 1 : 0))
            return LevelOk;
        return refuse(w.UNITDESC, "Unit ID : " + w.UNITDESC.chosenText() + " already exists!", "Warning",
                      Icon::Question);
    }
};

/// The sets beside the lines of the selected one.
template <class D>
struct SetsWithLines : ListProcedure<D> {
    using ListProcedure<D>::ListProcedure;
    using ListProcedure<D>::w;

    void maintainsBoth()
    {
        // A line cannot be inserted without a selected set, as the form copies the set's ID from
        // INU2.
        sets.editedBy(FTINUNITSET).rowNeededBy(w.LINES.INSERT);
        lines.editedBy(FTINUNITSETDTL, w.LINES);
    }

    // Declared before lines, as members are initialized in order of declaration and lines follows
    // this one. The this-> is needed because rows belongs to a base that depends on D.
    SqlList& sets = this->rows(w.LIST, INU2).sortChoices({{"ID", INU2->UnitSetID}, {"Description", INU2->Description}});
    SqlList& lines = this->rows(w.LIST_2, INU3).follows(sets, {{INU3->UnitSetID, INU2->UnitSetID}});
};

} // namespace

void TINUNITSET()
{
    SetsWithLines<UnitSetList> list{"TINUnitSet"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)},
                 {"Change", disables(w.CHANGE)},
                 {"Delete", disables(w.DELETE)},
                 {"Print", hides(w.PRINT)},
                 {"Insert_Dtl", disables(w.LINES.INSERT)},
                 {"Change_Dtl", disables(w.LINES.CHANGE)},
                 {"Delete_Dtl", disables(w.LINES.DELETE)}});
    list.maintainsBoth();
    list.prints(w.PRINT, "5010046", "Master Unit Set");
    list.run();
}

void VINUNITSET()
{
    // Without maintainsBoth neither list gets a form, so this window is for viewing.
    SetsWithLines<UnitSetView>{"vINUnitSet"}.run();
}

void VINUNITSET2()
{
    SetsWithLines<UnitSetLookup> list{"vINUnitSet2"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)},
                 {"Change", disables(w.CHANGE)},
                 {"Delete", disables(w.DELETE)},
                 {"Insert_Dtl", disables(w.LINES.INSERT)},
                 {"Change_Dtl", disables(w.LINES.CHANGE)},
                 {"Delete_Dtl", disables(w.LINES.DELETE)}});
    list.maintainsBoth();
    list.lines.selectedBy(w.SELECT_2).withoutLocator();
    list.run();
}

void TINUNITSET2()
{
    ListProcedure<PlainUnitSetList> list{"TINUnitSet2"};
    list.rows(list.window().LIST, INU2)
        .editedBy(FTINUNIT2)
        .sortChoices({{"Unit Set ID", INU2->UnitSetID},
                      {"Description", INU2->Description},
                      {"Base Unit", INU2->BaseUnit},
                      {"Q", INU2->Q}});
    list.run();
}

void FTINUNITSET()
{
    FormProcedure<UnitSetForm> form{"fTINUnitSet", INU2};
    auto& w = form.window();
    form.fills(w.DESCBASEUNIT, INU->UnitID, INU->Description);
    form.primes([] { INU2->Q = 1; });
    form.afterAccepted(w.INU2_UNITSETID, refusePunctuation("Warning: Unit Set ID"));
    form.run();
}

void FTINUNIT2()
{
    FormProcedure<PlainUnitSetForm> form{"fTINUnit2", INU2};
    form.lookup(form.window().INU2_BASEUNIT, INU->UnitID, SELECTINUNIT).alsoOnOk();
    form.run();
}

void FTINUNITSETDTL()
{
    UnitSetLine{}.run();
}

void FTUS()
{
    // Nothing primes this form with a set, unlike UnitSetLine, so both IDs are entered by hand and
    // checked as they are accepted.
    FormProcedure<PlainUnitSetLineForm> form{"Ftus", INU3};
    form.afterAccepted(form.window().INU3_UNITSETID, validateField);
    form.afterAccepted(form.window().INU3_UNITID, validateField);
    form.run();
}

} // namespace stkbas
