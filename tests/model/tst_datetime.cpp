// Date-time values: encoding, splitting and the text patterns.

#include "ClockFixture.h"
#include "Errors.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>

using namespace zelk;
using namespace zelk::test;

namespace {

TEST(EncodeTime, OutOfRangeRaisesTheConversionError)
{
    const struct {
        unsigned h, m, s, ms;
    } bad[] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {65535, 0, 0, 0}};
    for (const auto &t : bad) {
        try {
            EncodeTime(t.h, t.m, t.s, t.ms);
            ADD_FAILURE() << t.h << ":" << t.m << " was accepted";
        } catch (const EConvertError &error) {
            EXPECT_STREQ(error.what(), "Invalid argument to time encode");
        }
    }
    EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_LT(EncodeTime(23, 59, 59, 999), 1.0);
}

TEST(DateTime, KnownDatesAndWeekdays)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(DayOfWeek(0), 6); // 30 December 1899 was a Saturday
    EXPECT_EQ(DayOfWeek(At(Mon, 12, 0)), 1);
    EXPECT_EQ(DayOfWeek(At(Sun, 23, 59, 59, 999)), 0);
    const DateTimeParts p = DecodeDateTime(At(Tue, 7, 30, 15, 250));
    EXPECT_EQ(p.Year, 2025);
    EXPECT_EQ(p.Month, 6);
    EXPECT_EQ(p.Day, 3);
    EXPECT_EQ(p.Hour, 7);
    EXPECT_EQ(p.Minute, 30);
    EXPECT_EQ(p.Second, 15);
    EXPECT_EQ(p.Millisecond, 250);
}

TEST(DateTime, SplittingRoundsToTheMillisecondFirst)
{
    // 0.4 ms before 08:01 rounds up to 08:01:00.000 and also to the next day at midnight.
    const TDateTime almost = EncodeTime(8, 0, 59, 999) + 0.6 / 86400000.0;
    EXPECT_EQ(FormatDateTime("h:nn:ss", almost), "8:01:00");
    const TDateTime beforeMidnight = 1.0 - 0.4 / 86400000.0;
    EXPECT_EQ(FormatDateTime("dd mmm yyyy h:nn", beforeMidnight), "31 Dec 1899 0:00");
}

TEST(Clock, NowIsTodayPlusTheTimeOfDay)
{
    {
        TestClock clock(EncodeDateTime(SystemTime{2025, 6, 3, 7, 30, 15, 250}));
        EXPECT_EQ(Date(), EncodeDate(2025, 6, 3));
        EXPECT_EQ(Time(), EncodeTime(7, 30, 15, 250));
        EXPECT_EQ(Now(), AddX(Date(), Time()));
    }
    const SystemTime real = Clock::Read();
    EXPECT_GE(real.Year, 2020);
}

// What a test clock's three readings do when time passes, when the wall
// clock jumps, and when the UTC offset changes.
TEST(Clock, TestClockMovesItsThreeReadingsAsTold)
{
    const TDateTime start = EncodeDateTime(SystemTime{2025, 10, 26, 2, 30, 0, 0});
    TestClock clock(start, 120); // summer time in central Europe
    const ClockReading first = Clock::ReadAll();
    EXPECT_EQ(first.Local.Hour, 2);
    EXPECT_EQ(first.UtcMs % MSecsPerDay, 30 * 60000); // 00:30 UTC

    clock.Pass(1500);
    ClockReading r = Clock::ReadAll();
    EXPECT_EQ(r.UtcMs - first.UtcMs, 1500);
    EXPECT_EQ(r.MonotonicMs - first.MonotonicMs, 1500);
    EXPECT_EQ(r.Local.Second, 1);

    clock.SetUtcOffset(60); // summer time ends: the hour repeats
    r = Clock::ReadAll();
    EXPECT_EQ(r.Local.Hour, 1);
    EXPECT_EQ(r.UtcMs - first.UtcMs, 1500);
    EXPECT_EQ(r.MonotonicMs - first.MonotonicMs, 1500);

    clock.Jump(AddX(clock.Local(), 3.0 / 24)); // three hours asleep
    r = Clock::ReadAll();
    EXPECT_EQ(r.Local.Hour, 4);
    EXPECT_EQ(r.UtcMs - first.UtcMs, 1500 + 3 * 3600000);
    EXPECT_EQ(r.MonotonicMs - first.MonotonicMs, 1500);

    clock.Set(start); // the wall clock set back
    r = Clock::ReadAll();
    EXPECT_EQ(r.Local.Hour, 2);
    EXPECT_EQ(r.MonotonicMs - first.MonotonicMs, 1500);
    clock.Set(AddX(start, 1.0 / 24)); // an hour passes
    EXPECT_EQ(Clock::ReadAll().MonotonicMs - first.MonotonicMs, 1500 + 3600000);
}

