#pragma once
// What the program takes from its surroundings at start: the user's
// application-data folder, the month names of the user's locale, fonts
// standing in for the ones the windows name, and its icon.

#include <QIcon>

#include <string>

namespace platform {

// The user's application-data folder ($XDG_CONFIG_HOME, else ~/.config), or
// an empty text when there is none.
std::string AppDataFolder();
// Creates a folder and every missing parent; failure is left to later use.
void ForceDirectories(const std::string &folder);
// Month names for date texts from the user's locale (UTF-8).
void UseLocaleMonthNames();
// Maps the fonts the windows name onto fonts this system has.
void InstallFontSubstitutes();
// The program's icon at the sizes the desktop asks for, from the resources.
QIcon ProgramIcon();

// The program's own state, which is not a setting ($XDG_STATE_HOME, else
// ~/.local/state, then zelk-alarm): the snoozes that are pending, and the
// note below.
QString StateFolder();

// A save that failed as the program ended is told again at the next start:
// a note in the user's state folder ($XDG_STATE_HOME, else ~/.local/state)
// holds its message until then. Leaving one is best effort.
void LeaveSaveFailureNote(const QString &message);
// The message of a note left by the last run, which is removed; empty when
// there is none.
QString TakeSaveFailureNote();

} // namespace platform
