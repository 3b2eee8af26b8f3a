#pragma once
// The copy started with a request on its command line: it asks the running
// copy and prints the answer, or, for --next and --list when none runs,
// answers from the settings file, which is then only read. It needs no
// display and no window.

#include "CommandLine.h"
#include "InstanceProtocol.h"

#include <QString>

#include <string>

namespace app {

// Asks the request of the command line about the settings folder, prints
// the answer and returns the exit status. A quit is done once the running
// copy has ended: it answers first and saves after, and a script that edits
// the file next must find it saved.
int Ask(int argc, char *argv[], const CommandLine &commandLine, const std::string &folder);

// --next and --list without a running copy: the settings file of the folder,
// read and never written (no lock, no first-run alarm).
platform::Answer ServeFromFile(const std::string &folder, const QString &verb, const QString &argument);

// The request's verb and argument as the command line gives them.
QString RequestArgument(const QString &request, bool json, int snoozeMinutes);

} // namespace app
