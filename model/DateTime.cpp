#include "DateTime.h"

#include "Errors.h"
#include "Wording.h"
#include "qzSTRING.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace zelk {

namespace {

// Days from 1 January 0001 (day 1) to 30 December 1899.
constexpr int64_t DateDelta = 693594;
// 1 January 1970, the start of UTC milliseconds, in milliseconds of date-time.
constexpr int64_t UnixEpochMs = INT64_C(25569) * MSecsPerDay;

bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The month must be 1 to 12, since it indexes the table unchecked; EncodeDate tests the month
// before its condition reaches this call.
int daysInMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Whole milliseconds of a value, rounded to nearest (halves to even).
int64_t totalMilliseconds(TDateTime value)
{
    // Most times of day have no exact double, so truncating could turn a stored 07:50:00.000 into
    // 07:49:59.999. The range test below is written negated so that a NaN, which fails both
    // comparisons, is also clamped (to the upper limit) and never reaches the integer cast.
    const long double ms = std::nearbyint(static_cast<long double>(value) * MSecsPerDay);
    // Far outside any real date: clamp rather than overflow.
    if (!(ms > -9.0e18L && ms < 9.0e18L))
        return ms < 0 ? INT64_C(-9000000000000000000) : INT64_C(9000000000000000000);
    return static_cast<int64_t>(ms);
}

// A day number of zero or less leaves the date fields as they were, which for a fresh
// DateTimeParts means year, month and day 0. FormatDateTime relies on this when it tests for a
// month below 1.
void decodeDays(int64_t dayNumber, DateTimeParts &parts)
{
    // dayNumber counts from 1 January 0001 = 1.
    if (dayNumber <= 0)
        return;
    // Civil calendar from a day count (proleptic Gregorian).
    int64_t z = dayNumber - 1 + 306; // days since 1 March 0000
    // The calendar repeats every 400 years, or 146097 days. Years are counted from 1 March so that
    // a leap day falls at the end of its year. For 30 December 1899 the day number is 693594,
    // giving z 693899, era 4, doe 109511, yoe 299 and doy 304.
    const int64_t era = z / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0. A doy of 304 gives mp 9, hence day 304 - 275 + 1 = 30 and
    // month 12. January and February (mp 10 and 11) belong to the next calendar year, so the year
    // gets one more for them.
    const int64_t mp = (5 * doy + 2) / 153;
    parts.Day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    parts.Month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    parts.Year = static_cast<int>(yoe + era * 400 + (parts.Month <= 2 ? 1 : 0));
}

std::string twoDigits(int value)
{
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

std::string padded(int value, std::size_t width)
{
    std::string text = std::to_string(value);
    while (text.size() < width)
        text.insert(text.begin(), '0');
    return text;
}

// Only the text is lowered, so the token must be given in lower case.
bool startsWithNoCase(const std::string &text, std::size_t at, const char *token)
{
    for (std::size_t i = 0; token[i]; ++i)
        if (at + i >= text.size() || qz::AsciiLower(text[at + i]) != token[i])
            return false;
    return true;
}

// True when an am/pm or a/p marker stands in the pattern after position at.
bool twelveHourAfter(const std::string &pattern, std::size_t at)
{
    // Quoted text is skipped, so a marker inside quotes does not switch the hour to its 12-hour
    // form. An unclosed quote hides everything after it, just as FormatDateTime copies it to the
    // end.
    for (std::size_t i = at; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '"' || c == '\'') {
            const std::size_t close = pattern.find(c, i + 1);
            if (close == std::string::npos)
                return false;
            i = close;
        } else if (startsWithNoCase(pattern, i, "am/pm") || startsWithNoCase(pattern, i, "a/p")) {
            return true;
        }
    }
    return false;
}

// Letter case is ignored, so "Hh" is one run of two. The position must lie inside the pattern.
std::size_t runLength(const std::string &pattern, std::size_t at)
{
    std::size_t n = 1;
    while (at + n < pattern.size() && qz::AsciiLower(pattern[at + n]) == qz::AsciiLower(pattern[at]))
        ++n;
    return n;
}

} // namespace

namespace {

// Counts the changes of the time zone that someone told the clock of.
std::atomic<unsigned> &zoneGeneration()
{
    static std::atomic<unsigned> generation{0};
    return generation;
}

} // namespace

void Clock::ZoneChanged()
{
    zoneGeneration().fetch_add(1, std::memory_order_relaxed);
}

