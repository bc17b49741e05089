#pragma once

/// The forms of adjustments and transfers. Each shows the document in the INTRANSHDR buffer.
namespace stkbas {

void FADJUSTDB2(short fromInquiry);
void FADJUSTCR2(short fromInquiry);
void FLOCTRANSFER(short fromInquiry);
void FROTRANSFER(short fromInquiry);
void FRORECEIPT(short fromInquiry);

} // namespace stkbas
