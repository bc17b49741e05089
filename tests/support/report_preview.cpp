/*
 * Turns a report's preview window into plain data that a test can compare. openPreview() lets the
 * threads come to rest, picks a window and has its document and pages copied into a
 * PreviewContent. The texts stay usable after the window has gone, while the two functions stored
 * with them act on the window itself and throw once it is closed.
 */
#include "support/report_preview.h"

#include "platform/reports/qt/preview.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPointer>

namespace stkbas {
namespace {

constexpr double PixelsPerPoint = 1.5;

// Handles events at least once, even if no thread is busy yet, so that what is already queued gets
// its turn.
void settle()
{
    do
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    while (Thread::anyBusy());
}

void saveFirstPage(const reports::Pages& pages, const std::string& name)
{
    const QDir folder{STKBAS_BUILD_DIR "/gallery/reports"};
    // A paper size of 600 by 800 becomes 900 by 1200 pixels. A new QImage holds arbitrary pixels,
    // hence the fill before painting.
    QImage image{(pages.paperSize() * PixelsPerPoint).toSize(), QImage::Format_RGB32};
    image.fill(Qt::white);
    QPainter painter{&image};
    pages.paint(painter, 0, image.rect());
    painter.end();
    if (!folder.mkpath(".") || !image.save(folder.filePath(QString::fromStdString(name + ".png"))))
        throw std::runtime_error{fmt::format("The page of {} could not be saved.", name)};
}

PreviewContent contentOf(const QPointer<reports::PreviewWindow>& window)
{
    const reports::Pages& pages = window->pages();
    const reports::Document& document = pages.document();
    // Filled by position, so the order must match the first four fields of PreviewContent.
    PreviewContent content{document.title(), document.entityName(), document.criteria(), document.stamp()};
    for (const reports::Document::Column& column : document.columns())
        content.headers.push_back(column.header);
    for (const reports::Line& line : document.lines()) {
        if (line.role == reports::Line::Detail)
            content.rows.push_back(document.texts(line));
    }
    for (int page = 0; page < pages.count(); ++page)
        std::ranges::move(pages.texts(page), std::back_inserter(content.lines));

    // The copied QPointer turns null when the window is deleted, so a late call throws instead of
    // following a dangling pointer.
    const auto stillOpen = [window]() -> reports::PreviewWindow& {
        if (!window || !window->isVisible())
            throw std::logic_error{"The preview has been closed."};
        return *window;
    };
    content.close = [=] {
        stillOpen().close();
        settle();
    };
    content.saveFirstPage = [=](const std::string& name) { saveFirstPage(stillOpen().pages(), name); };
    return content;
}

} // namespace

PreviewContent::Texts PreviewContent::column(const std::string& header) const
{
    // The header's position serves as the index into each row, which relies on the cells standing
    // in the headers' order.
    const auto found = std::ranges::find(headers, header);
    if (found == headers.end())
        throw std::out_of_range{fmt::format("The report \"{}\" has no column \"{}\".", title, header)};
    Texts cells;
    for (const Texts& row : rows)
        cells.push_back(row[found - headers.begin()]);
    return cells;
}

std::optional<PreviewContent> openPreview()
{
    settle();
    reports::PreviewWindow* latest = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<reports::PreviewWindow*>(widget);
        if (window && window->isVisible() && (!latest || window->threadNumber() > latest->threadNumber()))
            latest = window;
    }
    return latest ? std::optional{contentOf(latest)} : std::nullopt;
}

} // namespace stkbas
