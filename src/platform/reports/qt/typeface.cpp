/*
 * Measures a text by adding up the widths of its characters, which stay in a table indexed by
 * character code once Qt has measured them. Widths and line breaks both come from these sums.
 */
#include "platform/reports/qt/typeface.h"

#include <QFontMetricsF>

#include <cmath>

namespace stkbas::reports {
namespace {

// Negative, because 0 is a real width for some characters.
constexpr float NotMeasured = -1;

} // namespace

Typeface::Typeface(int size, QFont::Weight weight) : font_{QStringList{"Noto Sans", "DejaVu Sans"}}
{
    font_.setPixelSize(size);
    font_.setWeight(weight);
    font_.setKerning(false);
    font_.setHintingPreference(QFont::PreferNoHinting);
    font_.setStyleStrategy(QFont::NoSubpixelAntialias);
}

double Typeface::advance(QChar character) const
{
    // Half a pair cannot be measured alone, so each half counts 0.6 of the size and a pair 1.2.
    if (character.isSurrogate())
        return font_.pixelSize() * 0.6;
    if (character.unicode() >= advances_.size())
        advances_.resize(character.unicode() + 1, NotMeasured);
    float& known = advances_[character.unicode()];
    if (known == NotMeasured)
        known = static_cast<float>(QFontMetricsF{font_}.horizontalAdvance(character));
    return known;
}

int Typeface::width(QStringView text) const
{
    double widest = 0;
    double line = 0;
    for (const QChar character : text) {
        line = character == '\n' ? 0 : line + advance(character);
        widest = std::max(widest, line);
    }
    return static_cast<int>(std::ceil(widest));
}

QStringList Typeface::wrapped(const QString& text, int width) const
{
    QStringList lines;
    for (QStringView rest : QStringView{text}.split('\n')) {
        if (rest.endsWith('\r'))
            rest.chop(1);
        do {
            qsizetype end = 0;
            for (double used = 0; end < rest.size(); ++end) {
                used += advance(rest[end]);
                // The first character is taken even if too wide, so that the loop advances, and a
                // pair stays whole.
                if (used > width && end > 0 && !rest[end].isLowSurrogate())
                    break;
            }
            // With characters 10 wide and a width of 30, "ab cd" overflows at index 3 and breaks
            // at the blank, index 2.
            const qsizetype blank = end < rest.size() ? rest.lastIndexOf(' ', end) : -1;
            lines << rest.first(blank > 0 ? blank : end).toString();
            rest = rest.sliced(blank > 0 ? blank : end).trimmed();
        } while (!rest.empty());
    }
    return lines;
}

} // namespace stkbas::reports
