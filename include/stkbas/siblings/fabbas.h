#pragma once

#include <string>

namespace stkbas {

/// The manufacturing module's specification of an item.
void TINITEMSPEC2(const std::string& itemId);

} // namespace stkbas
