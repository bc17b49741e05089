#pragma once

/// The receivables module's inquiries about the customer in the ARCUSTOMER buffer.
namespace stkbas {

void TCUSTSTATEMENT();
void TARADVANCE();
void TAR_OUTSTANDING();
void TM_SOHISTORY();
void TM_SOOUTSTANDING();

} // namespace stkbas
