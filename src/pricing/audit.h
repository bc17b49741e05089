#pragma once

#include "frame/form.h"

namespace stkbas {

/// Words a line of the price audit from the row in the form's buffer. `verb` is "Change" or "Delete".
using AuditText = std::function<std::string(std::string_view verb)>;

/// Has every change and delete that the form really makes leave one line in the exception log. An insert leaves none.
/// A line that cannot be written is not reported, and does not hold up the change.
void audits(FormFrame& form, AuditText text);

} // namespace stkbas
