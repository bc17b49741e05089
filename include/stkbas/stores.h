#pragma once

/// Units, unit sets, ABC classes, warehouses and locations.
namespace stkbas {

void TINUNIT();
void FTINUNIT();

void TINUNITSET();
void FTINUNITSET();
/// A new line belongs to the set in the INUNITSET buffer.
void FTINUNITSETDTL();
void FTUS();

} // namespace stkbas
