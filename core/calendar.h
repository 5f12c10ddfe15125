#pragma once
// Calendar words of the program: Japanese weekday names, the Japanese era, the 12-hour
// form, and the date-and-time text of the chat monitor's banner.

#include <string>
#include <string_view>

#include "core/ports/clock.h"

namespace tocotte {

// Days since 1970-01-01 for a Gregorian date, and back.
long long DaysFromCivil(int year, int month, int day);
void CivilFromDays(long long days, int& year, int& month, int& day);

// The local time ms milliseconds later (or earlier), weekday included. Wall-clock
// arithmetic: no daylight-saving jumps, which Japan does not have.
LocalDateTime AddMilliseconds(const LocalDateTime& time, long long ms);

// 1 = Sunday … 7 = Saturday, for any Gregorian date.
int WeekdayOf(int year, int month, int day);

// "日曜日" … "土曜日" for 1 … 7; "" outside.
std::string_view WeekdayName(int weekday);

struct EraYear {
  std::string_view name;  // "令和", "平成", "昭和", "大正", "明治"; "" before 1868
  int year = 0;           // year of the era, 1 in its first year; the Gregorian year before 1868
};
EraYear JapaneseEra(int year, int month, int day);

// 0 … 23 to the 12-hour clock: 0 → 12 AM, 12 → 12 PM.
int Hour12(int hour);
std::string_view AmPm(int hour);  // "AM" or "PM"

// "yyyy/mm/dd hh:mm:ss AM/PM ggge年mm月d日(aaaa)", e.g.
// "2026/12/12 10:03:08 PM 令和8年12月12日(土曜日)".
std::string BannerDateTime(const LocalDateTime& time);

}  // namespace tocotte
