// The clock window, headless, as a view of the alarm clock: the status texts
// it shows, where it stands at start (on whichever monitors there are), the
// rings it presents and gives the focus back after, the commands that wait
// while a dialog of the program is open, snoozes in the tip and the menu,
// minimising to the notification area and back, and the window's moves
// reaching the clock.

#include "AlarmClock.h"
#include "Autostart.h"
#include "ErrorReport.h"
#include "Foreground.h"
#include "RecordingTrayShell.h"
#include "FixedScreens.h"
#include "Screens.h"
#include "TAlarm_Form.h"
#include "TAway_Form.h"
#include "TMain_Form.h"
#include "TSettings.h"
#include "TStatusButton.h"
#include "TqzTrayIcon.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>
#include <optional>
#include <vector>

using namespace forms;
using namespace zelk;
using platform::Screens;

namespace {

// Monday 2 June 2025, the week the tests use.
TDateTime at(int day, int hour, int minute, int second = 0, int ms = 0)
{
    // The day counts from zero: at(0, 7, 0) is Monday 07:00 and at(1, 7, 0) is Tuesday 07:00. It
    // is added to the day of the month, so it must stay within June.
    return AddX(EncodeDate(2025, 6, 2 + day),
                EncodeTime(unsigned(hour), unsigned(minute), unsigned(second), unsigned(ms)));
}

// One alarm at 07:00 every day, with its dialog, and a wait of 0.
const QByteArray OneAlarm = "[Application]\r\nWindowCaption=0\r\nApplicationCaption=1\r\nWaitTime=0\r\n"
                            "AlarmCount=1\r\n[Alarm.1]\r\nStartHour=7\r\nRepeating=0\r\nMessage=Wake up\r\n"
                            "OnSaturday=1\r\nOnSunday=1\r\n";

// What the window asked of the window manager about the focus.
class RecordingForeground final : public platform::Foreground {
public:
    // The window activeWindow() reports as having the focus. A test sets it before the ring, so
    // that the window given the focus back afterwards can be told by its number.
    platform::WindowId active = 0;
    std::vector<platform::WindowId> forced;

    platform::WindowId activeWindow() override { return active; }
    bool requestActivation(platform::WindowId window, Source source) override
    {
        // Only requests made as a pager are kept, in the order they came. Any other source is
        // granted too but leaves no trace, so forced.back() is the last window the focus was
        // pushed to this way.
        if (source == Source::Pager)
            forced.push_back(window);
        return true;
    }
    void keepOnAllDesktops(platform::WindowId) override {}
};

// QRect's right() is 1279 here, not 1280, so the position tests reckon with the width and height
// instead.
const QRect Primary(0, 0, 1280, 1024);

} // namespace

