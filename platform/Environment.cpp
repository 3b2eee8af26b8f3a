#include "Environment.h"

#include "DateTime.h"
#include "Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QStandardPaths>

namespace platform {

std::string AppDataFolder()
{
    return fromQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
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
    // Qt takes the first of the list the system has, when a font is first
    // used; asking for the system's fonts here would load them all before
    // the first window shows.
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
}

QString StateFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/zelk-alarm");
}

std::string SnoozeFile()
{
    return fromQ(StateFolder() + QStringLiteral("/snoozes.ini"));
}

namespace {

QString saveFailureNote()
{
    return StateFolder() + QStringLiteral("/save-failed.txt");
}

} // namespace

void LeaveNoteForNextStart(const QString &text)
{
    const QString path = saveFailureNote();
    QDir().mkpath(QFileInfo(path).path());
    QFile note(path);
    if (note.open(QIODevice::WriteOnly | QIODevice::Truncate))
        note.write(text.toUtf8());
}

QString TakeNoteFromLastRun()
{
    QFile note(saveFailureNote());
    if (!note.open(QIODevice::ReadOnly))
        return QString();
    // A note is one message; more than that is not ours to show.
    const QString message = QString::fromUtf8(note.read(4096)).trimmed();
    note.remove();
    return message;
}

namespace {

QIcon iconOfSizes(std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral(":/hicolor/%1x%1/apps/zelk-alarm.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

QIcon ProgramIcon()
{
    // The window system is handed every size there is, so the larger ones
    // stay out: they would cost time and memory at every start.
    return iconOfSizes({16, 22, 24, 32, 48, 64});
}

QIcon StartIcon()
{
    // What a taskbar or a notification area shows at first, scaled to fit.
    return iconOfSizes({32});
}

} // namespace platform
