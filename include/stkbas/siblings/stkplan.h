#pragma once

/// The order module's windows.
namespace stkbas {

// The delivery schedule of the purchase or sales order line in the PSTRANSDTL buffer.
void TPSDTLSCHEDULE();
void TSODTLSCHEDULE();

/// Every customer. A pick is left in the ARCUSTOMER5 buffer.
void SELECTBILLTOCUSTOMER2();

} // namespace stkbas
