#pragma once

#include <map>
#include <span>
#include <string>

namespace stkbas {

struct Translation {
    std::string english;
    std::string indonesian;
};
using TRANSLATORGROUP = std::span<const Translation>;

class TRANSLATORCLASS {
public:
    /// Of several pairs for one text the first holds; an empty translation leaves the English.
    void AddTranslation(TRANSLATORGROUP pairs);
    std::string translate(const std::string& text) const;

private:
    std::map<std::string, std::string> translations_;
};

/// Every text of the library's windows and messages passes through this one.
extern TRANSLATORCLASS ModuleTranslator;

} // namespace stkbas
