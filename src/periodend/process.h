#pragma once

#include "frame/procedure.h"

/// A process window ends after its one run, whatever comes of it.
namespace stkbas {

/// How the windows whose own refusals show with the stop icon show those of their routines too: under "Warning", or
/// under "Failed" where they say so.
inline const RefusalStyle Warned{"Warning", Icon::Stop};
inline const RefusalStyle Failed{"Failed", Icon::Stop};

/// The work of such a window. An objection, or a statement that fails, ends the window as cancelled.
Rule singlePass(Rule work, RefusalStyle refusals = {});

/// Says why the run does not go on.
[[nodiscard]] Level giveUp(const std::string& text, const std::string& caption);

/// The numbers of the documents that `numbers` selects, the first few by name and the rest counted, or an empty text.
std::string namedDocuments(const Sql& numbers);

/// Has an entry name an item, which a button picks. An unknown item is cleared without a word, and the cursor stays.
void namesItem(Procedure& procedure, Entry& entry, Button& button, TextField& description);

} // namespace stkbas
