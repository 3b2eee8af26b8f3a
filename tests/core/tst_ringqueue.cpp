// The rings waiting and the one that is out: handed over one at a time in
// their order, with the wait and the auto-dismissal counted on the
// monotonic clock from the hand-over.

#include "RingQueue.h"
#include "StoredSettings.h"

#include <QSignalSpy>
#include <QtTest>

using core::Delivery;
using core::RingQueue;

namespace {

// The defaults give a plain ring that is neither dismissed by itself nor snoozed. Its Id is left
// alone, since Push gives that out.
Delivery ring(uint64_t alarmId, bool autoDismiss = false, int dismiss = 0, bool snoozed = false)
{
    Delivery delivery;
    delivery.AlarmId = alarmId;
    delivery.Alarm.ShowDialog = true;
    delivery.Alarm.AutoDismiss = autoDismiss;
    delivery.Alarm.Dismiss = dismiss;
    delivery.Snoozed = snoozed;
    return delivery;
}

// One entry in Away and no alarm number set: this is what the tests hand in as the notice.
Delivery notice()
{
    Delivery delivery;
    delivery.Away.push_back({"Wake up", 0, false});
    return delivery;
}

// Zero seconds switches the wait off altogether, so waitFor(0) means that no wait applies.
zelk::ApplicationOptions waitFor(int seconds)
{
    zelk::ApplicationOptions options;
    options.WaitTime = seconds > 0;
    options.WaitTimeSeconds = seconds;
    return options;
}

} // namespace

class tst_RingQueue : public QObject {
    Q_OBJECT

private slots:
    void oneAtATimeInTheirOrder()
    {
        // Declared before the queue, so it is destroyed after it and outlives it in each test.
        QObject parent;
        RingQueue rings(&parent, [] {});
        const uint64_t first = rings.Push(ring(1));
        const uint64_t second = rings.Push(ring(2));
        QVERIFY(second > first);
        QVERIFY(!rings.Showing());
        const Delivery *out = rings.HandOver(0, waitFor(0));
        QVERIFY(out);
        QCOMPARE(out->Id, first);
        // One is out: the next waits until it ends.
        QVERIFY(!rings.HandOver(10, waitFor(0)));
        // Waiting counts only the rings not yet handed over: true while the second is held back,
        // false once it is out, though it has not ended.
        QVERIFY(rings.Waiting());
        QCOMPARE(rings.End().Id, first);
        QCOMPARE(rings.HandOver(20, waitFor(0))->Id, second);
        QVERIFY(!rings.Waiting());
    }

    void deadlines_data()
    {
        // Each row is one ring looked at once, atMs after its hand-over, with all four answers
        // expected for that same moment.
        QTest::addColumn<int>("waitSeconds");
        QTest::addColumn<bool>("autoDismiss");
        QTest::addColumn<int>("dismissSeconds");
        QTest::addColumn<bool>("isNotice");
        QTest::addColumn<qint64>("atMs"); // since the hand-over
        QTest::addColumn<bool>("canClose");
        QTest::addColumn<qint64>("waitLeftMs");
        QTest::addColumn<qint64>("dismissLeftMs"); // -1: none
        QTest::addColumn<int>("deadline");          // RingQueue::Deadline

        using D = RingQueue::Deadline;
        QTest::newRow("no wait: closes at once") << 0 << false << 0 << false << 0LL << true << 0LL << -1LL << int(D::None);
        QTest::newRow("10 s wait, 9.999 s in") << 10 << false << 0 << false << 9999LL << false << 1LL << -1LL << int(D::None);
        // The wait and the dismissal treat their last moment differently. At exactly 10000 ms
        // nothing is left of the wait, yet the ring cannot be closed until 10001; a dismissal of
        // 30 s is due at exactly 30000.
        QTest::newRow("10 s wait, at its end: not yet") << 10 << false << 0 << false << 10000LL << false << 0LL << -1LL << int(D::None);
        QTest::newRow("10 s wait, strictly past it") << 10 << false << 0 << false << 10001LL << true << 0LL << -1LL << int(D::WaitOver);
        QTest::newRow("auto dismiss 30 s, 29 s in") << 0 << true << 30 << false << 29000LL << true << 0LL << 1000LL << int(D::None);
        QTest::newRow("auto dismiss 30 s, at 30 s") << 0 << true << 30 << false << 30000LL << true << 0LL << 0LL << int(D::Dismiss);
        // The dismissal does not wait for the user's wait to end: at 5 s it is due, while 55 s of
        // the 60 remain and CanClose is still false.
        QTest::newRow("auto dismiss within the wait closes it") << 60 << true << 5 << false << 5000LL << false << 55000LL << 0LL << int(D::Dismiss);
        QTest::newRow("a dismiss time out of range never closes it") << 0 << true << zelk::MaxDismiss + 1 << false << 3600000LL << true << 0LL << -1LL << int(D::None);
        QTest::newRow("a negative dismiss time never closes it") << 0 << true << -1 << false << 1000LL << true << 0LL << -1LL << int(D::None);
        QTest::newRow("the notice has no wait") << 30 << false << 0 << true << 0LL << true << 0LL << -1LL << int(D::None);
    }

