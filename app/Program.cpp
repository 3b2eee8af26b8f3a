#include "Program.h"

#include "AlarmClock.h"
#include "AudioState.h"
#include "DesktopNotifications.h"
#include "Environment.h"
#include "ErrorReport.h"
#include "Requests.h"
#include "RingNotifications.h"
#include "SessionSignals.h"
#include "SettingsReader.h"
#include "SingleInstance.h"
#include "Sound.h"
#include "SoundPlayer.h"
#include "SystemWaker.h"
#include "TMain_Form.h"
#include "Text.h"

#include <QApplication>
#include <QFileInfo>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>

namespace app {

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

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.data(), 1, std::size_t(bytes.size()), stream);
}

} // namespace

Program::Program(int &argc, char **argv, const CommandLine &commandLine, std::string folder)
    : m_argc(argc)
    , m_argv(argv)
    , m_commandLine(commandLine)
    , m_folder(std::move(folder))
{}

Program::~Program() = default;

void Program::giveIcon()
{
    if (!std::exchange(m_iconGiven, true))
        QApplication::setWindowIcon(platform::ProgramIcon());
}

int Program::Run()
{
    if (const std::optional<int> ended = start())
        return *ended;
    assemble();
    const int status = exec();
    shutdown();
    return status;
}

std::optional<int> Program::start()
{
    // The environment is changed only here, before any thread starts: the
    // reader's thread reads it (the time zone).
    preferX11UnderWayland();
    // The date and time texts: the separators are fixed by the model; the
    // month names are the user's.
    platform::UseLocaleMonthNames();

    // The one running copy reads the settings file on a thread of its own
    // while the application starts; another copy touches nothing.
    m_instance = std::make_unique<platform::SingleInstance>(platform::toQ(m_folder));
    const bool first = m_instance->Lock();
    // A save that can only write the file in place keeps the old one here.
    m_inPlaceCopy = platform::InPlaceSaveCopy(platform::SingleInstance::KeyOf(platform::toQ(m_folder)));
    if (first)
        m_reading = std::make_unique<core::SettingsReader>(m_folder, false, m_inPlaceCopy);

    m_app = std::make_unique<QApplication>(m_argc, m_argv);
    // The clock window ends the program; a dialog closing while the clock
    // window hides in the notification area must not.
    QApplication::setQuitOnLastWindowClosed(false);
    // Lets the desktop match the windows with the installed menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.corvash.ZelkAlarm"));
    platform::InstallFontSubstitutes();

    if (!first) {
        switch (m_instance->AwaitTurn(LockWaitMs)) {
        case platform::SingleInstance::Turn::Forward:
            return 0; // the running copy comes forward instead
        case platform::SingleInstance::Turn::Stuck:
            print(stderr, QCoreApplication::translate("Program", "zelk-alarm: another copy of Zelk Alarm holds the "
                                                                 "settings folder but does not answer, and did not "
                                                                 "end within %1 seconds.\n")
                              .arg(LockWaitMs / 1000));
            return 1;
        case platform::SingleInstance::Turn::Ours:
            // the copy before this one has ended
            m_reading = std::make_unique<core::SettingsReader>(m_folder, false, m_inPlaceCopy);
            break;
        }
    }
    m_instance->Listen();
    m_sessionSignals = std::make_unique<platform::SessionSignals>();
    return std::nullopt;
}

