// The clock's own events between two readings: live time, a set-back, a
// suspend and a new UTC offset, each told apart by the wall clock in UTC
// against the monotonic clock.

#include "ClockEvents.h"

#include <QtTest>

using core::ClockEvent;
using core::ClockEvents;
using namespace zelk;

namespace {

// Monday 2 June 2025, 07:00.
TDateTime seven()
{
    return AddX(EncodeDate(2025, 6, 2), EncodeTime(7, 0, 0, 0));
}

} // namespace

class tst_ClockEvents : public QObject {
    Q_OBJECT

private slots:
    void events_data()
    {
        QTest::addColumn<qint64>("passMs");   // real time passing (all clocks)
        QTest::addColumn<qint64>("jumpMs");   // then the wall clock alone (negative: set back)
        QTest::addColumn<int>("newOffset");   // then the UTC offset, minutes (the start's is 60)
        QTest::addColumn<qint64>("setBackMs"); // what is told
        QTest::addColumn<bool>("away");
        QTest::addColumn<qint64>("offsetChangeMs");

        QTest::newRow("a second of live time") << 1000LL << 0LL << 60 << 0LL << false << 0LL;
        QTest::newRow("an hour asleep in the event loop is live time") << 3600000LL << 0LL << 60 << 0LL << false << 0LL;
        QTest::newRow("wall clock 5 s behind: within the tolerance") << 1000LL << -5000LL << 60 << 0LL << false << 0LL;
        QTest::newRow("wall clock 5.001 s behind: set back") << 1000LL << -5001LL << 60 << 5001LL << false << 0LL;
        QTest::newRow("a jump of 59.999 s is live time") << 1000LL << 59999LL << 60 << 0LL << false << 0LL;
        QTest::newRow("a jump of a minute: away") << 1000LL << 60000LL << 60 << 0LL << true << 0LL;
        QTest::newRow("summer time ends: a new offset, no jump") << 1000LL << 0LL << 0 << 0LL << false << -3600000LL;
        QTest::newRow("away across a new offset: both") << 1000LL << 600000LL << 120 << 0LL << true << 3600000LL;
        QTest::newRow("set back with a new offset: the set-back alone")
            << 1000LL << -60000LL << 120 << 60000LL << false << 0LL;
    }

    void events()
    {
        QFETCH(qint64, passMs);
        QFETCH(qint64, jumpMs);
        QFETCH(int, newOffset);
        QFETCH(qint64, setBackMs);
        QFETCH(bool, away);
        QFETCH(qint64, offsetChangeMs);

        TestClock time(seven(), 60);
        ClockEvents events;
        events.Start(time.Reading());
        time.Pass(passMs);
        if (jumpMs)
            time.Jump(AddX(time.Local(), double(jumpMs) / MSecsPerDay));
        time.SetUtcOffset(newOffset);
        const ClockEvent event = events.Read(time.Reading());
        QCOMPARE(event.SetBackMs, setBackMs);
        QCOMPARE(event.Away, away);
        QCOMPARE(event.OffsetChangeMs, offsetChangeMs);
        // The reading became the last: the next second is live time again.
        time.Pass(1000);
        const ClockEvent after = events.Read(time.Reading());
        QVERIFY(!after.SetBackMs && !after.Away && !after.OffsetChangeMs);
    }

    void firstReadingTellsNothing()
    {
        TestClock time(seven(), 60);
        ClockEvents events;
        const ClockEvent event = events.Read(time.Reading());
        QVERIFY(!event.SetBackMs && !event.Away && !event.OffsetChangeMs);
        QCOMPARE(events.OffsetMs(), 3600000LL);
    }
};

QTEST_GUILESS_MAIN(tst_ClockEvents)
#include "tst_clockevents.moc"
