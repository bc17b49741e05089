/*
 * Looks for the typed characters at the start of a word by way of a regular expression.
 */
#include "platform/classes/fuzzy.h"

#include <QRegularExpression>

namespace stkbas {

FUZZYCLASS ModuleFuzzyMatcher;

bool FUZZYCLASS::matches(std::string_view text, std::string_view typed) const
{
    // The lookbehind refuses a word character just before the match: "bo" is found in "red box"
    // but not in "jumbo". Escaping makes typed signs such as "." stand for themselves.
    const QRegularExpression word{
        "(?<!\\w)" + QRegularExpression::escape(QString::fromUtf8(typed)) + (wholeWordsOnly_ ? "(?!\\w)" : ""),
        ignoresCase_ ? QRegularExpression::CaseInsensitiveOption : QRegularExpression::NoPatternOption};
    return QString::fromUtf8(text).contains(word);
}

} // namespace stkbas
