// The mark of how far time was handled: what a restart reads back, and
// which alarm a kept next ring finds by its keys.

#include "MemIniFile.h"
#include "RunMark.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using core::RunMark;
using namespace zelk;

namespace {

// Builds an alarm that runs from 8:00 to 17:00, then passes it through SaveToIni and LoadFromIni
// and returns the loaded one. Its keys are then those of an alarm read from settings, not those of
// one set up only in memory. An interval of 0 gives an alarm that does not repeat, and SetInterval
// is not called for it.
std::unique_ptr<TAlarmSetting> every(const std::string &message, int interval)
{
    auto made = std::make_unique<TAlarmSetting>();
    made->Message = message;
    made->ShowDialog = true;
    made->Repeating = interval > 0;
    made->SetStartTime(EncodeTime(8, 0, 0, 0));
    made->SetEndTime(EncodeTime(17, 0, 0, 0));
    if (interval > 0)
        made->SetInterval(interval);
    // As the settings file gives it.
    TMemIniFile ini{std::string()};
    made->SaveToIni(ini, "Alarm");
    auto read = std::make_unique<TAlarmSetting>();
    read->LoadFromIni(ini, "Alarm");
    return read;
}

} // namespace

// Every test makes its own temporary folder and its own RunMark, so no mark carries over from one
// test or data row to the next.
class tst_RunMark : public QObject {
    Q_OBJECT

private slots:
    void noFileNoMark()
    {
        QTemporaryDir dir;
        RunMark mark;
        TAlarmList alarms;
        // No file has been set yet, so Read has to give an empty result here.
        QVERIFY(!mark.Read(alarms));
        // Nothing has created the "state" folder, so both the file and its folder are missing at
        // the next Read.
        mark.SetFile((dir.path() + "/state/mark.ini").toStdString());
        QVERIFY(!mark.Read(alarms));
    }

