/*
 * Sets up how the whole application is drawn and supplies its icons and translated texts.
 * applyLook installs a Fusion-based style, then the palette, font, window icon and style sheet.
 * That style answers Qt's requests for message box icons through the same icon function the rest
 * of the program calls, so both draw on one set of SVG resources.
 */
#include "platform/runtime/qt/look.h"

#include "platform/classes/translator.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QProxyStyle>
#include <QSvgRenderer>

namespace stkbas::qt {
namespace {

constexpr int FontPixels = 13;

class Style final : public QProxyStyle {
public:
    Style() : QProxyStyle{"Fusion"} {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        // Zero switches a hint off: dialog buttons go without icons, a combo box drops its list
        // below itself instead of laying it over the box, and disabled text gets no etched shadow.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_ComboBox_Popup || hint == SH_EtchDisabledText)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (which) {
        case SP_MessageBoxCritical: return icon("stop");
        case SP_MessageBoxQuestion: return icon("question");
        case SP_MessageBoxWarning: return icon("exclamation");
        case SP_MessageBoxInformation: return icon("information");
        default: return QProxyStyle::standardIcon(which, option, widget);
        }
    }
};

QPalette colours()
{
    QPalette palette{QColor{"#f3f5f8"}};
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor{"#f7f9fb"});
    palette.setColor(QPalette::Highlight, QColor{"#1f6fb2"});
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, QColor{"#1d2733"});
        // The two-argument setColor above writes every colour group, so the disabled shade has to
        // come after it or it would be overwritten.
        palette.setColor(QPalette::Disabled, role, QColor{"#7d8896"});
    }
    return palette;
}

} // namespace

void applyLook()
{
    // QApplication takes ownership of the style.
    QApplication::setStyle(new Style);
    QApplication::setPalette(colours());
    QFont font{QStringList{"Noto Sans", "DejaVu Sans"}};
    font.setPixelSize(FontPixels);
    QApplication::setFont(font);
    QApplication::setWindowIcon(icon("gear"));

    QFile sheet{":/resources/look.qss"};
    sheet.open(QFile::ReadOnly);
    qApp->setStyleSheet(sheet.readAll());
}

QIcon icon(const QString& name)
{
    QSvgRenderer drawing{":/resources/icons/" + name + ".svg"};
    QIcon icon;
    // Each size is drawn from the vector image itself, so a 16 pixel icon is not a shrunken 96
    // pixel one.
    for (const int size : {16, 32, 48, 96}) {
        QPixmap image{size, size};
        image.fill(Qt::transparent);
        QPainter painter{&image};
        drawing.render(&painter);
        painter.end();
        icon.addPixmap(image);
    }
    return icon;
}

QString translated(const std::string& text)
{
    return QString::fromStdString(ModuleTranslator.translate(text));
}

} // namespace stkbas::qt
