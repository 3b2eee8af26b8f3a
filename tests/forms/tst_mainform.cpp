// The clock window, headless and at exact instants: the status texts, the
// tick that fires the alarm due, the Reset command, the position it starts
// at, minimising to the notification area and back, the wall clock moving,
// and the order in which it all ends.

#include "ApplicationTitle.h"
#include "Autostart.h"
#include "ErrorReport.h"
#include "Errors.h"
#include "MemIniFile.h"
#include "RecordingTrayShell.h"
#include "Sound.h"
#include "TMain_Form.h"
#include "TSettings.h"
#include "TqzTrayIcon.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace forms;
using namespace zelk;

namespace {

// Monday 2 June 2025, the week the tests use.
TDateTime at(int day, int hour, int minute, int second = 0, int ms = 0)
{
    return AddX(EncodeDate(2025, 6, 2 + day),
                EncodeTime(unsigned(hour), unsigned(minute), unsigned(second), unsigned(ms)));
}

TDateTime seconds(double s)
{
    return s / 86400;
}

std::unique_ptr<TAlarmSetting> single(int hour, int minute, bool dialog = true, bool sound = false)
{
    auto a = std::make_unique<TAlarmSetting>();
    a->StartTime = EncodeTime(unsigned(hour), unsigned(minute), 0, 0);
    a->Days = 0x7F;
    a->ShowDialog = dialog;
    a->PlaySound = sound;
    a->Reset();
    return a;
}

} // namespace

