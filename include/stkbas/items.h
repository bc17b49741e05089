#pragma once

#include <string>

/// The item master, with its alternate IDs, substitutes and external files.
namespace stkbas {

/// The item list, and under RequestSelect the item lookup: a pick is left in the INITEM buffer.
void TINITEM();
void FTINITEM();

// Each opens the list of the hierarchy that `type` names: "Group", "Category", "Brand" or "Model".
void CHOOSEBASECOMP1(const std::string& type);
void CHOOSEBASECOMP2(const std::string& type);
void CHOOSEBASECOMP3(const std::string& type);
void CHOOSEBASECOMP4(const std::string& type);

/// Of the item in the INITEM buffer.
void TINALTERNATEID();
void FTINALTERNATEID();
/// A new user belongs to the alternate ID in the INALTERNATEID buffer.
void FTINALTERNATEIDUSER();

/// The customer and supplier lookups, into ARCUSTOMER and APSUPPLIER.
void TARCUSTOMER2();
void TAPSUPPLIER2();

/// Of the item in GLO->ItemID. A new substitute belongs to the item in the INITEM buffer.
void TINSUBSTITUTE();
void FTINSUBSTITUTE();
/// The items that may stand in under a role ("S", "A" or "G"), into INITEM2.
void TINITEM2(const std::string& role);

/// Of the item in the INITEM buffer.
void TINITEMEXTFILES();
void FTINITEMEXTFILES();

} // namespace stkbas
