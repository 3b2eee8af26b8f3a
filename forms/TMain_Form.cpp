#include "TMain_Form.h"

#include "Accessibility.h"
#include "ApplicationTitle.h"
#include "Autostart.h"
#include "Environment.h"
#include "ErrorReport.h"
#include "Screens.h"
#include "SystemTrayShell.h"
#include "TSettings.h"
#include "TStatusButton.h"
#include "Text.h"
#include "TqzTrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMenu>
#include <QMoveEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

using platform::Guard;

namespace forms {

TMain_Form::TMain_Form(core::AlarmClock &clock, std::unique_ptr<qz::TqzTrayShell> trayShell)
    : m_clock(clock)
{
    buildWindow(std::move(trayShell));
    Guard([this] { FormCreate(); });

    connect(&m_clock, &core::AlarmClock::statusChanged, this, &TMain_Form::showStatus);
    connect(&m_clock, &core::AlarmClock::snoozesChanged, this, &TMain_Form::showSnoozes);
    connect(&m_clock, &core::AlarmClock::nextRingChanged, this, &TMain_Form::showTip);
    m_rings = std::make_unique<TRingPresenter>(m_clock, this);
    connect(m_rings.get(), &TRingPresenter::presented, this, &TMain_Form::updateCommands);
    connect(m_rings.get(), &TRingPresenter::done, this, &TMain_Form::ringDone);
    // The settings file read again may place the window elsewhere.
    connect(&m_clock, &core::AlarmClock::settingsReloaded, this, [this] {
        const QPoint place(m_clock.WindowLeft(), m_clock.WindowTop());
        if (place != pos())
            move(platform::Screens::PlaceOnScreens(QRect(place, frameSize())));
    });
    showStatus();
    showSnoozes();
    tellTextsShown();
}

TMain_Form::~TMain_Form()
{
    // The alarm dialogs go with the presenter, after the preferences.
    delete m_settings;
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

    aSettings = new QAction(platform::ButtonPicture("settings"), QString(), this);
    aSettings->setObjectName("aSettings");
    //: The clock window's button that resets the alarm (it shows the alarm's status instead)
    aReset = new QAction(platform::ButtonPicture("reset"), tr("Reset"), this);
    aReset->setObjectName("aReset");
    aReset->setToolTip(tr("Reset Alarm"));

    pDisplay = new QFrame(this);
    pDisplay->setObjectName("pDisplay");
    pDisplay->setGeometry(0, 0, 109, 29);
    auto button = [this](auto *b, QAction *action, const char *name, int left, int width) {
        b->setObjectName(QString::fromLatin1(name));
        if (!b->defaultAction())
            b->setDefaultAction(action);
        b->setToolButtonStyle(action->text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        // Reached by the keyboard, so that a screen reader has a control to
        // read: Tab moves between the two, Space and Return press them.
        b->setFocusPolicy(Qt::StrongFocus);
        b->setGeometry(left, 2, width, 25);
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this,
                [this, b](const QPoint &at) { showMenu(b->mapToGlobal(at)); });
        return b;
    };
    // Both show their command: the picture, and for the wide one the status text.
    // The wide one keeps its name while its status text changes.
    auto *status = new TStatusButton(pDisplay);
    status->SetCommand(aReset, tr("Reset Alarm"));
    bReset = button(status, aReset, "bReset", 2, 79);
    bSettings = button(new QToolButton(pDisplay), aSettings, "bSettings", 82, 25);
    bSettings->setAccessibleName(tr("Preferences"));
    // A reader finds a frame named after the program, whose title is the
    // status text, and the buttons in a panel of it.
    accessibility::SetRole(this, QAccessible::Window);
    //: The program's name
    setAccessibleName(tr("Zelk Alarm"));
    accessibility::SetRole(pDisplay, QAccessible::Pane);
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this] {
            if (auto *button = qobject_cast<QAbstractButton *>(focusWidget()))
                button->click();
        });
    }

    MN_Main = new QMenu(this);
    MN_Main->setObjectName("MN_Main");
    accessibility::ListMenu(MN_Main);
    auto item = [this](const char *name, const QString &caption) {
        QAction *a = MN_Main->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    //: The clock window's menu: each item's & letter differs from the others'
    Minimize1 = item("Minimize1", tr("&Minimize"));
    ReStore1 = item("ReStore1", tr("&Restore"));
    ReStore1->setEnabled(false);
    MN_Main->addSeparator()->setObjectName("N2");
    Reset1 = item("Reset1", tr("Re&set Alarm"));
    CancelSnooze1 = item("CancelSnooze1", tr("&Cancel Snooze"));
    CancelSnooze1->setEnabled(false);
    // There only while a ring's sound plays.
    StopSound1 = item("StopSound1", tr("S&top Sound"));
    StopSound1->setVisible(m_clock.SoundPlaying());
    connect(&m_clock, &core::AlarmClock::soundPlayingChanged, StopSound1, &QAction::setVisible);
    Settings1 = item("Settings1", tr("&Preferences"));
    StartWithSession1 = item("StartWithSession1", tr("Start with the Sessi&on"));
    StartWithSession1->setCheckable(true);
    MN_Main->addSeparator()->setObjectName("N1");
    Exit1 = item("Exit1", tr("E&xit"));

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) { showMenu(mapToGlobal(at)); });
    // Shift+F10 opens the menu as the Menu key does, below the focused button.
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this), &QShortcut::activated, this, [this] {
        const QWidget *at = focusWidget() ? focusWidget() : this;
        showMenu(at->mapToGlobal(QPoint(0, at->height())));
    });

    if (!trayShell)
        trayShell = std::make_unique<platform::SystemTrayShell>(this);
    TI_Icon = new qz::TqzTrayIcon(std::move(trayShell), this);
    TI_Icon->setObjectName("TI_Icon");
    TI_Icon->SetIcon(platform::ProgramIcon());
    //: The program's name, as the tray icon's tip until an alarm is set
    TI_Icon->SetHint(tr("Zelk Alarm"));
    TI_Icon->SetPopUpMenu(MN_Main);

    auto on = [this](auto *sender, auto signal, void (TMain_Form::*handler)()) {
        connect(sender, signal, this, [this, handler] { Guard([this, handler] { (this->*handler)(); }); });
    };
    on(aSettings, &QAction::triggered, &TMain_Form::aSettingsExecute);
    on(aReset, &QAction::triggered, &TMain_Form::aResetExecute);
    on(Minimize1, &QAction::triggered, &TMain_Form::Minimize1Click);
    on(ReStore1, &QAction::triggered, &TMain_Form::ReStore1Click);
    on(Reset1, &QAction::triggered, &TMain_Form::aResetExecute);
    on(CancelSnooze1, &QAction::triggered, &TMain_Form::CancelSnooze1Click);
    on(StopSound1, &QAction::triggered, &TMain_Form::StopSound1Click);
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
// Creation, placing and closing

