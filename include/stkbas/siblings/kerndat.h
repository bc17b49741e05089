#pragma once

/// The windows of the suite's global data library.
namespace stkbas {

/// The entities of the signed-on login. A pick is left in the QWENTITY buffer.
void TLOGINENTITIES1();

} // namespace stkbas