class tst_MainForm : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<RecordingTrayShell::State> m_tray;
    std::unique_ptr<TMain_Form> m_main;
    std::unique_ptr<TSettings> m_settings;
    QStringList m_errors;
    QStringList m_played;
    int m_dialogs = 0;
    qint64 m_monotonic = 0;

    QString m_folder;

    QString settingsPath() const { return m_folder + "/Settings.ini"; }

    void writeSettings(const QByteArray &text)
    {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The clock window and the preferences over the test's folder, as the
    // program makes them; the preferences hold no alarm unless the file has.
    void start(bool keepFirstRunAlarm = false)
    {
        m_tray = std::make_shared<RecordingTrayShell::State>();
        m_main = std::make_unique<TMain_Form>(m_folder.toStdString(),
                                              std::make_unique<RecordingTrayShell>(m_tray));
        m_settings = std::make_unique<TSettings>();
        if (!keepFirstRunAlarm && m_settings->AlarmCount() == 1 && m_settings->ItemText(0).contains("stretch")) {
            m_settings->SetSelectedIndex(0);
            m_settings->aRemoveExecute();
        }
        m_tray->requests.clear();
    }

    void stop()
    {
        m_settings.reset();
        m_main.reset();
    }

    int addChecked(std::unique_ptr<TAlarmSetting> alarm)
    {
        const int i = m_settings->AddAlarm(std::move(alarm));
        m_settings->SetChecked(i, true);
        return i;
    }

    void tick() { m_main->TM_ClockTimer(); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path();
        qputenv("XDG_CONFIG_HOME", m_dir->filePath("config").toUtf8());
        Clock::SetFixed(at(0, 7, 0));
        m_errors.clear();
        m_played.clear();
        m_dialogs = 0;
        m_monotonic = 0;
        platform::ErrorReport::SetSink([this](const QString &text) { m_errors << text; });
        platform::Sound::SetObserver([this](const std::string &path) { m_played << QString::fromStdString(path); });
        TMain_Form::SetAlarmDialogRunner([this] { ++m_dialogs; });
        TMain_Form::SetMonotonicClock([this] { return m_monotonic; });
        platform::SetApplicationTitle("Zelk Alarm");
    }

    void cleanup()
    {
        stop();
        TMain_Form::SetAlarmDialogRunner(nullptr);
        TMain_Form::SetMonotonicClock(nullptr);
        platform::Sound::SetObserver(nullptr);
        platform::ErrorReport::SetSink(nullptr);
        Clock::UseSystemClock();
        m_dir.reset();
    }

    void statusTexts_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<TDateTime>("next"); // 0: no alarm
        QTest::addColumn<TDateTime>("now");
        QTest::addColumn<QString>("text");

        const TDateTime mon7 = at(0, 7, 0);
        QTest::newRow("no alarm, next time") << 0 << 0.0 << mon7 << "None Due";
        QTest::newRow("no alarm, time left") << 1 << 0.0 << mon7 << "None Due";
        QTest::newRow("no choice") << -1 << at(0, 8, 0) << mon7 << "";
        QTest::newRow("choice 7") << 7 << at(0, 8, 0) << mon7 << "";
        QTest::newRow("7:05am") << 0 << at(0, 7, 5) << mon7 << "7:05am";
        QTest::newRow("12:00pm") << 0 << at(0, 12, 0) << mon7 << "12:00pm";
        QTest::newRow("12:30am on a later day shows the time only") << 0 << at(1, 0, 30) << mon7 << "12:30am";
        QTest::newRow("11:59pm") << 0 << at(0, 23, 59) << mon7 << "11:59pm";
        QTest::newRow("30.2 s left") << 1 << AddX(mon7, seconds(30.2)) << mon7 << "0:31";
        QTest::newRow("0.4 s left") << 1 << AddX(mon7, seconds(0.4)) << mon7 << "0:01";
        QTest::newRow("59:58.5 left") << 1 << AddX(mon7, seconds(3598.5)) << mon7 << "59:59";
        QTest::newRow("59:59.5 left") << 1 << AddX(mon7, seconds(3599.5)) << mon7 << "1:00:00";
        QTest::newRow("two days ahead, whole days dropped") << 1 << at(2, 9, 10) << at(0, 6, 0) << "3:10:01";
        QTest::newRow("due less than a second ago") << 1 << at(0, 7, 0) << AddX(mon7, seconds(0.5)) << "0:00:00";
        QTest::newRow("overdue by 1.5 s") << 1 << at(0, 7, 0) << AddX(mon7, seconds(1.5)) << "23:59:59";
    }

    void statusTexts()
    {
        QFETCH(int, choice);
        QFETCH(TDateTime, next);
        QFETCH(TDateTime, now);
        QFETCH(QString, text);
        start();
        if (next != 0) {
            const int i = addChecked(single(9, 0));
            m_settings->Alarms().SetNextTime(i, next);
            m_settings->CurrentAlarm = m_settings->Alarm(i);
        }
        Clock::SetFixed(now);
        QCOMPARE(ClockText(choice), text);
    }

    void tickWritesButtonAndTitleFromTheirOwnChoices()
    {
        writeSettings("[Application]\r\nWindowCaption=0\r\nApplicationCaption=1\r\n");
        start();
        QCOMPARE(m_main->windowTitle(), QString("Zelk Alarm"));
        QCOMPARE(m_main->bReset->text(), QString("Reset"));
        addChecked(single(7, 5));
        tick(); // the first tick shows what was chosen before it: nothing
        QCOMPARE(m_main->bReset->text(), QString("None Due"));
        QCOMPARE(m_main->windowTitle(), QString("None Due"));
        tick();
        QCOMPARE(m_main->bReset->text(), QString("7:05am"));
        QCOMPARE(m_main->windowTitle(), QString("5:01"));
        QCOMPARE(platform::ApplicationTitle(), QString("5:01"));
        QCOMPARE(m_main->TI_Icon->Hint(), QString("Zelk Alarm")); // the tip stays
    }

    void firing()
    {
        start();
        const int first = addChecked(single(7, 0, true));
        const int second = addChecked(single(7, 0, true));
        TAlarmSetting *a = m_settings->Alarm(first);
        TAlarmSetting *b = m_settings->Alarm(second);
        Clock::SetFixed(at(0, 6, 59, 59));
        tick();
        QCOMPARE(m_settings->CurrentAlarm, a); // the higher of two equal times

        bool timerWasOff = false;
        TMain_Form::SetAlarmDialogRunner([&] {
            ++m_dialogs;
            timerWasOff = !m_main->TM_Clock->isActive();
            Clock::SetFixed(at(0, 7, 3)); // the user reads it for three minutes
        });
        m_main->TM_Clock->start();
        Clock::SetFixed(at(0, 7, 0, 0, 1));
        tick();
        QCOMPARE(m_dialogs, 1); // only the current alarm fires
        QVERIFY(timerWasOff);
        QVERIFY(m_main->TM_Clock->isActive());
        QCOMPARE(a->NextTime, at(1, 7, 0)); // reset when the dialog closed
        QCOMPARE(b->NextTime, at(1, 7, 0)); // moved on unfired
        tick();
        QCOMPARE(m_dialogs, 1);
    }

    void aRepeatingAlarmCountsFromTheMomentItsDialogClosed()
    {
        start();
        auto alarm = std::make_unique<TAlarmSetting>();
        alarm->Repeating = true;
        alarm->StartTime = EncodeTime(6, 0, 0, 0);
        alarm->EndTime = EncodeTime(18, 0, 0, 0);
        alarm->Interval = 15;
        alarm->Days = 0x7F;
        alarm->ShowDialog = true;
        alarm->Reset();
        TAlarmSetting *a = m_settings->Alarm(addChecked(std::move(alarm)));
        tick();
        TMain_Form::SetAlarmDialogRunner([] { Clock::SetFixed(at(0, 7, 17, 30)); });
        Clock::SetFixed(at(0, 7, 15, 0, 1));
        tick();
        QCOMPARE(a->NextTime, at(0, 7, 32, 30));
    }

    void soundOnlyAndSilentAlarmsMoveOnInTheSameTick_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<QStringList>("played");
        const QString chime = QStringLiteral(ZELK_TEST_DATA "/sounds/chime.wav");
        QTest::newRow("sound only") << true << QStringList{chime};
        QTest::newRow("neither sound nor dialog") << false << QStringList{};
    }

    void soundOnlyAndSilentAlarmsMoveOnInTheSameTick()
    {
        QFETCH(bool, sound);
        QFETCH(QStringList, played);
        start();
        auto alarm = single(7, 0, false, sound);
        alarm->SoundFile = ZELK_TEST_DATA "/sounds/chime.wav";
        TAlarmSetting *a = m_settings->Alarm(addChecked(std::move(alarm)));
        tick();
        Clock::SetFixed(at(0, 7, 0, 1));
        tick();
        QCOMPARE(m_played, played);
        QCOMPARE(m_dialogs, 0);
        QCOMPARE(a->NextTime, at(1, 7, 0));
    }

    void aFailingDeliveryDoesNotStopTheClock()
    {
        start();
        addChecked(single(7, 0));
        tick();
        m_main->TM_Clock->start();
        TMain_Form::SetAlarmDialogRunner([] { throw zelk::Exception("the dialog failed"); });
        Clock::SetFixed(at(0, 7, 0, 1));
        platform::Guard([this] { tick(); });
        QCOMPARE(m_errors, QStringList{"the dialog failed."});
        QVERIFY(m_main->TM_Clock->isActive());
    }

    void resetCommandRearmsTheCurrentAlarm()
    {
        start();
        const int i = addChecked(single(9, 0));
        tick();
        m_settings->Alarms().SetNextTime(i, at(0, 7, 30));
        tick();
        QCOMPARE(m_settings->CurrentAlarm->NextTime, at(0, 7, 30));
        m_main->aReset->trigger();
        QCOMPARE(m_settings->Alarm(i)->NextTime, at(0, 9, 0));
        QCOMPARE(m_settings->CurrentAlarm, m_settings->Alarm(i));
    }

    // After a suspend the wall clock has jumped ahead of the monotonic
    // clock: the current alarm fires once, the others are moved on.
    void aSuspendFiresOneDialogNotAStorm()
    {
        start();
        TAlarmSetting *early = m_settings->Alarm(addChecked(single(7, 30)));
        TAlarmSetting *late = m_settings->Alarm(addChecked(single(9, 0)));
        tick();
        m_main->TM_Clock->start();
        m_monotonic += 1000;
        Clock::SetFixed(at(0, 11, 0)); // four hours asleep
        tick();
        tick();
        QCOMPARE(m_dialogs, 1);
        QCOMPARE(early->NextTime, at(1, 7, 30));
        QCOMPARE(late->NextTime, at(1, 9, 0));
    }

    void aWallClockSetBackResetsTheEnabledAlarms_data()
    {
        QTest::addColumn<double>("wallSeconds"); // how far the wall clock moves in one monotonic second
        QTest::addColumn<TDateTime>("expected");
        QTest::newRow("an ordinary tick") << 1.0 << at(1, 7, 30);
        QTest::newRow("set back a few seconds only") << -3.0 << at(1, 7, 30);
        QTest::newRow("set back an hour") << -3600.0 << at(0, 7, 30);
    }

    void aWallClockSetBackResetsTheEnabledAlarms()
    {
        QFETCH(double, wallSeconds);
        QFETCH(TDateTime, expected);
        Clock::SetFixed(at(0, 8, 0));
        start();
        TAlarmSetting *alarm = m_settings->Alarm(addChecked(single(7, 30)));
        TAlarmSetting *off = m_settings->Alarm(m_settings->AddAlarm(single(7, 45)));
        m_settings->Alarms().SetNextTime(m_settings->Alarms().IndexOf(off), at(1, 7, 45));
        tick();
        QCOMPARE(alarm->NextTime, at(1, 7, 30));
        m_monotonic += 1000;
        Clock::SetFixed(AddX(at(0, 8, 0), seconds(wallSeconds)));
        tick();
        QCOMPARE(alarm->NextTime, expected);
        QCOMPARE(off->NextTime, at(1, 7, 45)); // a disabled alarm is left alone
    }

    void startPosition_data()
    {
        QTest::addColumn<int>("dx"); // stored left - (screen width - window width)
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("expectedDx"); // the left it takes, likewise
        QTest::addColumn<int>("expectedDy");
        QTest::newRow("right edge on the screen's edge stays") << 0 << 0 << 0 << 0;
        QTest::newRow("one pixel over the right edge") << 1 << -100 << -20 << -100;
        QTest::newRow("one pixel below the bottom edge") << -100 << 1 << -100 << -40;
        QTest::newRow("both at once") << 1 << 1 << -20 << -40;
    }

    void startPosition()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, expectedDx);
        QFETCH(int, expectedDy);
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const int left = screen.width() - 109 + dx;
        const int top = screen.height() - 29 + dy;
        writeSettings(QString("[Clock]\r\nLeft=%1\r\nTop=%2\r\n").arg(left).arg(top).toLatin1());
        start();
        QCOMPARE(m_main->pos(), QPoint(screen.width() - 109 + expectedDx, screen.height() - 29 + expectedDy));
    }

    void aPositionLeftOfOrAboveTheScreenIsKept()
    {
        writeSettings("[Clock]\r\nLeft=-50\r\nTop=-7\r\n");
        start();
        QCOMPARE(m_main->pos(), QPoint(-50, -7));
        QCOMPARE(m_main->size(), QSize(109, 29));
    }

    void firstRunStandsAtTheDesignedPlace()
    {
        start();
        QCOMPARE(m_main->pos(), QPoint(551, 459));
    }

    void minimiseAndRestore_data()
    {
        QTest::addColumn<bool>("toTray");
        QTest::addColumn<bool>("trayExists");
        QTest::addColumn<QStringList>("onMinimise");
        QTest::addColumn<bool>("restoreEnabled");
        QTest::newRow("to the notification area")
            << true << true << QStringList{"add \"Zelk Alarm\" icon", "taskbar hide"} << true;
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
        m_tray->available = trayExists;
        m_settings->findChild<QCheckBox *>("CB_MinToTray")->setChecked(toTray);
        m_main->show();

        m_main->Minimize1->trigger();
        QVERIFY(m_main->ApplicationMinimized());
        QCOMPARE(m_tray->requests, onMinimise);
        QCOMPARE(m_main->TI_Icon->Visible(), toTray && trayExists);
        QCOMPARE(m_main->Minimize1->isEnabled(), !restoreEnabled);
        QCOMPARE(m_main->ReStore1->isEnabled(), restoreEnabled);

        m_tray->requests.clear();
        m_main->Minimize1->trigger(); // already minimised: nothing
        QCOMPARE(m_tray->requests, QStringList{});

        // A double click on the icon, or the taskbar, restores.
        if (toTray && trayExists)
            m_tray->handler(qz::TrayCallbackMessage, qz::WM_LBUTTONDBLCLK);
        else
            m_main->RestoreApplication();
        QVERIFY(!m_main->ApplicationMinimized());
        QVERIFY(!m_main->TI_Icon->Visible());
        QCOMPARE(m_tray->requests.contains("taskbar show"), toTray && trayExists);
        QVERIFY(m_main->Minimize1->isEnabled());
        QVERIFY(!m_main->ReStore1->isEnabled());
    }

    void exitFromTheTrayMenuSavesEverything()
    {
        start(true);
        m_main->show();
        m_main->Minimize1->trigger();
        QVERIFY(m_main->TI_Icon->Visible());
        QSignalSpy closed(m_main.get(), &TMain_Form::Closed);
        m_main->Exit1->trigger();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_main->TM_Clock->isActive());
        stop();
        QVERIFY(QFile::exists(settingsPath()));
        QCOMPARE(m_tray->requests.last(), QString("delete")); // the icon went with the window
    }

    // The preferences write into the store when they go, the clock window
    // writes its place and then the file: so the file holds what the
    // preferences saved, and the clock's section comes last.
    void shutdownOrder()
    {
        start(true);
        m_settings->findChild<QCheckBox *>("CB_AlarmInFront")->setChecked(false);
        m_main->move(300, 200);
        stop();
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.startsWith("[Application]\r\n"));
        QVERIFY(text.contains("AlarmInFront=0\r\n"));
        QVERIFY(text.contains("[Alarm.1]\r\n"));
        QVERIFY(text.endsWith("[Clock]\r\nLeft=300\r\nTop=200\r\n\r\n"));
    }

    void anUnreadableSettingsFileIsReportedAndKept()
    {
        QVERIFY(QDir(m_dir->path()).mkdir("Settings.ini")); // cannot be read as a file
        // The stand-in store is over no file: it must not clear up beside
        // whatever folder the program was started in.
        QVERIFY(QDir(m_dir->path()).mkdir("started-here"));
        QFile leftover(m_dir->filePath("started-here/.saving"));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        const QString startedIn = QDir::currentPath();
        QDir::setCurrent(m_dir->filePath("started-here"));
        const auto back = qScopeGuard([&] { QDir::setCurrent(startedIn); });
        start(true);
        QVERIFY(leftover.exists());
        QCOMPARE(m_errors.size(), 1);
        QVERIFY2(m_errors.first().startsWith("Cannot open file \"" + settingsPath() + "\". Is a directory"),
                 qPrintable(m_errors.first()));
        QVERIFY(m_errors.first().contains("leaves that file as it is"));
        QVERIFY(m_main->SettingsUnreadable());
        stop();
        QVERIFY(QFileInfo(settingsPath()).isDir());
        QCOMPARE(m_errors.size(), 1); // nothing more to report at exit
    }

    void startWithTheSessionWritesAndSwitchesOffTheAutostartEntry()
    {
        start();
        const QString entry = m_dir->filePath("config/autostart/zelk-alarm.desktop");
        QCOMPARE(platform::AutostartFile(), entry);
        m_main->StartWithSession1->trigger();
        QVERIFY(m_main->StartWithSession1->isChecked());
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        file.close();
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nExec=" + QCoreApplication::applicationFilePath().toUtf8() + " --minimized\n"));
        QVERIFY(platform::AutostartEnabled());

        // Switched off, the entry stays with its lines, marked Hidden=true.
        m_main->StartWithSession1->trigger();
        QVERIFY(!m_main->StartWithSession1->isChecked());
        QVERIFY(!platform::AutostartEnabled());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), text + "Hidden=true\n");
    }

    void autostartEntries_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain path") << "/usr/bin/zelk-alarm" << "Exec=/usr/bin/zelk-alarm --minimized";
        QTest::newRow("a blank in the path") << "/opt/my apps/zelk-alarm"
                                             << "Exec=\"/opt/my apps/zelk-alarm\" --minimized";
        QTest::newRow("reserved characters") << "/opt/a\"b$c/zelk"
                                             << "Exec=\"/opt/a\\\\\"b\\\\$c/zelk\" --minimized";
    }

    void autostartEntries()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        platform::SetAutostart(true, program);
        QFile file(platform::AutostartFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(QString::fromUtf8(file.readAll()).split('\n').contains(exec), qPrintable(exec));
    }

    void anEntrySwitchedOffInTheDesktopCountsAsOff()
    {
        platform::SetAutostart(true, "/usr/bin/zelk-alarm");
        QFile file(platform::AutostartFile());
        QVERIFY(file.open(QIODevice::Append));
        file.write("Hidden=true\n");
        file.close();
        QVERIFY(!platform::AutostartEnabled());
    }

    // A file stands where a folder on the settings path should be: the
    // folder cannot be made, the program runs on defaults, and the write at
    // exit fails with the system's reason.
    void aFolderThatCannotBeMadeIsReportedAtExit()
    {
        QFile blocker(m_dir->filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        m_folder = m_dir->filePath("blocker/Corvash Software");
        start();
        QCOMPARE(m_errors, QStringList{});
        stop();
        QCOMPARE(m_errors, QStringList{"Cannot create file \"" + settingsPath() + "\". Not a directory."});
    }
};

QTEST_MAIN(tst_MainForm)
#include "tst_mainform.moc"
