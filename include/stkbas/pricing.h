#pragma once

#include <string>

/// Price masters and all that hangs from their versions, and special prices.
namespace stkbas {

void TINPRICEMASTER();
/// `side` is "S" for sales prices and "P" for purchase prices.
void FTINPRICEMASTER(const std::string& side);

} // namespace stkbas
