// When an alarm rings next: the window, the weekdays and the early exit.

#include "ClockFixture.h"
#include "TAlarmSetting.h"

#include <functional>
#include <vector>

using namespace zelk;
using namespace zelk::test;

namespace {

constexpr TDays Weekdays = MondayToFriday;
constexpr TDays EveryDay = 0x7F;

struct Shape {
    bool repeating;
    int startHour, startMinute, endHour, endMinute;
    int interval;
    TDays days;
};

const Shape Office{true, 8, 0, 17, 0, 15, Weekdays};      // 08:00 to 17:00 every 15 minutes
const Shape Night{true, 22, 0, 2, 0, 30, EveryDay};       // 22:00 to 02:00 every 30 minutes
const Shape NightWeekdays{true, 22, 0, 2, 0, 30, Weekdays};
const Shape NightEvery3h{true, 22, 0, 2, 0, 180, EveryDay};
const Shape Single0730{false, 7, 30, 0, 0, 0, Weekdays};
const Shape Single0730NoDays{false, 7, 30, 0, 0, 0, 0};
const Shape OfficeNoDays{true, 8, 0, 17, 0, 15, 0};
const Shape OfficeTuesdays{true, 8, 0, 17, 0, 15, TDays(1u << 2)};

TAlarmSetting make(const Shape &s)
{
    TAlarmSetting alarm;
    alarm.Repeating = s.repeating;
    alarm.StartTime = EncodeTime(unsigned(s.startHour), unsigned(s.startMinute), 0, 0);
    alarm.EndTime = EncodeTime(unsigned(s.endHour), unsigned(s.endMinute), 0, 0);
    alarm.Interval = s.interval;
    alarm.Days = s.days;
    return alarm;
}

struct ScheduleCase {
    const char *name;
    Shape shape;
    TDateTime now;
    TDateTime expected;
    // What runs at that instant; Reset unless given.
    std::function<void(TAlarmSetting &)> action = [](TAlarmSetting &a) { a.Reset(); };
    TDateTime nextTimeBefore = 0;
};

void PrintTo(const ScheduleCase &c, std::ostream *os)
{
    *os << c.name;
}

class Schedule : public ClockFixtureWithParam<ScheduleCase> {};

TEST_P(Schedule, NextTime)
{
    const ScheduleCase &c = GetParam();
    TAlarmSetting alarm = make(c.shape);
    alarm.NextTime = c.nextTimeBefore;
    SetNow(c.now);
    c.action(alarm);
    EXPECT_EQ(Show(alarm.NextTime), Show(c.expected)) << c.name;
}

const auto setSameDays = [](TAlarmSetting &a) { a.SetDays(a.Days); };
const auto setInterval5 = [](TAlarmSetting &a) { a.SetInterval(5); };
const auto recalculate = [](TAlarmSetting &a) { a.Recalculate(); };
const auto setTuesdayOnly = [](TAlarmSetting &a) { a.SetDays(TDays(1u << 2)); };
const auto setMondayOnly = [](TAlarmSetting &a) { a.SetDays(TDays(1u << 1)); };
const auto moveOnAfterRing = [](TAlarmSetting &a) { a.MoveOnAfterRing(Now()); };

INSTANTIATE_TEST_SUITE_P(
    Cases, Schedule,
    ::testing::Values(
        ScheduleCase{"Monday 07:00 rings at the window's start, 08:00", Office, At(Mon, 7, 0), At(Mon, 8, 0)},
        ScheduleCase{"Monday 07:50 rings 08:05, one interval on", Office, At(Mon, 7, 50), At(Mon, 8, 5)},
        ScheduleCase{"Monday 10:00 rings 10:15", Office, At(Mon, 10, 0), At(Mon, 10, 15)},
        ScheduleCase{"Monday 16:45:30 rings Tuesday 08:00", Office, At(Mon, 16, 45, 30), At(Tue, 8, 0)},
        ScheduleCase{"Monday 16:50 rings Tuesday 08:00", Office, At(Mon, 16, 50), At(Tue, 8, 0)},
        ScheduleCase{"Monday 17:10 rings Tuesday 08:00", Office, At(Mon, 17, 10), At(Tue, 8, 0)},
        ScheduleCase{"Friday 16:50 skips the weekend", Office, At(Fri, 16, 50), At(NextMon, 8, 0)},
        ScheduleCase{"seconds carry into the next ring", Office, At(Mon, 9, 0, 7, 250), At(Mon, 9, 15, 7, 250)},
        ScheduleCase{"SetDays within one interval keeps the pending ring", Office, At(Mon, 10, 5), At(Mon, 10, 15),
                     setSameDays, At(Mon, 10, 15)},
        ScheduleCase{"SetInterval(5) moves a ring more than one new interval away", Office, At(Mon, 10, 5),
                     At(Mon, 10, 10), setInterval5, At(Mon, 10, 15)},
        ScheduleCase{"a ring exactly one interval ahead stands", Office, At(Mon, 10, 0), At(Mon, 10, 15), recalculate,
                     At(Mon, 10, 15)},
        ScheduleCase{"a ring just now is not moved", Office, At(Mon, 10, 0), At(Mon, 10, 0), recalculate,
                     At(Mon, 10, 0)},
        ScheduleCase{"a ring a millisecond past is recalculated", Office, At(Mon, 10, 0, 0, 1), At(Mon, 10, 15, 0, 1),
                     recalculate, At(Mon, 10, 0)},
        ScheduleCase{"Reset at the instant of midnight stays at midnight", Office, At(Mon, 0, 0), At(Mon, 0, 0)},
        ScheduleCase{"night window, Monday 12:00 rings Monday 22:00", Night, At(Mon, 12, 0), At(Mon, 22, 0)},
        ScheduleCase{"night window, Monday 21:45 rings Monday 22:15", Night, At(Mon, 21, 45), At(Mon, 22, 15)},
        ScheduleCase{"night window, Monday 23:50 rings Tuesday 00:20", Night, At(Mon, 23, 50), At(Tue, 0, 20)},
        ScheduleCase{"night window, Tuesday 01:00 rings Tuesday 01:30", Night, At(Tue, 1, 0), At(Tue, 1, 30)},
        ScheduleCase{"night window, Tuesday 01:45 waits for Tuesday 22:00", Night, At(Tue, 1, 45), At(Tue, 22, 0)},
        ScheduleCase{"night window on weekdays, Friday 23:50 rings Monday 00:20", NightWeekdays, At(Fri, 23, 50),
                     At(NextMon, 0, 20)},
        ScheduleCase{"night window every 180 minutes, Monday 23:50 rings Tuesday 02:50", NightEvery3h, At(Mon, 23, 50),
                     At(Tue, 2, 50)},
        ScheduleCase{"single 07:30, Monday 07:00 rings today", Single0730, At(Mon, 7, 0), At(Mon, 7, 30)},
        ScheduleCase{"single 07:30, exactly 07:30 rings today", Single0730, At(Mon, 7, 30), At(Mon, 7, 30)},
        ScheduleCase{"single 07:30, a millisecond later rings tomorrow", Single0730, At(Mon, 7, 30, 0, 1),
                     At(Tue, 7, 30)},
        ScheduleCase{"single 07:30, Monday 07:45 rings Tuesday", Single0730, At(Mon, 7, 45), At(Tue, 7, 30)},
        ScheduleCase{"single 07:30, Friday 08:00 rings Monday", Single0730, At(Fri, 8, 0), At(NextMon, 7, 30)},
        ScheduleCase{"single 07:30, Saturday 10:00 rings Monday", Single0730, At(Sat, 10, 0), At(NextMon, 7, 30)},
        ScheduleCase{"single with no weekday rings a week on", Single0730NoDays, At(Mon, 7, 0), At(NextMon, 7, 30)},
        ScheduleCase{"repeating with no weekday rings a week on", OfficeNoDays, At(Mon, 10, 0), At(NextMon, 10, 15)},
        ScheduleCase{"a single alarm has no early exit", Single0730, At(Mon, 7, 0), At(Mon, 7, 30), recalculate,
                     At(Mon, 7, 10)},
        // The early exit keeps a pending ring only on a day the alarm has.
        ScheduleCase{"SetDays dropping the pending ring's day moves it to the next day's start", Office,
                     At(Mon, 10, 5), At(Tue, 8, 0), setTuesdayOnly, At(Mon, 10, 15)},
        ScheduleCase{"SetDays keeping the pending ring's day keeps the ring", Office, At(Mon, 10, 5), At(Mon, 10, 15),
                     setMondayOnly, At(Mon, 10, 15)},
        ScheduleCase{"a pending ring on a day the alarm lacks is recalculated", OfficeTuesdays, At(Mon, 10, 5),
                     At(Tue, 8, 0), recalculate, At(Mon, 10, 15)},
        // A working day's rings begin when its window opens: a next ring
        // that falls on a later day is that day's start, not the time of day
        // it was counted to (Monday 14:15 would lose the morning).
        ScheduleCase{"Sunday 14:00, the working day's first ring is Monday 08:00", Office, At(Sun, 14, 0),
                     At(NextMon, 8, 0)},
        ScheduleCase{"Saturday 07:00 rings Monday 08:00", Office, At(Sat, 7, 0), At(NextMon, 8, 0)},
        ScheduleCase{"Tuesdays only, Monday 10:00 rings Tuesday 08:00", OfficeTuesdays, At(Mon, 10, 0),
                     At(Tue, 8, 0)},
        ScheduleCase{"a night window counted onto a later day keeps its time", NightWeekdays, At(Sat, 23, 50),
                     At(NextMon, 0, 20)},
        // After a ring nobody had to close (a sound alone) the next one counts
        // from the time it was due, so the rings keep their step all day.
        ScheduleCase{"a ring found 0.9 s late counts from its due time", Office, At(Mon, 10, 0, 0, 900),
                     At(Mon, 10, 15), moveOnAfterRing, At(Mon, 10, 0)},
        ScheduleCase{"the ring at the window's end moves to the next day's start", Office, At(Mon, 17, 0, 0, 500),
                     At(Tue, 8, 0), moveOnAfterRing, At(Mon, 17, 0)},
        ScheduleCase{"a ring found more than an interval late counts from now", Office, At(Mon, 10, 20),
                     At(Mon, 10, 35), moveOnAfterRing, At(Mon, 10, 0)},
        ScheduleCase{"a single alarm's ring moves on to its next day", Single0730, At(Fri, 7, 30, 0, 400),
                     At(NextMon, 7, 30), moveOnAfterRing, At(Fri, 7, 30)},
        ScheduleCase{"a pending ring with no weekday chosen is recalculated", OfficeNoDays, At(Mon, 10, 5),
                     At(NextMon, 10, 20), recalculate, At(Mon, 10, 15)}));

class Alarm : public ClockFixture {};

TEST_F(Alarm, IsDueOnlyStrictlyAfterNextTime)
{
    TAlarmSetting alarm;
    alarm.NextTime = At(Mon, 10, 0);
    SetNow(At(Mon, 10, 0));
    EXPECT_FALSE(alarm.IsDue());
    SetNow(At(Mon, 10, 0, 0, 1));
    EXPECT_TRUE(alarm.IsDue());
}

TEST_F(Alarm, SetIntervalClampsAndAlwaysRecalculates)
{
    const struct {
        int32_t given;
        int32_t stored;
    } rows[] = {{0, 1}, {-5, 1}, {601, 600}, {600, 600}, {15, 15}};
    for (const auto &row : rows) {
        TAlarmSetting alarm = make(Office);
        alarm.Interval = row.stored; // the same value: it must still recalculate
        alarm.NextTime = At(Mon, 6, 0);
        SetNow(At(Mon, 10, 0));
        alarm.SetInterval(row.given);
        EXPECT_EQ(alarm.Interval, row.stored) << row.given;
        EXPECT_GT(alarm.NextTime, At(Mon, 10, 0)) << row.given;
    }
}

// A new alarm, before anything is set, is a single alarm at midnight on
// weekdays that has never been computed: it reads as due at once, and a
// Reset on a Saturday moves it to Monday 00:00.
TEST_F(Alarm, NewRecordIsAMidnightAlarmOnWeekdays)
{
    TAlarmSetting alarm;
    SetNow(At(Sat, 10, 0));
    EXPECT_EQ(alarm.Summary(), "At 12:00am on 30 Dec 1899");
    EXPECT_TRUE(alarm.IsDue());
    alarm.Reset();
    EXPECT_EQ(Show(alarm.NextTime), Show(At(NextMon, 0, 0)));
    EXPECT_EQ(alarm.Summary(), "At 12:00am on 09 Jun 2025");
    EXPECT_FALSE(alarm.IsDue());

    TAlarmSetting fresh;
    fresh.SetInterval(0);
    EXPECT_EQ(fresh.Interval, 1);
}

TEST_F(Alarm, SwitchingRepeatingDirectlyLeavesNextTime)
{
    TAlarmSetting alarm = make(Office);
    SetNow(At(Mon, 10, 0));
    alarm.Reset();
    alarm.Repeating = false;
    SetNow(At(Mon, 10, 5));
    EXPECT_EQ(Show(alarm.NextTime), Show(At(Mon, 10, 15)));
}

// The days the clocks change. Date-times are local wall-clock values and
// the clock reads the wall time, so an alarm rings when the wall clock
// passes its time; these rows follow the wall clock through such a night
// (Central European rules, 2025; see the clock's readings in tst_datetime).
//
// Spring forward, 02:00 becomes 03:00: an alarm whose time falls in the
// missing hour rings once, at 03:00, the first reading past it, and goes on
// from there.
// Fall back, 03:00 becomes 02:00 again: the wall times of the repeated hour
// have passed once already. A single alarm in that hour rings at its first
// pass only; a repeating alarm whose next ring lies past the repeated hour
// keeps it, and so is silent for that hour (its rings at 02:50 and 03:05
// are 75 minutes apart).
TDateTime On(int month, int day, int hour, int minute, int second = 0, int ms = 0)
{
    return AddX(EncodeDate(2025, month, day),
                EncodeTime(unsigned(hour), unsigned(minute), unsigned(second), unsigned(ms)));
}

// One reading of the wall clock, in the order the night brings them, and
// what the alarm does then.
struct Reading {
    enum What { ResetGives, IsDue, IsNotDue };
    TDateTime at;
    What what;
    TDateTime expected = 0;
};

struct SwitchCase {
    const char *name;
    Shape shape;
    std::vector<Reading> readings;
};

void PrintTo(const SwitchCase &c, std::ostream *os)
{
    *os << c.name;
}

class SwitchNight : public ClockFixtureWithParam<SwitchCase> {};

TEST_P(SwitchNight, FollowsTheWallClock)
{
    const SwitchCase &c = GetParam();
    TAlarmSetting alarm = make(c.shape);
    for (const Reading &r : c.readings) {
        SetNow(r.at);
        switch (r.what) {
        case Reading::ResetGives:
            alarm.Reset();
            EXPECT_EQ(Show(alarm.NextTime), Show(r.expected)) << "Reset at " << Show(r.at);
            break;
        case Reading::IsDue:
            EXPECT_TRUE(alarm.IsDue()) << "at " << Show(r.at);
            break;
        case Reading::IsNotDue:
            EXPECT_FALSE(alarm.IsDue()) << "at " << Show(r.at);
            break;
        }
    }
}

const Shape Single0230{false, 2, 30, 0, 0, 0, EveryDay};
const Shape Early{true, 1, 0, 4, 0, 15, EveryDay};     // 01:00 to 04:00 every 15 minutes
const Shape Night0006{true, 0, 0, 6, 0, 15, EveryDay}; // 00:00 to 06:00 every 15 minutes

INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchNight,
    ::testing::Values(
        SwitchCase{"spring forward, single at 02:30 in the missing hour rings once at 03:00",
                   Single0230,
                   {{On(3, 29, 22, 0), Reading::ResetGives, On(3, 30, 2, 30)},
                    {On(3, 30, 1, 59, 59, 999), Reading::IsNotDue},
                    {On(3, 30, 3, 0), Reading::IsDue},
                    {On(3, 30, 3, 0), Reading::ResetGives, On(3, 31, 2, 30)}}},
        SwitchCase{"spring forward, repeating due in the missing hour rings at 03:00, then every interval",
                   Early,
                   {{On(3, 30, 1, 50), Reading::ResetGives, On(3, 30, 2, 5)},
                    {On(3, 30, 1, 59, 59, 999), Reading::IsNotDue},
                    {On(3, 30, 3, 0), Reading::IsDue},
                    {On(3, 30, 3, 0), Reading::ResetGives, On(3, 30, 3, 15)}}},
        SwitchCase{"fall back, single at 02:30 rings at the first 02:30 only",
                   Single0230,
                   {{On(10, 25, 22, 0), Reading::ResetGives, On(10, 26, 2, 30)},
                    {On(10, 26, 2, 30, 0, 1), Reading::IsDue},
                    {On(10, 26, 2, 30, 0, 1), Reading::ResetGives, On(10, 27, 2, 30)},
                    {On(10, 26, 2, 59, 59, 999), Reading::IsNotDue},
                    {On(10, 26, 2, 0), Reading::IsNotDue},
                    {On(10, 26, 2, 30, 0, 1), Reading::IsNotDue}}},
        SwitchCase{"fall back, repeating is silent in the repeated hour and rings at 03:05",
                   Night0006,
                   {{On(10, 26, 2, 50), Reading::ResetGives, On(10, 26, 3, 5)},
                    {On(10, 26, 2, 59, 59, 999), Reading::IsNotDue},
                    {On(10, 26, 2, 0), Reading::IsNotDue},
                    {On(10, 26, 2, 50), Reading::IsNotDue},
                    {On(10, 26, 3, 5), Reading::IsNotDue},
                    {On(10, 26, 3, 5, 0, 1), Reading::IsDue},
                    {On(10, 26, 3, 5, 0, 1), Reading::ResetGives, On(10, 26, 3, 20, 0, 1)}}}));

} // namespace
