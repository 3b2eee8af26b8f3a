#pragma once
// When the sleeping clock must wake next, in UTC: strictly past the next
// ring's time (as the tick takes it), at a snooze's time, a moment after a
// ring ended while another waits, at the UTC offset's own changes (summer
// time), and never later than an hour from now. It also says at which real
// instant the wall clock reaches an alarm's local time, which the
// countdowns count to.
//
// It takes the clock reading and what is due, and keeps only the last
// conversion of a local time (a countdown asks for the same one every
// second).

#include "Ring.h"
#include "TAlarmList.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace core {

class WakePlan {
public:
    // The longest the clock sleeps without looking at the time.
    static constexpr int64_t MaxSleepMs = 3600 * 1000;

    // The instant the wall clock reaches a local time, as the tick finds
    // it; offsetMs is the UTC offset in force at the reading.
    int64_t RingUtcMs(TDateTime next, const zelk::ClockReading &now, int64_t offsetMs) const;

    // The next wake: for the enabled alarm due first (if any), the
    // snoozes, and a ring waiting while none is out.
    std::optional<int64_t> NextWakeUtcMs(const TAlarmSetting *current, const std::vector<PendingSnooze> &snoozes,
                                         bool ringWaiting, const zelk::ClockReading &now, int64_t offsetMs) const;
    // The wake of a clock that ticks every second anyway: the next ring's
    // or snooze's own instant, when ahead, so that it rings then rather than
    // at the first tick after it (up to a second later, by the ticks' phase).
    std::optional<int64_t> NextRingWakeUtcMs(const TAlarmSetting *current, const std::vector<PendingSnooze> &snoozes,
                                             const zelk::ClockReading &now, int64_t offsetMs) const;

    // When to have the computer woken from suspend: a minute before the
    // first ring (or snooze) of an enabled alarm that asks for it, at the
    // ring itself when that minute has begun, and none when no alarm asks.
    // An alarm whose ring is out has no next ring yet: it is asked for
    // again when the ring ends.
    static constexpr int64_t ComputerWakeLeadMs = 60 * 1000;
    std::optional<int64_t> ComputerWakeUtcMs(const zelk::TAlarmList &alarms, const std::vector<PendingSnooze> &snoozes,
                                             const zelk::ClockReading &now) const;

    // The time zone changed: no conversion kept holds.
    void ZoneChanged() { m_utcOf.reset(); }

private:
    // Clock::UtcMsOf, kept for the one local time asked for again and again.
    int64_t utcMsOf(TDateTime local, int64_t offsetMs) const;

    struct UtcOf {
        TDateTime Local;
        int64_t OffsetMs;
        int64_t UtcMs;
    };
    mutable std::optional<UtcOf> m_utcOf;
};

// The next ring at a reading, as the status texts and the command line name
// it: the ring that is out (out, when not the notice), else the list's
// CurrentAlarm or a snooze of an alarm in the list due before it. The
// running clock and a snapshot of the file both ask this.
std::optional<NextRing> NextRingAt(const zelk::TAlarmList &alarms, const std::vector<PendingSnooze> &snoozes,
                                   const Delivery *out, const zelk::ClockReading &reading, const WakePlan &plan,
                                   int64_t offsetMs);

} // namespace core
