#pragma once

#include <string_view>

namespace stkbas {

/// Tells whether a text is what a user means by a few typed characters.
class FUZZYCLASS {
public:
    enum Option { IgnoreCase = 1, WholeWordsOnly = 2 };

    void SetOption(Option option, bool on) { (option == IgnoreCase ? ignoresCase_ : wholeWordsOnly_) = on; }
    /// Whether the typed characters begin one of the text's words, or are a whole one.
    bool matches(std::string_view text, std::string_view typed) const;

private:
    bool ignoresCase_ = false;
    bool wholeWordsOnly_ = false;
};

/// With this the locator finds the codes whose texts a column shows.
extern FUZZYCLASS ModuleFuzzyMatcher;

} // namespace stkbas
