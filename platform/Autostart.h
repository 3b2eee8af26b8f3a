#pragma once
// Starting the program with the user's desktop session, through the
// freedesktop autostart folder: an entry there starts the program minimised
// when the session starts. The entry belongs to the user (the settings file
// is left alone); desktops list it in their own start-up settings too.

#include <QString>

namespace platform {

// $XDG_CONFIG_HOME/autostart/zelk-alarm.desktop
QString AutostartFile();
// Whether the entry exists and is not switched off (Hidden=true, or a
// desktop's own X-GNOME-Autostart-enabled=false).
bool AutostartEnabled();
// Writes the entry to start the given program, or removes it. A failure
// raises EFCreateError with the system's reason.
void SetAutostart(bool enabled, const QString &program);

} // namespace platform
