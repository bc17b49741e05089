#include "platform/classes/ini.h"

#include "platform/tables/globals.h"

#include <QSettings>
#include <QStandardPaths>

namespace stkbas {
namespace {

QString keyOf(std::string_view section, std::string_view entry)
{
    return QString::fromUtf8(section) + '/' + QString::fromUtf8(entry);
}

} // namespace

INICLASS* IniManagerInUse = nullptr;

std::string INICLASS::path() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return fmt::format("{}/{}/{}", folder.toStdString(), AppNameDesc, fileName_);
}

Value INICLASS::fetch(std::string_view section, std::string_view entry, const Value& otherwise) const
{
    const QVariant found = QSettings{QString::fromStdString(path()), QSettings::IniFormat}.value(keyOf(section, entry));
    return found.isValid() ? found.toString().toStdString() : otherwise;
}

bool INICLASS::update(std::string_view section, std::string_view entry, const Value& value) const
{
    QSettings file{QString::fromStdString(path()), QSettings::IniFormat};
    file.setValue(keyOf(section, entry), QString::fromStdString(value.text()));
    file.sync();
    return file.status() == QSettings::NoError;
}

} // namespace stkbas
