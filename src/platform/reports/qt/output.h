#pragma once

#include "platform/reports/qt/pages.h"

#include <functional>

namespace stkbas::reports {

/// Told before each page is written. False abandons the output.
using Progress = std::function<bool(int page)>;

// All of these throw std::runtime_error when the pages could not be delivered.

/// Replaces the file only when all of it has been written.
void savePdf(const Pages& pages, const QString& path, const Progress& progress = {});
/// Lets the user choose a file first.
void askAndSavePdf(const Pages& pages, const Progress& progress = {});
/// Lets the user choose a printer, the pages and the number of copies first.
void askAndPrint(const Pages& pages, int currentPage = 0, const Progress& progress = {});

} // namespace stkbas::reports
