#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8, and their lengths count characters.
namespace stkbas {

std::size_t characterCount(std::string_view text);
/// The first `count` characters.
std::string left(std::string_view text, std::size_t count);
/// Without trailing blanks.
std::string clipped(std::string_view text);
/// Without leading or trailing blanks.
std::string trimmed(std::string_view text);
std::string upper(std::string_view text);
std::string lower(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);

} // namespace stkbas
