#pragma once

namespace stkbas {

class ERRORCLASS;
class INICLASS;

namespace STKBAS {

/// Starts the library and its siblings. A manager that is not null takes the place of the library's own, and must
/// outlive every window. Only the first call does anything.
void INIT(ERRORCLASS* errors, INICLASS* ini);
/// Stops the siblings. Only the first call does anything.
void KILL();

} // namespace STKBAS

/// Has the windows that are opened from now on speak Indonesian.
void STKBASTRANSLATOR();

} // namespace stkbas
