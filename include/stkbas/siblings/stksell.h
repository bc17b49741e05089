#pragma once

/// The sales module's forms. Each shows the document in the INTRANSHDR buffer.
namespace stkbas {

void FSHIPMENT(short fromInquiry);
void FSHIPMENTCUST(short fromInquiry);
void FSALESRETURN(short fromInquiry);

} // namespace stkbas