// Puts TZ back however the test ends, and has the C library read it again.
class ZoneGuard {
public:
    ZoneGuard()
    {
        if (const char *zone = std::getenv("TZ"))
            m_saved = zone;
    }
    ~ZoneGuard()
    {
        if (m_saved)
            ::setenv("TZ", m_saved->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ZoneGuard(const ZoneGuard &) = delete;
    ZoneGuard &operator=(const ZoneGuard &) = delete;

private:
    std::optional<std::string> m_saved;
};

using std::chrono::sys_days;
using namespace std::chrono_literals;

// The clock keeps the local time of the second it last converted; when the
// second turns it must follow the zone as it is now, not as it was at start.
TEST(Clock, FollowsAZoneChangeWhenTheSecondTurns)
{
    const ZoneGuard guard;
    const auto instant = sys_days{std::chrono::year{2025} / 6 / 2} + 10h;
    ::setenv("TZ", "UTC0", 1);
    const SystemTime before = Clock::LocalTime(instant);
    EXPECT_EQ(before.Hour, 10);

    ::setenv("TZ", "JST-9", 1);
    const SystemTime after = Clock::LocalTime(instant + 1s + 250ms);
    EXPECT_EQ(after.Day, 2);
    EXPECT_EQ(after.Hour, 19);
    EXPECT_EQ(after.Second, 1);
    EXPECT_EQ(after.Millisecond, 250);
}

// What the clock reads where the clocks change (Central European rules, as
// a POSIX zone so that no zone files are needed): the wall time jumps from
// 01:59:59.999 to 03:00 in spring and falls back from 02:59:59.999 to 02:00
// in autumn. The schedule's tests for those days follow these readings.
struct ZoneReading {
    const char *name;
    std::chrono::sys_time<std::chrono::milliseconds> utc;
    SystemTime wall;
};

void PrintTo(const ZoneReading &c, std::ostream *os)
{
    *os << c.name;
}

class SwitchReading : public ::testing::TestWithParam<ZoneReading> {};

TEST_P(SwitchReading, IsTheWallTime)
{
    const ZoneGuard guard;
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    const SystemTime t = Clock::LocalTime(GetParam().utc);
    const SystemTime &w = GetParam().wall;
    EXPECT_EQ(Show(EncodeDateTime(t)), Show(EncodeDateTime(w)));
}

constexpr auto Spring = sys_days{std::chrono::year{2025} / 3 / 30};
constexpr auto Autumn = sys_days{std::chrono::year{2025} / 10 / 26};

INSTANTIATE_TEST_SUITE_P(
    Readings, SwitchReading,
    ::testing::Values(
        ZoneReading{"spring, the last instant before the switch", Spring + 59min + 59s + 999ms,
                    {2025, 3, 30, 1, 59, 59, 999}},
        ZoneReading{"spring, the switch reads 03:00", Spring + 1h, {2025, 3, 30, 3, 0, 0, 0}},
        ZoneReading{"autumn, the last instant before the switch", Autumn + 59min + 59s + 999ms,
                    {2025, 10, 26, 2, 59, 59, 999}},
        ZoneReading{"autumn, the switch reads 02:00 again", Autumn + 1h, {2025, 10, 26, 2, 0, 0, 0}},
        ZoneReading{"autumn, the repeated 02:30", Autumn + 1h + 30min, {2025, 10, 26, 2, 30, 0, 0}}));

// A time in the hour repeated when summer time ends is the next time the
// wall clock reads it: the instant under the offset in force now, in every
// zone alike (the C library's own choice differs from zone to zone).
TEST(Clock, TheRepeatedHourIsTakenUnderTheOffsetNow)
{
    struct Case {
        const char *zone;
        TDateTime local;
        std::chrono::sys_seconds summer, winter;
    };
    const Case cases[] = {
        {"EST5EDT,M3.2.0,M11.1.0", EncodeDateTime(SystemTime{2024, 11, 3, 1, 10, 0, 0}),
         sys_days{std::chrono::year{2024} / 11 / 3} + 5h + 10min, sys_days{std::chrono::year{2024} / 11 / 3} + 6h + 10min},
        {"CET-1CEST,M3.5.0,M10.5.0/3", EncodeDateTime(SystemTime{2025, 10, 26, 2, 25, 0, 0}), Autumn + 25min,
         Autumn + 1h + 25min},
    };
    const ZoneGuard guard;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.zone);
        ::setenv("TZ", c.zone, 1);
        ::tzset();
        const std::time_t now = std::time(nullptr);
        std::tm parts{};
        localtime_r(&now, &parts);
        const auto meant = parts.tm_isdst > 0 ? c.summer : c.winter;
        EXPECT_EQ(Clock::UtcMsOf(c.local), int64_t(meant.time_since_epoch().count()) * 1000);
    }
    // Outside that hour the zone's rules alone decide.
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    EXPECT_EQ(Clock::UtcMsOf(EncodeDateTime(SystemTime{2025, 7, 1, 12, 0, 0, 0})),
              int64_t(std::chrono::sys_seconds(sys_days{std::chrono::year{2025} / 7 / 1} + 10h).time_since_epoch().count()) * 1000);
    EXPECT_EQ(Clock::UtcMsOf(EncodeDateTime(SystemTime{2025, 12, 1, 12, 0, 0, 0})),
              int64_t(std::chrono::sys_seconds(sys_days{std::chrono::year{2025} / 12 / 1} + 11h).time_since_epoch().count()) * 1000);
}