SystemTime Clock::LocalTime(std::chrono::system_clock::time_point instant)
{
    using namespace std::chrono;
    const std::time_t seconds = system_clock::to_time_t(instant);
    const auto ms = duration_cast<milliseconds>(instant.time_since_epoch()).count() % 1000;
    // Converting to local time is the costly part of reading the clock, and
    // loading many alarms reads it many times within one second.
    thread_local bool cached = false;
    thread_local std::time_t cachedSeconds = 0;
    thread_local unsigned cachedZone = 0;
    thread_local std::tm local{};
    const unsigned zone = zoneGeneration().load(std::memory_order_relaxed);
    if (!cached || seconds != cachedSeconds || zone != cachedZone) {
        // localtime_r need not look at the time zone again, and glibc's does
        // not: without tzset() a change of the system's zone would show only
        // after a restart. glibc's tzset() does nothing when TZ is set and
        // unchanged, and otherwise stats /etc/localtime and reads it again
        // only when it changed, so once a second it costs one stat at most.
        ::tzset();
        localtime_r(&seconds, &local);
        cachedSeconds = seconds;
        cachedZone = zone;
        cached = true;
    }
    SystemTime t;
    t.Year = local.tm_year + 1900;
    t.Month = local.tm_mon + 1;
    t.Day = local.tm_mday;
    t.Hour = local.tm_hour;
    t.Minute = local.tm_min;
    t.Second = local.tm_sec > 59 ? 59 : local.tm_sec; // a leap second reads as :59
    t.Millisecond = static_cast<int>(ms < 0 ? ms + 1000 : ms);
    return t;
}

namespace {

long offsetAtSecond(std::time_t second)
{
    std::tm local{};
    localtime_r(&second, &local);
    return local.tm_gmtoff;
}

} // namespace

int64_t Clock::UtcMsOf(TDateTime local)
{
    if (const TestClock *test = installed())
        return test->UtcMsOf(local);
    // In the hour the wall clock repeats when summer time ends, a local time
    // names two instants, and the C library's mktime picks one by a rule of
    // its own that differs from zone to zone. The one meant is the next
    // time the wall clock reads it: the instant under the offset in force
    // now, as long as the zone still keeps that offset then. Otherwise the
    // offset of the instant so found is the one the wall clock has then.
    const int64_t wall = totalMilliseconds(local) - UnixEpochMs;
    const long now = offsetAtSecond(std::time(nullptr));
    const int64_t guess = wall - int64_t(now) * 1000;
    const std::time_t second = std::time_t(guess >= 0 ? guess / 1000 : (guess - 999) / 1000);
    return wall - int64_t(offsetAtSecond(second)) * 1000;
}

std::optional<int64_t> Clock::NextUtcOffsetChange(int64_t fromUtcMs, int64_t untilUtcMs)
{
    if (const TestClock *test = installed())
        return test->NextUtcOffsetChange(fromUtcMs, untilUtcMs);
    if (untilUtcMs <= fromUtcMs)
        return std::nullopt;
    // Offsets change on whole seconds: the first second with the new one.
    std::time_t low = std::time_t(fromUtcMs / 1000);
    std::time_t high = std::time_t(untilUtcMs / 1000);
    const long before = offsetAtSecond(low);
    if (offsetAtSecond(high) == before)
        return std::nullopt;
    while (high - low > 1) {
        const std::time_t middle = low + (high - low) / 2;
        (offsetAtSecond(middle) == before ? low : high) = middle;
    }
    return int64_t(high) * 1000;
}

// Null means that the system clock is read. The pointer is returned by reference so that TestClock
// can install and remove itself through it.
TestClock *&Clock::installed()
{
    static TestClock *clock = nullptr;
    return clock;
}

SystemTime Clock::Read()
{
    if (const TestClock *test = installed())
        return test->Reading().Local;
    return LocalTime(std::chrono::system_clock::now());
}

ClockReading Clock::ReadAll()
{
    if (const TestClock *test = installed())
        return test->Reading();
    using namespace std::chrono;
    // Local and UtcMs come from this one instant; two separate readings could fall on either side
    // of a second or an offset change and disagree.
    const auto wall = system_clock::now();
    ClockReading reading;
    reading.Local = LocalTime(wall);
    reading.UtcMs = duration_cast<milliseconds>(wall.time_since_epoch()).count();
    reading.MonotonicMs = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return reading;
}

TestClock::TestClock(TDateTime local, int utcOffsetMinutes)
    : m_offsetMinutes(utcOffsetMinutes)
{
    Set(local);
    // This must follow Set, which sees the UTC time move from 0 and adds all of it to the
    // monotonic clock; the assignment discards that.
    m_monotonicMs = 1000000; // an arbitrary start
    Clock::installed() = this;
}

TestClock::~TestClock()
{
    // A clock that has since been replaced by another must not uninstall its successor.
    if (Clock::installed() == this)
        Clock::installed() = nullptr;
}

