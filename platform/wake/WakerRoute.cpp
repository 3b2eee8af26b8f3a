#include "WakerRoute.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>

namespace platform {

namespace {

// How long the first start may take before the waker counts as broken.
constexpr int StartLimitMs = 1000;

// The waker's exit statuses (waker/main.cpp).
constexpr int ExitNoPermission = 3;
constexpr int ExitNoAlarmTimers = 4;

// How far ahead the waker takes an instant (waker/main.cpp).
constexpr int64_t YearMs = 366LL * 24 * 60 * 60 * 1000;

} // namespace

WakerRoute::WakerRoute()
    : WakerRoute(InstalledProgram(), {})
{}

WakerRoute::WakerRoute(const QString &program, const QStringList &arguments)
    : m_program(program)
    , m_arguments(arguments)
{
    m_waker.setProgram(m_program);
    m_waker.setArguments(m_arguments);
    // Its few words are read as they come; what it says on its error output
    // goes where the program's goes.
    m_waker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&m_waker, &QProcess::readyReadStandardOutput, &m_waker, [this] { readReplies(); });
}

WakerRoute::~WakerRoute()
{
    if (m_waker.state() == QProcess::NotRunning)
        return;
    // The end of its input ends it, and with it the wake.
    m_waker.closeWriteChannel();
    if (!m_waker.waitForFinished(StartLimitMs))
        m_waker.kill();
    m_waker.waitForFinished(StartLimitMs);
}

QString WakerRoute::InstalledProgram()
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(ZELK_WAKER_FROM_BIN)));
}

QString WakerRoute::whyEnded() const
{
    if (m_waker.error() == QProcess::FailedToStart)
        return QCoreApplication::translate(
            "WakeRoutes", "Zelk Alarm may not wake this computer: its waker program is not installed.");
    if (m_waker.exitStatus() == QProcess::NormalExit && m_waker.exitCode() == ExitNoPermission)
        return QStringLiteral(
            "Zelk Alarm may not wake this computer: its waker lacks the permission (CAP_WAKE_ALARM).");
    if (m_waker.exitStatus() == QProcess::NormalExit && m_waker.exitCode() == ExitNoAlarmTimers)
        return QCoreApplication::translate("WakeRoutes", "This computer's kernel has no wake timers.");
    return QCoreApplication::translate("WakeRoutes",
                                       "Zelk Alarm may not wake this computer: its waker program does not work.");
}

// Starts the waker and waits for its first word; false, with the reason
// kept, when it does not come.
bool WakerRoute::start()
{
    m_ready = false;
    m_waker.start(QIODevice::ReadWrite);
    const QDeadlineTimer deadline(StartLimitMs);
    while (!m_ready && m_waker.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        if (!m_waker.canReadLine() && !m_waker.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            continue;
        readReplies();
    }
    if (m_ready) {
        m_worked = true;
        m_whyNot.clear();
        return true;
    }
    if (m_waker.state() != QProcess::NotRunning) {
        m_waker.kill();
        m_waker.waitForFinished(StartLimitMs);
        m_whyNot = QCoreApplication::translate(
            "WakeRoutes", "Zelk Alarm may not wake this computer: its waker program does not work.");
    } else {
        m_whyNot = whyEnded();
    }
    return false;
}

void WakerRoute::readReplies()
{
    while (m_waker.canReadLine()) {
        const QString line = QString::fromLatin1(m_waker.readLine()).trimmed();
        if (line == QLatin1String("ready"))
            m_ready = true;
        else
            m_lastReply = line;
    }
}

QString WakerRoute::WhyNot()
{
    if (!m_looked) {
        m_looked = true;
        start();
    } else if (m_ready && m_waker.state() == QProcess::NotRunning) {
        // It ended since; the next Arm tries again.
        m_ready = false;
        m_whyNot = whyEnded();
    }
    return m_whyNot;
}

void WakerRoute::Arm(int64_t utcMs)
{
    // The waker refuses an instant that is not ahead or more than a year
    // ahead, and keeps the wake it had; here such an instant replaces it
    // all the same, as the wake asked for before is no longer wanted.
    const int64_t now = QDateTime::currentMSecsSinceEpoch();
    if (utcMs <= now || utcMs > now + YearMs) {
        Disarm();
        return;
    }
    if (!m_looked)
        WhyNot();
    if (m_waker.state() == QProcess::NotRunning) {
        // It worked before and ended since: once more. One that never
        // worked is not started again and again.
        if (!m_worked || !start())
            return;
    }
    m_waker.write(QByteArray::number(static_cast<qlonglong>(utcMs)) + '\n');
}

void WakerRoute::Disarm()
{
    // A waker that is not running holds no wake.
    if (m_waker.state() == QProcess::Running)
        m_waker.write("0\n");
}

} // namespace platform