void TMain_Form::FormCreate()
{
    setFixedSize(pDisplay->size());
    // Where it stood last, kept on a monitor that is there now.
    const QPoint place =
        platform::Screens::PlaceOnScreens(QRect(QPoint(m_clock.WindowLeft(), m_clock.WindowTop()), frameSize()));
    move(place);
    m_clock.PlaceWindow(place.x(), place.y());
    m_placed = true;
}

void TMain_Form::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // Where the user (or the window manager) moved it is kept, and saved.
    if (m_placed && isVisible() && !isMinimized() && !m_closing)
        Guard([this] { m_clock.SetWindowPosition(x(), y()); });
}

void TMain_Form::closeEvent(QCloseEvent *event)
{
    // Closing the clock window ends the program.
    m_closing = true;
    event->accept();
    emit Closed();
}

// ---------------------------------------------------------------------------
// What the clock says

void TMain_Form::showStatus()
{
    // Repainted and retitled only when the text changes.
    const QString &buttonText = m_clock.WindowText();
    const QString &title = m_clock.TitleText();
    if (aReset->text() != buttonText)
        aReset->setText(buttonText);
    if (platform::ApplicationTitle() != title || windowTitle() != title) {
        platform::SetApplicationTitle(title);
        setWindowTitle(title);
    }
}

void TMain_Form::showSnoozes()
{
    showTip();
    updateCommands();
}

void TMain_Form::showTip()
{
    // Under the name, when the next ring is: its time as "Time of next
    // alarm" shows it, naming a snooze that rings first. It changes only
    // when the next ring does, so the panel is not woken every second.
    TI_Icon->SetHint(core::TipText(m_clock.Next()));
}

