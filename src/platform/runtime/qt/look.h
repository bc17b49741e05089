#pragma once

#include <QIcon>
#include <QString>

#include <string>

namespace stkbas::qt {

/// Gives the application its font, colours, style sheet and window icon. Called once, after QApplication exists.
void applyLook();

/// The image resources/icons/<name>.svg.
QIcon icon(const QString& name);

/// A text of the program in the user's language.
QString translated(const std::string& text);

} // namespace stkbas::qt
