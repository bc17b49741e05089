/*
 * Lays a document out on sheets of one size and paints a page on demand. Layout runs once, in the
 * constructor, in a fixed order: column widths settle the orientation and the sheet, label widths
 * depend on that sheet, and pagination needs both to count rows of text. Its result is, for each
 * page, a list of placed lines that point into the document. Painting builds their cells again
 * with the functions that measured them, so both sides must keep the same widths, faces and
 * wrapping.
 */
#include "platform/reports/qt/pages.h"

#include "platform/runtime/qt/look.h"

#include <QPainter>

#include <algorithm>
#include <numeric>

namespace stkbas::reports {
namespace {

// 595 by 842 points, in tenths of a point like the other lengths here.
constexpr QSize A4{5950, 8420};
constexpr int Margin = 400;
constexpr int FootHeight = 240;
constexpr int GapUnderHead = 110;
/// At each side of a cell.
constexpr int Padding = 45;
constexpr int Indent = 90;
/// A text is wrapped to this width before the page is turned to landscape,
constexpr int ComfortableText = 1500;
/// and to this one before the print is made smaller.
constexpr int NarrowestText = 900;
constexpr int MostAir = 360;
constexpr int NarrowestFigure = 900;

const QColor Ink{"#1d2733"};
const QColor Faint{"#5f6b7a"};
const QColor Accent{"#1f4e79"};
const QColor Band{"#e8eef5"};
const QColor Hairline{"#d9dee5"};

struct Spacing {
    int above;
    int below;
};

// The space counts towards a line's height, and painting starts the text below the upper part. The
// rules are drawn inside it, so a smaller value can bring a rule into the text.
Spacing spacingOf(Line::Role role)
{
    switch (role) {
    case Line::Fields: return {6, 14};
    case Line::Headers: return {34, 34};
    case Line::GroupHeading: return {80, 22};
    case Line::Subtotal: return {22, 40};
    case Line::Total: return {34, 70};
    case Line::Figure:
    case Line::BoldFigure: return {30, 14};
    case Line::Note:
    case Line::NoRows: return {140, 0};
    case Line::Detail: break;
    }
    return {17, 17};
}

bool isSum(const Line& line)
{
    return line.role == Line::Subtotal || line.role == Line::Total;
}

bool isFigure(const Line& line)
{
    return line.role == Line::Figure || line.role == Line::BoldFigure;
}

QString unicode(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int total(const std::vector<int>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

} // namespace

/// Fills the pages from the top, and repeats the headers and the open groups' headings where a table goes on.
class Pages::Paginator {
public:
    explicit Paginator(Pages& pages)
        : pages_{pages}, lines_{pages.document_.lines()}, bottom_{pages.sheet_.height() - Margin - FootHeight}
    {
        // The head is the same on all pages, so one top serves for them all. On an upright A4
        // sheet with an empty head, lines run from 400 + 110 = 510 to 8420 - 400 - 240 = 7780.
        for (const Cell& cell : pages.headCells())
            top_ += static_cast<int>(cell.face->wrapped(cell.text, cell.width).size()) * cell.face->leading();
        for (const Line& line : lines_)
            rows_.push_back(pages.rowsOf(line, false));
    }

    void run()
    {
        for (std::size_t at = 0; at < lines_.size(); ++at) {
            const Line& line = lines_[at];
            // Drops what no longer applies before a page can be turned, since turning repeats
            // whatever is left. Headers go when a figure or a note shows that the table is over. A
            // heading goes at a line of its own depth or less: with headings of depth 0 and 1
            // open, another of depth 1 removes just the second.
            std::erase_if(repeated_, [&](const Line* above) {
                return line.startsPage || (above->role == Line::Headers ? isFigure(line) || line.role == Line::Note
                                                                        : above->depth >= line.depth);
            });
            // The first line must turn a page, as there is none to put it on yet. Testing for it
            // first also keeps the block check from looking at the line before it.
            if (at == 0 || line.startsPage || startsBlockThatMustMove(at))
                turnPage();
            else if (line.role == Line::Headers)
                y_ += GapUnderHead;
            place(line, rows_[at]);
            // Remembered only after it is placed, or a heading that moves to a new page would
            // appear there twice.
            if (line.role == Line::Headers || line.role == Line::GroupHeading)
                repeated_.push_back(&line);
        }
    }

private:
    /// No heading ends a page, and no total begins one.
    bool holdsOnToNext(std::size_t at) const
    {
        if (at + 1 == lines_.size() || lines_[at + 1].startsPage)
            return false;
        const Line::Role role = lines_[at].role;
        return role == Line::Headers || role == Line::GroupHeading || isSum(lines_[at + 1]) || isFigure(lines_[at + 1]);
    }

    /// A block that would fill most of a page is broken where it stands.
    bool startsBlockThatMustMove(std::size_t at) const
    {
        // The line above holds on to this one, so the block was judged at its first line.
        if (holdsOnToNext(at - 1))
            return false;
        // Adds up the lines that must stay together, such as a heading, its single row and the
        // subtotal. With lines running from 510 to 7780, half the room is 3635: a block of 3000
        // that does not fit moves to the next page, one of 4000 does not.
        int height = 0;
        do
            height += pages_.heightOf(lines_[at], rows_[at]);
        while (holdsOnToNext(at++));
        return y_ + height > bottom_ && height < (bottom_ - top_) / 2;
    }

    void place(const Line& line, int rows)
    {
        // A line is not started unless at least one row of its text fits with the spacing.
        if (y_ + pages_.heightOf(line, 1) > bottom_)
            turnPage();
        for (int done = 0;; turnPage()) {
            // Height 0 rows is the spacing alone, so this is the number of whole rows that still
            // fit. Taking at least one keeps the loop moving even when repeated headings leave no
            // room. A line of 100 rows with room for 60 gets rows 0 to 59 here, and goes on from
            // row 60 on the next page.
            const int room = (bottom_ - y_ - pages_.heightOf(line, 0)) / pages_.plain_.leading();
            const int taken = std::clamp(room, 1, rows - done);
            put({&line, y_, done, taken});
            if ((done += taken) == rows)
                return;
        }
    }

    void turnPage()
    {
        pages_.pages_.emplace_back();
        y_ = top_;
        // The rows are counted anew, because the added "(continued)" can make a heading wrap once
        // more.
        for (const Line* line : repeated_)
            put({line, y_, 0, pages_.rowsOf(*line, true), true});
    }

    void put(const Placed& placed)
    {
        pages_.pages_.back().push_back(placed);
        y_ += pages_.heightOf(*placed.line, placed.rows);
    }

    Pages& pages_;
    const std::vector<Line>& lines_;
    std::vector<int> rows_;
    std::vector<const Line*> repeated_;
    int top_ = Margin + GapUnderHead;
    int bottom_;
    int y_ = 0;
};

Pages::Pages(Document document) : document_{std::move(document)}
{
    fitColumns();
    measureLabels();
    Paginator{*this}.run();
}

QSizeF Pages::paperSize() const
{
    return QSizeF{orientation_ == QPageLayout::Portrait ? A4 : A4.transposed()} / 10;
}

std::vector<int> Pages::contentWidths() const
{
    std::vector<int> widths;
    for (const Document::Column& column : document_.columns()) {
        // Digits are all as wide, so of the numbers only the longest is formatted.
        const auto length = [&](int row) {
            // A cheap measure that only has to find the longest cell: the width for text, the
            // number of characters for numbers. With a picture just the part before the point
            // counts, so "1234.5" gives 4, and "987", which has no point, gives 3.
            const std::string_view raw = document_.rawCell(row, column);
            if (!column.isNumber)
                return plain_.width(unicode(raw));
            return static_cast<int>(column.picture ? std::min(raw.find('.'), raw.size()) : raw.size());
        };
        // Stays negative when all cells are empty, and the column then has no content width. Among
        // equally long cells the first is taken.
        int longestRow = -1;
        for (int row = 0, longest = 0; row < document_.rowCount(); ++row) {
            if (const int own = length(row); own > longest)
                std::tie(longest, longestRow) = std::pair{own, row};
        }
        widths.push_back(longestRow < 0 ? 0 : plain_.width(unicode(document_.cell(longestRow, column))));
    }
    for (const Line& line : document_.lines()) {
        // The first text of a sum is its label, so the columns' texts start at 1. They are
        // measured in bold because they are painted so.
        for (std::size_t at = 0; isSum(line) && at < widths.size(); ++at)
            widths[at] = std::max(widths[at], bold_.width(unicode(line.texts[at + 1])));
    }
    return widths;
}

void Pages::fitColumns()
{
    const std::vector<Document::Column>& columns = document_.columns();
    const std::vector<int> content = contentWidths();
    // Numbers and single words of a header are never broken.
    const auto wrappedTo = [&](int limit) {
        std::vector<int> widths;
        for (std::size_t at = 0; at < columns.size(); ++at) {
            QString header = unicode(columns[at].header);
            // The whole header counts only above the comfortable width; at tighter limits it may
            // wrap between words.
            const int wanted =
                std::min(limit, std::max(content[at], limit > ComfortableText ? bold_.width(header) : 0));
            // With a break for each space, the width asked for is that of the longest word. This
            // changes the header in place, so it must follow the line that measures it whole.
            const int least = std::max(columns[at].isNumber ? content[at] : 0, bold_.width(header.replace(' ', '\n')));
            // At a limit of 1500, a text of 2300 under a short header gets 1500 + 90 = 1590, while
            // a number of 1700 keeps its full width and gets 1790.
            widths.push_back(std::max(wanted, least) + 2 * Padding);
        }
        return widths;
    };

    if (total(wrappedTo(ComfortableText)) > A4.width() - 2 * Margin)
        orientation_ = QPageLayout::Landscape;
    // Needs the orientation settled above.
    sheet_ = (paperSize() * 10).toSize();
    // The sheet grows in both directions to keep the shape of the paper. A table that needs 10104
    // on a landscape sheet of 8420 by 5950 gets one of 10104 by 7140, and painting shrinks it by
    // the same factor of 1.2.
    if (const int needed = total(wrappedTo(NarrowestText)) + 2 * Margin; needed > sheet_.width())
        sheet_ = {needed, sheet_.height() * needed / sheet_.width()};

    const int room = right() - Margin;
    // Looks for the loosest limit that fits, in steps of one padding. It may stop at the narrowest
    // without testing it, because the sheet was made wide enough for that one above.
    int limit = room;
    while (limit > NarrowestText && total(wrappedTo(limit)) > room)
        limit = std::max(NarrowestText, limit - Padding);
    spread(wrappedTo(limit));
}

/// Of the room that is left over every column gets a little, and the widest text the rest.
void Pages::spread(std::vector<int> widths)
{
    if (widths.empty())
        return;
    for (std::size_t at = 0; at < widths.size(); ++at) {
        if (!document_.columns()[at].isNumber)
            textColumns_.push_back(at);
    }
    // Worked out anew at each call, since the widths change in between. It starts at zero or more,
    // as the widths passed in fit the sheet.
    const auto spare = [&] { return right() - Margin - total(widths); };
    // With 2000 to spare and four columns the share is 360, not 500. That uses 1440, and the
    // remaining 560 go to the widest text column, or to the first column when there is no text.
    const int share = std::min(spare() / static_cast<int>(widths.size()), MostAir);
    for (int& width : widths)
        width += share;
    const auto widest = std::ranges::max_element(textColumns_, {}, [&](std::size_t at) { return widths[at]; });
    widths[widest == textColumns_.end() ? 0 : *widest] += spare();

    // One more edge than there are columns. As the spare room was used up to the last unit, the
    // last edge is exactly the right margin.
    edges_ = {Margin};
    for (const int width : widths)
        edges_.push_back(edges_.back() + width);
}

void Pages::measureLabels()
{
    // Two paddings are the cell's own and the third is a gap. The cap at half the width keeps a
    // long label from pushing out its value; it wraps instead.
    const auto widen = [&](int& width, const std::string& text) {
        width = std::max(width, std::min(bold_.width(unicode(text)) + 3 * Padding, (right() - Margin) / 2));
    };
    figureWidth_ = NarrowestFigure;
    for (const Line& line : document_.lines()) {
        if (line.role == Line::Fields) {
            widen(fieldLabelWidths_[0], line.texts[0]);
            widen(fieldLabelWidths_[1], line.texts[2]);
        } else if (isFigure(line)) {
            widen(figureLabelWidth_, line.texts[0]);
            widen(figureWidth_, line.texts[1]);
        }
    }
    for (int& width : fieldLabelWidths_)
        width = std::min(width, (right() - Margin) / 4);
}

int Pages::right() const
{
    return sheet_.width() - Margin;
}

std::vector<Pages::Cell> Pages::headCells() const
{
    const int width = right() - Margin;
    std::vector<Cell> cells{{unicode(document_.entityName()), Margin, width, false, &entity_, Ink},
                            {unicode(document_.title()), Margin, width, false, &title_, Accent},
                            {unicode(document_.criteria()), Margin, width, false, &plain_, Faint}};
    // An empty cell would still take up a row, in the measured top as well as in the painted head.
    std::erase_if(cells, [](const Cell& cell) { return cell.text.isEmpty(); });
    return cells;
}

Pages::Cell Pages::columnCell(std::size_t column, const std::string& text, const Typeface& face) const
{
    const int width = edges_[column + 1] - edges_[column] - 2 * Padding;
    return {unicode(text), edges_[column] + Padding, width, document_.columns()[column].isNumber, &face, Ink};
}

std::vector<Pages::Cell> Pages::cellsOf(const Line& line, bool continued) const
{
    const std::vector<std::string> texts = document_.texts(line);
    std::vector<Cell> cells;
    // The returned reference is for changing the new cell at once; the next cell added may move
    // it.
    const auto add = [&](std::size_t text, int from, int to, const Typeface& face, const QColor& colour) -> Cell& {
        return cells.emplace_back(
            Cell{unicode(texts[text]), from + Padding, to - from - 2 * Padding, false, &face, colour});
    };

    switch (line.role) {
    case Line::Fields: {
        // An empty second label still measures three paddings, so only a greater width shows that
        // some line has a second pair. That pair starts three fifths across, at 3490 on an upright
        // A4 sheet; otherwise the first value runs to the right margin.
        const int middle = fieldLabelWidths_[1] > 3 * Padding ? Margin + (right() - Margin) * 3 / 5 : right();
        add(0, Margin, Margin + fieldLabelWidths_[0], plain_, Faint);
        add(1, Margin + fieldLabelWidths_[0], middle, plain_, Ink);
        add(2, middle, middle + fieldLabelWidths_[1], plain_, Faint);
        add(3, middle + fieldLabelWidths_[1], right(), plain_, Ink);
        break;
    }
    case Line::Headers:
    case Line::Detail:
        for (std::size_t at = 0; at < texts.size(); ++at)
            cells.push_back(columnCell(at, texts[at], line.role == Line::Headers ? bold_ : plain_));
        break;
    case Line::GroupHeading:
        add(0, Margin + line.depth * Indent, right(), bold_, Accent).text +=
            continued ? ' ' + qt::translated("(continued)") : "";
        break;
    case Line::Subtotal:
    case Line::Total: {
        const std::vector<Document::Column>& columns = document_.columns();
        // The label takes the room left of the first summed column, set against its edge. When the
        // very first column is summed there is no such room, and the label is left out.
        if (const auto first = std::ranges::find(columns, true, &Document::Column::subtotalled);
            first != columns.begin())
            add(0, Margin, edges_[first - columns.begin()], bold_, Ink).alignedRight = true;
        for (std::size_t at = 0; at < columns.size(); ++at) {
            if (!texts[at + 1].empty())
                cells.push_back(columnCell(at, texts[at + 1], bold_));
        }
        break;
    }
    case Line::Figure:
    case Line::BoldFigure: {
        const Typeface& face = line.role == Line::BoldFigure ? bold_ : plain_;
        add(0, right() - figureWidth_ - figureLabelWidth_, right() - figureWidth_, face, Ink);
        add(1, right() - figureWidth_, right(), face, Ink).alignedRight = true;
        break;
    }
    case Line::Note: add(0, Margin, right(), plain_, Ink); break;
    case Line::NoRows: add(0, Margin, right(), plain_, Faint); break;
    }
    return cells;
}

int Pages::rowsOf(const Line& line, bool continued) const
{
    qsizetype rows = 1;
    const auto count = [&](const Cell& cell) {
        // Wrapping is spared for a text that fits on one row. The count starts at 1, and placing a
        // line relies on it never being 0.
        if (cell.face->width(cell.text) > cell.width || cell.text.contains('\n'))
            rows = std::max(rows, cell.face->wrapped(cell.text, cell.width).size());
    };
    // Numbers are not broken, so in a detail line only the text columns can add rows, and the
    // numbers need not be formatted here.
    if (line.role == Line::Detail) {
        for (const std::size_t column : textColumns_)
            count(columnCell(column, document_.cell(line.row, document_.columns()[column]), plain_));
    } else {
        std::ranges::for_each(cellsOf(line, continued), count);
    }
    return static_cast<int>(rows);
}

int Pages::heightOf(const Line& line, int rows) const
{
    const auto [above, below] = spacingOf(line.role);
    return above + rows * plain_.leading() + below;
}

std::vector<std::vector<std::string>> Pages::texts(int page) const
{
    std::vector<std::vector<std::string>> lines;
    for (const Placed& placed : pages_.at(page)) {
        std::vector<std::string>& texts = lines.emplace_back();
        for (const Cell& cell : cellsOf(*placed.line, placed.continued)) {
            const QStringList rows = cell.face->wrapped(cell.text, cell.width);
            // A text shown whole keeps its own line breaks; of a divided one, the rows on this
            // page are joined with spaces.
            const bool whole = placed.firstRow == 0 && rows.size() <= placed.rows;
            texts.push_back((whole ? cell.text : rows.mid(placed.firstRow, placed.rows).join(' ')).toStdString());
        }
    }
    return lines;
}

void Pages::paint(QPainter& painter, int page, const QRectF& target) const
{
    // The smaller ratio lets the whole sheet fit. From here on everything is painted in sheet
    // units, from the target's top left corner.
    const double scale = std::min(target.width() / sheet_.width(), target.height() / sheet_.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(scale, scale);

    int top = Margin;
    for (const Cell& cell : headCells())
        top = paintCell(painter, cell, top);
    for (const Placed& placed : pages_.at(page)) {
        paintRules(painter, placed);
        for (const Cell& cell : cellsOf(*placed.line, placed.continued))
            paintCell(painter, cell, placed.top + spacingOf(placed.line->role).above, placed.firstRow, placed.rows);
    }
    paintFoot(painter, page);
    painter.restore();
}

int Pages::paintCell(QPainter& painter, const Cell& cell, int top, int firstRow, int rows) const
{
    painter.setFont(cell.face->font());
    painter.setPen(cell.colour);
    // A number is never broken, even when it reaches into the padding.
    const bool unbroken = cell.alignedRight && cell.face == &plain_;
    // An unbroken number is a single row, so where a divided line goes on, the range of rows below
    // leaves it out instead of printing it again. A count of -1 takes all rows to the end.
    const QStringList all = unbroken ? QStringList{cell.text} : cell.face->wrapped(cell.text, cell.width);
    for (const QString& row : all.mid(firstRow, rows)) {
        // Negative for a number wider than its cell, which then reaches out to the left and stays
        // aligned on the right.
        const double slack = cell.alignedRight ? cell.width - cell.face->width(row) : 0;
        // Text is drawn from its baseline, which lies about one font size below the top of the
        // row.
        painter.drawText(QPointF{cell.left + slack, top + cell.face->font().pixelSize() * 1.03}, row);
        top += cell.face->leading();
    }
    return top;
}

void Pages::paintRules(QPainter& painter, const Placed& placed) const
{
    const int bottom = placed.top + heightOf(*placed.line, placed.rows);
    // The thickness goes up from the given y, so a rule as thick as the line is high fills its
    // whole background. Rules are painted before the cells, or the band would cover the headers.
    const auto rule = [&](int y, int thickness, const QColor& colour, int left = Margin) {
        painter.fillRect(QRect{left, y - thickness, right() - left, thickness}, colour);
    };
    switch (placed.line->role) {
    case Line::Headers:
        rule(bottom, bottom - placed.top, Band);
        rule(bottom, 8, Accent);
        break;
    case Line::GroupHeading:
    case Line::Detail: rule(bottom, 4, Hairline); break;
    case Line::Subtotal: rule(placed.top, 5, Faint); break;
    case Line::Total:
        rule(placed.top, 8, Ink);
        // Both closing rules lie within the 70 units that a total has below its text.
        rule(bottom - 36, 5, Ink);
        rule(bottom - 20, 5, Ink);
        break;
    case Line::BoldFigure: rule(placed.top + 12, 6, Ink, right() - figureWidth_ - figureLabelWidth_); break;
    default: break;
    }
}

void Pages::paintFoot(QPainter& painter, int page) const
{
    // The foot must fit into the height that pagination keeps free above the bottom margin. Its
    // two cells share one row, the stamp on the left and the page number on the right.
    const int top = sheet_.height() - Margin - small_.leading();
    const int width = right() - Margin;
    painter.fillRect(QRect{Margin, top - 40, width, 5}, Hairline);
    paintCell(painter, {unicode(document_.stamp()), Margin, width, false, &small_, Faint}, top);
    const QString number = qt::translated("Page %1 of %2").arg(page + 1).arg(count());
    paintCell(painter, {number, Margin, width, true, &small_, Faint}, top);
}

} // namespace stkbas::reports
