#pragma once
// The clock window: the program's main window, a tiny window with two
// buttons. The wide one shows the status text (the next alarm's time or the
// time left until it) and re-arms the current alarm; the small one opens the
// preferences. It is a view of the alarm clock: it shows the clock's status
// texts and sends it the commands of its buttons and menu, which it offers
// as the clock says. It owns the popup menu and the notification-area icon,
// and the ring presenter, which presents the rings the clock hands over (the
// alarm dialog, the "While you were away" notice); the preferences dialog is
// made the first time it is needed. Closing it ends the program.
//
// Minimising the program goes to the notification area when that option is
// on and the desktop has one; restoring brings it back to the taskbar.

#include "AlarmClock.h"
#include "TRingPresenter.h"
#include "TqzTrayShell.h"

#include <QWidget>

#include <memory>

class QAction;
class QFrame;
class QMenu;
class QToolButton;

namespace qz {
class TqzTrayIcon;
} // namespace qz

namespace forms {

class TAlarm_Form;
class TAway_Form;
class TSettings;
class TStatusButton;

class TMain_Form : public QWidget {
    Q_OBJECT
public:
    // Creates the window and runs FormCreate, which places it where the
    // clock says it stood. The tray shell defaults to the desktop's.
    explicit TMain_Form(core::AlarmClock &clock, std::unique_ptr<qz::TqzTrayShell> trayShell = nullptr);
    ~TMain_Form() override;

    // Handlers, named after their control and event.
    void FormCreate();
    void aSettingsExecute();
    void aResetExecute();
    void Exit1Click();
    void Minimize1Click();
    void ReStore1Click();
    void CancelSnooze1Click();
    void StopSound1Click();
    void StartWithSession1Click();
    void AppMinimize();
    void AppRestore();

    // The application object's minimise and restore: each raises its event
    // (AppMinimize, AppRestore) only when it changes the state.
    void MinimizeApplication();
    void RestoreApplication();
    bool ApplicationMinimized() const { return m_minimized; }
    // The preferences asked for from outside (the command line): shown at
    // once with the window brought forward, or, while an alarm dialog or the
    // notice is out, once it has closed.
    void ShowPreferencesWhenFree();
    // Brings the window forward from wherever it is (a second start asks so).
    void BringForward();
    // Starts the program minimised, as a shortcut set to "minimised" does:
    // into the notification area when that option is on and there is one
    // (the window is then never shown), else minimised on the taskbar.
    void ShowMinimizedAtStart();

    // The windows made on first use (none before).
    TSettings *Settings() const { return m_settings; }
    TAlarm_Form *AlarmForm() const { return m_rings->AlarmForm(); }
    TAway_Form *AwayForm() const { return m_rings->AwayForm(); }
    TRingPresenter &Rings() const { return *m_rings; }
    // Presents a ring, as the clock's handing it over does (the presenter's).
    void ShowAlarmDialog(const core::Delivery &delivery) { m_rings->ShowAlarmDialog(delivery); }
    // Makes the preferences dialog if it is not there yet.
    TSettings &EnsureSettings();

    // The window has been closed: the program is ending.
    bool Closing() const { return m_closing; }

    // Components.
    QFrame *pDisplay;
    TStatusButton *bReset;
    QToolButton *bSettings;
    QMenu *MN_Main;
    qz::TqzTrayIcon *TI_Icon;
    QAction *aSettings;
    QAction *aReset;
    QAction *Minimize1;
    QAction *ReStore1;
    QAction *Reset1;
    QAction *Settings1;
    QAction *CancelSnooze1;
    QAction *StopSound1;
    QAction *StartWithSession1;
    QAction *Exit1;

signals:
    // The window was closed: the program ends.
    void Closed();
    // The window has been painted once: what a start can do without comes
    // now.
    void firstPainted();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildWindow(std::unique_ptr<qz::TqzTrayShell> trayShell);
    void showMenu(const QPoint &globalPos);
    void showStatus();
    void showSnoozes();
    void showTip();
    // Tells the clock which of its texts are on screen: the button's while
    // the window is shown, the title while there is a taskbar button.
    void tellTextsShown();
    // The commands the clock offers; Preferences, Reset and Exit wait while
    // the preferences are open too: a notification area's menu is not held
    // by a modal dialog.
    void updateCommands();
    // A ring ended: the preferences asked for meanwhile come now.
    void ringDone();
    // Minimising goes to the notification area (the option is on and the
    // desktop has one), not to the taskbar.
    bool MinimizesToTray() const;
    void WithdrawToTray();

    core::AlarmClock &m_clock;
    TSettings *m_settings = nullptr;
    std::unique_ptr<TRingPresenter> m_rings;
    bool m_minimized = false;
    bool m_closing = false;
    bool m_placed = false;
    bool m_painted = false;
    // The preferences were asked for while a dialog was out.
    bool m_preferencesWaiting = false;
};

} // namespace forms
