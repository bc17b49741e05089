#include "platform/values/text.h"

#include <QString>

#include <algorithm>

namespace stkbas {
namespace {

bool startsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

std::size_t characterCount(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

std::string left(std::string_view text, std::size_t count)
{
    const auto end = std::ranges::find_if(text, [&](char byte) { return startsCharacter(byte) && count-- == 0; });
    return {text.begin(), end};
}

std::string clipped(std::string_view text)
{
    return std::string{text.substr(0, text.find_last_not_of(' ') + 1)};
}

std::string trimmed(std::string_view text)
{
    return clipped(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string upper(std::string_view text)
{
    return QString::fromUtf8(text).toUpper().toStdString();
}

std::string lower(std::string_view text)
{
    return QString::fromUtf8(text).toLower().toStdString();
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0; !text.empty() && start <= text.size(); start += parts.back().size() + 1)
        parts.emplace_back(text.substr(start, text.find(separator, start) - start));
    return parts;
}

} // namespace stkbas
