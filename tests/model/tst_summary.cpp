// The one-line text the alarm list shows and sorts by.

#include "ClockFixture.h"
#include "TAlarmSetting.h"

using namespace zelk;
using namespace zelk::test;

namespace {

// Checks the text that TAlarmSetting::Summary returns against a table of expected strings. Small
// builders fill in alarm records, and others alter a copy, so that a case differs from its base
// only in the fields under test. Each record is paired with its expected text in a SummaryCase,
// and one parameterized test body runs over the table. The weekday constants are single bits
// joined with |, so Monday, Wednesday and Friday make 2 + 8 + 32 = 42.
constexpr TDays Sun = 1, Mon_ = 2, Tue_ = 4, Wed_ = 8, Thu_ = 16, Fri_ = 32, Sat_ = 64;

// Hours are on the 24-hour clock, and the end may be earlier than the start: 22 and 2 give a
// window from 10:00pm to 2:00am. NextTime keeps its default.
TAlarmSetting repeating(int sh, int sm, int eh, int em, int interval, TDays days, const std::string &message)
{
    TAlarmSetting a;
    a.Repeating = true;
    a.StartTime = EncodeTime(unsigned(sh), unsigned(sm), 0, 0);
    a.EndTime = EncodeTime(unsigned(eh), unsigned(em), 0, 0);
    a.Interval = interval;
    a.Days = days;
    a.Message = message;
    return a;
}

// Leaves Repeating and Days at the record's defaults. StartTime is fixed at 7:30, so the callers
// pass a next time with the same time of day.
TAlarmSetting single(TDateTime next)
{
    TAlarmSetting a;
    a.StartTime = EncodeTime(7, 30, 0, 0);
    a.NextTime = next;
    return a;
}

struct SummaryCase {
    const char *name;
    TAlarmSetting alarm;
    const char *expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SummaryCase. Without it a failure would show the parameter as raw bytes instead of the case's
// name.
void PrintTo(const SummaryCase &c, std::ostream *os)
{
    *os << c.name;
}

class Summary : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(Summary, Text)
{
    EXPECT_EQ(GetParam().alarm.Summary(), GetParam().expected);
}

// Takes the record by value, so the shared Stretch stays unchanged. The default end of 0.5 is half
// a day, which is why cases that give only a start expect "to 12:00pm".
TAlarmSetting withTimes(TAlarmSetting a, TDateTime start, TDateTime end = 0.5)
{
    a.StartTime = start;
    a.EndTime = end;
    return a;
}

TAlarmSetting singleIgnoringOtherFields()
{
    TAlarmSetting a = single(EncodeDateTime({2025, 6, 3, 7, 30, 0, 0}));
    a.Days = 0x41; // Saturday and Sunday, though 3 June 2025 is a Tuesday
    // Nine tenths of a day is 21:36, far from the 7:30am expected.
    a.EndTime = 0.9;
    a.Interval = 99;
    a.Message = "ignored";
    return a;
}

TAlarmSetting withDays(TAlarmSetting a, TDays days)
{
    a.Days = days;
    return a;
}

const TAlarmSetting Stretch = repeating(8, 0, 17, 0, 15, MondayToFriday, "Time to stretch");

// The day cases pin the form to the number of days: full names for one or two, three-letter names
// for three or four, single letters run together from five on. GoogleTest numbers the cases by
// position, so one inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Summary,
    ::testing::Values(
        SummaryCase{"weekdays", Stretch, "From 8:00am to 5:00pm on MTWTF, \"Time to stretch\" every 15 minutes"},
        SummaryCase{"weekend, night window", repeating(22, 0, 2, 0, 30, Sat_ | Sun, "Alarm"),
                    "From 10:00pm to 2:00am on Sunday, Saturday, \"Alarm\" every 30 minutes"},
        SummaryCase{"no day", repeating(8, 0, 17, 0, 15, 0, "Time to stretch"),
                    "From 8:00am to 5:00pm on <never>, \"Time to stretch\" every 15 minutes"},
        SummaryCase{"interval 1 stays plural", repeating(8, 0, 17, 0, 1, MondayToFriday, "Time to stretch"),
                    "From 8:00am to 5:00pm on MTWTF, \"Time to stretch\" every 1 minutes"},
        SummaryCase{"empty message", repeating(8, 0, 17, 0, 15, MondayToFriday, ""),
                    "From 8:00am to 5:00pm on MTWTF, \"\" every 15 minutes"},
        SummaryCase{"three days, three letters", repeating(8, 0, 17, 0, 5, Mon_ | Wed_ | Fri_, "x"),
                    "From 8:00am to 5:00pm on Mon, Wed, Fri, \"x\" every 5 minutes"},
        SummaryCase{"four days, Thursday gives Thu", repeating(8, 0, 17, 0, 5, Sun | Tue_ | Thu_ | Sat_, "x"),
                    "From 8:00am to 5:00pm on Sun, Tue, Thu, Sat, \"x\" every 5 minutes"},
        SummaryCase{"one day, full name", repeating(8, 0, 17, 0, 5, Wed_, "x"),
                    "From 8:00am to 5:00pm on Wednesday, \"x\" every 5 minutes"},
        SummaryCase{"all seven run together", repeating(8, 0, 17, 0, 5, 0x7F, "x"),
                    "From 8:00am to 5:00pm on SMTWTFS, \"x\" every 5 minutes"},
        SummaryCase{"Sunday to Thursday", repeating(8, 0, 17, 0, 5, Sun | Mon_ | Tue_ | Wed_ | Thu_, "x"),
                    "From 8:00am to 5:00pm on SMTWT, \"x\" every 5 minutes"},
        SummaryCase{"just after midnight is 12 am", withTimes(Stretch, EncodeTime(0, 5, 0, 0)),
                    "From 12:05am to 12:00pm on MTWTF, \"Time to stretch\" every 15 minutes"},
        SummaryCase{"half past noon is 12 pm", withTimes(Stretch, EncodeTime(12, 30, 0, 0), EncodeTime(23, 59, 0, 0)),
                    "From 12:30pm to 11:59pm on MTWTF, \"Time to stretch\" every 15 minutes"},
        SummaryCase{"seconds are dropped, not rounded", withTimes(Stretch, EncodeTime(8, 0, 59, 0)),
                    "From 8:00am to 12:00pm on MTWTF, \"Time to stretch\" every 15 minutes"},
        SummaryCase{"single alarm shows its next time", single(EncodeDateTime({2025, 6, 3, 7, 30, 0, 0})),
                    "At 7:30am on 03 Jun 2025"},
        SummaryCase{"single alarm ignores days, end, interval and message", singleIgnoringOtherFields(),
                    "At 7:30am on 03 Jun 2025"},
        SummaryCase{"a single alarm with no day shows no date", withDays(single(EncodeDateTime({2025, 6, 3, 7, 30, 0, 0})), 0),
                    "At 7:30am on <never>"},
        SummaryCase{"a record never recalculated", TAlarmSetting{}, "At 12:00am on 30 Dec 1899"}));

} // namespace
