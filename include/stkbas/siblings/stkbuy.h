#pragma once

/// The purchasing module's forms. Each shows the document in the INTRANSHDR buffer.
namespace stkbas {

void FRECEIPT(short fromInquiry);
void FRECEIPTRETURN(short fromInquiry);

} // namespace stkbas
