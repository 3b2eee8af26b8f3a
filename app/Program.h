#pragma once
// The program put together: the one place that knows every part (the
// clock, its window, the notifications, the running copy's socket, the
// session), starts them in their order, wires them, and ends them in one
// sequence however the run ends.
//
// Start: the environment is settled before any thread starts; the settings
// folder is claimed as the one running copy (a copy that is just ending is
// waited for) and its file is read on a thread of its own; the alarm clock
// opens it; the clock window, a view of the clock, is shown; the sources of
// outside requests (session signals, a second start, the command line's
// requests) are connected.
//
// End: however the run ends (Exit, the close box, a signal at the end of the
// session), the event loop returns and shutdown runs as one explicit
// sequence: nothing from outside is acted on any more, the clock stops and
// saves, and only then does the socket close, so that a request that came
// meanwhile (a status bar's --next) is turned to the saved file and never
// reads it halfway; the sound ends, and the windows and the clock are
// destroyed. A save that fails at the end, or that had to keep another
// program's version of the file beside it, is not shown in a box that would
// hold up a log-out: it is written to standard error and reported at the
// next start.

#include "AudioState.h"
#include "CommandLine.h"

#include <future>
#include <memory>
#include <optional>
#include <string>

class QApplication;

namespace core {
class AlarmClock;
class SettingsReader;
} // namespace core

namespace forms {
class TMain_Form;
} // namespace forms

namespace platform {
class DesktopNotifications;
class SessionSignals;
class SingleInstance;
} // namespace platform

namespace app {

class SystemWaker;

class RingNotifications;

class Program {
public:
    // The command line is read (a run, not a request); folder is the
    // settings folder.
    Program(int &argc, char **argv, const CommandLine &commandLine, std::string folder);
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Starts, runs until the program ends, shuts down; the exit status.
    int Run();

private:
    // The environment, the lock and the reading, the application; a status
    // when this copy ends here (another runs).
    std::optional<int> start();
    // The clock, its window, the notifications, and what connects them.
    void assemble();
    // Shows the window, opens the last alarms, runs the event loop.
    int exec();
    void shutdown();
    // The clock's sounds to the player, and Stop Sound to the clock.
    void wireSound(core::AlarmClock &clock, forms::TMain_Form &mainForm);
    // Asks whether a sound can be heard, and tells the clock when the answer
    // comes; one question at a time.
    void askAudio();
    // The windows' icon, once.
    void giveIcon();

    int &m_argc;
    char **m_argv;
    const CommandLine m_commandLine;
    const std::string m_folder;
    std::string m_inPlaceCopy;
    bool m_iconGiven = false;
    // The player's request for the ring's sound asked for last (0: none).
    uint64_t m_soundId = 0;
    std::future<platform::AudioState> m_audioQuery;

    // In the order they are made; they go in the reverse one.
    std::unique_ptr<platform::SingleInstance> m_instance;
    std::unique_ptr<core::SettingsReader> m_reading;
    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<platform::SessionSignals> m_sessionSignals;
    // Outlives the clock, which asks it until Stop.
    std::unique_ptr<SystemWaker> m_waker;
    std::unique_ptr<core::AlarmClock> m_clock;
    std::unique_ptr<forms::TMain_Form> m_mainForm;
    std::unique_ptr<platform::DesktopNotifications> m_notifications;
    std::unique_ptr<RingNotifications> m_ringNotifications;
};

} // namespace app
