/*
 * Converts between Gregorian dates and a day count from 1970-01-01, and uses that to shift a local
 * time by milliseconds and to name the weekday and Japanese era. AddMilliseconds goes through
 * DaysFromCivil and CivilFromDays and recomputes the weekday. BannerDateTime joins JapaneseEra,
 * Hour12, AmPm and WeekdayName into one line. No state is kept.
 */
#include "core/calendar.h"

#include <array>
#include <cstdio>

namespace tocotte {

namespace {

constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};

struct EraStart {
  std::string_view name;
  int year, month, day;
};
// Newest first. The dates are the first day of each era as the desktop calendars count it.
constexpr std::array<EraStart, 5> kEras = {{
    {"令和", 2019, 5, 1},
    {"平成", 1989, 1, 8},
    {"昭和", 1926, 12, 25},
    {"大正", 1912, 7, 30},
    {"明治", 1868, 1, 1},
}};

// Packs a date into one number whose order is the date order, since month and day stay below 100:
// 2019-05-01 gives 20190501.
constexpr long DateKey(int year, int month, int day) { return year * 10000L + month * 100L + day; }

}  // namespace

long long DaysFromCivil(int year, int month, int day) {
  // Howard Hinnant's days_from_civil.
  const long long y = month <= 2 ? year - 1 : year;
  // Counts years from March, so a leap day falls last in its year; era is the floored 400-year
  // cycle of 146097 days, also for negative years.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long long days, int& year, int& month, int& day) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long doe = days - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

LocalDateTime AddMilliseconds(const LocalDateTime& t, long long ms) {
  constexpr long long kDayMs = 86'400'000;
  long long total = DaysFromCivil(t.year, t.month, t.day) * kDayMs +
                    ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond + ms;
  // Floor division, so a time before 1970 still lands on the right day: a total of −1 ms gives
  // days −1 and in_day 86399999, that is 23:59:59.999 the day before.
  long long days = total >= 0 ? total / kDayMs : (total - kDayMs + 1) / kDayMs;
  long long in_day = total - days * kDayMs;
  LocalDateTime result;
  CivilFromDays(days, result.year, result.month, result.day);
  result.hour = static_cast<int>(in_day / 3'600'000);
  result.minute = static_cast<int>(in_day / 60'000 % 60);
  result.second = static_cast<int>(in_day / 1000 % 60);
  result.millisecond = static_cast<int>(in_day % 1000);
  result.weekday = WeekdayOf(result.year, result.month, result.day);
  return result;
}

int WeekdayOf(int year, int month, int day) {
  // Sakamoto's method: 0 = Sunday.
  static constexpr int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // A month outside 1 … 12 would index past offsets, so it yields Sunday instead.
  if (month < 1 || month > 12) return 1;
  int y = month < 3 ? year - 1 : year;
  // For 2026-12-12: 2026 + 506 − 20 + 5 + 4 + 12 = 2533, and 2533 % 7 = 6, so the result is 7,
  // Saturday.
  int sunday_based = (y + y / 4 - y / 100 + y / 400 + offsets[month - 1] + day) % 7;
  if (sunday_based < 0) sunday_based += 7;
  return sunday_based + 1;
}

std::string_view WeekdayName(int weekday) {
  if (weekday < 1 || weekday > 7) return {};
  return kWeekdayNames[weekday - 1];
}

EraYear JapaneseEra(int year, int month, int day) {
  const long key = DateKey(year, month, day);
  for (const auto& era : kEras) {
    // Takes the first era, newest first, that has begun by the date: 1989-01-07 still falls in 昭和,
    // as year 64.
    if (key >= DateKey(era.year, era.month, era.day)) return {era.name, year - era.year + 1};
  }
  return {"", year};
}

int Hour12(int hour) {
  int h = hour % 12;
  return h == 0 ? 12 : h;
}

std::string_view AmPm(int hour) { return hour < 12 ? "AM" : "PM"; }

std::string BannerDateTime(const LocalDateTime& t) {
  const EraYear era = JapaneseEra(t.year, t.month, t.day);
  char clock_part[64];
  std::snprintf(clock_part, sizeof clock_part, "%04d/%02d/%02d %02d:%02d:%02d ", t.year, t.month,
                t.day, Hour12(t.hour), t.minute, t.second);
  char era_part[64];
  std::snprintf(era_part, sizeof era_part, "%d年%02d月%d日(", era.year, t.month, t.day);
  std::string text = clock_part;
  text += AmPm(t.hour);
  text += ' ';
  text += era.name;
  text += era_part;
  text += WeekdayName(WeekdayOf(t.year, t.month, t.day));
  text += ')';
  return text;
}

}  // namespace tocotte
