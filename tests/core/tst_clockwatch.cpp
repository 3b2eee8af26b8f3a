// The system's watch over its clocks, on the real clocks of this machine:
// the one wake comes at the moment asked for, the tick every second comes
// only while it is asked for, and setting the wall clock (to the time it
// already has, which changes nothing else) tells the watch at once; a
// clock moved without the kernel's word is seen all the same.

#include "ClockWatch.h"
#include "DateTime.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <ctime>

namespace {

int64_t utcNowMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace

class tst_ClockWatch : public QObject {
    Q_OBJECT

private slots:
    void oneWakeAtTheMomentAskedFor()
    {
        const std::unique_ptr<core::ClockWatch> watch = core::SystemClockWatch();
        QSignalSpy wakes(watch.get(), &core::ClockWatch::wake);
        const int64_t at = utcNowMs() + 300;
        watch->WakeAt(at);
        QVERIFY(wakes.wait(5000));
        QVERIFY2(utcNowMs() >= at, "woken before its time");
        // Once only.
        QVERIFY(!wakes.wait(700));
        QCOMPARE(wakes.size(), 1);
    }

    void aNewWakeReplacesTheLastAndNoneMeansNone()
    {
        const std::unique_ptr<core::ClockWatch> watch = core::SystemClockWatch();
        QSignalSpy wakes(watch.get(), &core::ClockWatch::wake);
        watch->WakeAt(utcNowMs() + 200);
        watch->WakeAt(std::nullopt);
        QVERIFY(!wakes.wait(600));
        watch->WakeAt(utcNowMs() + 5000);
        watch->WakeAt(utcNowMs() + 100);
        QVERIFY(wakes.wait(2000));
    }

    void everySecondOnlyWhileAskedFor()
    {
        const std::unique_ptr<core::ClockWatch> watch = core::SystemClockWatch();
        QSignalSpy wakes(watch.get(), &core::ClockWatch::wake);
        watch->SetEverySecond(true);
        QTRY_COMPARE_WITH_TIMEOUT(wakes.size(), 2, 5000);
        watch->SetEverySecond(false);
        const qsizetype seen = wakes.size();
        QTest::qWait(1500);
        QCOMPARE(wakes.size(), seen);
    }

    void settingTheWallClockIsToldAtOnce()
    {
        const std::unique_ptr<core::ClockWatch> watch = core::SystemClockWatch();
        watch->WakeAt(utcNowMs() + 3600 * 1000);
        QSignalSpy changes(watch.get(), &core::ClockWatch::clockChanged);
        QSignalSpy wakes(watch.get(), &core::ClockWatch::wake);
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        if (::clock_settime(CLOCK_REALTIME, &now) != 0) {
            if (errno == EPERM)
                QSKIP("setting the wall clock is not permitted here");
            QFAIL(qPrintable(qt_error_string(errno)));
        }
        // Not the wake an hour ahead: the change itself.
        QVERIFY(changes.wait(2000));
        QCOMPARE(wakes.size(), 0);
        // And it goes on watching.
        ::clock_gettime(CLOCK_REALTIME, &now);
        QCOMPARE(::clock_settime(CLOCK_REALTIME, &now), 0);
        QVERIFY(changes.wait(2000));
    }

    // The program's wall clock moved without a word from the kernel (as a
    // faked clock moves it), or the wake's time came with no timer firing:
    // the watch looks at the clocks itself and tells within a few seconds.
    void aClockTheKernelSaysNothingOfIsLookedAt_data()
    {
        QTest::addColumn<bool>("jump");
        QTest::newRow("the wall clock jumps: told as a change") << true;
        QTest::newRow("time passes the wake: woken") << false;
    }

    void aClockTheKernelSaysNothingOfIsLookedAt()
    {
        QFETCH(bool, jump);
        const zelk::TDateTime start = zelk::AddX(zelk::EncodeDate(2025, 6, 2), zelk::EncodeTime(7, 0, 0, 0));
        zelk::TestClock time(start);
        const std::unique_ptr<core::ClockWatch> watch = core::SystemClockWatch();
        QSignalSpy changes(watch.get(), &core::ClockWatch::clockChanged);
        QSignalSpy wakes(watch.get(), &core::ClockWatch::wake);
        watch->WakeAt(time.Reading().UtcMs + 20 * 60000);
        if (jump)
            time.Jump(zelk::AddX(start, zelk::EncodeTime(0, 10, 0, 0)));
        else
            time.Pass(30 * 60000);
        QSignalSpy &told = jump ? changes : wakes;
        QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), 10000);
        // A jump that leaves the wake ahead wakes nothing. (Whether a change
        // came beside the wake is not asked: another program on this machine
        // may set the clock at any time.)
        if (jump)
            QCOMPARE(wakes.size(), 0);
    }

    // The looks cost wake-ups: a watch over the kernel's own clock has the
    // kernel's word and never looks; one over another clock looks while it
    // sleeps, and not while it ticks every second.
    void onlyAClockTheKernelCannotTellOfIsLookedAt()
    {
        const std::unique_ptr<core::ClockWatch> own = core::SystemClockWatch();
        own->WakeAt(zelk::Clock::ReadAll().UtcMs + 3600000);
        QVERIFY(!own->findChild<QTimer *>("TM_Look")->isActive());

        zelk::TestClock time(zelk::AddX(zelk::EncodeDate(2025, 6, 2), zelk::EncodeTime(7, 0, 0, 0)));
        const std::unique_ptr<core::ClockWatch> faked = core::SystemClockWatch();
        faked->WakeAt(time.Reading().UtcMs + 3600000);
        QVERIFY(faked->findChild<QTimer *>("TM_Look")->isActive());
        faked->SetEverySecond(true);
        QVERIFY(!faked->findChild<QTimer *>("TM_Look")->isActive());
        faked->SetEverySecond(false);
        QVERIFY(faked->findChild<QTimer *>("TM_Look")->isActive());
    }
};

QTEST_GUILESS_MAIN(tst_ClockWatch)
#include "tst_clockwatch.moc"
