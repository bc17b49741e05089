#pragma once

/// The overhead windows that the library does not export.
namespace stkbas {

/// A new rule belongs to the current period.
void fINStdOvh();

// These work on the rule in the INSTDOVH buffer.
void TINOvhAllocItems();
void fINOvhAllocItems();
void TINOvhAllocTypes();
void fINOvhAllocTypes();

} // namespace stkbas
