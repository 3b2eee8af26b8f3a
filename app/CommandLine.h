#pragma once
// The program's command line, read before anything else is touched and
// before Qt needs a display: starting the program (minimised or not), the
// texts --help and --version print, and the requests a script sends to the
// running copy (--next, --list, --preferences, --reset, --snooze, --dismiss,
// --quit, with --json for the first two). Qt's own options (-platform,
// -display, -style ...) are left for the application to take.

#include <QString>
#include <QStringList>

namespace app {

struct CommandLine {
    enum class Action { Run, Help, Version, Request, Error };
    Action action = Action::Run;
    bool minimized = false;
    // For Request: "next", "list", "preferences", "reset", "snooze",
    // "dismiss" or "quit".
    QString request;
    bool json = false;
    // For --snooze=MINUTES; 0: the option's length.
    int snoozeMinutes = 0;
    // For Error: what was wrong, as one sentence.
    QString error;
};

// Reads the arguments (the program's name first).
CommandLine ParseCommandLine(const QStringList &arguments);
QString HelpText();
QString VersionText();

// Exit statuses.
inline constexpr int ExitNothingDue = 1; // --next with nothing due; a refused request
inline constexpr int ExitUsage = 2;      // an unknown option or argument; an answer cut off
inline constexpr int ExitNotRunning = 3; // a request for the running copy, and none runs

} // namespace app
