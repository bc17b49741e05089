#pragma once

#include <QFont>
#include <QStringList>

#include <vector>

namespace stkbas::reports {

/// A font that measures alike on every device, and quickly: without kerning, a text is as wide as its characters.
class Typeface {
public:
    Typeface(int size, QFont::Weight weight);

    const QFont& font() const { return font_; }
    /// From one baseline to the next.
    int leading() const { return font_.pixelSize() * 4 / 3; }
    /// Of the text's longest line.
    int width(QStringView text) const;
    /// Breaks at blanks where it can, and within a word where it must. An empty text is one line.
    QStringList wrapped(const QString& text, int width) const;

private:
    double advance(QChar character) const;

    QFont font_;
    mutable std::vector<float> advances_;
};

} // namespace stkbas::reports
