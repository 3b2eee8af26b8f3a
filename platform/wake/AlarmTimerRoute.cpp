#include "AlarmTimerRoute.h"

#include <QCoreApplication>
#include <QDateTime>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

AlarmTimerRoute::~AlarmTimerRoute()
{
    // Closing the timer withdraws its wake.
    if (m_timer >= 0)
        ::close(m_timer);
}

void AlarmTimerRoute::look()
{
    if (m_looked)
        return;
    m_looked = true;
    m_timer = ::timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC | TFD_NONBLOCK);
    if (m_timer >= 0)
        return;
    if (errno == EPERM)
        m_whyNot = QCoreApplication::translate(
            "WakeRoutes", "Zelk Alarm may not wake this computer: it lacks the permission (CAP_WAKE_ALARM).");
    else
        m_whyNot = QCoreApplication::translate("WakeRoutes", "This computer's kernel has no wake timers.");
}

QString AlarmTimerRoute::WhyNot()
{
    look();
    return m_whyNot;
}

void AlarmTimerRoute::set(int64_t utcMs)
{
    look();
    if (m_timer < 0)
        return;
    itimerspec setting{};
    setting.it_value.tv_sec = static_cast<time_t>(utcMs / 1000);
    setting.it_value.tv_nsec = static_cast<long>(utcMs % 1000) * 1000000;
    // The kernel refuses only an instant past its range, and then there is
    // no wake to keep.
    if (::timerfd_settime(m_timer, TFD_TIMER_ABSTIME, &setting, nullptr) != 0) {
        setting = {};
        ::timerfd_settime(m_timer, TFD_TIMER_ABSTIME, &setting, nullptr);
    }
}

void AlarmTimerRoute::Arm(int64_t utcMs)
{
    // A wake at an instant past is no wake: it replaces the one before all
    // the same.
    set(utcMs > QDateTime::currentMSecsSinceEpoch() ? utcMs : 0);
}

void AlarmTimerRoute::Disarm()
{
    set(0);
}

} // namespace platform