void TestClock::Set(TDateTime local)
{
    const int64_t wall = totalMilliseconds(local) - UnixEpochMs;
    // The offset in force at that local time, changes to come included.
    const int64_t utc = wall - int64_t(offsetAt(wall - int64_t(m_offsetMinutes) * 60000)) * 60000;
    if (utc > m_utcMs)
        m_monotonicMs += utc - m_utcMs;
    m_utcMs = utc;
    applyChanges();
}

void TestClock::Set(const SystemTime &local)
{
    Set(EncodeDateTime(local));
}

void TestClock::Pass(int64_t milliseconds)
{
    m_utcMs += milliseconds;
    m_monotonicMs += milliseconds;
    applyChanges();
}

void TestClock::Jump(TDateTime local)
{
    m_utcMs = totalMilliseconds(local) - UnixEpochMs - int64_t(m_offsetMinutes) * 60000;
    applyChanges();
}

void TestClock::SetUtcOffset(int minutes)
{
    m_offsetMinutes = minutes;
    m_changes.clear();
}

void TestClock::ChangeUtcOffsetAt(TDateTime local, int minutes)
{
    const int64_t wall = totalMilliseconds(local) - UnixEpochMs;
    const int64_t utc = wall - int64_t(offsetAt(wall - int64_t(m_offsetMinutes) * 60000)) * 60000;
    m_changes.push_back({utc, minutes});
    std::sort(m_changes.begin(), m_changes.end(), [](const Change &a, const Change &b) { return a.utcMs < b.utcMs; });
    applyChanges();
}

void TestClock::applyChanges()
{
    while (!m_changes.empty() && m_changes.front().utcMs <= m_utcMs) {
        m_offsetMinutes = m_changes.front().minutes;
        m_changes.erase(m_changes.begin());
    }
}

int TestClock::offsetAt(int64_t utcMs) const
{
    int minutes = m_offsetMinutes;
    for (const Change &change : m_changes)
        if (change.utcMs <= utcMs)
            minutes = change.minutes;
    return minutes;
}

std::optional<int64_t> TestClock::NextUtcOffsetChange(int64_t fromUtcMs, int64_t untilUtcMs) const
{
    for (const Change &change : m_changes)
        if (change.utcMs > fromUtcMs && change.utcMs <= untilUtcMs && change.minutes != offsetAt(change.utcMs - 1))
            return change.utcMs;
    return std::nullopt;
}

int64_t TestClock::UtcMsOf(TDateTime local) const
{
    const int64_t wall = totalMilliseconds(local) - UnixEpochMs;
    return wall - int64_t(offsetAt(wall - int64_t(m_offsetMinutes) * 60000)) * 60000;
}

TDateTime TestClock::Local() const
{
    return static_cast<TDateTime>(static_cast<long double>(m_utcMs + UnixEpochMs + int64_t(m_offsetMinutes) * 60000) /
                                  MSecsPerDay);
}

ClockReading TestClock::Reading() const
{
    return ClockReading{DecodeDateTime(Local()), m_utcMs, m_monotonicMs};
}

TDateTime EncodeTime(unsigned hour, unsigned minute, unsigned second, unsigned millisecond)
{
    if (hour >= 24 || minute >= 60 || second >= 60 || millisecond >= 1000)
        throw EConvertError(translate("DateTime", "Invalid argument to time encode"));
    const int64_t ms = int64_t(hour) * 3600000 + int64_t(minute) * 60000 + int64_t(second) * 1000 + millisecond;
    return static_cast<TDateTime>(static_cast<long double>(ms) / MSecsPerDay);
}

TDateTime EncodeDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        throw EConvertError(translate("DateTime", "Invalid argument to date encode"));
    int64_t dayOfYear = day;
    for (int m = 1; m < month; ++m)
        dayOfYear += daysInMonth(year, m);
    const int64_t y = year - 1;
    return static_cast<TDateTime>(y * 365 + y / 4 - y / 100 + y / 400 + dayOfYear - DateDelta);
}

TDateTime EncodeDateTime(const SystemTime &t)
{
    return AddX(EncodeDate(t.Year, t.Month, t.Day),
                EncodeTime(unsigned(t.Hour), unsigned(t.Minute), unsigned(t.Second), unsigned(t.Millisecond)));
}

DateTimeParts DecodeDateTime(TDateTime value)
{
    // Rounding comes before the split, so a value a fraction of a millisecond short of midnight
    // carries into the next day instead of showing 1000 milliseconds.
    const int64_t total = totalMilliseconds(value);
    DateTimeParts parts;
    decodeDays(DateDelta + total / MSecsPerDay, parts);
    int64_t time = total % MSecsPerDay;
    // Below zero the whole part still names the day and the fraction's size is the time: -1.25
    // reads as 29 December 1899, 06:00.
    if (time < 0)
        time = -time;
    parts.Hour = static_cast<int>(time / 3600000);
    parts.Minute = static_cast<int>(time / 60000 % 60);
    parts.Second = static_cast<int>(time / 1000 % 60);
    parts.Millisecond = static_cast<int>(time % 1000);
    return parts;
}

