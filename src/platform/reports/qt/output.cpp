/*
 * Writes laid-out pages to a PDF file or a printer. Both end in one loop that asks the progress
 * callback, moves the device to a new page and paints over the device's whole area. The functions
 * that ask show a dialog first and return quietly when it is cancelled.
 */
#include "platform/reports/qt/output.h"

#include "platform/runtime/message.h"
#include "platform/runtime/qt/look.h"
#include "platform/runtime/qt/modal.h"

#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <numeric>

namespace stkbas::reports {
namespace {

QPageLayout layoutOf(const Pages& pages)
{
    // No margins here: the pages keep their own inside the sheet.
    return {QPageSize{QPageSize::A4}, pages.orientation(), {}};
}

std::vector<int> allOf(const Pages& pages)
{
    std::vector<int> numbers(pages.count());
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

/// False when the output was abandoned, or the device failed.
bool paintAll(const Pages& pages, const std::vector<int>& numbers, QPainter& painter, QPagedPaintDevice& device,
              const Progress& progress)
{
    for (std::size_t at = 0; at < numbers.size(); ++at) {
        // A painter that has begun is already on the first page, so a new one is started only
        // between pages. The callback is asked first, so abandoning leaves no empty page behind.
        if ((progress && !progress(numbers[at])) || (at > 0 && !device.newPage()))
            return false;
        pages.paint(painter, numbers[at], QRect{0, 0, device.width(), device.height()});
    }
    return true;
}

// The dialog counts pages from 1 and Pages from 0. Copies that the printer cannot make itself are
// written out as whole sets: pages 0 and 2 in two copies give 0, 2, 0, 2. A range that matches no
// page gives an empty list, which the caller must handle.
std::vector<int> chosenPages(const Pages& pages, const QPrinter& printer, int currentPage)
{
    std::vector<int> chosen = printer.printRange() == QPrinter::CurrentPage ? std::vector{currentPage} : allOf(pages);
    if (printer.printRange() == QPrinter::PageRange)
        std::erase_if(chosen, [ranges = printer.pageRanges()](int page) { return !ranges.contains(page + 1); });
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(chosen);

    std::vector<int> copies;
    for (int copy = printer.supportsMultipleCopies() ? 1 : printer.copyCount(); copy > 0; --copy)
        copies.insert(copies.end(), chosen.begin(), chosen.end());
    return copies;
}

} // namespace

void savePdf(const Pages& pages, const QString& path, const Progress& progress)
{
    QSaveFile file{path};
    // Built when called, so it carries the file's error of that moment.
    const auto failure = [&] {
        return std::runtime_error{
            fmt::format("\"{}\" could not be saved: {}", path.toStdString(), file.errorString().toStdString())};
    };
    if (!file.open(QFile::WriteOnly))
        throw failure();

    QPdfWriter writer{&file};
    writer.setTitle(QString::fromStdString(pages.document().title()));
    writer.setPageLayout(layoutOf(pages));
    // Declared after the file and the writer, so it is destroyed first, while both still exist.
    QPainter painter;
    if (!painter.begin(&writer))
        throw failure();
    // Ending the painter completes the PDF, so it must come before the commit that puts the file
    // in place. Without a commit QSaveFile discards what was written, and an existing file stays
    // as it was.
    if (paintAll(pages, allOf(pages), painter, writer, progress) && !(painter.end() && file.commit()))
        throw failure();
}

void askAndSavePdf(const Pages& pages, const Progress& progress)
{
    const auto dialog =
        qt::makeWindow<QFileDialog>(nullptr, qt::translated("Save as PDF"),
                                    QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), "PDF (*.pdf)");
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix("pdf");
    // The dialog's own question would run a nested event loop.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // Characters that would read as part of a path become dashes: "Sales 1/2: North" is offered as
    // "Sales 1-2- North.pdf".
    dialog->selectFile(QString::fromStdString(pages.document().title()).replace(QRegularExpression{R"([/\\:])"}, "-") +
                       ".pdf");
    if (qt::showAndWait(*dialog) != QDialog::Accepted)
        return;
    const QString path = dialog->selectedFiles().value(0);
    if (!QFile::exists(path) ||
        confirm(fmt::format("\"{}\" already exists.|Replace it?", path.toStdString()), "Save as PDF", Answer::No))
        savePdf(pages, path, progress);
}

void askAndPrint(const Pages& pages, int currentPage, const Progress& progress)
{
    // The dialog is deleted later, and its printer must last as long.
    const auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QString::fromStdString(pages.document().title()));
    // Device coordinates then start at the corner of the paper, as the margins are part of the
    // painted page.
    printer->setFullPage(true);
    printer->setPageLayout(layoutOf(pages));
    const auto dialog = qt::makeWindow<QPrintDialog>(printer.get());
    // The slot does nothing; its captured pointer keeps the printer for as long as the connection
    // exists.
    QObject::connect(dialog.get(), &QObject::destroyed, [printer] {});
    dialog->setMinMax(1, pages.count());
    dialog->setOption(QPrintDialog::PrintCurrentPage);
    if (qt::showAndWait(*dialog) != QDialog::Accepted)
        return;

    const std::vector<int> chosen = chosenPages(pages, *printer, currentPage);
    if (chosen.empty())
        throw std::runtime_error{"The report has none of the chosen pages."};
    bool abandoned = false;
    // Remembers who stopped the output, as the painting loop returns false both for the user and
    // for the device.
    const auto goOn = [&](int page) { return !(abandoned = progress && !progress(page)); };
    QPainter painter;
    // The painter is ended before the state is read, so an error in finishing the job counts too.
    if (painter.begin(printer.get()) && paintAll(pages, chosen, painter, *printer, goOn) && painter.end() &&
        printer->printerState() != QPrinter::Error)
        return;
    printer->abort();
    if (!abandoned)
        throw std::runtime_error{"The report could not be printed. Check the printer, or the file it prints to."};
}

} // namespace stkbas::reports
