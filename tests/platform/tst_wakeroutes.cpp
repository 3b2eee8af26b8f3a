// The routes that hold the kernel's alarm timer, for real: the program's own
// timerfd, and zelk-alarm-waker, run as root and as user nobody through
// copies with and without the file capability cap_wake_alarm+ep. What the
// kernel says about each timer (/proc/PID/fdinfo: its clock, absolute
// setting and time left) is checked beside what the waker says, and each
// timer is left to fire. No computer here can be suspended, so the wake
// itself is not seen.
//
// Becoming nobody and setting a file capability need root: the cases that
// do skip without it.

#include "AlarmTimerRoute.h"
#include "WakerRoute.h"

#include <QtTest>

#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

using platform::AlarmTimerRoute;
using platform::WakerRoute;

namespace {

constexpr qint64 DayMs = 24 * 60 * 60 * 1000;
constexpr quint64 WakeAlarmBit = quint64{1} << 35; // CAP_WAKE_ALARM
constexpr int RealtimeAlarmClock = 8;              // CLOCK_REALTIME_ALARM

const QString NoPermission = "Zelk Alarm may not wake this computer: it lacks the permission (CAP_WAKE_ALARM).";
const QString WakerNoPermission =
    "Zelk Alarm may not wake this computer: its waker lacks the permission (CAP_WAKE_ALARM).";

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// What the kernel says of a process's timerfd on the alarm clock.
struct TimerInfo {
    bool found = false;
    int fd = -1;
    int clockId = -1;
    int settimeFlags = -1;
    qint64 leftMs = -1;
};

TimerInfo timerOf(qint64 pid)
{
    const QString process = pid ? QString::number(pid) : QStringLiteral("self");
    const QDir fds("/proc/" + process + "/fd");
    for (const QString &fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        if (::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target - 1) <= 0 ||
            QLatin1String(target) != QLatin1String("anon_inode:[timerfd]"))
            continue;
        QFile info("/proc/" + process + "/fdinfo/" + fd);
        if (!info.open(QIODevice::ReadOnly))
            continue;
        TimerInfo timer;
        timer.found = true;
        timer.fd = fd.toInt();
        for (const QByteArray &line : info.readAll().split('\n')) {
            if (line.startsWith("clockid:"))
                timer.clockId = line.mid(8).trimmed().toInt();
            else if (line.startsWith("settime flags:"))
                timer.settimeFlags = line.mid(14).trimmed().toInt(nullptr, 8);
            else if (line.startsWith("it_value:")) {
                // it_value: (SECONDS, NANOSECONDS), the time left
                const QList<QByteArray> parts = line.mid(9).replace('(', "").replace(')', "").split(',');
                timer.leftMs = parts.value(0).trimmed().toLongLong() * 1000 + parts.value(1).trimmed().toLongLong() / 1000000;
            }
        }
        if (timer.clockId == RealtimeAlarmClock)
            return timer;
    }
    return {};
}

// Whether the kernel's time left on the timer, read just now, agrees with
// the instant (to the time the reading took); else what it says instead.
QString notArmedFor(const TimerInfo &timer, qint64 instant)
{
    const qint64 expected = instant - now();
    if (timer.found && timer.leftMs <= expected + 5 && timer.leftMs > expected - 100)
        return {};
    return QStringLiteral("the kernel says %1 ms are left, not %2").arg(timer.leftMs).arg(expected);
}

// A process's capability sets and no_new_privs, from /proc/PID/status.
QMap<QString, quint64> capabilitiesOf(qint64 pid)
{
    QFile status("/proc/" + QString::number(pid) + "/status");
    QMap<QString, quint64> found;
    if (!status.open(QIODevice::ReadOnly))
        return found;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        const QByteArray key = line.left(colon);
        if (key.startsWith("Cap"))
            found.insert(QString::fromLatin1(key), line.mid(colon + 1).trimmed().toULongLong(nullptr, 16));
        else if (key == "NoNewPrivs")
            found.insert(QString::fromLatin1(key), line.mid(colon + 1).trimmed().toULongLong());
    }
    return found;
}

