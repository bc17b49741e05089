#pragma once

#include <string>

/// Projects with their groups, items, extra fields and bank financing.
namespace stkbas {

void TQWPROJECTS();
void FPROJECTS();

// These are about the project in the QWPROJECTS buffer.
/// Changes its dates in the buffer, and stores nothing.
void FQWPROJECTS_CHDATE();
void QWPROJECTS_PFHISTORY();
void TQWPROJECTITEM();
void FQWPROJECTITEM();

void TQWPROJECTGROUP();
void FPROJECTGROUP();

// The values of one extra field, "1" to "10". A lookup offers only those that are not blocked.
void TINPROJEXTFLD(const std::string& number);
void FINPROJEXTFLD(const std::string& number);

// A pick is left in the GLCOA and CACASHACCOUNTS buffers.
void SELECTBANKESCROWACC();
void SELECTBANKLOANACC();

} // namespace stkbas
