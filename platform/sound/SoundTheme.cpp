/*
 * Finds the file to play for a named sound by trying themes, locale folders and base folders in a
 * fixed order of preference. Find() builds the chain of themes and the list of locale folders
 * once, then looks through both for the name and, failing that, for ever shorter forms of it.
 * AlarmSound() feeds it the theme named in the desktop's settings and the data folders from the
 * environment. Nothing is kept between calls: the environment and the index files are read anew,
 * so a change counts from the next lookup. An empty string means that nothing was found.
 */
#include "SoundTheme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <optional>

namespace platform {

namespace {

// In order of preference: firstFile() takes the first that exists.
const QStringList kExtensions{QStringLiteral(".oga"), QStringLiteral(".ogg"), QStringLiteral(".wav")};

// An ini file's sections, each a table of its keys, as far as the sound
// specifications need it: no localized keys, no escapes.
using Ini = QHash<QString, QHash<QString, QString>>;

// A file that cannot be opened gives an empty table, so callers need no separate error path. A
// section that appears twice is merged, and the later of two equal keys wins.
Ini readIni(const QString &path)
{
    Ini ini;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ini;
    QString section;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine(64 * 1024)).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Only the first equals sign splits, so "a=b=c" gives "a" the value "b=c"; a line with
        // nothing before the sign is passed over.
        if (equals > 0)
            ini[section].insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return ini;
}

QStringList list(const QString &value)
{
    QStringList items;
    for (const QString &item : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!item.trimmed().isEmpty())
            items << item.trimmed();
    }
    return items;
}

// A theme's description: the first index.theme among the base folders.
struct Theme {
    // In the file's order, which becomes the order of fallback in themeChain().
    QStringList inherits;
    QStringList directories; // stereo ones first
};

// The first index.theme found decides alone: if it has no "Sound Theme" section, later base
// folders are not asked. The sounds themselves may still come from any base folder, see
// findInTheme().
std::optional<Theme> readTheme(const QString &name, const QStringList &baseDirs)
{
    for (const QString &base : baseDirs) {
        const QString path = base + QLatin1Char('/') + name + QStringLiteral("/index.theme");
        if (!QFileInfo(path).isFile())
            continue;
        const Ini ini = readIni(path);
        const auto head = ini.constFind(QStringLiteral("Sound Theme"));
        if (head == ini.cend())
            return std::nullopt;
        Theme theme;
        theme.inherits = list(head->value(QStringLiteral("Inherits")));
        QStringList others;
        for (const QString &directory : list(head->value(QStringLiteral("Directories")))) {
            // A directory without a section of its own has an empty profile and goes with the
            // others. Order is kept within both groups: a, b, c with only b stereo becomes b, a,
            // c.
            const QString profile = ini.value(directory).value(QStringLiteral("OutputProfile"));
            (profile == QLatin1String("stereo") ? theme.directories : others) << directory;
        }
        theme.directories << others;
        return theme;
    }
    return std::nullopt;
}

// The theme, then those it inherits from (each once), then "freedesktop".
QStringList themeChain(const QString &theme, const QStringList &baseDirs)
{
    QStringList chain;
    const auto visit = [&](const auto &self, const QString &name) -> void {
        // Ends cycles: with A and B inheriting each other, the chain is A, B, freedesktop. The
        // name must be added before its parents are visited for this to work. "freedesktop" is
        // skipped here so that it comes once, and last.
        if (name.isEmpty() || chain.contains(name) || name == QLatin1String("freedesktop"))
            return;
        chain << name;
        if (const std::optional<Theme> found = readTheme(name, baseDirs)) {
            for (const QString &parent : found->inherits)
                self(self, parent);
        }
    };
    visit(visit, theme);
    chain << QStringLiteral("freedesktop");
    return chain;
}

// The message locale's forms, most particular first, then "C" and none.
QStringList localeFolders()
{
    QString locale;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty())
            break;
    }
    QStringList folders;
    const qsizetype dot = locale.indexOf(QLatin1Char('.'));
    const qsizetype at = locale.indexOf(QLatin1Char('@'));
    QString full = locale;
    // Drops the encoding but keeps the modifier: "de_DE.UTF-8@euro" becomes "de_DE@euro", which
    // then yields the folders de_DE@euro, de_DE, de, C and the empty one.
    if (dot >= 0)
        full = locale.left(dot) + (at > dot ? locale.mid(at) : QString());
    if (!full.isEmpty() && full != QLatin1String("C") && full != QLatin1String("POSIX")) {
        folders << full;
        const QString noModifier = full.section(QLatin1Char('@'), 0, 0);
        if (!folders.contains(noModifier))
            folders << noModifier;
        const QString language = noModifier.section(QLatin1Char('_'), 0, 0);
        if (!folders.contains(language))
            folders << language;
    }
    // The empty entry stands for the theme's directory itself.
    folders << QStringLiteral("C") << QString();
    return folders;
}