// The waker run by the test, line by line.
class Waker {
public:
    void Start(const QString &program, const QStringList &arguments = {})
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, arguments);
    }
    ~Waker()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    // The next line it says, or a null string when none comes in time.
    QString Line(int limitMs = 5000)
    {
        QDeadlineTimer deadline(limitMs);
        while (!m_process.canReadLine()) {
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return {};
            m_process.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        }
        return QString::fromLatin1(m_process.readLine()).chopped(1);
    }
    void Tell(const QByteArray &line) { m_process.write(line + '\n'); }
    // Ends the input; the exit status, or -1 when it does not end in time.
    int End()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    int Finish()
    {
        if (!m_process.waitForFinished(5000))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }
    qint64 Pid() const { return m_process.processId(); }

private:
    QProcess m_process;
};

// The number after a word of the waker's ("fired 1799049540000").
qint64 numberAfter(const QString &line, const QString &word)
{
    if (!line.startsWith(word + ' '))
        return -1;
    return line.mid(word.size() + 1).toLongLong();
}

} // namespace

class tst_WakeRoutes : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    uid_t m_nobody = 0;
    gid_t m_nogroup = 0;
    QString m_withCapability; // a copy of the waker given cap_wake_alarm+ep
    QString m_without;        // a copy without
    QString m_whyNoNobody;    // why the cases as nobody cannot run

    QStringList asNobody(const QString &program) const
    {
        return {QStringLiteral("--reuid=%1").arg(m_nobody), QStringLiteral("--regid=%1").arg(m_nogroup),
                QStringLiteral("--clear-groups"), program};
    }

    // A copy of the waker that user nobody may run; empty when it could not
    // be made.
    QString copyWaker(const QString &name, bool capability)
    {
        const QString copy = m_dir.filePath(name);
        if (!QFile::copy(QStringLiteral(ZELK_WAKER), copy) ||
            !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther))
            return {};
        if (capability && QProcess::execute(QStringLiteral("setcap"), {QStringLiteral("cap_wake_alarm+ep"), copy}) != 0)
            return {};
        return copy;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Nobody must reach the copies.
        QVERIFY(QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                        QFile::ExeOther));
        const passwd *nobody = ::getpwnam("nobody");
        if (::geteuid() != 0)
            m_whyNoNobody = "becoming nobody and setting a file capability need root";
        else if (!nobody)
            m_whyNoNobody = "there is no user nobody";
        else if (QStandardPaths::findExecutable("setpriv").isEmpty())
            m_whyNoNobody = "setpriv (util-linux) is missing";
        else if (QStandardPaths::findExecutable("setcap").isEmpty())
            m_whyNoNobody = "setcap (libcap2-bin) is missing";
        if (nobody) {
            m_nobody = nobody->pw_uid;
            m_nogroup = nobody->pw_gid;
        }
        m_without = copyWaker("waker-without", false);
        QVERIFY(!m_without.isEmpty());
        if (m_whyNoNobody.isEmpty()) {
            m_withCapability = copyWaker("waker-with", true);
            if (m_withCapability.isEmpty())
                m_whyNoNobody = "setcap cannot give the copy its capability here (no extended attributes?)";
        }
    }

    // The program's own timer: root may have it; nobody may not.
    void programsOwnTimer_data()
    {
        QTest::addColumn<bool>("asNobody");
        QTest::newRow("root") << false;
        QTest::newRow("nobody") << true;
    }

    void programsOwnTimer()
    {
        QFETCH(bool, asNobody);
        if (::geteuid() != 0)
            QSKIP("needs root (to have CAP_WAKE_ALARM, and to become nobody)");
        if (asNobody) {
            if (!m_whyNoNobody.isEmpty())
                QSKIP(qPrintable(m_whyNoNobody));
            // In a child that becomes nobody for good; it says what the
            // route answers there.
            int answer[2];
            QVERIFY(::pipe(answer) == 0);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                ::close(answer[0]);
                if (::setgroups(0, nullptr) != 0 || ::setresgid(m_nogroup, m_nogroup, m_nogroup) != 0 ||
                    ::setresuid(m_nobody, m_nobody, m_nobody) != 0)
                    ::_exit(1);
                AlarmTimerRoute route;
                const QByteArray why = route.WhyNot().toUtf8();
                ::_exit(::write(answer[1], why.constData(), why.size()) == why.size() ? 0 : 1);
            }
            ::close(answer[1]);
            QFile said;
            QVERIFY(said.open(answer[0], QIODevice::ReadOnly, QFile::AutoCloseHandle));
            const QString why = QString::fromUtf8(said.readAll());
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            QCOMPARE(why, NoPermission);
            return;
        }

        AlarmTimerRoute route;
        QCOMPARE(route.WhyNot(), QString());
        QCOMPARE(route.Name(), QString("timer"));
        qint64 instant = now() + 2000;
        route.Arm(instant);
        TimerInfo timer = timerOf(0);
        QVERIFY(timer.found);
        QCOMPARE(timer.clockId, RealtimeAlarmClock);
        QCOMPARE(timer.settimeFlags, 1); // TFD_TIMER_ABSTIME
        QVERIFY2(notArmedFor(timer, instant).isEmpty(), qPrintable(notArmedFor(timer, instant)));
        // Replaced, not added to.
        instant = now() + 60000;
        route.Arm(instant);
        timer = timerOf(0);
        QVERIFY2(notArmedFor(timer, instant).isEmpty(), qPrintable(notArmedFor(timer, instant)));
        // It fires then (the route leaves it unread: nobody needs to know).
        route.Arm(now() + 300);
        pollfd fired{timer.fd, POLLIN, 0};
        QCOMPARE(::poll(&fired, 1, 2000), 1);
        // Disarmed, it does not. (The kernel goes on showing the time left
        // to the instant it was disarmed from, so only this tells.)
        route.Arm(now() + 300);
        route.Disarm();
        QCOMPARE(::poll(&fired, 1, 1000), 0);
        // An instant past withdraws the wake before it too.
        route.Arm(now() + 300);
        route.Arm(now() - 1000);
        QCOMPARE(::poll(&fired, 1, 1000), 0);
    }

    // What the waker makes of each line: an instant ahead within a year
    // arms it, an empty line or 0 disarms it, and anything else is refused.
    void wakerLines_data()
    {
        QTest::addColumn<QByteArray>("line"); // %1: now and the offset
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QString>("reply");

        QTest::newRow("two seconds ahead") << QByteArray("%1") << 2000ll << "armed %1";
        QTest::newRow("a year ahead") << QByteArray("%1") << 365 * DayMs << "armed %1";
        QTest::newRow("more than a year ahead") << QByteArray("%1") << 367 * DayMs << "refused";
        QTest::newRow("a second ago") << QByteArray("%1") << -1000ll << "refused";
        QTest::newRow("empty: disarm") << QByteArray("") << 0ll << "disarmed";
        QTest::newRow("0: disarm") << QByteArray("0") << 0ll << "disarmed";
        QTest::newRow("000: disarm") << QByteArray("000") << 0ll << "disarmed";
        QTest::newRow("a plus") << QByteArray("+%1") << 2000ll << "refused";
        QTest::newRow("a minus") << QByteArray("-%1") << 2000ll << "refused";
        QTest::newRow("a blank before") << QByteArray(" %1") << 2000ll << "refused";
        QTest::newRow("a blank after") << QByteArray("%1 ") << 2000ll << "refused";
        QTest::newRow("a carriage return") << QByteArray("%1\r") << 2000ll << "refused";
        QTest::newRow("a fraction") << QByteArray("%1.5") << 2000ll << "refused";
        QTest::newRow("seconds, not milliseconds") << QByteArray("1799049540") << 0ll << "refused";
        QTest::newRow("a word") << QByteArray("soon") << 0ll << "refused";
        QTest::newRow("a file's name") << QByteArray("/etc/shadow") << 0ll << "refused";
        QTest::newRow("past 64 bits") << QByteArray("99999999999999999999") << 0ll << "refused";
        QTest::newRow("a zero byte inside") << QByteArray("%1\0" "1", 4) << 2000ll << "refused";
        QTest::newRow("a megabyte of nines") << QByteArray(1 << 20, '9') << 0ll << "refused";
    }

    void wakerLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(qint64, offset);
        QFETCH(QString, reply);
        if (::geteuid() != 0)
            QSKIP("the waker needs CAP_WAKE_ALARM: run as root");
        Waker waker;
        waker.Start(m_without);
        QCOMPARE(waker.Line(), QString("ready"));
        const QByteArray instant = QByteArray::number(now() + offset);
        waker.Tell(QByteArray(line).replace("%1", instant));
        QCOMPARE(waker.Line(), QString(reply).replace("%1", QString::fromLatin1(instant)));
        QCOMPARE(waker.End(), 0);
    }

    // A new instant replaces the one before, and a line refused leaves the
    // timer as it was: it fires once, at the later instant.
    void rearmedAndRefused()
    {
        if (::geteuid() != 0)
            QSKIP("the waker needs CAP_WAKE_ALARM: run as root");
        Waker waker;
        waker.Start(m_without);
        QCOMPARE(waker.Line(), QString("ready"));
        const qint64 first = now() + 700;
        const qint64 second = now() + 1500;
        waker.Tell(QByteArray::number(first));
        QCOMPARE(waker.Line(), "armed " + QString::number(first));
        waker.Tell(QByteArray::number(second));
        QCOMPARE(waker.Line(), "armed " + QString::number(second));
        waker.Tell(QByteArray(5000, 'x'));
        QCOMPARE(waker.Line(), QString("refused"));
        waker.Tell(QByteArray::number(now() - 10));
        QCOMPARE(waker.Line(), QString("refused"));
        const qint64 fired = numberAfter(waker.Line(), "fired");
        QVERIFY2(fired >= second && fired < second + 1500, qPrintable(QString::number(fired - second)));
        QCOMPARE(waker.Line(1000), QString()); // once
        QCOMPARE(waker.End(), 0);
    }

    // Without its standard files the timer would take one's place; the
    // waker does not start.
    void wakerWithoutItsStandardFiles_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::newRow("input") << "<&-";
        QTest::newRow("output") << ">&-";
        QTest::newRow("error") << "2>&-";
    }

    void wakerWithoutItsStandardFiles()
    {
        QFETCH(QString, closing);
        if (::geteuid() != 0)
            QSKIP("the waker needs CAP_WAKE_ALARM: run as root");
        Waker waker;
        waker.Start("/bin/sh", {"-c", "exec \"$0\" " + closing, m_without});
        QCOMPARE(waker.Finish(), 1);
        QCOMPARE(waker.Line(100), QString());
    }

    void wakerTakesNoArguments()
    {
        Waker waker;
        waker.Start(m_without, {"1799049540000"});
        QCOMPARE(waker.Finish(), 2);
        QCOMPARE(waker.Line(100), QString());
    }

    // As root, and as nobody through the copy that has the capability, the
    // waker holds an alarm timer for the instant told, which fires then;
    // it keeps CAP_WAKE_ALARM alone. Without the capability, nobody's waker
    // ends at once, saying so by its status.
    void wakerAsUser_data()
    {
        QTest::addColumn<bool>("asNobody");
        QTest::addColumn<bool>("capability");
        QTest::addColumn<int>("status");

        QTest::newRow("root") << false << false << 0;
        QTest::newRow("nobody, through a copy with cap_wake_alarm+ep") << true << true << 0;
        QTest::newRow("nobody, through a copy without it") << true << false << 3;
    }

    void wakerAsUser()
    {
        QFETCH(bool, asNobody);
        QFETCH(bool, capability);
        QFETCH(int, status);
        if (::geteuid() != 0)
            QSKIP("needs root (to have CAP_WAKE_ALARM, and to become nobody)");
        if (asNobody && !m_whyNoNobody.isEmpty())
            QSKIP(qPrintable(m_whyNoNobody));
        const QString copy = capability ? m_withCapability : m_without;
        Waker waker;
        if (asNobody)
            waker.Start("setpriv", asNobody ? this->asNobody(copy) : QStringList{});
        else
            waker.Start(copy);
        if (status != 0) {
            QCOMPARE(waker.Finish(), status);
            QCOMPARE(waker.Line(100), QString());
            return;
        }
        QCOMPARE(waker.Line(), QString("ready"));

        const QMap<QString, quint64> capabilities = capabilitiesOf(waker.Pid());
        QCOMPARE(capabilities.value("CapEff"), WakeAlarmBit);
        QCOMPARE(capabilities.value("CapPrm"), WakeAlarmBit);
        QCOMPARE(capabilities.value("CapInh"), quint64{0});
        QCOMPARE(capabilities.value("CapAmb"), quint64{0});
        QCOMPARE(capabilities.value("NoNewPrivs"), quint64{1});
        if (!asNobody) // root may drop the others from its bounding set too
            QCOMPARE(capabilities.value("CapBnd"), WakeAlarmBit);

        const qint64 instant = now() + 3000;
        waker.Tell(QByteArray::number(instant));
        QCOMPARE(waker.Line(), "armed " + QString::number(instant));
        const TimerInfo timer = timerOf(waker.Pid());
        QVERIFY(timer.found);
        QCOMPARE(timer.clockId, RealtimeAlarmClock);
        QCOMPARE(timer.settimeFlags, 1); // TFD_TIMER_ABSTIME
        QVERIFY2(notArmedFor(timer, instant).isEmpty(), qPrintable(notArmedFor(timer, instant)));
        const qint64 fired = numberAfter(waker.Line(), "fired");
        QVERIFY2(fired >= instant && fired < instant + 1500, qPrintable(QString::number(fired - instant)));
        QCOMPARE(waker.End(), 0);
    }

    // The route over the waker: it works only where the waker does, and
    // passes each instant on.
    void wakerRoute_data()
    {
        QTest::addColumn<QString>("waker"); // with, without, missing
        QTest::addColumn<QString>("whyNot");

        QTest::newRow("nobody, through the copy with the capability") << "with" << "";
        QTest::newRow("nobody, through the copy without it") << "without" << WakerNoPermission;
        QTest::newRow("not installed")
            << "missing" << "Zelk Alarm may not wake this computer: its waker program is not installed.";
    }

    void wakerRoute()
    {
        QFETCH(QString, waker);
        QFETCH(QString, whyNot);
        std::unique_ptr<WakerRoute> route;
        if (waker == "missing") {
            route = std::make_unique<WakerRoute>(m_dir.filePath("nothing-here"), QStringList{});
        } else {
            if (!m_whyNoNobody.isEmpty())
                QSKIP(qPrintable(m_whyNoNobody));
            route = std::make_unique<WakerRoute>("setpriv", asNobody(waker == "with" ? m_withCapability : m_without));
        }
        QCOMPARE(route->WhyNot(), whyNot);
        QCOMPARE(route->Name(), QString("waker"));
        if (!whyNot.isEmpty()) {
            route->Arm(now() + 60000); // not started again
            route->Disarm();
            QCOMPARE(route->WhyNot(), whyNot);
            return;
        }
        const qint64 instant = now() + 1500;
        route->Arm(now() + 60000);
        route->Arm(instant);
        QTRY_COMPARE(route->LastReply(), "armed " + QString::number(instant));
        QTRY_VERIFY_WITH_TIMEOUT(route->LastReply().startsWith("fired"), 5000);
        const qint64 fired = numberAfter(route->LastReply(), "fired");
        QVERIFY2(fired >= instant && fired < instant + 1500, qPrintable(QString::number(fired - instant)));
        route->Arm(now() + 60000);
        QTRY_VERIFY(route->LastReply().startsWith("armed"));
        route->Disarm();
        QTRY_COMPARE(route->LastReply(), QString("disarmed"));
        // An instant past withdraws the wake, as the waker would not.
        route->Arm(now() + 60000);
        QTRY_VERIFY(route->LastReply().startsWith("armed"));
        route->Arm(now() - 1000);
        QTRY_COMPARE(route->LastReply(), QString("disarmed"));
        QVERIFY(route->Works());
    }
};

QTEST_MAIN(tst_WakeRoutes)
#include "tst_wakeroutes.moc"
