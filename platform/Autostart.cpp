#include "Autostart.h"

#include "Errors.h"
#include "Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {

// A program path as the Exec key wants it: quoted when it holds anything
// but plain characters, with the reserved ones escaped.
QString execArgument(const QString &path)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool plain = true;
    for (QChar c : path)
        plain = plain && !reserved.contains(c);
    if (plain)
        return path;
    QString quoted;
    for (QChar c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    // The desktop file's own escaping doubles every backslash once more.
    quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    return '"' + quoted + '"';
}

[[noreturn]] void cannotCreate(const QString &path, const QString &reason)
{
    throw zelk::EFCreateError(zelk::FileCreateMessage(fromQ(path), fromQ(reason)));
}

} // namespace

QString AutostartFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/zelk-alarm.desktop");
}

bool AutostartEnabled()
{
    QFile file(AutostartFile());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &raw : lines) {
        const QByteArray line = raw.trimmed();
        if (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false")
            return false;
    }
    return true;
}

void SetAutostart(bool enabled, const QString &program)
{
    const QString path = AutostartFile();
    if (!enabled) {
        QFile file(path);
        if (file.exists() && !file.remove())
            cannotCreate(path, file.errorString());
        return;
    }
    if (!QDir().mkpath(QFileInfo(path).path()))
        cannotCreate(path, QStringLiteral("The folder cannot be made"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        cannotCreate(path, file.errorString());
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Zelk Alarm\n"
                                        "Comment=Alarm clock, started minimised with the session\n"
                                        "Exec=%1 --minimized\n"
                                        "Icon=zelk-alarm\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(execArgument(program));
    file.write(text.toUtf8());
    if (!file.commit())
        cannotCreate(path, file.errorString());
}

} // namespace platform
