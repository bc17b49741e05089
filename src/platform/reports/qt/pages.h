#pragma once

#include "platform/reports/document.h"
#include "platform/reports/qt/typeface.h"

#include <QColor>
#include <QPageLayout>
#include <QSize>

class QPainter;

namespace stkbas::reports {

/// A document laid out on A4 pages, the same for the screen, the printer and PDF. Pages count from 0.
///
/// Laying out only decides where each line goes; its cells are formatted when its page is painted. Lengths are
/// tenths of a point. A table too wide even for landscape gets a larger sheet, which painting scales down.
class Pages {
public:
    explicit Pages(Document document);
    /// No copies: the pages point into their document.
    Pages(Pages&&) = default;

    const Document& document() const { return document_; }
    int count() const { return static_cast<int>(pages_.size()); }
    QPageLayout::Orientation orientation() const { return orientation_; }
    /// In points.
    QSizeF paperSize() const;

    /// Fits the page into `target`. The paper itself is not painted.
    void paint(QPainter& painter, int page, const QRectF& target) const;
    /// The texts of the lines on a page, between its head and its foot.
    std::vector<std::vector<std::string>> texts(int page) const;

private:
    /// A line on a page; or some of its rows of text, when it is taller than a page.
    struct Placed {
        const Line* line;
        int top;
        int firstRow;
        int rows;
        bool continued = false;
    };
    struct Cell {
        QString text;
        int left;
        int width;
        bool alignedRight;
        const Typeface* face;
        QColor colour;
    };
    class Paginator;

    std::vector<int> contentWidths() const;
    void fitColumns();
    void spread(std::vector<int> widths);
    void measureLabels();

    std::vector<Cell> headCells() const;
    std::vector<Cell> cellsOf(const Line& line, bool continued) const;
    Cell columnCell(std::size_t column, const std::string& text, const Typeface& face) const;
    int rowsOf(const Line& line, bool continued) const;
    int heightOf(const Line& line, int rows) const;
    int right() const;

    /// Returns where the text ends.
    int paintCell(QPainter& painter, const Cell& cell, int top, int firstRow = 0, int rows = -1) const;
    void paintRules(QPainter& painter, const Placed& placed) const;
    void paintFoot(QPainter& painter, int page) const;

    Document document_;
    Typeface plain_{85, QFont::Normal};
    Typeface bold_{85, QFont::Bold};
    Typeface small_{75, QFont::Normal};
    Typeface entity_{100, QFont::Bold};
    Typeface title_{160, QFont::Bold};

    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    QSize sheet_;
    /// The left edge of each column, and the right edge of the last.
    std::vector<int> edges_;
    std::vector<std::size_t> textColumns_;
    int fieldLabelWidths_[2] = {};
    int figureLabelWidth_ = 0;
    int figureWidth_ = 0;
    std::vector<std::vector<Placed>> pages_;
};

} // namespace stkbas::reports