    void aMarkWithoutItsInstantIsNone()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/mark.ini";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The section and the key are both there; only the value is not a number, so it alone
        // makes Read give nothing.
        file.write("[Mark]\r\nHandledUtc=soon\r\n");
        // Closing flushes the buffered text to disk before the mark reads the file by its path.
        file.close();
        RunMark mark;
        mark.SetFile(path.toStdString());
        QVERIFY(!mark.Read(TAlarmList()));
    }

    // Each kept ring goes back to the alarm with the same keys, enabled; an
    // alarm changed or disabled since gets none, and two alike each get
    // their own.
    void keptRingsFindTheirAlarms_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<int>>("found"); // indexes, in the file's order
        QTest::newRow("as they were") << "" << QList<int>{0, 1, 2};
        // The ring at index 1 is dropped, and the later one still reports index 2: indexes are
        // places in the alarm list, not in the list of rings found.
        QTest::newRow("one changed") << "message" << QList<int>{0, 2};
        QTest::newRow("one disabled") << "disable" << QList<int>{0, 2};
    }

    void keptRingsFindTheirAlarms()
    {
        QFETCH(QString, change);
        QFETCH(QList<int>, found);
        QTemporaryDir dir;
        RunMark mark;
        mark.SetFile((dir.path() + "/state/mark.ini").toStdString());
        TAlarmList alarms;
        // The two "A" alarms have equal keys, so a lookup that stopped at the first match would
        // give one index twice.
        for (const auto &[message, interval] : {std::pair{"A", 15}, {"B", 5}, {"A", 15}})
            alarms.SetChecked(alarms.Add(every(message, interval)), true);
        // The "state" folder does not exist yet, so the Read below can succeed only if Write
        // creates it.
        mark.Write(1000, alarms, {{0, 2000}, {1, 3000}, {2, 4000}});

        if (change == "message")
            alarms.Alarm(1)->Message = "B2";
        if (change == "disable")
            alarms.SetChecked(1, false);
        const std::optional<RunMark::Kept> kept = mark.Read(alarms);
        QVERIFY(kept);
        QCOMPARE(kept->HandledUtcMs, 1000);
        QList<int> indexes;
        for (const RunMark::NextRing &ring : kept->Next) {
            indexes << ring.Index;
            // The times written follow the index, 2000 for 0, 3000 for 1 and 4000 for 2, so a ring
            // matched to the wrong alarm shows up here even when the indexes look right.
            QCOMPARE(ring.UtcMs, 2000 + 1000 * ring.Index);
        }
        QCOMPARE(indexes, found);
    }

    // A mark written again after an alarm changed names the alarm as it is
    // now, in the text a store written section by section gives.
    void aMarkWrittenAgainHoldsTheAlarmAsItIsNow_data()
    {
        QTest::addColumn<QString>("change");
        // The empty change matches none of the branches, so the second write differs from the
        // first only in its times.
        QTest::newRow("nothing") << "";
        QTest::newRow("message") << "message";
        QTest::newRow("interval") << "interval";
        QTest::newRow("start") << "start";
        QTest::newRow("days") << "days";
        QTest::newRow("sound file") << "sound";
        QTest::newRow("wakes the computer") << "wake";
        QTest::newRow("sound volume") << "volume";
        QTest::newRow("repeats its sound") << "repeat sound";
        QTest::newRow("another alarm at its place") << "replaced";
    }

    void aMarkWrittenAgainHoldsTheAlarmAsItIsNow()
    {
        QFETCH(QString, change);
        QTemporaryDir dir;
        const std::string path = (dir.path() + "/mark.ini").toStdString();
        RunMark mark;
        mark.SetFile(path);
        TAlarmList alarms;
        for (const auto &[message, interval] : {std::pair{"A", 15}, {"B", 5}})
            alarms.SetChecked(alarms.Add(every(message, interval)), true);
        mark.Write(1000, alarms, {{0, 2000}, {1, 3000}});

        // The alarm is edited in place after the first write and the mark is not told, so the
        // second Write has to pick up the new keys by itself.
        TAlarmSetting &changed = *alarms.Alarm(1);
        if (change == "message")
            changed.Message = "B2";
        if (change == "interval")
            changed.SetInterval(7);
        if (change == "start")
            changed.SetStartTime(EncodeTime(9, 30, 0, 0));
        if (change == "days")
            changed.SetDays(changed.Days & ~TDays(1));
        if (change == "sound")
            changed.SoundFile = "/tmp/bell.wav";
        if (change == "wake")
            changed.WakeComputer = true;
        if (change == "volume")
            changed.SoundVolume = 40;
        if (change == "repeat sound")
            changed.RepeatSound = true;
        // Removing one alarm and adding another leaves the count at two, so a changed count cannot
        // give the swap away. The reference taken above is not used after the removal, as a row
        // runs at most one of these branches.
        if (change == "replaced") {
            alarms.Remove(0);
            alarms.SetChecked(alarms.Add(every("C", 30)), true);
        }
        mark.Write(5000, alarms, {{0, 6000}, {1, 7000}});

        // The expected text comes from a fresh store filled key by key, so the order of sections
        // and keys matters as much as their values.
        TMemIniFile expected{std::string()};
        expected.WriteString("Mark", "HandledUtc", "5000");
        for (int i : {0, 1}) {
            // Sections count from 1 and alarms from 0: alarm 0 goes to "Next.1" with 6000, alarm 1
            // to "Next.2" with 7000.
            const std::string section = "Next." + std::to_string(i + 1);
            expected.WriteString(section, "NextUtc", std::to_string(6000 + 1000 * i));
            expected.WriteString(section, "Keys", RunMark::KeysDigest(*alarms.Alarm(i)));
        }
        QFile file(QString::fromStdString(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toStdString(), expected.Text());
        const std::optional<RunMark::Kept> kept = mark.Read(alarms);
        QVERIFY(kept);
        // Both rings must also be found again, which shows that the digests written match the
        // alarms as they are now.
        QCOMPARE(kept->Next.size(), std::size_t(2));
    }
};

QTEST_GUILESS_MAIN(tst_RunMark)
#include "tst_runmark.moc"