void Program::assemble()
{
    // The clock and its one window: what the window needs first, and the
    // alarms as soon as they are read, at the latest once the window shows.
    m_waker = std::make_unique<SystemWaker>();
    m_clock = std::make_unique<core::AlarmClock>();
    core::AlarmClock &clock = *m_clock;
    clock.SetComputerWaker(m_waker.get());
    clock.SetSnoozeFile(platform::SnoozeFile(platform::SingleInstance::KeyOf(platform::toQ(m_folder))));
    clock.SetMarkFile(platform::MarkFile(platform::SingleInstance::KeyOf(platform::toQ(m_folder))));
    clock.OpenHeader(m_reading->Header());
    if (m_reading->ContentReady())
        clock.OpenContent(m_reading->Content());
    m_mainForm = std::make_unique<forms::TMain_Form>(clock);
    forms::TMain_Form &mainForm = *m_mainForm;
    // The rings reach the desktop's notifications too (when there are any).
    m_notifications = std::make_unique<platform::DesktopNotifications>();
    m_ringNotifications = std::make_unique<RingNotifications>(clock, *m_notifications);

    // The windows' icon waits for the first paint: the window system is
    // handed every size, and decoding them would hold up the first window,
    // which itself shows none.
    QObject::connect(&mainForm, &forms::TMain_Form::firstPainted, &mainForm, [this] { giveIcon(); });
    // Whether a sound can be heard is asked when a view needs it (and at
    // every ring), never at the start.
    QObject::connect(&clock, &core::AlarmClock::audioWanted, &mainForm, [this] { askAudio(); });
    QObject::connect(&clock, &core::AlarmClock::problemFound, &mainForm,
                     [](const QString &text) { platform::ErrorReport::Show(platform::fromQ(text)); });
    wireSound(clock, mainForm);
    // Every loop ends, also a nested one (a file dialog's), and each unwinds
    // into the shutdown.
    QObject::connect(&mainForm, &forms::TMain_Form::Closed, m_app.get(), [] { QCoreApplication::exit(0); });
    QObject::connect(m_sessionSignals.get(), &platform::SessionSignals::sessionEnding, m_app.get(),
                     [] { QCoreApplication::exit(0); });
    QObject::connect(m_instance.get(), &platform::SingleInstance::activationRequested, &mainForm,
                     [&mainForm] { mainForm.BringForward(); });
    m_instance->SetRequestHandler([&clock, &mainForm](const QString &verb, const QString &argument) {
        return Serve(verb, argument, clock, [&mainForm] { mainForm.ShowPreferencesWhenFree(); });
    });
    // The session manager asks for the data before the session ends.
    QObject::connect(m_app.get(), &QGuiApplication::commitDataRequest, &clock, [&clock](QSessionManager &) {
        try {
            clock.SaveIfChanged();
        } catch (const std::exception &error) {
            std::fprintf(stderr, "zelk-alarm: %s\n", error.what());
        }
    });
}

int Program::exec()
{
    // A signal that came during start-up ends the program before it shows.
    if (m_sessionSignals->Received())
        return 0;
    core::AlarmClock &clock = *m_clock;
    forms::TMain_Form &mainForm = *m_mainForm;
    clock.Start();
    // Started minimised as a shortcut set to "minimised" would start it:
    // to the notification area when that option is on and there is one.
    if (m_commandLine.minimized) {
        mainForm.ShowMinimizedAtStart();
        // No window is painted: the icon comes as the loop starts.
        QTimer::singleShot(0, &mainForm, [this] { giveIcon(); });
    } else {
        mainForm.show();
    }
    if (!clock.Opened()) {
        // The window goes out and is drawn while the last alarms are read.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
        clock.OpenContent(m_reading->Content());
    }
    // What the last run could not tell as it ended, once the clock is
    // open and running (its box holds up nothing, see ErrorReport).
    const QString lastEnd = platform::TakeNoteFromLastRun();
    if (!lastEnd.isEmpty())
        QTimer::singleShot(0, &mainForm, [lastEnd] { platform::ErrorReport::Show(platform::fromQ(lastEnd)); });
    return QApplication::exec();
}

