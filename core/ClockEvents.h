#pragma once
// The clock's own events, told apart by comparing the wall clock in UTC with
// the monotonic clock between two readings:
//   - the wall clock set back (it fell behind by more than a few seconds);
//   - the wall clock jumped forward by a minute or more: the computer was
//     away (a suspend); a shorter jump is live time;
//   - a new UTC offset (summer time, another time zone), which is neither.
// It keeps the last reading and nothing else; what follows from an event is
// the alarm clock's to do.

#include "DateTime.h"

#include <cstdint>

namespace core {

// What happened to the clock since the last reading.
struct ClockEvent {
    // The wall clock fell behind real time by this (0: it was not set back).
    int64_t SetBackMs = 0;
    // The wall clock ran a minute or more ahead of real time: a suspend.
    bool Away = false;
    // The UTC offset moved by this (0: it did not). Not told with a set-back.
    int64_t OffsetChangeMs = 0;
};

class ClockEvents {
public:
    // A wall clock that falls behind the monotonic clock by more than this
    // between two readings was set back.
    static constexpr int64_t SetBackToleranceMs = 5000;
    // A wall clock that runs ahead of the monotonic clock by at least this
    // between two readings jumped forward: the computer was away.
    static constexpr int64_t AwayThresholdMs = 60000;

    // The first reading, to tell the next one's events by, however long the
    // clock then sleeps.
    void Start(const zelk::ClockReading &reading);
    // What happened since the last reading (nothing at the first); this
    // reading becomes the last.
    ClockEvent Read(const zelk::ClockReading &reading);
    // The UTC offset at the last reading.
    int64_t OffsetMs() const { return m_lastOffsetMs; }

private:
    void keep(const zelk::ClockReading &reading, int64_t offsetMs);

    bool m_haveLast = false;
    int64_t m_lastUtcMs = 0;
    int64_t m_lastMonotonicMs = 0;
    int64_t m_lastOffsetMs = 0;
};

} // namespace core
