/*
 * Looks up Indonesian texts for English ones in two maps. A packed block is first cut into pairs;
 * AddTranslation then files each pair under its full English text and, if that has an access key,
 * also under the text without it. translate() tries the whole text first and then the text without
 * its outer blanks, and gives back its input when nothing matches, so a table has to be added
 * before its texts are asked for.
 */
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
        // The inner take() uses up the length byte before the outer one cuts the text. One byte
        // allows at most 255 bytes of text, and a zero gives an empty string.
        const TRANSLATORGROUP text = take(take(1).front());
        return std::string{text.begin(), text.end()};
    };

    const TRANSLATORGROUP count = take(2);
    // The low byte comes first: the bytes 44 and 1 give 44 | 1 << 8 = 300 pairs.
    std::vector<Translation> pairs(count[0] | count[1] << 8);
    // Initialisers in braces are evaluated from left to right, so the English text is read before
    // the Indonesian one.
    for (Translation& pair : pairs)
        pair = {takeText(), takeText()};
    if (!block.empty())
        throw std::length_error{"The translation table goes on after its last pair."};
    return pairs;
}

namespace {

/// "&Search:" as "Search:"; "&&", an ampersand that is shown, stays.
std::string withoutAccessKey(const std::string& text)
{
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A lone "&" is dropped, also at the end of the text. For "&&" both characters are copied
        // and the index moves past the second, which would otherwise be taken for a key of its
        // own.
        if (text[at] != '&')
            plain += text[at];
        else if (at + 1 < text.size() && text[at + 1] == '&')
            plain += text.substr(at++, 2);
    }
    return plain;
}

} // namespace

void TRANSLATORCLASS::AddTranslation(std::span<const Translation> pairs)
{
    for (const auto& [english, indonesian] : pairs) {
        if (indonesian.empty())
            continue;
        translations_.try_emplace(english, indonesian);
        if (const std::string plain = withoutAccessKey(english); plain != english)
            withoutKeys_.try_emplace(plain, withoutAccessKey(indonesian));
    }
}

std::string TRANSLATORCLASS::translate(const std::string& text) const
{
    if (std::string whole = translateWhole(text); whole != text)
        return whole;
    const std::size_t first = text.find_first_not_of(' ');
    // For a text of blanks only, npos + 1 wraps round to 0; the test of `first` below returns
    // before that is used.
    const std::size_t end = text.find_last_not_of(' ') + 1;
    if (first == std::string::npos || (first == 0 && end == text.size()))
        return text;
    const std::string within = text.substr(first, end - first);
    const std::string translated = translateWhole(within);
    // With "  Name ", first is 2 and end is 6: "Name" is looked up, and two blanks before it and
    // one behind it are put back.
    return translated == within ? text : text.substr(0, first) + translated + text.substr(end);
}

std::string TRANSLATORCLASS::translateWhole(const std::string& text) const
{
    if (const auto found = translations_.find(text); found != translations_.end())
        return found->second;
    // Only a text without a key may use the second map, whose translations have lost theirs.
    if (withoutAccessKey(text) == text) {
        if (const auto found = withoutKeys_.find(text); found != withoutKeys_.end())
            return found->second;
    }
    return text;
}

} // namespace stkbas
