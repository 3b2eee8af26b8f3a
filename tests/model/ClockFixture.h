#pragma once
// Shared by the model tests: a fixture that stops the clock at exact instants
// and names the days of one known week.

#include "DateTime.h"

#include <gtest/gtest.h>
#include <string>

namespace zelk::test {

// Monday 2 June 2025 starts the week the tests use; day 0..6 counts from it,
// 7 is the following Monday.
inline TDateTime At(int day, int hour, int minute, int second = 0, int ms = 0)
{
    const int dayOfMonth = 2 + day;
    return AddX(EncodeDate(2025, 6, dayOfMonth), EncodeTime(unsigned(hour), unsigned(minute), unsigned(second), unsigned(ms)));
}

inline constexpr int Mon = 0, Tue = 1, Wed = 2, Thu = 3, Fri = 4, Sat = 5, Sun = 6, NextMon = 7;

// A value as readable text, to the millisecond.
inline std::string Show(TDateTime value)
{
    return FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", value);
}

class ClockFixture : public ::testing::Test {
protected:
    void SetNow(TDateTime instant) { m_clock.Set(instant); }

    TestClock m_clock{At(Mon, 12, 0)};
};

template <typename Param>
class ClockFixtureWithParam : public ClockFixture, public ::testing::WithParamInterface<Param> {};

} // namespace zelk::test
