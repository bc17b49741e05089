#pragma once

/// The payables module's inquiries about the supplier in the APSUPPLIER buffer.
namespace stkbas {

void TSUPPSTATEMENT();
void TAPADVANCE();
void TAP_OUTSTANDING();
void TM_POHISTORY();
void TM_POOUTSTANDING();

} // namespace stkbas
