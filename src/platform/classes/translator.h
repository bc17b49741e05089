#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

namespace stkbas {

struct Translation {
    std::string english;
    std::string indonesian;
};

/// A packed table: the number of pairs (16 bits, little-endian), then each pair's English and Indonesian text,
/// every text behind its length byte.
using TRANSLATORGROUP = std::span<const unsigned char>;

/// Throws std::length_error unless the pairs end exactly where the block does.
std::vector<Translation> unpack(TRANSLATORGROUP block);

class TRANSLATORCLASS {
public:
    /// Of several pairs for one text the first holds; an empty translation leaves the English.
    void AddTranslation(std::span<const Translation> pairs);
    void AddTranslation(TRANSLATORGROUP block) { AddTranslation(unpack(block)); }
    /// A text with blanks around it that has no pair of its own takes the translation of the text within them, and
    /// keeps its blanks. A caption without an access key that has no pair of its own takes the translation of the
    /// same caption with one, without its key.
    std::string translate(const std::string& text) const;

private:
    std::string translateWhole(const std::string& text) const;

    std::map<std::string, std::string> translations_;
    /// The pairs whose English has an access key, both texts without their keys.
    std::map<std::string, std::string> withoutKeys_;
};

/// Every text of the library's windows and messages passes through this one.
extern TRANSLATORCLASS ModuleTranslator;

} // namespace stkbas