void TMain_Form::updateCommands()
{
    // The open preferences hold the same three, as a dialog of the window's.
    const core::AlarmClock::Commands available = m_clock.Available();
    const bool preferencesOpen = m_settings && m_settings->isVisible();
    for (QAction *command : {aSettings, Settings1})
        command->setEnabled(available.Preferences && !preferencesOpen);
    for (QAction *command : {aReset, Reset1})
        command->setEnabled(available.Reset && !preferencesOpen);
    Exit1->setEnabled(available.Exit && !preferencesOpen);
    CancelSnooze1->setEnabled(available.CancelSnooze);
}

// ---------------------------------------------------------------------------
// Rings

void TMain_Form::ringDone()
{
    updateCommands();
    if (m_preferencesWaiting && !m_clock.Showing()) {
        m_preferencesWaiting = false;
        Guard([this] { ShowPreferencesWhenFree(); });
    }
}

// ---------------------------------------------------------------------------
// Commands, the menu, minimising and restoring

TSettings &TMain_Form::EnsureSettings()
{
    if (!m_settings) {
        m_settings = new TSettings(m_clock, this);
        connect(m_settings, &QDialog::finished, this, [this] { updateCommands(); });
        connect(m_settings, &TSettings::minimized, this, [this] { Guard([this] { MinimizeApplication(); }); });
    }
    return *m_settings;
}

void TMain_Form::ShowPreferencesWhenFree()
{
    // While an alarm dialog or the notice is out it keeps the front and the
    // keyboard (a Return meant for it must not reach the preferences): the
    // preferences open once it has closed.
    if (m_clock.Showing()) {
        m_preferencesWaiting = true;
        return;
    }
    BringForward();
    aSettingsExecute();
}

void TMain_Form::aSettingsExecute()
{
    TSettings &settings = EnsureSettings();
    settings.show();
    settings.raise();
    settings.activateWindow();
    updateCommands();
}

void TMain_Form::aResetExecute()
{
    m_clock.Reset();
}

void TMain_Form::CancelSnooze1Click()
{
    m_clock.CancelSnoozes();
}

void TMain_Form::StopSound1Click()
{
    m_clock.StopSound();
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
    // Opened by the keyboard (Shift+F10, the Menu key), not by a click.
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        accessibility::SelectFirstItem(MN_Main);
}

bool TMain_Form::MinimizesToTray() const
{
    return m_clock.Options().MinimizeToTray && TI_Icon->Shell().IsAvailable();
}

void TMain_Form::WithdrawToTray()
{
    // Withdrawn, never iconified: no window manager's iconify, still under
    // way, can leave a taskbar button, and the window keeps no minimised
    // state. With one, showing it again would map it marked "iconic", and
    // the window manager would iconify it once more as it came back.
    hide();
    m_minimized = true;
    AppMinimize();
}

void TMain_Form::MinimizeApplication()
{
    if (m_minimized)
        return;
    if (MinimizesToTray())
        WithdrawToTray();
    else
        showMinimized();
}

void TMain_Form::RestoreApplication()
{
    if (!m_minimized)
        return;
    if (isMinimized()) {
        // Iconified by the window manager: the change of state restores the
        // rest (changeEvent).
        showNormal();
    } else {
        m_minimized = false;
        show();
        AppRestore();
    }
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
    // Into the notification area the window is never mapped; showing it
    // minimised would leave a taskbar button.
    if (MinimizesToTray())
        WithdrawToTray();
    else
        showMinimized();
}

void TMain_Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tellTextsShown();
}

void TMain_Form::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    tellTextsShown();
}

void TMain_Form::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!std::exchange(m_painted, true))
        QTimer::singleShot(0, this, &TMain_Form::firstPainted);
}

void TMain_Form::tellTextsShown()
{
    // Withdrawn to the notification area the window has no taskbar button;
    // minimised to the taskbar it keeps one, with the title.
    Guard([this] { m_clock.SetTextsShown(isVisible() && !isMinimized(), isVisible()); });
}

void TMain_Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    tellTextsShown();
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
    if (!MinimizesToTray())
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
    // An open preferences dialog comes back with the program, however it
    // was restored (the icon, the taskbar, a second start).
    if (m_settings && m_settings->isVisible()) {
        m_settings->showNormal();
        m_settings->raise();
        m_settings->activateWindow();
    }
}

} // namespace forms
