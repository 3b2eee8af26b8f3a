#include "TMain_Form.h"

#include "ApplicationTitle.h"
#include "Autostart.h"
#include "Environment.h"
#include "ErrorReport.h"
#include "Errors.h"
#include "Foreground.h"
#include "MemIniFile.h"
#include "Sound.h"
#include "SystemTrayShell.h"
#include "TAlarm_Form.h"
#include "TSettings.h"
#include "Text.h"
#include "TqzTrayIcon.h"
#include "qzFILE.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <cmath>

using platform::Guard;
using platform::toQ;

namespace forms {

TMain_Form *Main_Form = nullptr;

namespace {

// Where the window stands on a first run.
constexpr int DesignLeft = 551;
constexpr int DesignTop = 459;
const char *const ClockSection = "Clock";

// A wall clock that falls behind the monotonic clock by more than this
// between two ticks was set back.
constexpr qint64 SetBackToleranceMs = 5000;

TMain_Form::DialogRunner &dialogRunner()
{
    static TMain_Form::DialogRunner runner;
    return runner;
}

TMain_Form::MonotonicClock &monotonicClock()
{
    static TMain_Form::MonotonicClock clock;
    return clock;
}

qint64 monotonicNow()
{
    if (monotonicClock())
        return monotonicClock()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Shows the alarm dialog modally; its result is not used.
void runAlarmDialog()
{
    if (dialogRunner())
        dialogRunner()();
    else
        Alarm_Form->ShowModal();
}

} // namespace

QString ClockText(int choice)
{
    const zelk::TAlarmSetting *current = Settings ? Settings->CurrentAlarm : nullptr;
    switch (choice) {
    case 0:
        return current ? toQ(zelk::FormatDateTime("h:nnam/pm", current->NextTime)) : QStringLiteral("None Due");
    case 1: {
        if (!current)
            return QStringLiteral("None Due");
        // The time until the clock next reaches NextTime's time of day, plus
        // a second: subtracting the time of day alone leaves the date in the
        // whole part, which the fraction drops.
        const long double difference =
            static_cast<long double>(current->NextTime) - static_cast<long double>(zelk::Time());
        const long double fraction = difference - std::trunc(difference);
        const double left = static_cast<double>(fraction + 1.0L / 86400);
        return toQ(zelk::FormatDateTime(1.0 / 24 > left ? "n:ss" : "h:nn:ss", left));
    }
    default:
        return QString();
    }
}

TMain_Form::TMain_Form(const std::string &settingsFolder, std::unique_ptr<qz::TqzTrayShell> trayShell)
    : m_folder(settingsFolder)
{
    Main_Form = this;
    buildWindow(std::move(trayShell));
    Guard([this] { FormCreate(); });
}

TMain_Form::~TMain_Form()
{
    Guard([this] { FormDestroy(); });
    if (Main_Form == this)
        Main_Form = nullptr;
}

void TMain_Form::buildWindow(std::unique_ptr<qz::TqzTrayShell> trayShell)
{
    setObjectName("Main_Form");
    // A normal window, so that it keeps its taskbar entry, with only the
    // close box in its caption bar.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(platform::ApplicationTitle());
    QFont font("Arial");
    font.setPixelSize(9);
    setFont(font);
    move(DesignLeft, DesignTop);

    aSettings = new QAction(QIcon(":/icons/settings.svg"), QString(), this);
    aSettings->setObjectName("aSettings");
    aReset = new QAction(QIcon(":/icons/reset.svg"), "Reset", this);
    aReset->setObjectName("aReset");
    aReset->setToolTip("Reset Alarm");

    pDisplay = new QFrame(this);
    pDisplay->setObjectName("pDisplay");
    pDisplay->setGeometry(0, 0, 109, 29);
    auto button = [this](QAction *action, const char *name, int left, int width) {
        auto *b = new QToolButton(pDisplay);
        b->setObjectName(QString::fromLatin1(name));
        b->setDefaultAction(action);
        b->setToolButtonStyle(action->text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(left, 2, width, 25);
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this,
                [this, b](const QPoint &at) { showMenu(b->mapToGlobal(at)); });
        return b;
    };
    // Both show their command: the picture, and for the wide one the status text.
    bReset = button(aReset, "bReset", 2, 79);
    bSettings = button(aSettings, "bSettings", 82, 25);

    MN_Main = new QMenu(this);
    MN_Main->setObjectName("MN_Main");
    auto item = [this](const char *name, const char *caption) {
        QAction *a = MN_Main->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    Minimize1 = item("Minimize1", "&Minimize");
    ReStore1 = item("ReStore1", "&Restore");
    ReStore1->setEnabled(false);
    MN_Main->addSeparator()->setObjectName("N2");
    Reset1 = item("Reset1", "Re&set Alarm");
    Settings1 = item("Settings1", "&Preferences");
    StartWithSession1 = item("StartWithSession1", "Start with the Sessi&on");
    StartWithSession1->setCheckable(true);
    MN_Main->addSeparator()->setObjectName("N1");
    Exit1 = item("Exit1", "E&xit");

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) { showMenu(mapToGlobal(at)); });

