/*
 * Converts between proleptic Gregorian dates and the timeline's day numbers through days since 1
 * January 1970, which the two helpers below work out in eras of 400 years, and formats day numbers
 * as text. dayNumberOf and calendarDateOf add or take away UnixEpochDayNumber around those
 * helpers, and todayDayNumber calls whatever routine CurrentToday holds: local time, unless a test
 * has put in its own.
 */
#include "users/day_date.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "users/user_records.h"

namespace {

// Days from 1 March of year 0 based arithmetic (era of 400 years = 146,097 days); the day number
// of 1 January 1970 is 25,569.
constexpr int32_t UnixEpochDayNumber = 25569;

int64_t daysSinceUnixEpoch(int64_t year, int64_t month, int64_t day) {
  year -= month <= 2 ? 1 : 0;
  // Division is floored for negative years, so yearOfEra stays in 0..399. Example, 1 January 1970:
  // the year becomes 1969 (January counts with the year before), era 4, yearOfEra 369, dayOfYear
  // 306, dayOfEra 135,080, and 4 × 146,097 + 135,080 − 719,468 = 0.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

CalendarDate dateOfUnixDay(int64_t days) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  // The leap days are taken out before dividing by 365. For day 0 this gives dayOfEra 135,080,
  // yearOfEra 369, dayOfYear 306 and monthIndex 10, so month 1, day 1, year 1970.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  const int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
  const int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
  const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int32_t>(year), static_cast<int32_t>(month), static_cast<int32_t>(day)};
}

constexpr std::array<const char*, 12> MonthTexts {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int32_t localToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local {};
  if (!localtime_r(&now, &local)) return static_cast<int32_t>(EmptyDayDate);
  return dayNumberOf({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

TodayRoutine CurrentToday = localToday;

}  // namespace

int32_t dayNumberOf(const CalendarDate& date) {
  return static_cast<int32_t>(daysSinceUnixEpoch(date.Year, date.Month, date.DayOfMonth) + UnixEpochDayNumber);
}

CalendarDate calendarDateOf(double dayNumber) {
  static const double first = dayNumberOf({100, 1, 1});
  static const double last = dayNumberOf({9999, 12, 31});
  // The negated test also catches NaN, for which both comparisons are false.
  if (!(dayNumber >= first && dayNumber < last + 1)) dayNumber = EmptyDayDate;
  const auto whole = static_cast<int64_t>(std::floor(dayNumber));
  return dateOfUnixDay(whole - UnixEpochDayNumber);
}

std::string dayDateText(double dayNumber) {
  const CalendarDate date = calendarDateOf(dayNumber);
  char text[32];
  std::snprintf(text, sizeof text, "%d-%s-%02d", static_cast<int>(date.DayOfMonth),
                MonthTexts[static_cast<std::size_t>(date.Month - 1)], static_cast<int>(date.Year % 100));
  return text;
}

int32_t todayDayNumber() { return CurrentToday(); }
void useTodayRoutine(TodayRoutine routine) { CurrentToday = routine ? routine : localToday; }
void useRealToday() { CurrentToday = localToday; }
