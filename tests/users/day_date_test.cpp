// Timeline dates: day numbers since 30 December 1899 and their "5-May-00" texts.

#include "users/day_date.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "users/user_records.h"

namespace {

// Checks the timeline date routines: texts of known day numbers, the empty-day text for values
// that are no date, a round trip between day numbers and calendar dates against std::chrono, and a
// today routine that can be swapped.
TEST(DayDate, TextsOfKnownDays) {
  struct Case {
    double day;
    const char* text;
  };
  // The case 36651.75 shows that a fraction of a day keeps the text of its whole day.
  for (const Case& c : {Case {36651, "5-May-00"}, Case {45291, "31-Dec-23"}, Case {45306, "15-Jan-24"},
                        Case {1, "31-Dec-99"}, Case {2, "1-Jan-00"}, Case {60, "28-Feb-00"}, Case {61, "1-Mar-00"},
                        Case {36585, "29-Feb-00"}, Case {36651.75, "5-May-00"}}) {
    EXPECT_EQ(dayDateText(c.day), c.text) << c.day;
  }
  EXPECT_EQ(dayDateText(EmptyDayDate), "5-May-00");
}

TEST(DayDate, ValuesThatAreNoDateShowTheEmptyDay) {
  for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), 1e300, -1e9}) {
    EXPECT_EQ(dayDateText(value), "5-May-00") << value;
  }
}

TEST(DayDate, DayNumbersAgreeWithTheStandardCalendar) {
  using namespace std::chrono;
  const sys_days first = year {1899} / December / 30;
  // Walks every day through 31 December 2100, so 1900 and 2100, which are not leap years, are both
  // crossed.
  for (sys_days date = first; date < sys_days(year {2101} / January / 1); date += days {1}) {
    const year_month_day ymd(date);
    const CalendarDate calendar {static_cast<int32_t>(int {ymd.year()}), static_cast<int32_t>(unsigned {ymd.month()}),
                                 static_cast<int32_t>(unsigned {ymd.day()})};
    // The expected day number counts days since the first date, so 30 December 1899 is day 0.
    const int32_t expected = static_cast<int32_t>((date - first).count());
    ASSERT_EQ(dayNumberOf(calendar), expected);
    const CalendarDate back = calendarDateOf(expected);
    ASSERT_EQ(back.Year, calendar.Year);
    ASSERT_EQ(back.Month, calendar.Month);
    ASSERT_EQ(back.DayOfMonth, calendar.DayOfMonth);
  }
}

TEST(DayDate, TodayComesFromTheInjectedRoutine) {
  useTodayRoutine([] { return 40000; });
  EXPECT_EQ(todayDayNumber(), 40000);
  // Puts the real clock back so that later tests do not see the injected day.
  useRealToday();
  const int32_t real = todayDayNumber();
  EXPECT_GT(real, 45000);  // after 2023
}

}  // namespace
