#pragma once
// Starting the program with the user's desktop session, through the
// freedesktop autostart folder: an entry there starts the program minimised
// when the session starts. The entry belongs to the user (the settings file
// is left alone); desktops list it in their own start-up settings too, and
// the user may edit it there or by hand. So switching it off marks it
// Hidden=true, as desktops do, instead of deleting it, and switching it on
// again keeps the user's lines and refreshes only what starts the program.

#include <QString>

namespace platform {

// $XDG_CONFIG_HOME/autostart/zelk-alarm.desktop
QString AutostartFile();
// Whether the entry exists and is not switched off: Hidden=true, or a
// desktop's own X-GNOME-Autostart-enabled=false, in its [Desktop Entry]
// group. Keys are read as desktop entries define them (blanks around "="
// ignored; a boolean is "true" or "false", in lower case).
bool AutostartEnabled();
// Switches the entry on for the given program (writing it, or removing the
// marks that switch it off and refreshing its Exec line) or off (marking it
// Hidden=true; no entry is left as it is). A failure, or a program path the
// entry cannot hold (a control character other than tab, line feed or
// carriage return), raises EFCreateError with the reason.
void SetAutostart(bool enabled, const QString &program);

} // namespace platform
