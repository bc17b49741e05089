#pragma once

/// The general ledger's account selectors. None offers a blocked account.
namespace stkbas {

// The whole chart. Each leaves its pick in a buffer of its own.
void SELECTGLCOA();  ///< GLCOA (GLC7)
void SELECTGLCOA2(); ///< GLCOA2 (GLC)
void SELECTGLCOA5(); ///< GLCOA5 (GLC4)
void SELECTGLCOA9(); ///< GLCOA3 (GLC2)

/// The accounts of the entity in the QWENTITY buffer, into GLCOA. `purpose` 2 offers only those for work in process.
void SELECTGLCOA_QWENTITY(int purpose);

} // namespace stkbas
