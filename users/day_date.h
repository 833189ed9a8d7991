#pragma once
// Calendar dates as the timeline stores them: whole days since 30 December 1899 (day 1 is
// 31 December 1899, 5 May 2000 is 36,651), independent of any system date format. Today's date
// comes from a replaceable routine so that tests can move through the calendar.

#include <cstdint>
#include <string>

struct CalendarDate {
  int32_t Year;
  int32_t Month;       // 1..12
  int32_t DayOfMonth;  // 1..31
};

// Day number of a proleptic Gregorian date.
int32_t dayNumberOf(const CalendarDate& date);

// The date of a day number. Day numbers outside 1 January 100 .. 31 December 9999, and values
// that are not numbers, give the date of EmptyDayDate. A fraction of a day is dropped.
CalendarDate calendarDateOf(double dayNumber);

// "5-May-00": day of month without a leading zero, the month's three letters between hyphens,
// the last two digits of the year.
std::string dayDateText(double dayNumber);

// Today's local calendar date as a day number.
using TodayRoutine = int32_t (*)();
int32_t todayDayNumber();
void useTodayRoutine(TodayRoutine routine);  // tests
void useRealToday();
