// Date-time values: encoding, splitting and the text patterns.

#include "ClockFixture.h"
#include "Errors.h"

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
    Clock::SetFixed(SystemTime{2025, 6, 3, 7, 30, 15, 250});
    EXPECT_EQ(Date(), EncodeDate(2025, 6, 3));
    EXPECT_EQ(Time(), EncodeTime(7, 30, 15, 250));
    EXPECT_EQ(Now(), AddX(Date(), Time()));
    Clock::UseSystemClock();
    const SystemTime real = Clock::Read();
    EXPECT_GE(real.Year, 2020);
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
