#pragma once
// Date-time values and the one clock the program reads.
//
// A date-time is a double counting days since 30 December 1899 00:00, local
// time: the whole part is the date, the fraction the time of day (0.5 is
// noon). Arithmetic on these values is done in extended precision and stored
// back as double, so results match to the last bit wherever they are
// computed. "Now" is read only through Clock, which tests set to an exact
// instant.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zelk {

using TDateTime = double;

inline constexpr int64_t MSecsPerDay = 86400000;

// A calendar date and wall time to the millisecond: what the clock reads,
// and what a date-time splits into after rounding to the millisecond.
struct SystemTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
};
using DateTimeParts = SystemTime;

// The one clock of the program. It gives three readings: the local wall
// time, the wall clock in UTC, and a monotonic clock that neither jumps nor
// stops for anyone's setting of the time. The wall clock can be set back or
// jump forward (a suspend); its local time also moves when the UTC offset
// changes (summer time, a new time zone). Comparing the three tells these
// apart. Tests install a TestClock, which sets all three.
struct ClockReading {
    SystemTime Local;
    int64_t UtcMs = 0;       // milliseconds since 1970-01-01 00:00 UTC
    int64_t MonotonicMs = 0; // milliseconds since an arbitrary start
};

class TestClock;

class Clock {
public:
    // The local wall time.
    static SystemTime Read();
    // All three clocks at one moment.
    static ClockReading ReadAll();
    // The local wall time of an instant, in the time zone as it is now (TZ,
    // else the system's zone). The conversion of the last second is kept, so
    // a change of zone shows from the next second on, or at once after
    // ZoneChanged.
    static SystemTime LocalTime(std::chrono::system_clock::time_point instant);
    // The time zone may have changed: the next reading looks at it afresh.
    static void ZoneChanged();
    // The UTC instant (milliseconds since 1970) at which the wall clock reads
    // a local date-time, by the rules of the time zone: what a countdown to
    // that time must count, when summer time begins or ends before it. A
    // time in the hour that is repeated when summer time ends is the next
    // one the wall clock reads: under the offset in force now.
    static int64_t UtcMsOf(TDateTime local);
    // The first instant after `fromUtcMs`, at most `untilUtcMs`, at which
    // the UTC offset changes (summer time begins or ends), or none. The
    // span should be short (a day): one change at most is looked for.
    static std::optional<int64_t> NextUtcOffsetChange(int64_t fromUtcMs, int64_t untilUtcMs);

private:
    friend class TestClock;
    static TestClock *&installed();
};

// A clock for tests, in place of the system's for as long as it exists (one
// at a time). It starts at a local instant with a UTC offset, and moves as
// the test says: time passing moves all three clocks together, a jump of the
// wall clock leaves the monotonic clock where it is, a new UTC offset moves
// the local time alone.
class TestClock {
public:
    explicit TestClock(TDateTime local, int utcOffsetMinutes = 0);
    ~TestClock();
    TestClock(const TestClock &) = delete;
    TestClock &operator=(const TestClock &) = delete;

    // Now is the given local instant. A later one is time passing; an
    // earlier one is the wall clock set back (the monotonic clock stays).
    void Set(TDateTime local);
    void Set(const SystemTime &local);
    // Time passes.
    void Pass(int64_t milliseconds);
    // The wall clock jumps to a local instant, forward or back, while the
    // monotonic clock stands (a suspend, or someone setting the clock).
    void Jump(TDateTime local);
    // The UTC offset changes (summer time begins or ends, a new zone): the
    // local time moves with it, UTC and the monotonic clock do not.
    void SetUtcOffset(int minutes);
    // The time zone's rules say that the offset becomes `minutes` when the
    // wall clock, at the offset then in force, reaches `local`; time passing
    // beyond that moment makes the change, as it would on a real night.
    void ChangeUtcOffsetAt(TDateTime local, int minutes);
    // The UTC instant at which the wall clock reads a local time, by the
    // offsets now in force and to come (see Clock::UtcMsOf).
    int64_t UtcMsOf(TDateTime local) const;
    std::optional<int64_t> NextUtcOffsetChange(int64_t fromUtcMs, int64_t untilUtcMs) const;

    TDateTime Local() const;
    int UtcOffset() const { return m_offsetMinutes; }
    ClockReading Reading() const;

private:
    struct Change {
        int64_t utcMs;
        int minutes;
    };
    // Makes the changes whose moment has come.
    void applyChanges();
    int offsetAt(int64_t utcMs) const;

    int64_t m_utcMs = 0;
    int64_t m_monotonicMs = 0;
    int m_offsetMinutes = 0;
    // Changes of the offset to come, in order.
    std::vector<Change> m_changes;
};

// Fraction of a day for a time of day; hour 0..23, minute and second 0..59,
// millisecond 0..999, else EConvertError "Invalid argument to time encode".
TDateTime EncodeTime(unsigned hour, unsigned minute, unsigned second, unsigned millisecond);
// Days since 30 December 1899 for a calendar date; EConvertError on a bad date.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeDateTime(const SystemTime &t);

DateTimeParts DecodeDateTime(TDateTime value);
// Weekday of the value's date, Sunday = 0 to Saturday = 6.
int DayOfWeek(TDateTime value);

TDateTime Now();  // today plus the time of day now
TDateTime Date(); // today at 00:00
TDateTime Time(); // the time of day now

// Sum of two date-times, computed in extended precision and stored as double.
inline TDateTime AddX(TDateTime a, TDateTime b)
{
    return static_cast<TDateTime>(static_cast<long double>(a) + static_cast<long double>(b));
}

// The process-wide separators and month names used by FormatDateTime.
struct FormatSettings {
    char TimeSeparator = ':';
    char DateSeparator = '/';
    std::string ShortMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string LongMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

    static FormatSettings &Current();
};

// Formats a date-time by pattern:
//   h hh      hour (12-hour form when an am/pm or a/p token follows)
//   n nn      minute; s ss seconds; z zzz milliseconds
//   am/pm a/p the marker, in the letter case written in the pattern
//   d dd      day; m mm mmm mmmm month; yy yyyy year
//   : /       the time and date separators
//   "…" '…'   copied as they stand
// Any other character is copied.
std::string FormatDateTime(const std::string &pattern, TDateTime value);

} // namespace zelk