int DayOfWeek(TDateTime value)
{
    const int64_t dayNumber = DateDelta + totalMilliseconds(value) / MSecsPerDay;
    // Day 1 of the count is a Monday, so the remainder is already Sunday-based: 693594 leaves 6, a
    // Saturday. Adding 7 keeps the result in 0 to 6 for negative day numbers.
    return static_cast<int>(((dayNumber % 7) + 7) % 7);
}

TDateTime Date()
{
    const SystemTime t = Clock::Read();
    return EncodeDate(t.Year, t.Month, t.Day);
}

TDateTime Time()
{
    const SystemTime t = Clock::Read();
    return EncodeTime(unsigned(t.Hour), unsigned(t.Minute), unsigned(t.Second), unsigned(t.Millisecond));
}

TDateTime Now()
{
    // One reading supplies both date and time; adding Date() and Time() would read the clock twice
    // and could straddle midnight.
    return EncodeDateTime(Clock::Read());
}

// The one object is made on first use and handed out modifiable, so a change affects every later
// FormatDateTime call.
FormatSettings &FormatSettings::Current()
{
    static FormatSettings settings;
    return settings;
}

std::string FormatDateTime(const std::string &pattern, TDateTime value)
{
    const FormatSettings &fs = FormatSettings::Current();
    const DateTimeParts p = DecodeDateTime(value);
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        const char lc = qz::AsciiLower(c);
        if (c == '"' || c == '\'') {
            std::size_t close = pattern.find(c, i + 1);
            if (close == std::string::npos)
                close = pattern.size();
            // With no closing quote the rest of the pattern is copied, and i then lands past the
            // end, which stops the loop.
            out.append(pattern, i + 1, close - i - 1);
            i = close + 1;
        } else if (lc == 'a' && startsWithNoCase(pattern, i, "am/pm")) {
            // The marker is copied out of the pattern itself, which keeps its letter case: at
            // 15:00 "AM/PM" gives "PM", taken three characters in.
            out.append(pattern, p.Hour < 12 ? i : i + 3, 2);
            i += 5;
        } else if (lc == 'a' && startsWithNoCase(pattern, i, "a/p")) {
            out += pattern[p.Hour < 12 ? i : i + 2];
            i += 3;
        } else if (lc == 'h') {
            const std::size_t n = runLength(pattern, i);
            int hour = p.Hour;
            if (twelveHourAfter(pattern, i + n)) {
                // Midnight and noon both leave 0 and show as 12, while 13 shows as 1.
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += n >= 2 ? twoDigits(hour) : std::to_string(hour);
            i += n;
        } else if (lc == 'n' || lc == 's') {
            // Minutes are written with n because m is the month wherever it stands, even after an
            // hour: "hh:mm" prints the month.
            const std::size_t n = runLength(pattern, i);
            const int v = lc == 'n' ? p.Minute : p.Second;
            out += n >= 2 ? twoDigits(v) : std::to_string(v);
            i += n;
        } else if (lc == 'z') {
            const std::size_t n = runLength(pattern, i);
            out += n >= 3 ? padded(p.Millisecond, 3) : std::to_string(p.Millisecond);
            i += n;
        } else if (lc == 'd') {
            const std::size_t n = runLength(pattern, i);
            // Longer runs still give the number; there are no weekday names here.
            out += n >= 2 ? twoDigits(p.Day) : std::to_string(p.Day);
            i += n;
        } else if (lc == 'm') {
            const std::size_t n = runLength(pattern, i);
            // Month 0 comes from a date too early to decode, and would index the name tables at
            // -1.
            if (p.Month < 1)
                out += "0";
            else if (n >= 4)
                out += fs.LongMonthNames[p.Month - 1];
            else if (n == 3)
                out += fs.ShortMonthNames[p.Month - 1];
            else
                out += n == 2 ? twoDigits(p.Month) : std::to_string(p.Month);
            i += n;
        } else if (lc == 'y') {
            const std::size_t n = runLength(pattern, i);
            // For the year 2025 one or two letters give "25", three or more "2025".
            out += n <= 2 ? twoDigits(p.Year % 100) : padded(p.Year, 4);
            i += n;
        } else if (c == ':') {
            out += fs.TimeSeparator;
            ++i;
        } else if (c == '/') {
            out += fs.DateSeparator;
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace zelk
