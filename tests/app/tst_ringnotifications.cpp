// The rings as desktop notifications, on a bus of the test's own with a
// stand-in server, the alarm clock's time set by the test: what is posted
// for a ring, a sound alone (one per alarm) and the notice of missed alarms;
// the actions that come with the wait's end; acting on a notification and
// closing the ring elsewhere; a notification the user closed, and the option
// switched off. notifications.sh does the same with a real server.

#include "AlarmClock.h"
#include "DesktopNotifications.h"
#include "NotificationServer.h"
#include "RingNotifications.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace zelk;

namespace {

// Monday 2 June 2025.
TDateTime at(int hour, int minute, int second = 0, int ms = 0)
{
    return AddX(EncodeDate(2025, 6, 2), EncodeTime(unsigned(hour), unsigned(minute), unsigned(second), unsigned(ms)));
}

// One alarm at 7:00 with a wait of one second, and the given lines.
QByteArray settings(const QByteArray &application = {}, const QByteArray &alarm = {})
{
    return "[Application]\r\nWaitTime=1\r\nWaitTimeSeconds=1\r\n" + application +
           "AlarmCount=1\r\n[Alarm.1]\r\nStartHour=7\r\nRepeating=0\r\nMessage=Salt && pepper\r\n" + alarm;
}

const QStringList RingActions{"snooze", "Snooze", "close", "Close"};

// Sound-only alarms every five minutes until 9:00: the kettle from 7:00 and,
// with two, the oven from 7:02.
QByteArray soundAlarms(int count)
{
    QByteArray text = "[Application]\r\nAlarmCount=" + QByteArray::number(count) + "\r\n";
    const char *const names[] = {"Kettle", "Oven"};
    for (int i = 0; i < count; ++i)
        text += "[Alarm." + QByteArray::number(i + 1) + "]\r\nStartHour=7\r\nStartMinute=" +
                QByteArray::number(2 * i) + "\r\nEndHour=9\r\nInterval=5\r\nMessage=" + names[i] +
                "\r\nShowDialog=0\r\nPlaySound=1\r\nSoundFile=/nonexistent/ring.wav\r\n";
    return text;
}

} // namespace

class tst_RingNotifications : public QObject {
    Q_OBJECT

    std::unique_ptr<NotificationBus> m_bus;
    FakeNotificationServer *m_server = nullptr;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestClock> m_time;
    std::unique_ptr<core::AlarmClock> m_clock;
    std::unique_ptr<platform::DesktopNotifications> m_notifications;
    std::unique_ptr<app::RingNotifications> m_rings;

