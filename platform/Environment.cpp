#include "Environment.h"

#include "DateTime.h"
#include "Text.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QStandardPaths>

namespace platform {

std::string AppDataFolder()
{
    return fromQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

void ForceDirectories(const std::string &folder)
{
    QDir().mkpath(toQ(folder));
}

void UseLocaleMonthNames()
{
    const QLocale locale;
    zelk::FormatSettings &settings = zelk::FormatSettings::Current();
    for (int month = 1; month <= 12; ++month) {
        settings.ShortMonthNames[month - 1] = fromQ(locale.monthName(month, QLocale::ShortFormat));
        settings.LongMonthNames[month - 1] = fromQ(locale.monthName(month, QLocale::LongFormat));
    }
}

void InstallFontSubstitutes()
{
    const QStringList families = QFontDatabase::families();
    const QString sans = families.contains("Liberation Sans") ? "Liberation Sans" : "DejaVu Sans";
    QFont::insertSubstitution("MS Sans Serif", sans);
    QFont::insertSubstitution("Arial", sans);
}

} // namespace platform