// Each test gets a new folder, test time and screens from init(), then calls start() to make the
// clock and its window over the settings it wants. Time moves only when a test moves it, and most
// tests then call Tick() themselves for the clock to act on the new time.
class tst_MainForm : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The alarm clock is not handed this object, so order matters: init() makes it before start()
    // makes the clock, and cleanup() drops it after the clock is gone.
    std::unique_ptr<TestClock> m_time;
    // Shared with the shell that the window owns, so the requests can still be read once the
    // window has been destroyed, as the exit test does for the icon's removal.
    std::shared_ptr<RecordingTrayShell::State> m_tray;
    std::unique_ptr<core::AlarmClock> m_clock;
    // Made over a reference to *m_clock, so the window has to be destroyed before the clock.
    std::unique_ptr<TMain_Form> m_main;
    RecordingForeground m_foreground;
    QStringList m_errors;
    platform::ReportSink m_sink{[this](const QString &text) { m_errors << text; }};
    platform::FixedScreens m_screens;
    // These three put the test's own foreground, error sink and screens in use from emplace()
    // until reset(). The first two stay for the whole run, the screens are put in use anew for
    // each test.
    std::optional<platform::Use<platform::Foreground>> m_foregroundInUse;
    std::optional<platform::Use<platform::ErrorSink>> m_reporting;
    std::optional<platform::Use<platform::ScreenSource>> m_screensInUse;

    QString settingsPath() const { return m_dir->filePath("Settings.ini"); }

    // The clock over the given settings, and its window, as the program
    // makes them.
    void start(const QByteArray &settings = OneAlarm)
    {
        // A null array means that no settings file is written at all, which is how a first run is
        // made. An empty but non-null array would still write an empty file, hence isNull() and
        // not isEmpty().
        if (!settings.isNull()) {
            // The file lives only in this block: its destructor flushes and closes it, so the
            // whole text is on disk before Open() reads the folder.
            QFile file(settingsPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(settings);
        }
        m_clock = std::make_unique<core::AlarmClock>();
        m_clock->Open(m_dir->path().toStdString());
        m_tray = std::make_shared<RecordingTrayShell::State>();
        m_main = std::make_unique<TMain_Form>(*m_clock, std::make_unique<RecordingTrayShell>(m_tray));
        // Whatever the window asked of the tray while it was being made is dropped, so a test
        // compares only the requests its own steps cause.
        m_tray->requests.clear();
    }

    void setOption(bool zelk::ApplicationOptions::*option, bool value)
    {
        // The options are taken as a whole, one flag is changed through the member pointer, and
        // the whole set is given back, so the other options keep their values.
        ApplicationOptions options = m_clock->Options();
        options.*option = value;
        m_clock->SetOptions(options);
    }

private slots:
    void initTestCase()
    {
        m_foregroundInUse.emplace(m_foreground);
        m_reporting.emplace(m_sink);
    }

    void cleanupTestCase()
    {
        m_foregroundInUse.reset();
        m_reporting.reset();
    }

    void init()
    {
        // A folder for each test keeps settings and the autostart entry of one test from reaching
        // the next. It is removed with its contents when the object is destroyed.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The autostart entry is written below this folder, so switching it on in a test leaves
        // the configuration of the person running the tests alone.
        qputenv("XDG_CONFIG_HOME", m_dir->filePath("config").toUtf8());
        // Five minutes before the alarm in OneAlarm, so nothing is due until a test moves the
        // time.
        m_time = std::make_unique<TestClock>(at(0, 6, 55));
        m_errors.clear();
        // The foreground object lives as long as the test class, so what an earlier test left in
        // it has to be cleared here.
        m_foreground.active = 0;
        m_foreground.forced.clear();
        m_screens.set({{Primary, Primary}}, QPoint(600, 500));
        m_screensInUse.emplace(m_screens);
    }

    void cleanup()
    {
        // Qt Test calls this after a failed test as well. The order is that of dependence: the
        // window refers to the clock, the clock runs on the test time, and the folder goes last,
        // once nothing is left that could use it.
        m_main.reset();
        m_clock.reset();
        m_time.reset();
        m_screensInUse.reset();
        m_dir.reset();
    }

    // -----------------------------------------------------------------
    // What the window shows

    void theStatusTextsShowOnTheButtonAndInTheTitle()
    {
        start();
        QCOMPARE(m_main->bReset->ShownText(), QString("7:00am"));
        // WindowCaption=0 puts the time of the next ring on the button, ApplicationCaption=1 the
        // countdown in the title. The countdown reads one second more than the plain difference:
        // from 6:55:00 to 7:00:00 is 300 seconds, shown as 5:01. The title is right before any
        // tick.
        QCOMPARE(m_main->windowTitle(), QString("5:01"));
        m_time->Set(at(0, 6, 56));
        m_clock->Tick();
        QCOMPARE(m_main->windowTitle(), QString("4:01"));
        // A screen reader is told what the button does, while the text on it is the changing
        // status.
        QCOMPARE(m_main->bReset->accessibleName(), QString("Reset Alarm"));
    }

    // The notification area's tip: the name, and under it when the next ring
    // is, as "Time of next alarm" shows it, whatever the window and the
    // taskbar show. It changes when the next ring does, never with the
    // countdown, so that the desktop is not told of a new tip every second.
    void theTipSaysWhenTheNextRingIs_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("tip");

        QTest::newRow("the time of the next alarm") << OneAlarm << "Zelk Alarm\n7:00am";
        // replace() alters the array it is called on, so it works on a copy of the constant. With
        // both captions at -1 the tip must still be the same as in the row above.
        QTest::newRow("with nothing shown in the window or on the taskbar")
            << QByteArray(OneAlarm).replace("WindowCaption=0", "WindowCaption=-1").replace("ApplicationCaption=1",
                                                                                       "ApplicationCaption=-1")
            << "Zelk Alarm\n7:00am";
        QTest::newRow("no alarm") << QByteArray("[Application]\r\nAlarmCount=0\r\n") << "Zelk Alarm\nNone Due";
    }

    void theTipSaysWhenTheNextRingIs()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, tip);
        start(settings);
        m_clock->Tick();
        QCOMPARE(m_main->TI_Icon->Hint(), tip);
        // The icon is made visible first, so that a change of the tip would show up as a request.
        // The request that adds the icon is then cleared away.
        m_main->TI_Icon->SetVisible(true);
        m_tray->requests.clear();
        for (int second = 1; second <= 3; ++second) {
            m_time->Set(at(0, 6, 55, second));
            m_clock->Tick();
        }
        QCOMPARE(m_tray->requests, QStringList());
        // The row without alarms is done here, since nothing can ring or be edited in it.
        if (m_clock->Alarms().Count() == 0)
            return;

        // The alarm rings and moves on to tomorrow's 7:00am.
        m_time->Set(at(0, 7, 0, 1));
        m_clock->Tick();
        // Pass() counts in milliseconds. The dialog's timer handler is called by hand, so the
        // dialog sees that the time has passed and accepts the click on OK without the test really
        // waiting.
        m_time->Pass(300);
        m_main->AlarmForm()->TM_DismissTimerTimer();
        QTest::mouseClick(m_main->AlarmForm()->BT_OK, Qt::LeftButton);
        m_clock->Tick();
        // The next ring is now a day later but at the same time of day, and the tip names no day,
        // so its text is unchanged.
        QCOMPARE(m_main->TI_Icon->Hint(), tip);
        // The alarm moved to 8:00am is named at once, in one new tip.
        m_tray->requests.clear();
        // Alarm(0) is copied and the copy edited; the clock learns of the change only through
        // StoreAlarm().
        TAlarmSetting edited = *m_clock->Alarms().Alarm(0);
        edited.SetStartTime(EncodeTime(8, 0, 0, 0));
        m_clock->StoreAlarm(0, edited);
        m_clock->Tick();
        QCOMPARE(m_main->TI_Icon->Hint(), QString("Zelk Alarm\n8:00am"));
        // The filter leaves out requests of other kinds; exactly one modify may remain, even
        // though both the store and the tick could have caused one.
        QCOMPARE(m_tray->requests.filter("modify"), QStringList{"modify \"Zelk Alarm\n8:00am\" icon"});
    }

    void theDialogsAreMadeOnFirstUse()
    {
        start();
        // Both accessors give null until the dialog is first needed, so callers have to check
        // before using them.
        QVERIFY(!m_main->Settings());
        QVERIFY(!m_main->AlarmForm());
        m_main->aSettings->trigger();
        QVERIFY(m_main->Settings());
        QVERIFY(m_main->Settings()->isVisible());
        QCOMPARE(m_main->Settings()->windowTitle(), QString("Zelk Alarm Preferences"));
    }

    // -----------------------------------------------------------------
    // The keyboard

    // Both buttons take the focus: Tab moves between them, Space, Return and
    // Enter press the one with the focus, Shift+F10 opens the menu as the
    // Menu key does.
    void theKeysReachTheButtonsAndTheMenu_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("outcome"); // the command run, "menu", or the control with the focus
        QTest::newRow("Tab to Preferences") << "bReset" << int(Qt::Key_Tab) << 0 << "bSettings";
        // Tab on the second button comes round to the first, so the two buttons are the only stops
        // in the window.
        QTest::newRow("Tab back to Reset") << "bSettings" << int(Qt::Key_Tab) << 0 << "bReset";
        QTest::newRow("Space on Reset") << "bReset" << int(Qt::Key_Space) << 0 << "aReset";
        QTest::newRow("Return on Reset") << "bReset" << int(Qt::Key_Return) << 0 << "aReset";
        // The Enter key of the number pad has its own key code and comes with the keypad modifier,
        // so it is tried apart from Return.
        QTest::newRow("Enter on Reset") << "bReset" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "aReset";
        QTest::newRow("Space on Preferences") << "bSettings" << int(Qt::Key_Space) << 0 << "aSettings";
        QTest::newRow("Return on Preferences") << "bSettings" << int(Qt::Key_Return) << 0 << "aSettings";
        QTest::newRow("Shift+F10 on Reset") << "bReset" << int(Qt::Key_F10) << int(Qt::ShiftModifier) << "menu";
        QTest::newRow("Shift+F10 on Preferences")
            << "bSettings" << int(Qt::Key_F10) << int(Qt::ShiftModifier) << "menu";
        // Nothing may happen here, so the expected outcome is simply that the focus stays where it
        // was.
        QTest::newRow("F10 alone opens nothing") << "bReset" << int(Qt::Key_F10) << 0 << "bReset";
    }

    void theKeysReachTheButtonsAndTheMenu()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, outcome);
        start();
        m_main->show();
        m_main->activateWindow();
        // focusWidget() gives a widget only while its window is active, so the focus checks below
        // need this wait.
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
        auto *button = m_main->findChild<QToolButton *>(focus);
        QVERIFY(button);
        button->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), button);
        QSignalSpy reset(m_main->aReset, &QAction::triggered);
        QSignalSpy settings(m_main->aSettings, &QAction::triggered);
        QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Both commands are counted whatever the row expects, so a key that runs the wrong
        // command, or both, fails as well.
        QCOMPARE(reset.count(), outcome == "aReset" ? 1 : 0);
        QCOMPARE(settings.count(), outcome == "aSettings" ? 1 : 0);
        QCOMPARE(m_main->MN_Main->isVisible(), outcome == "menu");
        // Outcomes that begin with b are names of buttons; the commands begin with a, and "menu"
        // with neither. For those rows the focus is not looked at.
        if (outcome.startsWith('b'))
            QCOMPARE(QApplication::focusWidget()->objectName(), outcome);
        // The menu and the preferences, if the key opened them, are closed so that the test leaves
        // no window open. Settings() is still null when the command did not run.
        m_main->MN_Main->hide();
        if (m_main->Settings())
            m_main->Settings()->close();
    }

    // -----------------------------------------------------------------
    // Where it stands at start

    void startPosition_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("expected");
        QTest::addColumn<bool>("secondMonitor"); // 1920 × 1080 to the right of the primary

        // The window measures 109 by 29, so on the primary screen (1171, 995) is the last position
        // at which it is wholly visible.
        const int right = 1280 - 109;
        const int bottom = 1024 - 29;
        QTest::newRow("right edge on the screen's edge stays") << QPoint(right, bottom) << QPoint(right, bottom)
                                                               << false;
        // A position of 1172 ends one pixel past the screen. It is not just pushed back to 1171
        // but 20 further in, to 1151; for the bottom edge the extra is 40, so 996 becomes 955.
        QTest::newRow("one pixel over the right edge")
            << QPoint(right + 1, 100) << QPoint(right - 20, 100) << false;
        QTest::newRow("one pixel below the bottom edge")
            << QPoint(100, bottom + 1) << QPoint(100, bottom - 40) << false;
        QTest::newRow("both at once") << QPoint(right + 1, bottom + 1) << QPoint(right - 20, bottom - 40) << false;
        // Only the right and bottom edges pull the window in. At (-50, -7) a part of it is still
        // on the screen, and it is left there.
        QTest::newRow("partly left of the screen stays") << QPoint(-50, -7) << QPoint(-50, -7) << false;
        QTest::newRow("on a monitor to the right stays") << QPoint(2000, 500) << QPoint(2000, 500) << true;
        // The second monitor ends at 1280 + 1920 = 3200. A window at 3100 would reach 3209, so it
        // goes to 3200 - 109 - 20 = 3071 and stays on that monitor.
        QTest::newRow("past the right monitor's edge is pulled back onto it")
            << QPoint(3200 - 100, 500) << QPoint(3200 - 109 - 20, 500) << true;
        // A window that touches no screen is moved just far enough to be wholly on the nearest
        // one: 2000 becomes 1171, without the extra 20, and the height of 500 is kept.
        QTest::newRow("on a monitor that is gone: onto the nearest")
            << QPoint(2000, 500) << QPoint(1280 - 109, 500) << false;
        // At (-500, -300) the window would end at -391 and -271, so no part of it is on a screen,
        // unlike the row that is partly to the left.
        QTest::newRow("far above and left of every screen: onto it") << QPoint(-500, -300) << QPoint(0, 0)
                                                                      << false;
    }

    void startPosition()
    {
        QFETCH(QPoint, stored);
        QFETCH(QPoint, expected);
        QFETCH(bool, secondMonitor);
        std::vector<Screens::Monitor> monitors = {{Primary, Primary}};
        if (secondMonitor)
            monitors.push_back({QRect(1280, 0, 1920, 1080), QRect(1280, 0, 1920, 1080)});
        m_screens.set(monitors, QPoint(600, 500));
        // Only the [Clock] section is written; everything else is left to the defaults.
        start(QString("[Clock]\r\nLeft=%1\r\nTop=%2\r\n").arg(stored.x()).arg(stored.y()).toLatin1());
        QCOMPARE(m_main->pos(), expected);
        QCOMPARE(m_main->size(), QSize(109, 29));
        // Where start-up put it is not a change to save.
        QVERIFY(!m_clock->Unsaved());
    }

    void firstRunStandsAtTheDesignedPlace()
    {
        // The null array makes start() write no settings file, so there is no stored position to
        // go by.
        start(QByteArray());
        QCOMPARE(m_main->pos(), QPoint(551, 459));
    }

    void aMoveReachesTheClock()
    {
        start();
        // Shown first because Qt holds back the move event of a hidden widget until it is shown,
        // and the clock would not hear of the move at once.
        m_main->show();
        m_main->move(300, 200);
        QCOMPARE(QPoint(m_clock->WindowLeft(), m_clock->WindowTop()), QPoint(300, 200));
        QVERIFY(m_clock->Unsaved());
    }

    // -----------------------------------------------------------------
    // Rings

    void anAlarmDialogIsPresentedAndTheFocusGoesBack()
    {
        start();
        // Set before the tick that rings, because the window to go back to has to be known before
        // the dialog takes the focus.
        m_foreground.active = 4242; // another program's window
        m_time->Set(at(0, 7, 0, 1));
        m_clock->Tick();
        TAlarm_Form *dialog = m_main->AlarmForm();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->MessageLB->text(), QString("Wake up"));
        QVERIFY(!m_main->Reset1->isEnabled()); // waits while the dialog is out
        dialog->TM_DismissTimerTimer();
        m_time->Pass(300);
        dialog->TM_DismissTimerTimer();
        QTest::mouseClick(dialog->BT_OK, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!m_clock->Showing());
        QCOMPARE(m_foreground.forced.back(), platform::WindowId(4242));
        QVERIFY(m_main->Reset1->isEnabled());
        // Once dismissed, the alarm has moved on by a day, from Monday to Tuesday 07:00.
        QCOMPARE(m_clock->Alarms().Alarm(0)->NextTime, at(1, 7, 0));
    }

    // Stop Sound is in the menu only while a ring's sound plays, and ends
    // that sound; a repeating sound that ends with its ring takes it away too.
    void stopSoundIsThereWhileASoundPlays()
    {
        // The added lines belong to the alarm because [Alarm.1] is the last section in OneAlarm. A
        // section put after it there would take them over.
        start(OneAlarm + "PlaySound=1\r\nRepeatSound=1\r\n");
        QStringList stops;
        connect(m_clock.get(), &core::AlarmClock::soundStopped, this, [&stops] { stops << "stop"; });
        QVERIFY(!m_main->StopSound1->isVisible());
        m_time->Set(at(0, 7, 0, 1));
        m_clock->Tick();
        QVERIFY(m_main->StopSound1->isVisible());
        m_main->StopSound1->trigger();
        QCOMPARE(stops, QStringList{"stop"});
        QVERIFY(!m_main->StopSound1->isVisible());
        QVERIFY(m_clock->Showing()); // the dialog stays

        // Dismiss() and Snooze() answer with an empty text when they did it and with the reason
        // when they refused.
        QCOMPARE(m_clock->Dismiss(m_clock->Showing()->Id), QString());
        QCOMPARE(stops, QStringList{"stop"}); // nothing left to stop
        // The second ring, a day later, is dismissed with its sound still playing, so this time
        // the dismissal itself must stop the sound and add the second "stop".
        m_time->Set(at(1, 7, 0, 1));
        m_clock->Tick();
        QVERIFY(m_main->StopSound1->isVisible());
        QCOMPARE(m_clock->Dismiss(m_clock->Showing()->Id), QString());
        QCOMPARE(stops, (QStringList{"stop", "stop"}));
        QVERIFY(!m_main->StopSound1->isVisible());
    }

    void snoozeFromTheDialogTakesTheOptionsLength()
    {
        start();
        m_time->Set(at(0, 7, 0, 1));
        m_clock->Tick();
        TAlarm_Form *dialog = m_main->AlarmForm();
        // Snooze can be used only after the dialog's timer handler has run with this time gone by,
        // so the key press has to come after both.
        m_time->Pass(300);
        dialog->TM_DismissTimerTimer();
        QVERIFY(dialog->BT_Snooze->isEnabled());
        QTest::keyClick(dialog, Qt::Key_S);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(m_clock->Snoozes().size(), std::size_t(1));
        // The settings name no snooze length, so the default applies: ten minutes from the ring at
        // 7:00:01 gives 7:10am.
        QCOMPARE(m_main->TI_Icon->Hint(), QString("Zelk Alarm\nSnoozed: Wake up at 7:10am"));
        QVERIFY(m_main->CancelSnooze1->isEnabled());
        m_main->CancelSnooze1->trigger();
        QVERIFY(m_clock->Snoozes().empty());
        // With the snooze gone, the tip falls back to the alarm's own next ring, which is tomorrow
        // at 7:00am.
        QCOMPARE(m_main->TI_Icon->Hint(), QString("Zelk Alarm\n7:00am"));
        QVERIFY(!m_main->CancelSnooze1->isEnabled());
    }

    // The command line (and a desktop notification) close and snooze the
    // ring through the clock, by the same rules; the dialog goes with it,
    // and the focus goes back.
    void theAlarmDialogGoesWhenTheClockEndsItsRing()
    {
        start("[Application]\r\nWaitTime=1\r\nWaitTimeSeconds=10\r\nAlarmCount=1\r\n[Alarm.1]\r\nStartHour=7\r\n"
              "Repeating=0\r\nMessage=Wake up\r\nOnSaturday=1\r\nOnSunday=1\r\n");
        m_foreground.active = 4242;
        m_time->Set(at(0, 7, 0, 1));
        m_clock->Tick();
        TAlarm_Form *dialog = m_main->AlarmForm();
        QVERIFY(dialog->isVisible());
        // Kept in a variable, because Showing() gives null once the ring has ended.
        const uint64_t id = m_clock->Showing()->Id;
        // With a wait of ten seconds, a snooze right after the ring is refused with a text that
        // names the wait time, and the dialog stays.
        QVERIFY(m_clock->Snooze(id, 5).contains("wait time"));
        QVERIFY(dialog->isVisible());
        // 10500 ms outlasts the wait of ten seconds. No handler of the dialog is called here: the
        // clock decides by its own time whether the snooze is allowed.
        m_time->Pass(10500);
        QCOMPARE(m_clock->Snooze(id, 5), QString());
        QVERIFY(!dialog->isVisible());
        QVERIFY(!dialog->Presenting());
        QCOMPARE(m_foreground.forced.back(), platform::WindowId(4242));
        QCOMPARE(m_main->TI_Icon->Hint(), QString("Zelk Alarm\nSnoozed: Wake up at 7:05am"));
        QVERIFY(m_main->Reset1->isEnabled());
    }

    void theNoticeOfMissedAlarmsIsPresented()
    {
        start();
        // This tick lets the clock see 6:55 before the jump, so that the alarm at seven falls in
        // the time it then finds it has missed.
        m_clock->Tick();
        m_time->Jump(at(0, 9, 0)); // asleep since before seven
        m_clock->Tick();
        TAway_Form *notice = m_main->AwayForm();
        QVERIFY(notice);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->windowTitle(), QString("While you were away"));
        QVERIFY2(notice->LB_Missed->text().contains("7:00am"), qPrintable(notice->LB_Missed->text()));
        QVERIFY(notice->LB_Missed->text().contains("Wake up"));
        notice->BT_OK->click();
        QVERIFY(!notice->isVisible());
        // Closing the notice also ends it in the clock; otherwise the clock would go on counting
        // it as showing.
        QVERIFY(!m_clock->Showing());
    }

    void commandsWaitWhileADialogIsOpen()
    {
        start();
        const QList<QAction *> waiting = {m_main->aSettings, m_main->Settings1, m_main->aReset, m_main->Reset1,
                                          m_main->Exit1};
        for (QAction *command : waiting)
            QVERIFY(command->isEnabled());
        // The trigger returns while the preferences are still open, so the commands can be looked
        // at in that state.
        m_main->aSettings->trigger();
        for (QAction *command : waiting)
            QVERIFY2(!command->isEnabled(), qPrintable(command->objectName()));
        m_main->Settings()->close();
        for (QAction *command : waiting)
            QVERIFY2(command->isEnabled(), qPrintable(command->objectName()));
    }

    // -----------------------------------------------------------------
    // Minimising and restoring

    void minimiseAndRestore_data()
    {
        QTest::addColumn<bool>("toTray");
        QTest::addColumn<bool>("trayExists");
        QTest::addColumn<QStringList>("onMinimise");
        QTest::addColumn<bool>("restoreEnabled");
        // The order counts: the icon is added before the taskbar button is hidden, so the program
        // is never without both. Its tip already names the next ring.
        QTest::newRow("to the notification area")
            << true << true << QStringList{"add \"Zelk Alarm\n7:00am\" icon", "taskbar hide"} << true;
        // On the taskbar the menu does not follow the minimised state: Minimize stays enabled and
        // Restore stays disabled, which is what the false in the last column stands for.
        QTest::newRow("to the taskbar: the option is off") << false << true << QStringList{} << false;
        QTest::newRow("to the taskbar: the desktop has no notification area") << true << false << QStringList{}
                                                                                << false;
    }

    void minimiseAndRestore()
    {
        QFETCH(bool, toTray);
        QFETCH(bool, trayExists);
        QFETCH(QStringList, onMinimise);
        QFETCH(bool, restoreEnabled);
        start();
        // Changed after the window was made and still effective, so the window must not settle at
        // its making whether there is a notification area.
        m_tray->available = trayExists;
        setOption(&ApplicationOptions::MinimizeToTray, toTray);
        m_main->show();

        m_main->Minimize1->trigger();
        QVERIFY(m_main->ApplicationMinimized());
        QCOMPARE(m_tray->requests, onMinimise);
        QCOMPARE(m_main->TI_Icon->Visible(), toTray && trayExists);
        QCOMPARE(m_main->Minimize1->isEnabled(), !restoreEnabled);
        QCOMPARE(m_main->ReStore1->isEnabled(), restoreEnabled);

        m_tray->requests.clear();
        // In the notification area the action is disabled and the trigger does nothing. In the two
        // taskbar rows it is still enabled, so there the command itself has to ignore a second
        // minimise.
        m_main->Minimize1->trigger(); // already minimised: nothing
        QCOMPARE(m_tray->requests, QStringList{});

        // A double click on the icon, or the taskbar, restores.
        if (toTray && trayExists)
            m_tray->handler(qz::TrayEvent::Activate);
        else
            m_main->RestoreApplication();
        QVERIFY(!m_main->ApplicationMinimized());
        QVERIFY(!m_main->TI_Icon->Visible());
        // The taskbar button is asked back only where it had been hidden; in the other rows no
        // such request may be made.
        QCOMPARE(m_tray->requests.contains("taskbar show"), toTray && trayExists);
        QVERIFY(m_main->Minimize1->isEnabled());
        QVERIFY(!m_main->ReStore1->isEnabled());
    }

    // The clock ticks every second only while a countdown is on screen: on
    // the window's button while it is shown, in the title while there is a
    // taskbar button; otherwise it sleeps.
    void theClockTicksOnlyForACountdownOnScreen_data()
    {
        QTest::addColumn<int>("windowCaption");
        QTest::addColumn<int>("applicationCaption");
        QTest::addColumn<bool>("toTray");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("minimised");

        // A caption of 1 is a countdown, 0 the time of the next ring. The last two columns say
        // whether the clock ticks each second while the window is shown and while it is minimised.
        QTest::newRow("the title's countdown, minimised to the taskbar") << 0 << 1 << false << true << true;
        // Differs from the row above only in where it is minimised to: without a taskbar button
        // nobody sees the title, so the ticking stops.
        QTest::newRow("the title's countdown, in the notification area") << 0 << 1 << true << true << false;
        QTest::newRow("the window's countdown") << 1 << 0 << false << true << false;
        QTest::newRow("the times of the next ring alone") << 0 << 0 << false << false << false;
    }

    void theClockTicksOnlyForACountdownOnScreen()
    {
        QFETCH(int, windowCaption);
        QFETCH(int, applicationCaption);
        QFETCH(bool, toTray);
        QFETCH(bool, shown);
        QFETCH(bool, minimised);
        start();
        // Two of these options are numbers, which setOption() cannot set, so all three are changed
        // together here.
        ApplicationOptions options = m_clock->Options();
        options.WindowCaption = windowCaption;
        options.ApplicationCaption = applicationCaption;
        options.MinimizeToTray = toTray;
        m_clock->SetOptions(options);
        // The other tests call Tick() by hand; here the clock must run by itself, since the
        // question is how often it would wake. Stop() at the end undoes this.
        m_clock->Start();
        QVERIFY(!m_clock->TicksEverySecond()); // not on screen yet
        m_main->show();
        QCOMPARE(m_clock->TicksEverySecond(), shown);
        m_main->Minimize1->trigger();
        QCOMPARE(m_clock->TicksEverySecond(), minimised);
        m_main->RestoreApplication();
        QCOMPARE(m_clock->TicksEverySecond(), shown);
        m_clock->Stop();
    }

    void restoringBringsThePreferencesBack()
    {
        start();
        m_main->show();
        m_main->aSettings->trigger();
        TSettings *settings = m_main->Settings();
        // The preferences are minimised on their own before the main window is, so restoring has
        // to undo this state too and not merely show them again.
        settings->showMinimized();
        m_main->Minimize1->trigger();
        m_main->RestoreApplication();
        QVERIFY(settings->isVisible());
        QVERIFY(!settings->isMinimized());
    }

    void exitFromTheTrayMenuEndsTheProgram()
    {
        start();
        m_main->show();
        // No option is set here, so the test relies on minimising to the notification area being
        // on by default.
        m_main->Minimize1->trigger();
        QVERIFY(m_main->TI_Icon->Visible());
        QSignalSpy closed(m_main.get(), &TMain_Form::Closed);
        m_main->Exit1->trigger();
        // Closed is emitted once and the window still exists afterwards: destroying it is left to
        // whoever owns it, which the next line does.
        QCOMPARE(closed.count(), 1);
        m_main.reset();
        QCOMPARE(m_tray->requests.last(), QString("delete")); // the icon went with the window
    }

    void startWithTheSessionWritesAndSwitchesOffTheAutostartEntry()
    {
        start();
        const QString entry = m_dir->filePath("config/autostart/zelk-alarm.desktop");
        // Checked before anything is written, so that the test goes no further unless the entry
        // lies inside its own folder.
        QCOMPARE(platform::AutostartFile(), entry);
        // The action is checkable, so each trigger flips it: the first writes the entry, the
        // second switches it off.
        m_main->StartWithSession1->trigger();
        QVERIFY(m_main->StartWithSession1->isChecked());
        QVERIFY(platform::AutostartEnabled());
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Closed so that the same object can be opened again below and read from the start after
        // the entry has been rewritten.
        file.close();

        // Switched off, the entry stays with its lines, marked Hidden=true.
        m_main->StartWithSession1->trigger();
        QVERIFY(!m_main->StartWithSession1->isChecked());
        QVERIFY(!platform::AutostartEnabled());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The earlier text has to come back byte for byte with one line added, so anything else in
        // the entry survives being switched off.
        QCOMPARE(file.readAll(), text + "Hidden=true\n");
    }
};

QTEST_MAIN(tst_MainForm)
#include "tst_mainform.moc"
