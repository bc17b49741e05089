#pragma once

#include "platform/runtime/expression.h"

namespace stkbas {

/// What a Print button does: shows the report that is registered under a number, with its registered parameters, and
/// returns when the preview is closed. `names` are the window's own values, for parameters that are expressions.
/// A failure gives one message and no preview.
void PrintButtonReport(const std::string& number, const std::string& title, const BoundNames& names = {},
                       int outputMode = 1);

/// The first half of PrintButtonReport, for a window that adds parameters before it calls QW_PREVIEWPRINT itself:
/// leaves the report and its registered parameters in REPORTENGINE. False after a message. `otherFile`, if given,
/// takes the place of the registered file.
[[nodiscard]] bool openRegisteredReport(const std::string& number, const BoundNames& names = {},
                                        const std::string& otherFile = {});

} // namespace stkbas
