#pragma once

/// The production module's form. It shows the document in the INTRANSHDR buffer.
namespace stkbas {

void FPRODUCTION(short fromInquiry);

} // namespace stkbas
