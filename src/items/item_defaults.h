#pragma once

/// The values that new items start with, from "Save as Default" on the item form until an item list closes. They are
/// the login's own, or the workstation's while "KTV_UserLimited" is 0.
namespace stkbas {

/// From the item in the INITEM buffer. Tells the user only of a failure.
void saveItemDefaults();
/// Into the INITEM buffer. A field that was never stored keeps its value.
void loadItemDefaults();
void emptyItemDefaults();

} // namespace stkbas
