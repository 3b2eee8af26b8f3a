#pragma once
// The values a ring is made of, as the alarm clock's parts hand them to each
// other and to the views: a ring to deliver (an alarm or its snooze that fell
// due, or the notice of what was missed while the computer was away), a
// snooze waiting to ring, and the next ring as the status texts and the
// command line name it. Plain values: no part keeps a pointer into another.

#include "DateTime.h"
#include "TAlarmSetting.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace core {

using zelk::TAlarmSetting;
using zelk::TDateTime;

// One alarm of a "While you were away" notice: its ring, or all the rings
// it had while nobody ran it (a repeating alarm over a night), as one.
struct Missed {
    std::string Message;
    // Its last ring, and how many it had since the first.
    TDateTime DueAt = 0;
    bool Snoozed = false;
    uint64_t AlarmId = 0;
    int Count = 1;
    TDateTime FirstAt = 0;
};

// One ring to deliver: an alarm (or its snooze) that fell due, with the
// alarm as it was then, or the notice of the alarms missed while away.
struct Delivery {
    uint64_t Id = 0;
    uint64_t AlarmId = 0; // the alarm's id in the list; 0 for a notice
    TAlarmSetting Alarm;
    TDateTime DueAt = 0;
    bool Snoozed = false;
    std::vector<Missed> Away; // not empty: the notice
    bool IsAwayNotice() const { return !Away.empty(); }
};

// A snoozed alarm waiting to ring again, once, at a moment kept in UTC so
// that a new UTC offset does not move it.
struct PendingSnooze {
    uint64_t AlarmId = 0;
    int64_t DueUtcMs = 0;
};

// The next ring, for the status texts and the command line: the one that is
// out, else the enabled alarm or snooze due first.
struct NextRing {
    // Local time.
    TDateTime At = 0;
    // Real time left until it, in milliseconds (0 while it rings).
    int64_t MsLeft = 0;
    uint64_t AlarmId = 0;
    std::string Message;
    bool Snoozed = false;
    // Its dialog is out.
    bool Ringing = false;
};

// The settings keys of an alarm, as the file holds them: what a snooze or a
// next ring kept over a restart finds its alarm by.
std::string AlarmKeys(const TAlarmSetting &alarm);

// Milliseconds as a span of days.
inline TDateTime MsToDays(int64_t ms)
{
    return static_cast<TDateTime>(static_cast<long double>(ms) / zelk::MSecsPerDay);
}

// A local date-time as whole milliseconds, the way the wall clock counts them.
inline int64_t WallMs(TDateTime local)
{
    return std::llround(static_cast<long double>(local) * zelk::MSecsPerDay);
}

// 1 January 1970, where UTC milliseconds count from, as wall-clock milliseconds.
constexpr int64_t UnixEpochWallMs = INT64_C(25569) * zelk::MSecsPerDay;

// How far the wall clock of a reading stands from UTC (summer time, the zone).
inline int64_t UtcOffsetMs(const zelk::ClockReading &reading)
{
    return WallMs(zelk::EncodeDateTime(reading.Local)) - (reading.UtcMs + UnixEpochWallMs);
}

} // namespace core
