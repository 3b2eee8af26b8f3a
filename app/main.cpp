// Program entry: the one place where the program is put together, and where
// it ends.
//
// Start: the command line is read before anything else (and before Qt needs
// a display); the environment is settled before any thread starts; the
// settings folder is claimed as the one running copy (a copy that is just
// ending is waited for); the alarm clock opens the settings file; the clock
// window, a view of the clock, is shown; the sources of outside requests
// (session signals, a second start) are connected.
//
// End: however the run ends (Exit, the close box, a signal at the end of the
// session), the event loop returns here and shutdown runs as one explicit
// sequence: nothing from outside is acted on any more, the clock stops and
// saves, and only then does the socket close, so that a request that came
// meanwhile (a status bar's --next) is turned to the saved file and never
// reads it halfway; the sound ends, and the windows and the clock are
// destroyed. A save that fails at the end, or that had to keep another
// program's version of the file beside it, is not shown in a box that would
// hold up a log-out: it is written to standard error and reported at the
// next start.

#include "AlarmClock.h"
#include "CommandLine.h"
#include "DesktopNotifications.h"
#include "Environment.h"
#include "ErrorReport.h"
#include "Requests.h"
#include "RingNotifications.h"
#include "SessionSignals.h"
#include "SettingsReader.h"
#include "SingleInstance.h"
#include "Sound.h"
#include "SystemWaker.h"
#include "TMain_Form.h"
#include "Text.h"
#include "qzFILE.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// A Wayland client can neither place its windows nor bring one to the front,
// and this program does both; under Wayland it runs through XWayland unless
// the user chose a platform.
void preferX11UnderWayland()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// How long a start waits for a copy that is ending to let go of the lock.
constexpr int LockWaitMs = 10000;
// How long --quit waits for the running copy to save and end.
constexpr int QuitWaitMs = 30000;

void nameApplication()
{
    // No display name: Qt would append it to every window title.
    QCoreApplication::setApplicationName(QStringLiteral("Zelk Alarm"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELK_VERSION));
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.data(), 1, std::size_t(bytes.size()), stream);
}

// A request of the command line: answered by the running copy, or, for
// --next and --list, from the settings file when none runs. Needs no display.
// A quit is done once the running copy has ended: it answers first and saves
// after, and a script that edits the file next must find it saved.
int ask(int argc, char *argv[], const app::CommandLine &commandLine, const std::string &folder)
{
    QCoreApplication core(argc, argv);
    const QString argument = app::RequestArgument(commandLine.request, commandLine.json, commandLine.snoozeMinutes);
    const std::optional<app::Answer> answer =
        platform::SingleInstance::Ask(platform::toQ(folder), commandLine.request, argument);
    const app::Answer result = answer ? *answer : app::ServeFromFile(folder, commandLine.request, argument);
    if (answer && result.status == 0 && commandLine.request == QLatin1String("quit") &&
        !platform::SingleInstance::AwaitEnd(platform::toQ(folder), QuitWaitMs)) {
        print(stderr, QStringLiteral("zelk-alarm: Zelk Alarm was asked to end, but has not ended within %1 seconds.\n")
                          .arg(QuitWaitMs / 1000));
        return 1;
    }
    std::FILE *stream =
        result.status == 0 || (result.status == app::ExitNothingDue && result.output.isEmpty()) ? stdout : stderr;
    std::fwrite(result.output.data(), 1, std::size_t(result.output.size()), stream);
    return result.status;
}

} // namespace

