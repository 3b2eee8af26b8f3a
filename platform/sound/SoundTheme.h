#pragma once
// Finds a sound of the desktop's sound theme by its name, as the freedesktop
// Sound Theme and Sound Naming specifications say: in the theme's folders
// under each base folder (XDG_DATA_HOME/sounds, then each of XDG_DATA_DIRS),
// then in the themes it inherits from, then in "freedesktop", then among the
// unthemed sounds; a name that is not found is tried again without its last
// "-part" ("alarm-clock-elapsed", "alarm-clock", "alarm").

#include <QString>
#include <QStringList>

namespace platform {

class SoundTheme {
public:
    // The stand-in for an alarm's sound.
    static constexpr const char *kAlarmSound = "alarm-clock-elapsed";

    // The file of `name` in `theme`, or an empty string.
    static QString Find(const QString &name, const QString &theme, const QStringList &baseDirs);
    // The alarm's stand-in sound of the desktop's theme, or an empty string.
    static QString AlarmSound();

    // The folders sounds are looked for in, as the environment gives them.
    static QStringList BaseDirs();
    // The desktop's chosen theme where it is kept in a file (GTK's
    // settings.ini, KDE's kdeglobals); "freedesktop" when none says.
    static QString DesktopTheme();
};

} // namespace platform
