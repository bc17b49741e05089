#pragma once

/// The forms of manufacturing transfers. Each shows the document in the INTRANSHDR buffer.
namespace stkbas {

void FTRANSFERMATERIALTOPROD(short fromInquiry);
void FRETURNMATERIALTOWH(short fromInquiry);
void FTRANSFERTOOL(short fromInquiry);
void FRETURNTOOL(short fromInquiry);

} // namespace stkbas
