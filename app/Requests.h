#pragma once
// The requests of the command line as the running copy answers them, from
// its alarm clock: the reports, the ring that is out, Reset Alarm and the
// end. The preferences are the window's to show, through the callback the
// program gives.

#include "InstanceProtocol.h"

#include <QString>

#include <functional>

namespace core {
class AlarmClock;
} // namespace core

namespace app {

using Answer = platform::Answer;

// Answers one request in the running copy. "quit" ends the program once the
// answer has gone; "preferences" calls showPreferences.
Answer Serve(const QString &verb, const QString &argument, core::AlarmClock &clock,
             const std::function<void()> &showPreferences);

} // namespace app
