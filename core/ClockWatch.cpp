#include "ClockWatch.h"

#include "DateTime.h"

#include <QByteArray>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <limits.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace core {

namespace {

// The file glibc takes the time zone from when TZ is not set. With TZ set,
// glibc reads the file or rule TZ names once and never again while the
// process runs, so there is nothing to watch then.
constexpr char LocalTimeFile[] = "/etc/localtime";
constexpr char LocalTimeFolder[] = "/etc";
constexpr char LocalTimeName[] = "localtime";

// Far enough ahead to mean "no wake", near enough for any time_t.
constexpr int64_t NoWakeMs = INT64_C(400) * 24 * 3600 * 1000;

// How often a sleeping clock looks at the time itself, when the kernel
// cannot tell it of a move. The kernel tells of a clock set or a resume,
// but only of its own clock, and only when it can: a wall clock moved
// without its word (a clock the process reads apart from the kernel's, as a
// faked one is, or no timerfd at all) would leave the wake armed for an
// instant worked out before the move, late by the whole jump, and nothing
// else would look until a countdown came on screen. Where the program's
// clock is the kernel's, the kernel's word is enough and nothing looks, so
// that a sleeping clock costs no wake-ups.
constexpr int LookMs = 5000;
// The wall clock moved by more than this against the monotonic clock
// between two looks: it was set, or the computer was away.
constexpr int64_t MovedToleranceMs = 1000;

class LinuxClockWatch final : public ClockWatch {
public:
    LinuxClockWatch()
        : m_second(new QTimer(this))
        , m_look(new QTimer(this))
    {
        m_second->setObjectName("TM_Clock");
        m_second->setInterval(1000);
        m_second->setTimerType(Qt::PreciseTimer);
        connect(m_second, &QTimer::timeout, this, &ClockWatch::wake);
        m_look->setObjectName("TM_Look");
        m_look->setInterval(LookMs);
        m_look->setTimerType(Qt::VeryCoarseTimer);
        connect(m_look, &QTimer::timeout, this, [this] { look(); });

        m_timer = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_timer >= 0) {
            auto *notifier = new QSocketNotifier(m_timer, QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, [this] { timerFired(); });
            arm();
        }
        lookWhenNeeded();
        m_zone = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_zone >= 0) {
            auto *notifier = new QSocketNotifier(m_zone, QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, [this] { zoneChanged(); });
            watchZone();
        }
    }

    ~LinuxClockWatch() override
    {
        if (m_timer >= 0)
            ::close(m_timer);
        if (m_zone >= 0)
            ::close(m_zone);
    }

    void SetEverySecond(bool on) override
    {
        // Ticking every second, the clock sees every move of its own.
        if (on && !m_second->isActive())
            m_second->start();
        else if (!on)
            m_second->stop();
        lookWhenNeeded();
    }

    void WakeAt(std::optional<int64_t> utcMs) override
    {
        lookWhenNeeded();
        if (utcMs == m_wakeUtcMs)
            return;
        m_wakeUtcMs = utcMs;
        arm();
    }

