/*
 * Lists the external files of the item in INI26, previews pictures and starts programs, and edits
 * one file in a form. List and form share the INX buffer, whose PICTURE_ and UseExe_ flags decide
 * what is shown and enabled.
 */
#include "resources/windows/items/external_files.h"

#include "stkbas/items.h"

namespace stkbas {
namespace {

/// A program that cannot be started leaves the list as it was, with no message.
void execute()
{
    std::ignore = startProgram(INX->EXENAME, {INX->Path_});
}

/// Has a button fill an entry from the file dialog.
void choosesFile(FormFrame& form, Button& button, Entry& entry)
{
    form.always([&] { button.enable(!form.viewing()); });
    form.handles(button, [&] {
        // A cancelled dialog leaves the entry as it was and still returns LevelOk, so the form
        // carries on.
        const auto chosen = chooseFile("Choose a File", entry.field.value().text(), "All Files (*)");
        return chosen ? form.change(entry, *chosen) : LevelOk;
    });
}

} // namespace

void TINITEMEXTFILES()
{
    ListProcedure<ExternalFileList> list{"TINItemExtFiles"};
    auto& w = list.window();
    list.rights({{"Insert", disables(w.INSERT)},
                 {"Change", disables(w.CHANGE)},
                 {"Delete", disables(w.DELETE)},
                 {"Execute", hides(w.EXECUTE_BUTTON)}});
    list.rows(w.LIST, INX).where(equals(INX->ItemID, INI26->ItemID)).editedBy(FTINITEMEXTFILES);
    list.always([&] {
        // The program flag wins over the picture flag: with both set to 1 the path is empty and no
        // picture shows.
        w.IMAGE1.path = INX->PICTURE_ != 0 && INX->UseExe_ == 0 ? INX->Path_.get() : "";
        w.EXECUTE_BUTTON.enable(INX->UseExe_ != 0 && !INX->EXENAME.empty() && !INX->Path_.empty());
    });
    list.handles(w.EXECUTE_BUTTON, execute);
    list.run();
}

void FTINITEMEXTFILES()
{
    FormProcedure<ExternalFileForm> form{"fTINItemExtFiles", INX};
    auto& w = form.window();
    form.keepsTitle();
    form.primes([] { INX->ItemID = INI26->ItemID; });
    form.always([&] {
        w.PATH.show(INX->PICTURE_ != 0);
        w.PROGRAM.show(INX->UseExe_ != 0);
    });
    choosesFile(form, w.LOOKUPFILE, w.INX_PATH_);
    choosesFile(form, w.LOOKUPFILE_2, w.INX_EXENAME);

    // Unlike the list, the form shows the picture even when UseExe_ is set. It is refreshed on
    // opening, when the flag changes and after the file button, as these can alter what it depends
    // on.
    const auto showPicture = [&] { w.IMAGE1.path = INX->PICTURE_ != 0 ? INX->Path_.get() : ""; };
    form.onOpen(showPicture);
    form.onChange(w.INX_PICTURE_, showPicture);
    form.afterAccepted(w.LOOKUPFILE, showPicture);
    form.run();
}

} // namespace stkbas