    if (!trayShell)
        trayShell = std::make_unique<platform::SystemTrayShell>(this);
    TI_Icon = new qz::TqzTrayIcon(std::move(trayShell), this);
    TI_Icon->setObjectName("TI_Icon");
    TI_Icon->SetIcon(platform::ProgramIcon());
    TI_Icon->SetHint("Zelk Alarm");
    TI_Icon->SetPopUpMenu(MN_Main);

    TM_Clock = new QTimer(this);
    TM_Clock->setObjectName("TM_Clock");
    TM_Clock->setInterval(1000);
    TM_Clock->setTimerType(Qt::PreciseTimer);

    auto on = [this](auto *sender, auto signal, void (TMain_Form::*handler)()) {
        connect(sender, signal, this, [this, handler] { Guard([this, handler] { (this->*handler)(); }); });
    };
    on(TM_Clock, &QTimer::timeout, &TMain_Form::TM_ClockTimer);
    on(aSettings, &QAction::triggered, &TMain_Form::aSettingsExecute);
    on(aReset, &QAction::triggered, &TMain_Form::aResetExecute);
    on(Minimize1, &QAction::triggered, &TMain_Form::Minimize1Click);
    on(ReStore1, &QAction::triggered, &TMain_Form::ReStore1Click);
    on(Reset1, &QAction::triggered, &TMain_Form::aResetExecute);
    on(Settings1, &QAction::triggered, &TMain_Form::aSettingsExecute);
    on(StartWithSession1, &QAction::triggered, &TMain_Form::StartWithSession1Click);
    // The menu shows whether the entry is there as it opens: the user may
    // have switched it in the desktop's own settings meanwhile.
    connect(MN_Main, &QMenu::aboutToShow, this,
            [this] { StartWithSession1->setChecked(platform::AutostartEnabled()); });
    on(Exit1, &QAction::triggered, &TMain_Form::Exit1Click);
    on(TI_Icon, &qz::TqzTrayIcon::OnDblClick, &TMain_Form::ReStore1Click);
}

// ---------------------------------------------------------------------------
// Creation and destruction

void TMain_Form::FormCreate()
{
    platform::ForceDirectories(m_folder);
    m_fileName = qz::PathJoin(m_folder, "Settings.ini");
    try {
        m_store = std::make_unique<zelk::TMemIniFile>(m_fileName);
    } catch (const zelk::EFOpenError &error) {
        // The user's alarms must not be replaced by defaults: the program
        // runs on an empty store and writes nothing at exit.
        m_settingsUnreadable = true;
        m_store = std::make_unique<zelk::TMemIniFile>(std::string());
        platform::ErrorReport::Show(error.Message() +
                                    ". Zelk Alarm starts with its default settings and leaves that file as it is "
                                    "when it ends, so nothing you change now is saved");
    }
    zelk::SettingsFile = m_store.get();

    int left = m_store->ReadInteger(ClockSection, "Left", x());
    int top = m_store->ReadInteger(ClockSection, "Top", y());
    setFixedSize(pDisplay->size());

    // Pulled back onto the primary screen when it would stand past its
    // right or bottom edge; a window left of or above the screen stays.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QSize frame = frameGeometry().size();
    if (screen.height() < top + frame.height())
        top = screen.height() - frame.height() - 40;
    if (screen.width() < left + frame.width())
        left = screen.width() - frame.width() - 20;
    move(left, top);

    TM_Clock->start();
}

void TMain_Form::FormDestroy()
{
    TM_Clock->stop();
    if (!m_store)
        return;
    m_store->WriteInteger(ClockSection, "Left", x());
    m_store->WriteInteger(ClockSection, "Top", y());
    if (!m_settingsUnreadable)
        m_store->UpdateFile();
    if (zelk::SettingsFile == m_store.get())
        zelk::SettingsFile = nullptr;
}

void TMain_Form::closeEvent(QCloseEvent *event)
{
    // Closing the clock window ends the program.
    m_closing = true;
    TM_Clock->stop();
    event->accept();
    emit Closed();
}

// ---------------------------------------------------------------------------
// The clock

void TMain_Form::setStatusTexts(const QString &buttonText, const QString &title)
{
    // Repainted and retitled only when the text changes.
    if (aReset->text() != buttonText)
        aReset->setText(buttonText);
    if (platform::ApplicationTitle() != title || windowTitle() != title) {
        platform::SetApplicationTitle(title);
        setWindowTitle(title);
    }
}

void TMain_Form::followWallClock()
{
    const zelk::TDateTime wall = zelk::Now();
    const qint64 monotonic = monotonicNow();
    if (m_haveLastTick) {
        const long double wallMs = (static_cast<long double>(wall) - m_lastWall) * zelk::MSecsPerDay;
        if (static_cast<long double>(monotonic - m_lastMonotonic) - wallMs > SetBackToleranceMs)
            Settings->Alarms().ResetEnabled();
    }
    m_lastWall = wall;
    m_lastMonotonic = monotonic;
    m_haveLastTick = true;
}

void TMain_Form::TM_ClockTimer()
{
    // Ticks that come while the other windows are still being made (inside
    // a report at start) wait for them; none counts once the window closed.
    if (!Settings || (!Alarm_Form && !dialogRunner()) || m_closing)
        return;
    followWallClock();
    const ApplicationOptions options = Settings->Options();
    setStatusTexts(ClockText(options.WindowCaption), ClockText(options.ApplicationCaption));

    zelk::TAlarmSetting *current = Settings->CurrentAlarm;
    if (current && current->IsDue()) {
        TM_Clock->stop();
        // Started again however the delivery ends, so that a failure in it
        // cannot stop the clock and every later alarm with it.
        const auto restart = qScopeGuard([this] {
            if (!m_closing)
                TM_Clock->start();
        });
        if (current->PlaySound)
            PlayAlarmSound();
        if (current->ShowDialog)
            ShowAlarmDialog();
    }
    Settings->SelectNextAlarm();
}

void TMain_Form::PlayAlarmSound()
{
    if (const zelk::TAlarmSetting *current = Settings->CurrentAlarm)
        platform::Sound::Play(current->SoundFile);
}

void TMain_Form::ShowAlarmDialog()
{
    const platform::WindowId foreground = platform::ForegroundWindow();
    if (Settings->Options().AlarmInFront && isVisible() && !isMinimized()) {
        raise();
        platform::SetForegroundWindow(platform::WindowIdOf(this));
    }
    runAlarmDialog();
    // The window the user was in gets the focus back. The program asks as
    // the user's pager would: it is giving the focus back, not taking it.
    if (foreground)
        platform::ForceForegroundWindow(foreground);
    // The next occurrence counts from the moment the dialog closed.
    if (zelk::TAlarmSetting *current = Settings->CurrentAlarm)
        Settings->Alarms().ResetAlarm(current);
}

void TMain_Form::aResetExecute()
{
    if (zelk::TAlarmSetting *current = Settings->CurrentAlarm)
        Settings->Alarms().ResetAlarm(current);
    Settings->SelectNextAlarm();
}

void TMain_Form::SetAlarmDialogRunner(DialogRunner runner)
{
    dialogRunner() = std::move(runner);
}

void TMain_Form::SetMonotonicClock(MonotonicClock clock)
{
    monotonicClock() = std::move(clock);
}

// ---------------------------------------------------------------------------
// Commands, the menu, minimising and restoring

void TMain_Form::aSettingsExecute()
{
    Settings->exec();
}

void TMain_Form::Exit1Click()
{
    close();
}

void TMain_Form::Minimize1Click()
{
    MinimizeApplication();
}

void TMain_Form::ReStore1Click()
{
    RestoreApplication();
}

void TMain_Form::StartWithSession1Click()
{
    const bool enable = !platform::AutostartEnabled();
    platform::SetAutostart(enable, QCoreApplication::applicationFilePath());
    StartWithSession1->setChecked(enable);
}

void TMain_Form::showMenu(const QPoint &globalPos)
{
    MN_Main->popup(globalPos);
}

void TMain_Form::MinimizeApplication()
{
    if (!m_minimized)
        showMinimized();
}

void TMain_Form::RestoreApplication()
{
    if (!m_minimized)
        return;
    showNormal();
    raise();
    activateWindow();
}

void TMain_Form::BringForward()
{
    RestoreApplication();
    show();
    raise();
    activateWindow();
}

void TMain_Form::ShowMinimizedAtStart()
{
    // The state changes first, so that AppMinimize decides before the window
    // is ever mapped; showing it minimised would leave a taskbar button.
    setWindowState(windowState() | Qt::WindowMinimized);
    if (!TI_Icon->Visible())
        show();
}

void TMain_Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // The application's events come only with a change of state.
    if (isMinimized() && !m_minimized) {
        m_minimized = true;
        Guard([this] { AppMinimize(); });
    } else if (!isMinimized() && m_minimized) {
        m_minimized = false;
        Guard([this] { AppRestore(); });
    }
}

void TMain_Form::AppMinimize()
{
    // Without a notification area the icon would be the only way back, and
    // there would be none: the program then stays on the taskbar.
    if (!Settings || !Settings->Options().MinimizeToTray || !TI_Icon->Shell().IsAvailable())
        return;
    TI_Icon->SetVisible(true);
    TI_Icon->SetShowOnTaskbar(false);
    Minimize1->setEnabled(false);
    ReStore1->setEnabled(true);
}

void TMain_Form::AppRestore()
{
    TI_Icon->SetVisible(false);
    TI_Icon->SetShowOnTaskbar(true);
    Minimize1->setEnabled(true);
    ReStore1->setEnabled(false);
}

} // namespace forms