private:
    // Arms the wall-clock timer for the wake, or far ahead when there is
    // none: armed, it still tells when the clock is set. The wake is asked
    // for on the program's clock; the timer runs on the system's, which is
    // the same clock but in tests.
    void arm()
    {
        if (m_timer < 0)
            return;
        timespec system{};
        ::clock_gettime(CLOCK_REALTIME, &system);
        const int64_t systemMs = int64_t(system.tv_sec) * 1000 + system.tv_nsec / 1000000;
        const int64_t delay = m_wakeUtcMs ? *m_wakeUtcMs - zelk::Clock::ReadAll().UtcMs : NoWakeMs;
        const int64_t at = systemMs + std::max<int64_t>(delay, 1);
        itimerspec spec{};
        spec.it_value.tv_sec = time_t(at / 1000);
        spec.it_value.tv_nsec = long(at % 1000) * 1000000;
        ::timerfd_settime(m_timer, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr);
    }

    void timerFired()
    {
        uint64_t expirations = 0;
        const ssize_t n = ::read(m_timer, &expirations, sizeof expirations);
        if (n < 0 && errno == ECANCELED) {
            // Someone set the wall clock (or the computer resumed).
            remember();
            arm();
            emit clockChanged();
        } else if (n == sizeof expirations) {
            m_wakeUtcMs.reset();
            arm();
            emit wake();
        }
    }

    // Whether the wall clock the program reads is the kernel's own, whose
    // moves the kernel tells of (the kernel's read bypasses what stands
    // between the program and it, a faked clock or a test's).
    static bool clockIsKernels()
    {
        timespec kernel{};
        if (::syscall(SYS_clock_gettime, CLOCK_REALTIME, &kernel) != 0)
            return false;
        const int64_t kernelMs = int64_t(kernel.tv_sec) * 1000 + kernel.tv_nsec / 1000000;
        return std::llabs(zelk::Clock::ReadAll().UtcMs - kernelMs) <= MovedToleranceMs;
    }

    // Looks while the clock sleeps, and only where the kernel cannot tell
    // it of a move.
    void lookWhenNeeded()
    {
        const bool needed = !m_second->isActive() && (m_timer < 0 || !clockIsKernels());
        if (needed && !m_look->isActive()) {
            remember();
            m_look->start();
        } else if (!needed) {
            m_look->stop();
        }
    }

    void remember()
    {
        const zelk::ClockReading now = zelk::Clock::ReadAll();
        m_lookUtcMs = now.UtcMs;
        m_lookMonotonicMs = now.MonotonicMs;
    }

    // The clock as the program reads it, against what the kernel's timer
    // was armed by.
    void look()
    {
        const zelk::ClockReading now = zelk::Clock::ReadAll();
        const int64_t moved = (now.UtcMs - m_lookUtcMs) - (now.MonotonicMs - m_lookMonotonicMs);
        m_lookUtcMs = now.UtcMs;
        m_lookMonotonicMs = now.MonotonicMs;
        if (std::llabs(moved) > MovedToleranceMs) {
            arm();
            emit clockChanged();
        } else if (m_wakeUtcMs && now.UtcMs > *m_wakeUtcMs) {
            // The timer did not fire (or there is none).
            m_wakeUtcMs.reset();
            arm();
            emit wake();
        }
    }

    // The folder, for a new file or link put in the place of /etc/localtime
    // (as a zone is chosen), and the file it leads to, for one rewritten in
    // place.
    void watchZone()
    {
        if (!qEnvironmentVariableIsEmpty("TZ"))
            return;
        if (m_folderWatch < 0)
            m_folderWatch = ::inotify_add_watch(m_zone, LocalTimeFolder,
                                                IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_CLOSE_WRITE | IN_ATTRIB);
        if (m_fileWatch >= 0)
            ::inotify_rm_watch(m_zone, m_fileWatch);
        m_fileWatch = ::inotify_add_watch(m_zone, LocalTimeFile, IN_CLOSE_WRITE | IN_MODIFY | IN_DELETE_SELF);
    }

    void zoneChanged()
    {
        alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
        bool changed = false;
        for (;;) {
            const ssize_t n = ::read(m_zone, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->wd == m_fileWatch || (event->len > 0 && std::string(event->name) == LocalTimeName))
                    changed = true;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        if (!changed)
            return;
        watchZone(); // the link may lead to another file now
        emit clockChanged();
    }

    QTimer *m_second;
    QTimer *m_look;
    int64_t m_lookUtcMs = 0;
    int64_t m_lookMonotonicMs = 0;
    int m_timer = -1;
    std::optional<int64_t> m_wakeUtcMs;
    int m_zone = -1;
    int m_folderWatch = -1;
    int m_fileWatch = -1;
};

} // namespace

std::unique_ptr<ClockWatch> SystemClockWatch()
{
    return std::make_unique<LinuxClockWatch>();
}

} // namespace core
