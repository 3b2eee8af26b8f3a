#include "ClockEvents.h"

#include "Ring.h"

namespace core {

void ClockEvents::Start(const zelk::ClockReading &reading)
{
    keep(reading, UtcOffsetMs(reading));
}

ClockEvent ClockEvents::Read(const zelk::ClockReading &reading)
{
    const int64_t offsetMs = UtcOffsetMs(reading);
    ClockEvent event;
    if (m_haveLast) {
        // How far the wall clock ran ahead of (or fell behind) real time
        // since the last reading. UTC, so that summer time is not a jump.
        const int64_t drift = (reading.UtcMs - m_lastUtcMs) - (reading.MonotonicMs - m_lastMonotonicMs);
        if (drift < -SetBackToleranceMs) {
            event.SetBackMs = -drift;
        } else {
            event.Away = drift >= AwayThresholdMs;
            event.OffsetChangeMs = offsetMs - m_lastOffsetMs;
        }
    }
    keep(reading, offsetMs);
    return event;
}

void ClockEvents::keep(const zelk::ClockReading &reading, int64_t offsetMs)
{
    m_haveLast = true;
    m_lastUtcMs = reading.UtcMs;
    m_lastMonotonicMs = reading.MonotonicMs;
    m_lastOffsetMs = offsetMs;
}

} // namespace core
