/*
 * Supplies the style sheet, plain labels and banner that the host's windows share.
 */
#include "host/widgets.h"

#include "platform/runtime/qt/look.h"
#include "platform/tables/globals.h"

#include <QFile>
#include <QGridLayout>

namespace stkbas::host {

void applyHostStyle(QWidget& window)
{
    QFile sheet{":/resources/host.qss"};
    sheet.open(QFile::ReadOnly);
    window.setStyleSheet(sheet.readAll());
}

QLabel* label(const QString& text, const char* part)
{
    auto* made = new QLabel{text};
    // Texts may come from the server, and angle brackets in them must not be read as markup.
    made->setTextFormat(Qt::PlainText);
    made->setIndent(0);
    // The style sheet finds the label by this name.
    made->setObjectName(part);
    return made;
}

QWidget* brand()
{
    auto* logo = new QLabel;
    logo->setPixmap(qt::icon("area-items").pixmap(40));

    // The panel has no parent yet; the layout that the caller adds it to takes it over.
    auto* panel = new QWidget;
    panel->setObjectName("brand");
    auto* grid = new QGridLayout{panel};
    grid->setContentsMargins(20, 18, 20, 20);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    // Spans both rows, beside the name and the line below it.
    grid->addWidget(logo, 0, 0, 2, 1);
    grid->addWidget(label(QString::fromStdString(AppNameDesc), "brandName"), 0, 1);
    grid->addWidget(label(qt::translated("Inventory Module"), "brandLine"), 1, 1);
    grid->setColumnStretch(1, 1);
    return panel;
}

} // namespace stkbas::host
