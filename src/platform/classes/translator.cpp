#include "platform/classes/translator.h"

namespace stkbas {

TRANSLATORCLASS ModuleTranslator;

void TRANSLATORCLASS::AddTranslation(TRANSLATORGROUP pairs)
{
    for (const auto& [english, indonesian] : pairs) {
        if (!indonesian.empty())
            translations_.try_emplace(english, indonesian);
    }
}

std::string TRANSLATORCLASS::translate(const std::string& text) const
{
    const auto found = translations_.find(text);
    return found == translations_.end() ? text : found->second;
}

} // namespace stkbas
