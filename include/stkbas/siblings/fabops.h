#pragma once

/// The forms of manufacturing activities. Each shows the document in the INTRANSHDR buffer.
namespace stkbas {

void FMATERIALISSUE(short fromInquiry);
void FPRODUCTRECEIPT(short fromInquiry);

} // namespace stkbas
