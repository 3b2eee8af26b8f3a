#pragma once
// The language the program speaks: the first of the user's languages
// (QLocale::system().uiLanguages(), from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG) that it has a translation for, with Qt's own translation of its
// dialogs and buttons beside it. Without one (English, the C locale) every
// text and format is the program's own English.
//
// In a translated interface the model's texts are worded in that language
// too, and times and dates are written as its locale writes them.

#include <QLocale>
#include <QString>

namespace platform {

// Installs the translations for the user's languages, or for the languages
// given (locale names such as "de-DE" or "pt_BR", the first first), and the
// model's wording to match. Returns the language chosen ("de", "pt_BR"),
// empty for English. Before the application exists the windows' translations
// wait for it; the model's texts and translate() below speak at once.
QString InstallLanguage();
QString InstallLanguage(const QStringList &languages);
// Back to English (tests).
void RemoveLanguage();

// Whether a translation is in force.
bool Translated();
// The locale whose formats a translated interface writes times and dates
// in; QLocale::c() in English.
QLocale TextLocale();

// A text in the program's language, before the application exists as after
// (QCoreApplication::translate needs one): the command line's texts.
QString translate(const char *context, const char *source, const char *disambiguation = nullptr, int n = -1);

// The program's languages, as locale names ("de", "pt_BR", ...).
QStringList ProgramLanguages();

} // namespace platform