void Program::askAudio()
{
    // On a thread of its own: the ring never waits for the sound server. The
    // answer is looked for as the event loop runs, within a bounded time.
    if (m_audioQuery.valid())
        return;
    m_audioQuery = platform::AudioState::QueryInBackground(std::chrono::milliseconds(1000));
    auto *poll = new QTimer(m_clock.get());
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll] {
        // The query has a limit of its own, so an answer always comes.
        if (m_audioQuery.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        const platform::AudioState state = m_audioQuery.get();
        poll->deleteLater();
        core::AudioFacts facts;
        using Output = platform::AudioState::Output;
        switch (state.output) {
        case Output::Audible:
            facts.Sink = core::AudioFacts::Output::Audible;
            break;
        case Output::NoServer:
            facts.Sink = core::AudioFacts::Output::NoServer;
            break;
        case Output::NoDevice:
            facts.Sink = core::AudioFacts::Output::NoDevice;
            break;
        case Output::Muted:
            facts.Sink = core::AudioFacts::Output::Muted;
            break;
        case Output::ZeroVolume:
            facts.Sink = core::AudioFacts::Output::ZeroVolume;
            break;
        }
        facts.ThemeSound = state.themeSound;
        m_clock->SetAudioFacts(facts);
    });
    poll->start();
}

void Program::wireSound(core::AlarmClock &clock, forms::TMain_Form &mainForm)
{
    // A ring's sound: the theme's alarm sound stands in for a file that is
    // missing or cannot be played. The player says from its own thread how
    // each request ended; only the end of the last one asked for is the
    // clock's business.
    platform::SoundPlayer &player = platform::Current<platform::SoundPlayer>();
    QObject::connect(&clock, &core::AlarmClock::soundRequested, &mainForm,
                     [this, &player](const core::SoundRequest &ring) {
                         platform::SoundPlayer::Request request;
                         // By its absolute name: the working directory may
                         // change before the player's thread opens it.
                         if (!ring.File.empty())
                             request.file = QFileInfo(platform::toQ(ring.File)).absoluteFilePath();
                         request.repeat = ring.Repeat;
                         request.volume = ring.Volume;
                         request.fadeInSeconds = ring.FadeInSeconds;
                         request.stopAfter = std::chrono::milliseconds(ring.StopAfterMs);
                         request.standIn = true;
                         m_soundId = player.play(request);
                         askAudio();
                     });
    QObject::connect(&clock, &core::AlarmClock::soundStopped, &mainForm, [this, &player] {
        player.stop(m_soundId);
        m_soundId = 0;
    });
    player.setListener([this, clockObject = &clock](const platform::SoundPlayer::Event &event) {
        if (event.kind == platform::SoundPlayer::Event::Sounding || event.preview)
            return;
        QMetaObject::invokeMethod(
            clockObject,
            [this, id = event.id] {
                if (id != 0 && id == m_soundId) {
                    m_soundId = 0;
                    m_clock->SoundEnded();
                }
            },
            Qt::QueuedConnection);
    });
}

void Program::shutdown()
{
    // In this order: nothing from outside is acted on any more, the clock
    // stops and writes the file, the socket closes (requests that came
    // meanwhile then read the saved file), the sound ends; the windows and
    // the clock are destroyed with the program.
    core::AlarmClock &clock = *m_clock;
    QObject::disconnect(m_sessionSignals.get(), nullptr, nullptr, nullptr);
    QObject::disconnect(m_instance.get(), nullptr, nullptr, nullptr);
    m_instance->SetRequestHandler(nullptr);
    QObject::disconnect(&clock, &core::AlarmClock::problemFound, nullptr, nullptr);
    platform::ErrorReport::CloseAll();
    if (!clock.Opened()) // ended before the window showed
        clock.OpenContent(m_reading->Content());
    clock.Stop();
    // What the save has to say (its reports are queued) goes to standard
    // error and to the next start.
    QString untold;
    const QMetaObject::Connection told =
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
    QObject::disconnect(told);
    if (!untold.isEmpty())
        platform::LeaveNoteForNextStart(untold);
    m_instance->Release();
    platform::Current<platform::SoundPlayer>().setListener(nullptr);
    platform::Sound::Shutdown();
}

} // namespace app
