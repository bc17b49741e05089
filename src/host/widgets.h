#pragma once

#include <QLabel>

/// What the host's windows are made of. A widget's object name is its part in resources/host.qss.
namespace stkbas::host {

void applyHostStyle(QWidget& window);

/// A label of plain text.
QLabel* label(const QString& text, const char* part);

/// The program's name on a dark ground.
QWidget* brand();

} // namespace stkbas::host
