#include "platform/classes/translator.h"

#include <stdexcept>

namespace stkbas {

TRANSLATORCLASS ModuleTranslator;

std::vector<Translation> unpack(TRANSLATORGROUP block)
{
    const auto take = [&](std::size_t length) {
        if (length > block.size())
            throw std::length_error{"The translation table ends before its last pair."};
        const TRANSLATORGROUP taken = block.first(length);
        block = block.subspan(length);
        return taken;
    };
    const auto takeText = [&] {
        const TRANSLATORGROUP text = take(take(1).front());
        return std::string{text.begin(), text.end()};
    };

    const TRANSLATORGROUP count = take(2);
    std::vector<Translation> pairs(count[0] | count[1] << 8);
    for (Translation& pair : pairs)
        pair = {takeText(), takeText()};
    if (!block.empty())
        throw std::length_error{"The translation table goes on after its last pair."};
    return pairs;
}

void TRANSLATORCLASS::AddTranslation(std::span<const Translation> pairs)
{
    for (const auto& [english, indonesian] : pairs) {
        if (!indonesian.empty())
            translations_.try_emplace(english, indonesian);
    }
}

std::string TRANSLATORCLASS::translate(const std::string& text) const
{
    if (const auto found = translations_.find(text); found != translations_.end())
        return found->second;
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t end = text.find_last_not_of(' ') + 1;
    if (first == std::string::npos || (first == 0 && end == text.size()))
        return text;
    const auto found = translations_.find(text.substr(first, end - first));
    return found == translations_.end() ? text : text.substr(0, first) + found->second + text.substr(end);
}

} // namespace stkbas
