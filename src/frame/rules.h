#pragma once

#include "frame/form.h"

/// Rules that several subsystems' windows share.
namespace stkbas {

/// Refuses and clears an ID with an apostrophe, or with a character that QW_CheckPunctuation does not allow.
Rule refusePunctuation(std::string caption, Icon icon = Icon::Information);

/// The table's own validation of the accepted field: it must name an existing row, and pass its check.
Level validateField(Input& input);

/// Has a new row carry the login that added it, and the server's time.
void stampsRegister(FormFrame& form, Field& login, Field& moment);
/// Has a changed row carry the login that changed it.
void stampsChange(FormFrame& form, Field& login);

} // namespace stkbas