struct FormatCase {
    const char *pattern;
    TDateTime value;
    const char *expected;
};

class Format : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Format, Pattern)
{
    EXPECT_EQ(FormatDateTime(GetParam().pattern, GetParam().value), GetParam().expected)
        << GetParam().pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, Format,
    ::testing::Values(FormatCase{"h:nnam/pm", EncodeTime(0, 5, 0, 0), "12:05am"},
                      FormatCase{"h:nnam/pm", EncodeTime(12, 30, 0, 0), "12:30pm"},
                      FormatCase{"h:nnam/pm", EncodeTime(23, 59, 0, 0), "11:59pm"},
                      FormatCase{"h:nnam/pm", EncodeTime(8, 0, 59, 0), "8:00am"},
                      FormatCase{"h:nnAM/PM", EncodeTime(13, 7, 0, 0), "1:07PM"},
                      FormatCase{"h:nnAm/pM", EncodeTime(13, 7, 0, 0), "1:07pM"},
                      FormatCase{"h:nn:ss", EncodeTime(13, 7, 9, 0), "13:07:09"},
                      FormatCase{"h:nn:ss", EncodeTime(0, 7, 9, 0), "0:07:09"},
                      FormatCase{"n:ss", EncodeTime(0, 7, 9, 999), "7:09"},
                      FormatCase{"dd mmm yyyy", EncodeDate(2025, 6, 3), "03 Jun 2025"},
                      FormatCase{"h:nnam/pm\" on \"dd mmm", At(Fri, 19, 45), "7:45pm on 06 Jun"},
                      FormatCase{"d/m/yy", EncodeDate(2025, 6, 3), "3/6/25"},
                      FormatCase{"'am/pm' h", EncodeTime(15, 0, 0, 0), "am/pm 15"}));

// Puts the process's format settings back however the test ends.
class FormatSettingsGuard {
public:
    FormatSettingsGuard() : m_saved(FormatSettings::Current()) {}
    ~FormatSettingsGuard() { FormatSettings::Current() = m_saved; }
    FormatSettingsGuard(const FormatSettingsGuard &) = delete;
    FormatSettingsGuard &operator=(const FormatSettingsGuard &) = delete;

private:
    FormatSettings m_saved;
};

TEST(Format, MonthNamesComeFromTheSettings)
{
    const FormatSettingsGuard guard;
    FormatSettings::Current().ShortMonthNames[5] = "juin";
    FormatSettings::Current().LongMonthNames[5] = "juin";
    EXPECT_EQ(FormatDateTime("dd mmm", EncodeDate(2025, 6, 3)), "03 juin");
    EXPECT_EQ(FormatDateTime("d mmmm", EncodeDate(2025, 6, 3)), "3 juin");
}

} // namespace
