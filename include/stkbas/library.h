#pragma once

namespace stkbas {
namespace db {
struct Target;
}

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

/// Tells a database whose schema is new which tables each window writes, and has the server hold every login to the
/// rights of those windows (see frame/survey.h). The windows read their settings there, as its owner.
void installWindowWrites(const db::Target& owner);

} // namespace stkbas
