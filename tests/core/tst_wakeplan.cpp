// When the sleeping clock wakes next, in UTC, for what is due: the next
// ring (strictly past its time), a snooze, a ring waiting, summer time, and
// never later than an hour on.

#include "WakePlan.h"

#include <QtTest>

using core::PendingSnooze;
using core::WakePlan;
using namespace zelk;

namespace {

// Monday 2 June 2025 at a time of day, local.
TDateTime monday(int hour, int minute, int second = 0)
{
    return AddX(EncodeDate(2025, 6, 2), EncodeTime(unsigned(hour), unsigned(minute), unsigned(second), 0));
}

constexpr qint64 Minute = 60000;

} // namespace

class tst_WakePlan : public QObject {
    Q_OBJECT

private slots:
    void nextWake_data()
    {
        QTest::addColumn<int>("alarmHour"); // -1: no alarm enabled
        QTest::addColumn<int>("alarmMinute");
        QTest::addColumn<qint64>("snoozeInMs"); // -1: none
        QTest::addColumn<bool>("ringWaiting");
        QTest::addColumn<qint64>("wakeInMs"); // from 07:00:00

        QTest::newRow("an alarm at 07:30: a millisecond past it") << 7 << 30 << -1LL << false << 30 * Minute + 1;
        QTest::newRow("a snooze before it") << 7 << 30 << 10 * Minute << false << 10 * Minute;
        QTest::newRow("the alarm before the snooze") << 7 << 5 << 10 * Minute << false << 5 * Minute + 1;
        QTest::newRow("a ring waiting: a second on") << 7 << 30 << -1LL << true << 1000LL;
        QTest::newRow("a ring held back, due already: a second on") << 6 << 59 << -1LL << false << 1000LL;
        QTest::newRow("nothing due: an hour on") << -1 << 0 << -1LL << false << 60 * Minute;
        QTest::newRow("an alarm two hours on: an hour on") << 9 << 0 << -1LL << false << 60 * Minute;
    }

    void nextWake()
    {
        QFETCH(int, alarmHour);
        QFETCH(int, alarmMinute);
        QFETCH(qint64, snoozeInMs);
        QFETCH(bool, ringWaiting);
        QFETCH(qint64, wakeInMs);

        TestClock time(monday(7, 0), 120);
        const ClockReading now = time.Reading();
        TAlarmSetting alarm;
        alarm.NextTime = alarmHour >= 0 ? monday(alarmHour, alarmMinute) : 0;
        std::vector<PendingSnooze> snoozes;
        if (snoozeInMs >= 0)
            snoozes.push_back({1, now.UtcMs + snoozeInMs});
        WakePlan plan;
        const std::optional<int64_t> wake =
            plan.NextWakeUtcMs(alarmHour >= 0 ? &alarm : nullptr, snoozes, ringWaiting, now, 120 * Minute);
        QVERIFY(wake);
        QCOMPARE(*wake - now.UtcMs, wakeInMs);
    }

    void summerTimeWakesTheClockAtItsChange()
    {
        // Summer time ends at 03:00 (back to 02:00); an alarm at 04:00 is two
        // real hours on, and the clock wakes at the change first.
        TestClock time(monday(2, 30), 120);
        time.ChangeUtcOffsetAt(monday(3, 0), 60);
        const ClockReading now = time.Reading();
        TAlarmSetting alarm;
        alarm.NextTime = monday(4, 0);
        WakePlan plan;
        QCOMPARE(plan.RingUtcMs(alarm.NextTime, now, 120 * Minute) - now.UtcMs, 150 * Minute);
        QCOMPARE(*plan.NextWakeUtcMs(&alarm, {}, false, now, 120 * Minute) - now.UtcMs, 30 * Minute);
    }

    void aSkippedTimeRingsAtTheChange()
    {
        // Summer time begins at 02:00 (on to 03:00): 02:30 is never on the
        // wall clock, and rings as the clock jumps past it.
        TestClock time(monday(1, 50), 60);
        time.ChangeUtcOffsetAt(monday(2, 0), 120);
        const ClockReading now = time.Reading();
        WakePlan plan;
        QCOMPARE(plan.RingUtcMs(monday(2, 30), now, 60 * Minute) - now.UtcMs, 10 * Minute);
    }

    // The computer is woken a minute before the first ring that asks for
    // it: the alarms that ask, enabled and with days, and their snoozes.
    void computerWake_data()
    {
        QTest::addColumn<QString>("alarms"); // each: [w]HH:MM[-off|-held|-nodays], w: wakes the computer
        QTest::addColumn<QString>("snoozes"); // each: ALARM#:MINUTES from now
        QTest::addColumn<qint64>("wakeInMs"); // from 07:00; -1: none

        QTest::newRow("no alarm asks: none") << "07:30 08:00" << "" << -1LL;
        QTest::newRow("one asks: a minute before it") << "07:10 w08:00" << "" << 59 * Minute;
        QTest::newRow("the first of those that ask") << "w09:00 w08:00 07:05" << "" << 59 * Minute;
        QTest::newRow("one off asks for nothing") << "w07:30-off w08:00" << "" << 59 * Minute;
        QTest::newRow("one without days asks for nothing") << "w07:30-nodays" << "" << -1LL;
        QTest::newRow("one ringing has no next ring yet") << "w07:30-held" << "" << -1LL;
        QTest::newRow("a snooze of one that asks, before its ring") << "w08:00" << "0:20" << 19 * Minute;
        QTest::newRow("a snooze of one that does not ask") << "08:00 w09:00" << "0:20" << 119 * Minute;
        QTest::newRow("within the minute: at the ring") << "w07:00:30" << "" << 30000LL;
    }

    void computerWake()
    {
        QFETCH(QString, alarms);
        QFETCH(QString, snoozes);
        QFETCH(qint64, wakeInMs);
        TestClock time(monday(7, 0), 120);
        const ClockReading now = time.Reading();
        TAlarmList list;
        for (QString word : alarms.split(' ', Qt::SkipEmptyParts)) {
            auto alarm = std::make_unique<TAlarmSetting>();
            alarm->WakeComputer = word.startsWith('w');
            if (alarm->WakeComputer)
                word.remove(0, 1);
            const QStringList parts = word.split('-');
            const QStringList hms = parts[0].split(':');
            alarm->NextTime = monday(hms[0].toInt(), hms[1].toInt(), hms.value(2).toInt());
            if (parts.value(1) == "nodays")
                alarm->Days = 0;
            const int index = list.Add(std::move(alarm));
            list.SetChecked(index, parts.value(1) != "off");
            if (parts.value(1) == "held")
                list.SetHeld(index, true);
        }
        std::vector<PendingSnooze> pending;
        for (const QString &word : snoozes.split(' ', Qt::SkipEmptyParts))
            pending.push_back({list.Id(word.section(':', 0, 0).toInt()), now.UtcMs + word.section(':', 1).toLongLong() * Minute});
        const std::optional<int64_t> wake = WakePlan().ComputerWakeUtcMs(list, pending, now);
        if (wakeInMs < 0)
            QVERIFY2(!wake, qPrintable(QString::number(wake.value_or(0) - now.UtcMs)));
        else
            QCOMPARE(wake.value_or(-1) - now.UtcMs, wakeInMs);
    }
};

QTEST_GUILESS_MAIN(tst_WakePlan)
#include "tst_wakeplan.moc"
