#include "WakePlan.h"

#include <algorithm>

namespace core {

int64_t WakePlan::utcMsOf(TDateTime local, int64_t offsetMs) const
{
    // Looked up in the time zone's rules once for each ring (a countdown
    // asks every second), and again when the offset changed meanwhile.
    if (!m_utcOf || m_utcOf->Local != local || m_utcOf->OffsetMs != offsetMs)
        m_utcOf = UtcOf{local, offsetMs, zelk::Clock::UtcMsOf(local)};
    return m_utcOf->UtcMs;
}

int64_t WakePlan::RingUtcMs(TDateTime next, const zelk::ClockReading &now, int64_t offsetMs) const
{
    const int64_t at = utcMsOf(next, offsetMs);
    const int64_t ahead = WallMs(next) - WallMs(zelk::EncodeDateTime(now.Local));
    if (at > now.UtcMs || ahead <= 0)
        return at;
    // A time the wall clock skips when summer time begins has no instant of
    // its own, and the one found lies behind: the wall clock passes it when
    // it jumps, at the change.
    const std::optional<int64_t> change = zelk::Clock::NextUtcOffsetChange(now.UtcMs, now.UtcMs + ahead);
    return change ? *change : now.UtcMs + ahead;
}

std::optional<int64_t> WakePlan::NextWakeUtcMs(const TAlarmSetting *current, const std::vector<PendingSnooze> &snoozes,
                                               bool ringWaiting, const zelk::ClockReading &now, int64_t offsetMs) const
{
    const int64_t nowUtcMs = now.UtcMs;
    std::optional<int64_t> at;
    const auto consider = [&at](int64_t utcMs) {
        if (!at || utcMs < *at)
            at = utcMs;
    };
    // Strictly past the ring's time, as the tick takes it; a ring left due
    // (held back) is looked at again a second on, never at once again and
    // again.
    if (current) {
        const int64_t ring = RingUtcMs(current->NextTime, now, offsetMs) + 1;
        consider(ring > nowUtcMs ? ring : nowUtcMs + 1000);
    }
    for (const PendingSnooze &snooze : snoozes)
        consider(snooze.DueUtcMs);
    // A ring waiting for the window: handed over a moment after the last
    // ring ended, as a tick a second later would.
    if (ringWaiting)
        consider(nowUtcMs + 1000);
    // The UTC offset's own changes (summer time), so that a repeating
    // alarm's counted ring and the wake itself fall at the right instant;
    // and never longer than an hour.
    const int64_t horizon = nowUtcMs + MaxSleepMs;
    if (const std::optional<int64_t> change =
            zelk::Clock::NextUtcOffsetChange(nowUtcMs, at ? std::min(*at, horizon) : horizon))
        consider(*change);
    consider(horizon);
    return at;
}

std::optional<int64_t> WakePlan::NextRingWakeUtcMs(const TAlarmSetting *current,
                                                   const std::vector<PendingSnooze> &snoozes,
                                                   const zelk::ClockReading &now, int64_t offsetMs) const
{
    std::optional<int64_t> at;
    const auto consider = [&at, &now](int64_t utcMs) {
        if (utcMs > now.UtcMs && (!at || utcMs < *at))
            at = utcMs;
    };
    if (current)
        consider(RingUtcMs(current->NextTime, now, offsetMs) + 1);
    for (const PendingSnooze &snooze : snoozes)
        consider(snooze.DueUtcMs);
    return at;
}

std::optional<NextRing> NextRingAt(const zelk::TAlarmList &alarms, const std::vector<PendingSnooze> &snoozes,
                                   const Delivery *out, const zelk::ClockReading &reading, const WakePlan &plan,
                                   int64_t offsetMs)
{
    // While a ring is out, it is the one the texts name.
    if (out && !out->IsAwayNotice())
        return NextRing{out->DueAt, 0, out->AlarmId, out->Alarm.Message, out->Snoozed, true};
    std::optional<NextRing> next;
    if (const TAlarmSetting *current = alarms.CurrentAlarm)
        next = NextRing{current->NextTime,
                        plan.RingUtcMs(current->NextTime, reading, offsetMs) - reading.UtcMs,
                        alarms.Id(alarms.IndexOf(current)),
                        current->Message,
                        false,
                        false};
    for (const PendingSnooze &snooze : snoozes) {
        const int64_t left = snooze.DueUtcMs - reading.UtcMs;
        const int index = alarms.IndexOfId(snooze.AlarmId);
        if (index >= 0 && (!next || left < next->MsLeft))
            next = NextRing{zelk::AddX(zelk::EncodeDateTime(reading.Local), MsToDays(left)),
                            left,
                            snooze.AlarmId,
                            alarms.Alarm(index)->Message,
                            true,
                            false};
    }
    return next;
}

std::optional<int64_t> WakePlan::ComputerWakeUtcMs(const zelk::TAlarmList &alarms,
                                                   const std::vector<PendingSnooze> &snoozes,
                                                   const zelk::ClockReading &now) const
{
    // The earliest on the wall clock, converted once; the cached conversion
    // stays the countdown's.
    std::optional<TDateTime> local;
    for (int i = 0; i < alarms.Count(); ++i) {
        const TAlarmSetting *alarm = alarms.Alarm(i);
        if (alarm->WakeComputer && alarms.Checked(i) && !alarms.Draft(i) && !alarms.Held(i) && alarm->HasDays() &&
            (!local || alarm->NextTime < *local))
            local = alarm->NextTime;
    }
    std::optional<int64_t> ring;
    if (local)
        ring = zelk::Clock::UtcMsOf(*local);
    for (const PendingSnooze &snooze : snoozes) {
        const int index = alarms.IndexOfId(snooze.AlarmId);
        if (index >= 0 && alarms.Alarm(index)->WakeComputer && alarms.Checked(index) &&
            (!ring || snooze.DueUtcMs < *ring))
            ring = snooze.DueUtcMs;
    }
    if (!ring || *ring <= now.UtcMs)
        return std::nullopt;
    return *ring - ComputerWakeLeadMs > now.UtcMs ? *ring - ComputerWakeLeadMs : *ring;
}

} // namespace core
