// The pending snoozes and their file: one snooze per alarm, the due ones
// taken in order, and a file that a restart reads back, finding each
// snooze's alarm by its keys.

#include "MemIniFile.h"
#include "SnoozeBook.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using core::PendingSnooze;
using core::SnoozeBook;
using namespace zelk;

namespace {

std::unique_ptr<TAlarmSetting> alarm(const std::string &message, bool sound = false)
{
    auto made = std::make_unique<TAlarmSetting>();
    made->Message = message;
    made->ShowDialog = !sound;
    made->PlaySound = sound;
    made->SoundFile = message + ".wav";
    made->SetStartTime(EncodeTime(8, 0, 0, 0));
    // As the settings file gives it: a kept snooze finds its alarm by the
    // keys the file holds.
    TMemIniFile ini{std::string()};
    made->SaveToIni(ini, "Alarm");
    auto read = std::make_unique<TAlarmSetting>();
    read->LoadFromIni(ini, "Alarm");
    return read;
}

// Three enabled alarms, "A", "B" and "C" (C plays a sound).
struct List {
    List()
    {
        for (const auto &[message, sound] : {std::pair{"A", false}, {"B", false}, {"C", true}})
            alarms.SetChecked(alarms.Add(alarm(message, sound)), true);
    }
    uint64_t id(const std::string &message) const
    {
        for (int i = 0; i < alarms.Count(); ++i)
            if (alarms.Alarm(i)->Message == message)
                return alarms.Id(i);
        return 0;
    }
    int index(const std::string &message) const { return alarms.IndexOfId(id(message)); }
    TAlarmList alarms;
};

QList<uint64_t> ids(const std::vector<PendingSnooze> &snoozes)
{
    QList<uint64_t> list;
    for (const PendingSnooze &snooze : snoozes)
        list << snooze.AlarmId;
    return list;
}

} // namespace

class tst_SnoozeBook : public QObject {
    Q_OBJECT

private slots:
    void oneSnoozePerAlarm()
    {
        SnoozeBook book;
        book.Put(1, 1000);
        book.Put(2, 2000);
        book.Put(1, 3000); // snoozed again: replaces its own
        QCOMPARE(ids(book.All()), (QList<uint64_t>{2, 1}));
        QCOMPARE(book.All().back().DueUtcMs, 3000);
        QVERIFY(book.Has(2));
        QVERIFY(book.Drop(2));
        QVERIFY(!book.Drop(2));
        book.Shift(-500);
        QCOMPARE(book.All().front().DueUtcMs, 2500);
        QVERIFY(book.Clear());
        QVERIFY(!book.Clear());
    }

    void takeDue_data()
    {
        QTest::addColumn<qint64>("atMs");
        QTest::addColumn<QString>("disabled"); // an alarm switched off meanwhile, or empty
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("due");     // the messages of the snoozes taken, in order
        QTest::addColumn<QString>("left");    // those still in the book
        QTest::addColumn<bool>("changed");

        // A is due at 1000, B at 2000, C at 3000.
        QTest::newRow("none due yet") << 999LL << "" << "" << "" << "ABC" << false;
        QTest::newRow("A at its instant") << 1000LL << "" << "" << "A" << "BC" << true;
        QTest::newRow("A and B, in the book's order") << 2500LL << "" << "" << "AB" << "C" << true;
        QTest::newRow("a disabled alarm's snooze goes unrung") << 2500LL << "B" << "" << "A" << "C" << true;
        QTest::newRow("a removed alarm's snooze goes, also when not due") << 500LL << "" << "C" << "" << "AB" << true;
    }

    void takeDue()
    {
        QFETCH(qint64, atMs);
        QFETCH(QString, disabled);
        QFETCH(QString, removed);
        QFETCH(QString, due);
        QFETCH(QString, left);
        QFETCH(bool, changed);

        List list;
        SnoozeBook book;
        book.Put(list.id("A"), 1000);
        book.Put(list.id("B"), 2000);
        book.Put(list.id("C"), 3000);
        if (!disabled.isEmpty())
            list.alarms.SetChecked(list.index(disabled.toStdString()), false);
        if (!removed.isEmpty())
            list.alarms.Remove(list.index(removed.toStdString()));
        bool didChange = false;
        const std::vector<PendingSnooze> taken = book.TakeDue(atMs, list.alarms, didChange);
        const auto messages = [&list](const std::vector<PendingSnooze> &snoozes) {
            QString text;
            for (const PendingSnooze &snooze : snoozes)
                for (const char *m : {"A", "B", "C"})
                    if (list.id(m) == snooze.AlarmId)
                        text += m;
            return text;
        };
        QCOMPARE(messages(taken), due);
        QCOMPARE(messages(book.All()), left);
        QCOMPARE(didChange, changed);
    }

    void keptOverARestart()
    {
        QTemporaryDir folder;
        const std::string file = folder.filePath("state/snoozes.ini").toStdString();
        const TDateTime now = AddX(EncodeDate(2025, 6, 2), EncodeTime(7, 0, 0, 0));
        const int64_t nowUtc = 1748847600000; // the same moment in UTC
        {
            List before;
            SnoozeBook book;
            book.SetFile(file);
            QVERIFY(!book.HasKept());
            book.Put(before.id("A"), nowUtc + 600000);  // ahead
            book.Put(before.id("C"), nowUtc - 120000);  // passed while nobody ran
            book.Put(before.id("B"), nowUtc + 60000);   // its alarm changes before the start
            book.Write(before.alarms);
            QVERIFY(book.HasKept());
        }
        // The next run's list: new ids, and B is another alarm now.
        List after;
        after.alarms.Alarm(after.index("B"))->Message = "B, edited";
        SnoozeBook book;
        book.SetFile(file);
        const SnoozeBook::Kept kept = book.Read(after.alarms, now, nowUtc);
        QCOMPARE(ids(book.All()), QList<uint64_t>{after.id("A")});
        QCOMPARE(book.All().front().DueUtcMs, nowUtc + 600000);
        QCOMPARE(kept.Passed.size(), std::size_t(1));
        QCOMPARE(kept.Passed.front().Message, std::string("C"));
        QVERIFY(kept.Passed.front().Snoozed);
        QCOMPARE(kept.Passed.front().DueAt, AddX(now, -120000.0 / MSecsPerDay));
        QCOMPARE(kept.AwaySound, std::string("C.wav"));
    }

    void anEmptyBookLeavesNoFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("snoozes.ini");
        List list;
        SnoozeBook book;
        book.SetFile(path.toStdString());
        book.Put(list.id("A"), 1000);
        book.Write(list.alarms);
        QVERIFY(QFile::exists(path));
        book.Clear();
        book.Write(list.alarms);
        QVERIFY(!QFile::exists(path));
        QVERIFY(book.Read(list.alarms, 0, 0).Passed.empty());
    }
};

QTEST_GUILESS_MAIN(tst_SnoozeBook)
#include "tst_snoozebook.moc"