    void deadlines()
    {
        QFETCH(int, waitSeconds);
        QFETCH(bool, autoDismiss);
        QFETCH(int, dismissSeconds);
        QFETCH(bool, isNotice);
        QFETCH(qint64, atMs);
        QFETCH(bool, canClose);
        QFETCH(qint64, waitLeftMs);
        QFETCH(qint64, dismissLeftMs);
        QFETCH(int, deadline);

        QObject parent;
        RingQueue rings(&parent, [] {});
        rings.Push(isNotice ? notice() : ring(1, autoDismiss, dismissSeconds));
        // Not zero, so that a deadline counted from the clock's zero instead of the hand-over
        // would fail.
        const int64_t handedAt = 5000000; // any monotonic moment
        QVERIFY(rings.HandOver(handedAt, waitFor(waitSeconds)));
        const int64_t now = handedAt + atMs;
        QCOMPARE(rings.CanClose(now), canClose);
        QCOMPARE(rings.WaitLeftMs(now), waitLeftMs);
        // Zero is a real answer, due now, so a ring without a dismissal needs a value of its own.
        QCOMPARE(rings.DismissLeftMs(now).value_or(-1), dismissLeftMs);
        // Check comes last because it changes the queue: once it has told WaitOver, it does not
        // tell it again.
        QCOMPARE(int(rings.Check(now)), deadline);
        // The end of the wait is told once.
        if (deadline == int(RingQueue::Deadline::WaitOver))
            QCOMPARE(int(rings.Check(now + 1)), int(RingQueue::Deadline::None));
    }

    void theTimerWakesAtTheNextDeadline()
    {
        QObject parent;
        int woke = 0;
        RingQueue rings(&parent, [&woke] { ++woke; });
        // A dismissal after 0 s is due at the hand-over itself, so the armed timer has to fire
        // almost at once.
        rings.Push(ring(1, true, 0));
        QVERIFY(rings.HandOver(0, waitFor(0)));
        rings.Arm(0);
        QTRY_COMPARE_WITH_TIMEOUT(woke, 1, 2000);
        rings.End();
        // With the ring ended and none waiting there is no deadline left, so arming again must not
        // call back.
        rings.Arm(0);
        QTest::qWait(50);
        QCOMPARE(woke, 1);
    }

    void droppingAnAlarmsRings()
    {
        QObject parent;
        RingQueue rings(&parent, [] {});
        // The answer tells only whether a ring that is not a snooze's was dropped. By the end both
        // rings of alarm 7 are gone: 8 is handed over first and nothing waits behind it.
        rings.Push(ring(7, false, 0, true)); // its snooze's ring
        QVERIFY(!rings.DropWaiting(7));      // a snooze's ring holds nothing
        rings.Push(ring(7));
        rings.Push(ring(8));
        QVERIFY(rings.DropWaiting(7));
        QCOMPARE(rings.HandOver(0, waitFor(0))->AlarmId, uint64_t(8));
        QVERIFY(!rings.Waiting());
    }

    void theNoticeIsFoundOutOrWaiting()
    {
        QObject parent;
        RingQueue rings(&parent, [] {});
        // Starts as true so that the false expected below has to be written by Notice.
        bool out = true;
        QVERIFY(!rings.Notice(out));
        rings.Push(ring(1));
        const uint64_t id = rings.Push(notice());
        QCOMPARE(rings.Notice(out)->Id, id);
        QVERIFY(!out);
        // The plain ring was pushed first, so it must be handed over and ended before the notice
        // can go out.
        rings.HandOver(0, waitFor(0));
        rings.End();
        rings.HandOver(0, waitFor(0));
        QCOMPARE(rings.Notice(out)->Id, id);
        QVERIFY(out);
    }
};

QTEST_GUILESS_MAIN(tst_RingQueue)
#include "tst_ringqueue.moc"
