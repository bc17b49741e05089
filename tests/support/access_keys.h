#pragma once

#include <string>

namespace stkbas {

/// The key that Alt takes to a caption, in lower case, or 0 when it has none: the letter or digit after the first "&"
/// that does not stand for itself.
char accessKey(const std::string& caption);

} // namespace stkbas