int main(int argc, char *argv[])
{
    nameApplication();
    const app::CommandLine commandLine = app::ParseCommandLine(argumentsOf(argc, argv));
    switch (commandLine.action) {
    case app::CommandLine::Action::Help:
        print(stdout, app::HelpText());
        return 0;
    case app::CommandLine::Action::Version:
        print(stdout, app::VersionText());
        return 0;
    case app::CommandLine::Action::Error:
        // Nothing touched, the settings file least of all.
        print(stderr,
              QStringLiteral("zelk-alarm: %1\nTry 'zelk-alarm --help' for the options.\n").arg(commandLine.error));
        return app::ExitUsage;
    case app::CommandLine::Action::Request:
    case app::CommandLine::Action::Run:
        break;
    }
    const std::string folder = qz::PathJoin(platform::AppDataFolder(), "Corvash Software");
    if (commandLine.action == app::CommandLine::Action::Request)
        return ask(argc, argv, commandLine, folder);

    // The environment is changed only here, before any thread starts: the
    // reader's thread reads it (the time zone).
    preferX11UnderWayland();
    // The date and time texts: the separators are fixed by the model; the
    // month names are the user's.
    platform::UseLocaleMonthNames();

    // The one running copy reads the settings file on a thread of its own
    // while the application starts; another copy touches nothing.
    platform::SingleInstance instance(platform::toQ(folder));
    const bool first = instance.Lock();
    // A save that can only write the file in place keeps the old one here.
    const std::string inPlaceCopy = platform::InPlaceSaveCopy(platform::SingleInstance::KeyOf(platform::toQ(folder)));
    std::optional<core::SettingsReader> reading;
    if (first)
        reading.emplace(folder, false, inPlaceCopy);

    QApplication app(argc, argv);
    // The clock window ends the program; a dialog closing while the clock
    // window hides in the notification area must not.
    QApplication::setQuitOnLastWindowClosed(false);
    // Lets the desktop match the windows with the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.corvash.ZelkAlarm"));
    platform::InstallFontSubstitutes();

    if (!first) {
        switch (instance.AwaitTurn(LockWaitMs)) {
        case platform::SingleInstance::Turn::Forward:
            return 0; // the running copy comes forward instead
        case platform::SingleInstance::Turn::Stuck:
            print(stderr, QStringLiteral("zelk-alarm: another copy of Zelk Alarm holds the settings folder but "
                                         "does not answer, and did not end within %1 seconds.\n")
                              .arg(LockWaitMs / 1000));
            return 1;
        case platform::SingleInstance::Turn::Ours:
            reading.emplace(folder, false, inPlaceCopy); // the copy before this one has ended
            break;
        }
    }
    instance.Listen();
    platform::SessionSignals sessionSignals;

    // The clock and its one window: what the window needs first, and the
    // alarms as soon as they are read, at the latest once the window shows.
    app::SystemWaker waker; // outlives the clock, which asks it until Stop
    core::AlarmClock clock;
    clock.SetComputerWaker(&waker);
    clock.SetSnoozeFile(platform::SnoozeFile(platform::SingleInstance::KeyOf(platform::toQ(folder))));
    clock.SetMarkFile(platform::MarkFile(platform::SingleInstance::KeyOf(platform::toQ(folder))));
    clock.OpenHeader(reading->Header());
    if (reading->ContentReady())
        clock.OpenContent(reading->Content());
    forms::TMain_Form mainForm(clock);
    // The rings reach the desktop's notifications too (when there are any).
    platform::DesktopNotifications notifications;
    app::RingNotifications ringNotifications(clock, notifications);

    // The windows' icon waits for the first paint: the window system is
    // handed every size, and decoding them would hold up the first window,
    // which itself shows none.
    bool iconGiven = false;
    const auto giveIcon = [&iconGiven] {
        if (!std::exchange(iconGiven, true))
            QApplication::setWindowIcon(platform::ProgramIcon());
    };
    QObject::connect(&mainForm, &forms::TMain_Form::firstPainted, &mainForm, giveIcon);
    QObject::connect(&clock, &core::AlarmClock::problemFound, &mainForm,
                     [](const QString &text) { platform::ErrorReport::Show(platform::fromQ(text)); });
    QObject::connect(&clock, &core::AlarmClock::soundRequested, &mainForm,
                     [](const std::string &path) { platform::Sound::Play(path); });
    // Every loop ends, also a nested one (a file dialog's), and each unwinds
    // into the shutdown below.
    QObject::connect(&mainForm, &forms::TMain_Form::Closed, &app, [] { QCoreApplication::exit(0); });
    QObject::connect(&sessionSignals, &platform::SessionSignals::sessionEnding, &app,
                     [] { QCoreApplication::exit(0); });
    QObject::connect(&instance, &platform::SingleInstance::activationRequested, &mainForm,
                     [&mainForm] { mainForm.BringForward(); });
    instance.SetRequestHandler([&clock, &mainForm](const QString &verb, const QString &argument) {
        return app::Serve(verb, argument, clock, mainForm);
    });
    // The session manager asks for the data before the session ends.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &clock, [&clock](QSessionManager &) {
        try {
            clock.SaveIfChanged();
        } catch (const std::exception &error) {
            std::fprintf(stderr, "zelk-alarm: %s\n", error.what());
        }
    });
    int status = 0;
    // A signal that came during start-up ends the program before it shows.
    if (!sessionSignals.Received()) {
        clock.Start();
        // Started minimised as a shortcut set to "minimised" would start it:
        // to the notification area when that option is on and there is one.
        if (commandLine.minimized) {
            mainForm.ShowMinimizedAtStart();
            // No window is painted: the icon comes as the loop starts.
            QTimer::singleShot(0, &mainForm, giveIcon);
        } else {
            mainForm.show();
        }
        if (!clock.Opened()) {
            // The window goes out and is drawn while the last alarms are read.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
            clock.OpenContent(reading->Content());
        }
        // What the last run could not tell as it ended, once the clock is
        // open and running (its box holds up nothing, see ErrorReport).
        const QString lastEnd = platform::TakeNoteFromLastRun();
        if (!lastEnd.isEmpty())
            QTimer::singleShot(0, &mainForm, [lastEnd] { platform::ErrorReport::Show(platform::fromQ(lastEnd)); });
        status = QApplication::exec();
    }

    // Shutdown, in this order: nothing from outside is acted on any more,
    // the clock stops and writes the file, the socket closes (requests that
    // came meanwhile then read the saved file), the sound ends; the windows
    // and the clock are destroyed when this scope ends.
    QObject::disconnect(&sessionSignals, nullptr, nullptr, nullptr);
    QObject::disconnect(&instance, nullptr, nullptr, nullptr);
    instance.SetRequestHandler(nullptr);
    QObject::disconnect(&clock, &core::AlarmClock::problemFound, nullptr, nullptr);
    platform::ErrorReport::CloseAll();
    if (!clock.Opened()) // ended before the window showed
        clock.OpenContent(reading->Content());
    clock.Stop();
    // What the save has to say (its reports are queued) goes to standard
    // error and to the next start.
    QString untold;
    QObject::connect(&clock, &core::AlarmClock::problemFound, &clock, [&untold](const QString &text) {
        std::fprintf(stderr, "zelk-alarm: %s\n", qPrintable(text));
        untold = "When Zelk Alarm last ended: " + text;
    });
    try {
        clock.Save();
        QCoreApplication::sendPostedEvents(&clock, QEvent::MetaCall);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "zelk-alarm: %s\n", error.what());
        untold = "When Zelk Alarm last ended, it could not save its settings: " + platform::toQ(error.what());
    }
    if (!untold.isEmpty())
        platform::LeaveNoteForNextStart(untold);
    instance.Release();
    platform::Sound::Shutdown();
    return status;
}
