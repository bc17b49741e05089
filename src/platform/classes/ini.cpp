#include "platform/classes/ini.h"

#include "platform/tables/globals.h"

#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <filesystem>

namespace stkbas {
namespace {

QString keyOf(std::string_view section, std::string_view entry)
{
    return QString::fromUtf8(section) + '/' + QString::fromUtf8(entry);
}

/// The lines of a file that QSettings wrote that give a key its value, which is one each; none if it ends cut short.
qsizetype linesOfKeys(const QString& name)
{
    QFile file{name};
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = file.readAll();
    if (!text.isEmpty() && !text.endsWith('\n'))
        return -1;
    return std::ranges::count_if(text.split('\n'),
                                 [](const QByteArray& line) { return !line.isEmpty() && !line.startsWith('['); });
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
    return update(std::array{Line{section, entry, value}});
}

// QSettings does not notice that a write fell short, and would put a cut file in the place of the whole one. So the
// new file is written beside the old one, its lines are counted, and only then is it put in its place. (QSettings
// itself would read back what it holds in memory, not what reached the disk.)
bool INICLASS::update(std::span<const Line> lines) const
{
    const QString name = QString::fromStdString(path());
    const QString beside = name + ".new";
    const QScopeGuard leftover{[&] { QFile::remove(beside); }};
    QFile::remove(beside);
    if (QFile::exists(name) && !QFile::copy(name, beside))
        return false;

    qsizetype keys = 0;
    {
        QSettings file{beside, QSettings::IniFormat};
        for (const Line& line : lines)
            file.setValue(keyOf(line.section, line.entry), QString::fromStdString(line.value.text()));
        file.sync();
        if (file.status() != QSettings::NoError)
            return false;
        keys = file.allKeys().size();
    }
    if (linesOfKeys(beside) != keys)
        return false;
    std::error_code failure;
    std::filesystem::rename(beside.toStdString(), name.toStdString(), failure);
    return !failure;
}

} // namespace stkbas