QString firstFile(const QString &stem)
{
    for (const QString &extension : kExtensions) {
        if (QFileInfo(stem + extension).isFile())
            return stem + extension;
    }
    return {};
}

// The directory weighs more than the locale, and the locale more than the base folder: an
// untranslated sound in the first directory beats a translated one in the second.
QString findInTheme(const QString &name, const QString &themeName, const QStringList &baseDirs,
                    const QStringList &locales)
{
    const std::optional<Theme> theme = readTheme(themeName, baseDirs);
    if (!theme)
        return {};
    for (const QString &directory : theme->directories) {
        for (const QString &locale : locales) {
            for (const QString &base : baseDirs) {
                QString folder = base + QLatin1Char('/') + themeName + QLatin1Char('/') + directory;
                if (!locale.isEmpty())
                    folder += QLatin1Char('/') + locale;
                const QString file = firstFile(folder + QLatin1Char('/') + name);
                if (!file.isEmpty())
                    return file;
            }
        }
    }
    return {};
}

} // namespace

QString SoundTheme::Find(const QString &name, const QString &theme, const QStringList &baseDirs)
{
    const QStringList chain = themeChain(theme, baseDirs);
    const QStringList locales = localeFolders();
    // "alarm-clock-elapsed" is followed by "alarm-clock", then "alarm". A shorter name is tried
    // only after the whole chain has failed, so a parent theme's exact sound beats the theme's own
    // general one.
    for (QString candidate = name; !candidate.isEmpty();) {
        for (const QString &themeName : chain) {
            const QString file = findInTheme(candidate, themeName, baseDirs, locales);
            if (!file.isEmpty())
                return file;
        }
        // Sounds lying outside any theme, directly in a base folder.
        for (const QString &base : baseDirs) {
            const QString file = firstFile(base + QLatin1Char('/') + candidate);
            if (!file.isEmpty())
                return file;
        }
        const qsizetype dash = candidate.lastIndexOf(QLatin1Char('-'));
        candidate = dash > 0 ? candidate.left(dash) : QString();
    }
    return {};
}

QString SoundTheme::AlarmSound()
{
    return Find(QString::fromLatin1(kAlarmSound), DesktopTheme(), BaseDirs());
}

QStringList SoundTheme::BaseDirs()
{
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share/:/usr/share/");
    QStringList bases{QDir::cleanPath(home) + QStringLiteral("/sounds")};
    for (const QString &dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // Cleaning the path first lets "/usr/share/" and "/usr/share" count as one folder.
        const QString base = QDir::cleanPath(dir) + QStringLiteral("/sounds");
        if (!bases.contains(base))
            bases << base;
    }
    return bases;
}

// The user's folder comes before the system's, and within each folder KDE's setting before GTK 4's
// and GTK 3's. The theme need not be installed: the chain ends in "freedesktop" anyway.
QString SoundTheme::DesktopTheme()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    QStringList folders{config};
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    folders << dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Names only: a theme name never holds a slash or a comma.
    const auto usable = [](const QString &name) {
        return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char(','));
    };
    for (const QString &folder : folders) {
        const QString kde = readIni(folder + QStringLiteral("/kdeglobals"))
                                .value(QStringLiteral("Sounds"))
                                .value(QStringLiteral("Theme"));
        if (usable(kde))
            return kde;
        for (const char *gtk : {"/gtk-4.0/settings.ini", "/gtk-3.0/settings.ini"}) {
            QString name = readIni(folder + QString::fromLatin1(gtk))
                               .value(QStringLiteral("Settings"))
                               .value(QStringLiteral("gtk-sound-theme-name"));
            // The length test keeps a lone quote mark from counting as both ends of a pair.
            if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
                name = name.mid(1, name.size() - 2);
            if (usable(name))
                return name;
        }
    }
    return QStringLiteral("freedesktop");
}

} // namespace platform