    void start(const QByteArray &text)
    {
        QFile file(m_dir->filePath("Settings.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        m_clock = std::make_unique<core::AlarmClock>();
        m_clock->Open(m_dir->path().toStdString());
        m_notifications = std::make_unique<platform::DesktopNotifications>(m_bus->Connect());
        m_rings = std::make_unique<app::RingNotifications>(*m_clock, *m_notifications);
        QTest::qWait(50); // the server's capabilities
    }

    void tickAt(TDateTime when)
    {
        m_time->Set(when);
        m_clock->Tick();
    }

    QList<NotificationCall> notifies() const { return m_server->Named("Notify"); }
    QList<uint> replacedIds() const
    {
        QList<uint> ids;
        for (const NotificationCall &call : notifies())
            ids << call.arguments.at(1).toUInt();
        return ids;
    }
    // The server's ids of the notifications that are up: a new one for each
    // Notify that replaces none, less those closed.
    QList<uint> openIds(const QList<uint> &closedByServer) const
    {
        QList<uint> open;
        uint lastId = 6;
        for (const NotificationCall &call : m_server->calls) {
            if (call.member == "Notify" && call.arguments.at(1).toUInt() == 0)
                open << ++lastId;
            else if (call.member == "CloseNotification")
                open.removeAll(call.arguments.at(0).toUInt());
        }
        for (const uint id : closedByServer)
            open.removeAll(id);
        return open;
    }
    QList<uint> withdrawn() const
    {
        QList<uint> ids;
        for (const NotificationCall &call : m_server->Named("CloseNotification"))
            ids << call.arguments.at(0).toUInt();
        return ids;
    }

    // The 7:00 ring, out and posted, its wait over.
    void ringWithActions()
    {
        tickAt(at(7, 0, 0, 500));
        QTRY_COMPARE(notifies().size(), 1);
        tickAt(at(7, 0, 1, 600));
        QTRY_COMPARE(notifies().size(), 2);
        QCOMPARE(notifies().last().arguments.at(5).toStringList(), RingActions);
        QTest::qWait(50);
    }

private slots:
    void init()
    {
        m_bus = std::make_unique<NotificationBus>();
        if (!m_bus->Start())
            QSKIP("dbus-daemon cannot be started");
        m_server = m_bus->StartServer();
        QVERIFY(m_server);
        m_dir = std::make_unique<QTemporaryDir>();
        qputenv("XDG_STATE_HOME", m_dir->filePath("state").toUtf8());
        m_time = std::make_unique<TestClock>(at(6, 59, 59));
    }

    void cleanup()
    {
        m_rings.reset();
        m_notifications.reset();
        m_clock.reset();
        m_time.reset();
        m_dir.reset();
        m_bus.reset();
        m_server = nullptr;
    }

    // Posted at once, critical, until it is closed, with the message as the
    // dialog shows it; no actions while the wait runs, Snooze and Close in
    // the same place once it is over.
    void aRingIsPostedAndGetsItsActionsWhenTheWaitEnds()
    {
        start(settings());
        tickAt(at(7, 0, 0, 500));
        QTRY_COMPARE(notifies().size(), 1);
        const QVariantList first = notifies().first().arguments;
        QCOMPARE(first.at(1).toUInt(), 0u);
        QCOMPARE(first.at(3).toString(), QString("Zelk Alarm"));
        QCOMPARE(first.at(4).toString(), QString("Salt &amp; pepper"));
        QCOMPARE(first.at(5).toStringList(), QStringList());
        QCOMPARE(first.at(6).toMap().value("urgency").toInt(), 2);
        QCOMPARE(first.at(7).toInt(), 0);
        tickAt(at(7, 0, 1, 400));
        QTest::qWait(100);
        QCOMPARE(notifies().size(), 1);
        tickAt(at(7, 0, 1, 600));
        QTRY_COMPARE(notifies().size(), 2);
        QCOMPARE(notifies().last().arguments.at(1).toUInt(), 7u);
        QCOMPARE(notifies().last().arguments.at(5).toStringList(), RingActions);
        QCOMPARE(m_rings->RingHandle() != 0, true);
    }

    // Acting on it does what the dialog's buttons do, and the notification
    // goes with the ring. Another program's claim does nothing.
    void actingOnTheRing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("fromServer");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<int>("snoozes");

        QTest::newRow("Close") << "close" << true << true << 0;
        QTest::newRow("Snooze") << "snooze" << true << true << 1;
        QTest::newRow("Close, claimed by another program") << "close" << false << false << 0;
        QTest::newRow("an action it does not have") << "default" << true << false << 0;
    }

    void actingOnTheRing()
    {
        QFETCH(QString, action);
        QFETCH(bool, fromServer);
        QFETCH(bool, ended);
        QFETCH(int, snoozes);
        start(settings());
        ringWithActions();
        QVERIFY(m_bus->SendSignal("ActionInvoked", {7u, action}, fromServer));
        QTest::qWait(200);
        QCOMPARE(m_clock->Showing() == nullptr, ended);
        QCOMPARE(int(m_clock->Snoozes().size()), snoozes);
        if (ended)
            QTRY_COMPARE(withdrawn(), QList<uint>{7u});
        else
            QCOMPARE(withdrawn(), QList<uint>());
    }

    // Closed by the dialog, the command line or by itself: withdrawn.
    void aRingClosedElsewhereIsWithdrawn()
    {
        start(settings());
        ringWithActions();
        QCOMPARE(m_clock->Dismiss(m_clock->Showing()->Id), QString());
        QTRY_COMPARE(withdrawn(), QList<uint>{7u});
    }

    // The user closed the notification during the wait: it does not come
    // back when the wait ends, and the ring goes on in its dialog.
    void aNotificationTheUserClosedStaysClosed()
    {
        start(settings());
        tickAt(at(7, 0, 0, 500));
        QTRY_COMPARE(notifies().size(), 1);
        QTest::qWait(50);
        QVERIFY(m_bus->SendSignal("NotificationClosed", {7u, 2u}));
        QTRY_COMPARE(m_rings->RingHandle(), uint64_t(0));
        tickAt(at(7, 0, 1, 600));
        QTest::qWait(200);
        QCOMPARE(notifies().size(), 1);
        QVERIFY(m_clock->Showing());
        QCOMPARE(m_clock->Dismiss(m_clock->Showing()->Id), QString());
        QTest::qWait(100);
        QCOMPARE(withdrawn(), QList<uint>());
    }

    void aSoundAloneGetsCloseOnly()
    {
        start(settings({}, "ShowDialog=0\r\nPlaySound=1\r\nSoundFile=/nonexistent/kettle.wav\r\n"));
        tickAt(at(7, 0, 0, 500));
        QTRY_COMPARE(notifies().size(), 1);
        QCOMPARE(notifies().first().arguments.at(5).toStringList(), (QStringList{"close", "Close"}));
        QCOMPARE(notifies().first().arguments.at(6).toMap().value("urgency").toInt(), 2);
        QTest::qWait(50);
        QVERIFY(m_bus->SendSignal("ActionInvoked", {7u, QStringLiteral("close")}));
        QTRY_COMPARE(withdrawn(), QList<uint>{7u});
    }

    // A ring whose sound will not be heard says so under its message, at
    // once or when the answer comes while it is out.
    void aSilentRingSaysSoInItsNotification()
    {
        start(settings({}, "ShowDialog=0\r\nPlaySound=1\r\nSoundFile=/nonexistent/kettle.wav\r\n"));
        m_clock->SetAudioFacts({core::AudioFacts::Output::Muted, true});
        tickAt(at(7, 0, 0, 500));
        QTRY_COMPARE(notifies().size(), 1);
        QCOMPARE(notifies().first().arguments.at(4).toString(), QString("Salt &amp; pepper\nNo sound: the sound output is muted."));
    }

    void aSilentDialogRingSaysSoWhenTheAnswerComes()
    {
        start(settings({}, "PlaySound=1\r\n"));
        m_clock->SetAudioFacts({core::AudioFacts::Output::Audible, false});
        ringWithActions();
        QCOMPARE(notifies().last().arguments.at(4).toString(),
                 QString("Salt &amp; pepper\nNo sound: no sound file, and the desktop's alarm sound is missing."));
        m_clock->SetAudioFacts({core::AudioFacts::Output::Audible, true});
        QTRY_COMPARE(notifies().size(), 3);
        QCOMPARE(notifies().last().arguments.at(4).toString(), QString("Salt &amp; pepper"));
        QCOMPARE(notifies().last().arguments.at(5).toStringList(), RingActions);
        // The same ring again: the server plays no sound of its own for it.
        QVERIFY(notifies().last().arguments.at(6).toMap().value("suppress-sound").toBool());
    }

    // What can be heard is asked at the ring and answered after the sound
    // alone was posted: the notification gets the line then, in its own
    // place and quietly. Only the first answer after the ring counts, and a
    // later one while the sound still plays; a notification the user closed
    // stays closed. Steps: a time to tick at, "muted", "heard", "no theme
    // sound" (the answer), "sound ended" (the player's word), "closed 7".
    // Each Notify after the first is "replaces ID, quiet: BODY".
    void aSoundAloneGetsItsLineWhenTheAnswerComes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("replaced");

        const QByteArray once = settings({}, "ShowDialog=0\r\nPlaySound=1\r\nSoundFile=/nonexistent/kettle.wav\r\n");
        const QByteArray repeating = once + "RepeatSound=1\r\n";
        const QByteArray everyFive = QByteArray(once).replace("Repeating=0", "Repeating=1\r\nInterval=5\r\nEndHour=9");
        const QString muted = "Salt &amp; pepper\nNo sound: the sound output is muted.";
        QTest::newRow("muted, told after the post")
            << once << QStringList{"7:00", "muted"} << QStringList{"replaces 7, quiet: " + muted};
        QTest::newRow("no theme sound either, told after the post")
            << once << QStringList{"7:00", "no theme sound"}
            << QStringList{"replaces 7, quiet: Salt &amp; pepper\nNo sound: no sound file, and the desktop's alarm "
                           "sound is missing."};
        QTest::newRow("heard, as was taken: nothing more") << once << QStringList{"7:00", "heard"} << QStringList();
        QTest::newRow("heard and over, muted later: it keeps what it said")
            << once << QStringList{"7:00", "heard", "sound ended", "muted"} << QStringList();
        QTest::newRow("a repeating sound still playing follows a later change")
            << repeating << QStringList{"7:00", "heard", "muted", "heard"}
            << QStringList{"replaces 7, quiet: " + muted, "replaces 7, quiet: Salt &amp; pepper"};
        QTest::newRow("closed by the user before the answer: not posted again")
            << once << QStringList{"7:00", "closed 7", "muted"} << QStringList();
        QTest::newRow("the next ring's answer: its own line, in the same place")
            << everyFive << QStringList{"7:00", "heard", "sound ended", "7:05", "muted"}
            << QStringList{"replaces 7: Salt &amp; pepper", "replaces 7, quiet: " + muted};
    }

