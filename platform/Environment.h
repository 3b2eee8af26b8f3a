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
// Month names for date texts from the user's locale (UTF-8).
void UseLocaleMonthNames();
// Maps the fonts the windows name onto fonts this system has.
void InstallFontSubstitutes();
// The program's icon at the sizes the desktop asks for, from the resources,
// each size decoded when it is first drawn.
QIcon ProgramIcon();
// A 16-pixel button glyph of the resources that was drawn at build time
// (:/icons/NAME-SIDE.png at 1x, 1.5x and 2x), so that showing it needs no
// SVG engine.
QIcon ButtonPicture(const QString &name);

// The program's own state, which is not a setting ($XDG_STATE_HOME, else
// ~/.local/state, then zelk-alarm): the snoozes that are pending, the mark
// of how far time was handled, and the note below.
QString StateFolder();
// Where the pending snoozes of one settings folder's copy are kept, in that
// folder, by the folder's key (SingleInstance::KeyOf): copies over other
// settings folders keep theirs apart.
std::string SnoozeFile(const QString &folderKey);
// Where that copy keeps the mark of how far it handled time, beside its
// snoozes, by the same key.
std::string MarkFile(const QString &folderKey);
// Where a save that can only write one settings folder's file in place keeps
// the old file until it is done (see TMemIniFile::SetInPlaceCopy), in the
// state folder, by the folder's key as above.
std::string InPlaceSaveCopy(const QString &folderKey);

// What the program could not tell the user as it ended (a save that failed,
// or one that kept another program's version of the file) is told at the
// next start: a note in the state folder holds the text until then. Leaving
// one is best effort.
void LeaveNoteForNextStart(const QString &text);
// The text of a note left by the last run, which is removed; empty when
// there is none.
QString TakeNoteFromLastRun();

} // namespace platform
