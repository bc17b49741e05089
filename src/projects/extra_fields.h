#pragma once

namespace stkbas::projects {

/// The menu's way to TINPROJEXTFLD. The project form's lookups do not show a blocked value, so it is unblocked here.
void maintainValuesOfChosenField();

} // namespace stkbas::projects
