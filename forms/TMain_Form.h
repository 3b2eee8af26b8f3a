#pragma once
// The clock window: the program's main window, a tiny window with two
// buttons. The wide one shows the status text (the next alarm's time or the
// time left until it) and re-arms the current alarm; the small one opens the
// preferences. The window owns the clock, whose tick once a second writes
// the status texts and fires the alarm that is due, the popup menu, the
// notification-area icon and the settings store. Closing it ends the
// program; its destruction, the last step of shutdown, writes the settings
// file.
//
// Minimising the program goes to the notification area when that option is
// on and the desktop has one; restoring brings it back to the taskbar.

#include "DateTime.h"
#include "TqzTrayShell.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QFrame;
class QMenu;
class QToolButton;
class QTimer;

namespace qz {
class TqzTrayIcon;
} // namespace qz

namespace zelk {
class TMemIniFile;
} // namespace zelk

namespace forms {

// The status text for one choice of the options (0: time of the next alarm,
// 1: time left until it, anything else: empty), from CurrentAlarm and now.
QString ClockText(int choice);

class TMain_Form : public QWidget {
    Q_OBJECT
public:
    // Creates the window and runs FormCreate, which opens the settings file
    // in the given folder. The tray shell defaults to the desktop's.
    explicit TMain_Form(const std::string &settingsFolder, std::unique_ptr<qz::TqzTrayShell> trayShell = nullptr);
    // Runs FormDestroy: the position, then the one write of the settings file.
    ~TMain_Form() override;

    // Handlers, named after their control and event.
    void FormCreate();
    void FormDestroy();
    void TM_ClockTimer();
    void aSettingsExecute();
    void aResetExecute();
    void Exit1Click();
    void Minimize1Click();
    void ReStore1Click();
    void StartWithSession1Click();
    void AppMinimize();
    void AppRestore();
    void PlayAlarmSound();
    void ShowAlarmDialog();

    // The application object's minimise and restore: each raises its event
    // (AppMinimize, AppRestore) only when it changes the state.
    void MinimizeApplication();
    void RestoreApplication();
    bool ApplicationMinimized() const { return m_minimized; }
    // Brings the window forward from wherever it is (a second start asks so).
    void BringForward();
    // Starts the program minimised, as a shortcut set to "minimised" does:
    // into the notification area when that option is on and there is one
    // (the window is then never shown), else minimised on the taskbar.
    void ShowMinimizedAtStart();

    // The settings file could not be read at start: the program runs with
    // defaults and leaves the file as it is at exit.
    bool SettingsUnreadable() const { return m_settingsUnreadable; }
    // The window has been closed: the program is ending.
    bool Closing() const { return m_closing; }
    const std::string &SettingsFileName() const { return m_fileName; }

    // Tests replace what shows the alarm dialog and the monotonic clock.
    using DialogRunner = std::function<void()>;
    static void SetAlarmDialogRunner(DialogRunner runner);
    using MonotonicClock = std::function<qint64()>;
    static void SetMonotonicClock(MonotonicClock clock);

    // Components.
    QFrame *pDisplay;
    QToolButton *bReset;
    QToolButton *bSettings;
    QTimer *TM_Clock;
    QMenu *MN_Main;
    qz::TqzTrayIcon *TI_Icon;
    QAction *aSettings;
    QAction *aReset;
    QAction *Minimize1;
    QAction *ReStore1;
    QAction *Reset1;
    QAction *Settings1;
    QAction *StartWithSession1;
    QAction *Exit1;

signals:
    // The window was closed: the program ends.
    void Closed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWindow(std::unique_ptr<qz::TqzTrayShell> trayShell);
    void showMenu(const QPoint &globalPos);
    void setStatusTexts(const QString &buttonText, const QString &title);
    // Resets every enabled alarm when the wall clock was set back since the
    // last tick; a forward jump (a suspend) is left to the tick.
    void followWallClock();

    std::string m_folder;
    std::string m_fileName;
    std::unique_ptr<zelk::TMemIniFile> m_store;
    bool m_settingsUnreadable = false;
    bool m_minimized = false;
    bool m_closing = false;
    // The wall clock and the monotonic clock at the last tick.
    zelk::TDateTime m_lastWall = 0;
    qint64 m_lastMonotonic = 0;
    bool m_haveLastTick = false;
};

// The one clock window of the program.
extern TMain_Form *Main_Form;

} // namespace forms
