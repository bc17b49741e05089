#pragma once

/// The item master, with its alternate IDs, substitutes and external files.
namespace stkbas {

/// The item list, and under RequestSelect the item lookup: a pick is left in the INITEM buffer.
void TINITEM();

} // namespace stkbas