    void aSoundAloneGetsItsLineWhenTheAnswerComes()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, replaced);
        start(file);
        using Output = core::AudioFacts::Output;
        for (const QString &step : steps) {
            if (step == "muted") {
                m_clock->SetAudioFacts({Output::Muted, true});
            } else if (step == "heard") {
                m_clock->SetAudioFacts({Output::Audible, true});
            } else if (step == "no theme sound") {
                m_clock->SetAudioFacts({Output::Audible, false});
            } else if (step == "sound ended") {
                m_clock->SoundEnded();
            } else if (step.startsWith("closed")) {
                QVERIFY(m_bus->SendSignal("NotificationClosed", {step.mid(7).toUInt(), 2u}));
            } else {
                const QStringList time = step.split(u':');
                tickAt(at(time.at(0).toInt(), time.at(1).toInt(), 0, 500));
            }
            QTest::qWait(100); // the answers and signals
        }
        QStringList seen;
        for (const NotificationCall &call : notifies().mid(1))
            seen << QStringLiteral("replaces %1%2: %3")
                        .arg(call.arguments.at(1).toUInt())
                        .arg(call.arguments.at(6).toMap().value("suppress-sound").toBool() ? ", quiet" : "")
                        .arg(call.arguments.at(4).toString());
        QCOMPARE(seen, replaced);
        QCOMPARE(notifies().first().arguments.at(4).toString(), QString("Salt &amp; pepper"));
    }

    // A sound-only ring whose sound repeats ends by its notification's Close
    // (its sound stops) or by Stop Sound (its notification goes).
    void aRepeatingSoundAloneEndsWithItsNotification_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("Close on the notification") << "close" << QStringList{"request repeat", "stop"};
        QTest::newRow("Stop Sound") << "stop sound" << QStringList{"request repeat", "stop", "withdrawn 7"};
    }

    void aRepeatingSoundAloneEndsWithItsNotification()
    {
        QFETCH(QString, end);
        QFETCH(QStringList, seen);
        start(settings({}, "ShowDialog=0\r\nPlaySound=1\r\nRepeatSound=1\r\nSoundFile=/nonexistent/kettle.wav\r\n"));
        QStringList log;
        connect(m_clock.get(), &core::AlarmClock::soundRequested, this,
                [&log](const core::SoundRequest &request) { log << (request.Repeat ? "request repeat" : "request"); });
        connect(m_clock.get(), &core::AlarmClock::soundStopped, this, [&log] { log << "stop"; });
        tickAt(at(7, 0, 0, 500));
        QTRY_COMPARE(notifies().size(), 1);
        QTest::qWait(50);
        if (end == "close")
            QVERIFY(m_bus->SendSignal("ActionInvoked", {7u, QStringLiteral("close")}));
        else
            QCOMPARE(m_clock->StopSound(), QString());
        QTRY_COMPARE(withdrawn(), QList<uint>{7u});
        for (const uint id : withdrawn())
            if (end != "close")
                log << QStringLiteral("withdrawn %1").arg(id);
        QCOMPARE(log, seen);
        QVERIFY(!m_clock->SoundPlaying());
        QCOMPARE(m_rings->SoundOnlyCount(), 0);
    }

    // A sound-only alarm that rings again takes the place of its own
    // notification if it is still up, so that one per alarm stays on the
    // desktop; one closed goes from the books, and a ring after it posts
    // anew. Steps: a time to tick at, "closed ID" (by the user), "close ID"
    // (its action), "no server".
    void soundAloneKeepsOneNotificationPerAlarm_data()
    {
        QTest::addColumn<int>("alarms");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<uint>>("replaced"); // each Notify's replaces_id
        QTest::addColumn<QList<uint>>("open");
        QTest::addColumn<int>("kept");

        QTest::newRow("one alarm twice: the second ring replaces the first")
            << 1 << QStringList{"7:00", "7:05"} << QList<uint>{0, 7} << QList<uint>{7} << 1;
        QTest::newRow("one alarm three times, closed in between")
            << 1 << QStringList{"7:00", "7:05", "closed 7", "7:10"} << QList<uint>{0, 7, 0} << QList<uint>{8} << 1;
        QTest::newRow("one alarm, closed with Close, then again")
            << 1 << QStringList{"7:00", "close 7", "7:05"} << QList<uint>{0, 0} << QList<uint>{8} << 1;
        QTest::newRow("two alarms: one each")
            << 2 << QStringList{"7:00", "7:02"} << QList<uint>{0, 0} << QList<uint>{7, 8} << 2;
        QTest::newRow("two alarms, each twice: each replaces its own")
            << 2 << QStringList{"7:00", "7:02", "7:05", "7:07"} << QList<uint>{0, 0, 7, 8} << QList<uint>{7, 8} << 2;
        QTest::newRow("both closed by the user: nothing kept")
            << 2 << QStringList{"7:00", "7:02", "closed 8", "closed 7"} << QList<uint>{0, 0} << QList<uint>() << 0;
        QTest::newRow("no server: only the last ring's is kept")
            << 2 << QStringList{"no server", "7:00", "7:02", "7:05"} << QList<uint>() << QList<uint>() << 1;
    }

    void soundAloneKeepsOneNotificationPerAlarm()
    {
        QFETCH(int, alarms);
        QFETCH(QStringList, steps);
        QFETCH(QList<uint>, replaced);
        QFETCH(QList<uint>, open);
        QFETCH(int, kept);
        start(soundAlarms(alarms));
        QList<uint> closedByServer;
        for (const QString &step : steps) {
            const QStringList words = step.split(u' ');
            if (step == "no server") {
                m_bus->StopServer();
                m_server = nullptr;
            } else if (words.first() == "closed") {
                closedByServer << words.at(1).toUInt();
                QVERIFY(m_bus->SendSignal("NotificationClosed", {words.at(1).toUInt(), 2u}));
            } else if (words.first() == "close") {
                QVERIFY(m_bus->SendSignal("ActionInvoked", {words.at(1).toUInt(), QStringLiteral("close")}));
            } else {
                const QStringList time = step.split(u':');
                tickAt(at(time.at(0).toInt(), time.at(1).toInt(), 0, 500));
            }
            QTest::qWait(100); // the answers and signals
        }
        if (m_server) {
            QCOMPARE(replacedIds(), replaced);
            QCOMPARE(openIds(closedByServer), open);
        }
        QCOMPARE(m_rings->SoundOnlyCount(), kept);
    }

    // When the program ends, the sounds that rang alone have ended too: the
    // notifications still up for them are withdrawn, those the user closed
    // are not asked about again.
    void theProgramsEndWithdrawsTheSoundsAlone_data()
    {
        QTest::addColumn<int>("alarms");
        QTest::addColumn<QStringList>("steps"); // a time to tick at, or "closed ID" (by the user)
        QTest::addColumn<QList<uint>>("withdrawn");
        QTest::newRow("one alarm") << 1 << QStringList{"7:00"} << QList<uint>{7};
        QTest::newRow("one alarm twice: its one notification")
            << 1 << QStringList{"7:00", "7:05"} << QList<uint>{7};
        QTest::newRow("two alarms: both") << 2 << QStringList{"7:00", "7:02"} << QList<uint>{7, 8};
        QTest::newRow("two alarms, one closed by the user: the other")
            << 2 << QStringList{"7:00", "7:02", "closed 7"} << QList<uint>{8};
    }

    void theProgramsEndWithdrawsTheSoundsAlone()
    {
        QFETCH(int, alarms);
        QFETCH(QStringList, steps);
        QFETCH(QList<uint>, withdrawn);
        start(soundAlarms(alarms));
        for (const QString &step : steps) {
            const QStringList words = step.split(u' ');
            if (words.first() == "closed") {
                QVERIFY(m_bus->SendSignal("NotificationClosed", {words.at(1).toUInt(), 2u}));
            } else {
                const QStringList time = step.split(u':');
                tickAt(at(time.at(0).toInt(), time.at(1).toInt(), 0, 500));
            }
            QTest::qWait(100); // the answers and signals
        }
        QCOMPARE(this->withdrawn(), QList<uint>());
        m_rings.reset();
        // In no particular order.
        const auto sorted = [this] {
            QList<uint> ids = this->withdrawn();
            std::sort(ids.begin(), ids.end());
            return ids;
        };
        QTRY_COMPARE(sorted(), withdrawn);
    }

    // The notice of missed alarms: normal, listing them, and kept in the
    // server's list when the notice is closed.
    void theNoticeIsPostedAndStays()
    {
        start(settings());
        tickAt(at(6, 59, 59, 500));
        m_time->Jump(at(9, 0));
        m_clock->Tick();
        QTRY_COMPARE(notifies().size(), 1);
        const QVariantList notice = notifies().first().arguments;
        QCOMPARE(notice.at(3).toString(), QString("While you were away"));
        QVERIFY2(notice.at(4).toString().contains("Salt"), qPrintable(notice.at(4).toString()));
        QCOMPARE(notice.at(5).toStringList(), QStringList());
        QCOMPARE(notice.at(6).toMap().value("urgency").toInt(), 1);
        QCOMPARE(notice.at(7).toInt(), -1);
        QTest::qWait(50);
        QCOMPARE(m_clock->Dismiss(m_clock->Showing()->Id), QString());
        QTest::qWait(100);
        QCOMPARE(withdrawn(), QList<uint>());
    }

    void theOptionOffPostsNothing()
    {
        start(settings("NotifyDesktop=0\r\n"));
        tickAt(at(7, 0, 0, 500));
        QVERIFY(m_clock->Showing());
        QTest::qWait(200);
        QCOMPARE(notifies().size(), 0);
    }
};

QTEST_MAIN(tst_RingNotifications)
#include "tst_ringnotifications.moc"
