#pragma once
// The requests of the command line: answered by the running copy from its
// alarm clock and clock window, or, for --next and --list when no copy runs,
// from the settings file, which is then only read.

#include "SingleInstance.h"

#include <QString>

#include <string>

namespace core {
class AlarmClock;
} // namespace core

namespace forms {
class TMain_Form;
} // namespace forms

namespace app {

using Answer = platform::SingleInstance::Answer;

// Answers one request in the running copy. "quit" ends the program once the
// answer has gone.
Answer Serve(const QString &verb, const QString &argument, core::AlarmClock &clock, forms::TMain_Form &window);

// --next and --list without a running copy: the settings file of the folder,
// read and never written (no lock, no first-run alarm).
Answer ServeFromFile(const std::string &folder, const QString &verb, const QString &argument);

// The request's verb and argument as the command line gives them.
QString RequestArgument(const QString &request, bool json, int snoozeMinutes);

} // namespace app
