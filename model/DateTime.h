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
#include <string>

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

// The clock seam: the program reads the local wall clock, tests install a
// fixed or scripted source.
class Clock {
public:
    using Source = std::function<SystemTime()>;

    static SystemTime Read();
    // Replaces the source; an empty function restores the wall clock.
    static void SetSource(Source source);
    // Makes the clock stand still at one instant until changed again.
    static void SetFixed(const SystemTime &instant);
    // Sets the clock to a date-time value (rounded to the millisecond).
    static void SetFixed(TDateTime instant);
    static void UseSystemClock();
    // The wall clock: LocalTime of the system clock's now.
    static SystemTime SystemNow();
    // The local wall time of an instant, in the time zone as it is now (TZ,
    // else the system's zone). The conversion of the last second is kept, so
    // a change of zone shows from the next second on.
    static SystemTime LocalTime(std::chrono::system_clock::time_point instant);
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
