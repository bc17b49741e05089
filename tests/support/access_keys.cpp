/*
 * Finds a caption's access key by stepping over doubled ampersands: "A && &B" gives 'b'.
 */
#include "support/access_keys.h"

#include <cctype>

namespace stkbas {

char accessKey(const std::string& caption)
{
    for (std::size_t at = caption.find('&'); at != std::string::npos && at + 1 < caption.size();
         at = caption.find('&', at + 2)) {
        // std::isalnum() needs an unsigned value; a negative char would be undefined.
        if (const auto next = static_cast<unsigned char>(caption[at + 1]); next != '&')
            return std::isalnum(next) ? static_cast<char>(std::tolower(next)) : '\0';
    }
    return '\0';
}

} // namespace stkbas
