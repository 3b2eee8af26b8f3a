// When an alarm rings next: the window, the weekdays and the early exit.

#include "ClockFixture.h"
#include "TAlarmSetting.h"

#include <functional>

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
        ScheduleCase{"SetDays dropping the pending ring's day moves it to the next day left", Office, At(Mon, 10, 5),
                     At(Tue, 10, 20), setTuesdayOnly, At(Mon, 10, 15)},
        ScheduleCase{"SetDays keeping the pending ring's day keeps the ring", Office, At(Mon, 10, 5), At(Mon, 10, 15),
                     setMondayOnly, At(Mon, 10, 15)},
        ScheduleCase{"a pending ring on a day the alarm lacks is recalculated", OfficeTuesdays, At(Mon, 10, 5),
                     At(Tue, 10, 20), recalculate, At(Mon, 10, 15)},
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

TEST_F(Alarm, NewRecordHasItsDefaults)
{
    TAlarmSetting alarm;
    EXPECT_EQ(alarm.Days, MondayToFriday);
    EXPECT_EQ(alarm.NextTime, 0.0);
    EXPECT_EQ(alarm.Interval, 0);
    EXPECT_FALSE(alarm.Repeating || alarm.ShowDialog || alarm.PlaySound || alarm.AutoDismiss);
    EXPECT_TRUE(alarm.Message.empty() && alarm.Picture.empty() && alarm.SoundFile.empty());
    alarm.SetInterval(0);
    EXPECT_EQ(alarm.Interval, 1);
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

} // namespace
