// The settings file as --next and --list read it while no copy runs: a
// snapshot, with the snoozes the last run kept, that prints what the clock
// opened over the same file prints, and leaves the folder as it was.

#include "AlarmClock.h"
#include "Errors.h"
#include "Report.h"
#include "SettingsSnapshot.h"
#include "SnoozeBook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zelk;

namespace {

// Monday 2 June 2025 is day 0.
TDateTime at(int day, int hour, int minute)
{
    return AddX(EncodeDate(2025, 6, 2 + day), EncodeTime(unsigned(hour), unsigned(minute), 0, 0));
}

const QByteArray TwoAlarms = "[Application]\r\nAlarmCount=2\r\n"
                             "[Alarm.1]\r\nStartHour=7\r\nRepeating=0\r\nMessage=Wake up\r\n"
                             "[Alarm.2]\r\nStartHour=9\r\nEndHour=23\r\nInterval=30\r\nMessage=Stretch\r\n";

// Every report, as the command line prints it.
QList<core::Report> reports(const std::optional<core::NextRing> &next, const TAlarmList &alarms)
{
    return {core::NextRingReport(next, false), core::NextRingReport(next, true), core::AlarmListReport(alarms, false),
            core::AlarmListReport(alarms, true)};
}

} // namespace

class tst_SettingsSnapshot : public QObject {
    Q_OBJECT

private slots:
    // What --next and --list print from a snapshot, byte for byte as from
    // the clock opened read-only over the same folder.
    void printsWhatTheClockPrints_data()
    {
        QTest::addColumn<QByteArray>("settings");   // null: no settings folder at all
        QTest::addColumn<int>("snoozeMinutes");     // a snooze of the first alarm, from now; 0: none
        QTest::addColumn<QByteArray>("next");       // --next; empty: nothing due (status 1)
        QTest::addColumn<QByteArray>("list");

        QTest::newRow("no file: nothing due, nothing listed, nothing made") << QByteArray() << 0 << QByteArray()
                                                                          << QByteArray();
        QTest::newRow("the alarm due first") << TwoAlarms << 0 << QByteArray("2025-06-02T07:00:00\t3600\tWake up\n")
                                             << QByteArray("1 on\tAt 7:00am on 02 Jun 2025\n"
                                                           "2 on\tFrom 9:00am to 11:00pm on MTWTF, \"Stretch\" "
                                                           "every 30 minutes\n");
        QTest::newRow("a snooze pending before it")
            << TwoAlarms << 10 << QByteArray("2025-06-02T06:10:00\t600\tWake up\n")
            << QByteArray("1 on\tAt 7:00am on 02 Jun 2025\n"
                          "2 on\tFrom 9:00am to 11:00pm on MTWTF, \"Stretch\" every 30 minutes\n");
        QTest::newRow("a snooze whose time passed rings nowhere")
            << TwoAlarms << -10 << QByteArray("2025-06-02T07:00:00\t3600\tWake up\n")
            << QByteArray("1 on\tAt 7:00am on 02 Jun 2025\n"
                          "2 on\tFrom 9:00am to 11:00pm on MTWTF, \"Stretch\" every 30 minutes\n");
        QTest::newRow("nothing due")
            << QByteArray("[Application]\r\nAlarm1On=0\r\n[Alarm.1]\r\nStartHour=7\r\nRepeating=0\r\n") << 0
            << QByteArray() << QByteArray("1 off\tAt 7:00am on 02 Jun 2025\n");
    }

    void printsWhatTheClockPrints()
    {
        QFETCH(QByteArray, settings);
        QFETCH(int, snoozeMinutes);
        QFETCH(QByteArray, next);
        QFETCH(QByteArray, list);
        const TestClock time(at(0, 6, 0));
        QTemporaryDir temporary;
        const QString folder = temporary.filePath("settings");
        const std::string snoozeFile = temporary.filePath("state/snoozes.ini").toStdString();
        if (!settings.isNull()) {
            QVERIFY(QDir().mkpath(folder));
            QFile file(folder + "/Settings.ini");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(settings);
        }
        if (snoozeMinutes) {
            // Kept as the last run keeps them, for the alarm as the file holds it.
            const core::SettingsSnapshot before(folder.toStdString(), std::string());
            core::SnoozeBook book;
            book.SetFile(snoozeFile);
            book.Put(before.Alarms().Id(0), Clock::ReadAll().UtcMs + int64_t(snoozeMinutes) * 60000);
            book.Write(before.Alarms());
        }

        const core::SettingsSnapshot snapshot(folder.toStdString(), snoozeFile);
        const QList<core::Report> printed = reports(snapshot.Next(), snapshot.Alarms());
        QCOMPARE(printed[0].status, next.isEmpty() ? 1 : 0);
        QCOMPARE(printed[0].text, next);
        QCOMPARE(printed[2].text, list);
        QCOMPARE(snapshot.Snoozes().size(), std::size_t(snoozeMinutes > 0 ? 1 : 0));

        core::AlarmClock clock;
        clock.SetSnoozeFile(snoozeFile);
        clock.OpenReadOnly(folder.toStdString());
        const QList<core::Report> byClock = reports(clock.Next(), clock.Alarms());
        for (int i = 0; i < printed.size(); ++i) {
            QCOMPARE(printed[i].status, byClock[i].status);
            QCOMPARE(printed[i].text, byClock[i].text);
        }
        // Read, never written: no folder made, the kept snoozes left for
        // the next start (a passed one too).
        QCOMPARE(QFileInfo::exists(folder), !settings.isNull());
        QCOMPARE(QFileInfo::exists(QString::fromStdString(snoozeFile)), snoozeMinutes != 0);
    }

    // A file that cannot be read is said as the clock says it.
    void anUnreadableFileRaisesWhatTheClockRaises()
    {
        QTemporaryDir folder;
        QVERIFY(QDir().mkpath(folder.filePath("Settings.ini"))); // a folder where the file should be
        QString bySnapshot;
        try {
            core::SettingsSnapshot snapshot(folder.path().toStdString(), std::string());
        } catch (const EFOpenError &error) {
            bySnapshot = QString::fromUtf8(error.what());
        }
        QString byClock;
        try {
            core::AlarmClock clock;
            clock.OpenReadOnly(folder.path().toStdString());
        } catch (const EFOpenError &error) {
            byClock = QString::fromUtf8(error.what());
        }
        QVERIFY(!bySnapshot.isEmpty());
        QCOMPARE(bySnapshot, byClock);
    }
};

QTEST_GUILESS_MAIN(tst_SettingsSnapshot)
#include "tst_settingssnapshot.moc"
