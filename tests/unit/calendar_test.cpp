/*
 * Checks the calendar helpers against fixed dates: weekday numbers counted from 1 for Sunday to 7
 * for Saturday with their names, the Japanese era and its year switching on an era's first day,
 * the banner line joining a twelve-hour clock to the era date, and millisecond arithmetic carrying
 * across days, months, leap days and years.
 */
#include "core/calendar.h"

#include <gtest/gtest.h>

namespace tocotte {
namespace {

TEST(Calendar, WeekdaysCountFromSunday) {
  EXPECT_EQ(WeekdayOf(2026, 12, 12), 7);  // a Saturday
  EXPECT_EQ(WeekdayOf(2026, 12, 13), 1);
  EXPECT_EQ(WeekdayOf(2000, 2, 29), 3);
  EXPECT_EQ(WeekdayName(1), "日曜日");
  EXPECT_EQ(WeekdayName(7), "土曜日");
  // A number outside 1 to 7 has the empty name.
  EXPECT_EQ(WeekdayName(0), "");
}

TEST(Calendar, JapaneseEraChangesOnItsFirstDay) {
  struct Case {
    int y, m, d;
    const char* era;
    int year;
  };
  // The cases come in pairs around a boundary: an era's first day is its year 1, and the day
  // before is the last year of the era before.
  const Case cases[] = {
      {2026, 12, 12, "令和", 8}, {2019, 5, 1, "令和", 1},  {2019, 4, 30, "平成", 31},
      {1989, 1, 8, "平成", 1},   {1989, 1, 7, "昭和", 64}, {1926, 12, 25, "昭和", 1},
      {1926, 12, 24, "大正", 15}, {1912, 7, 30, "大正", 1}, {1912, 7, 29, "明治", 45},
  };
  for (const auto& c : cases) {
    EraYear era = JapaneseEra(c.y, c.m, c.d);
    EXPECT_EQ(era.name, c.era) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(era.year, c.year) << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(Calendar, BannerUsesTheTwelveHourClockAndTheEra) {
  struct Case {
    LocalDateTime time;
    const char* banner;
  };
  // Hour 0 shows as 12 AM and hour 12 as 12 PM; the era part pads the month to two digits but not
  // the day.
  const Case cases[] = {
      {{2026, 12, 12, 22, 3, 8}, "2026/12/12 10:03:08 PM 令和8年12月12日(土曜日)"},
      {{2026, 1, 4, 0, 0, 0}, "2026/01/04 12:00:00 AM 令和8年01月4日(日曜日)"},
      {{2019, 5, 1, 12, 30, 5}, "2019/05/01 12:30:05 PM 令和1年05月1日(水曜日)"},
      {{1989, 1, 7, 9, 5, 0}, "1989/01/07 09:05:00 AM 昭和64年01月7日(土曜日)"},
  };
  for (const auto& c : cases) EXPECT_EQ(BannerDateTime(c.time), c.banner);
}

TEST(Calendar, AddingTimeCrossesDaysMonthsAndLeapYears) {
  LocalDateTime t{2024, 2, 28, 23, 59, 59, 500, 0};
  // 23:59:59.500 on 28 February 2024 plus one day is 29 February at 23:59:59.500, and 600 ms more
  // lands on 1 March at 00:00:00.100.
  LocalDateTime next = AddMilliseconds(t, 86'400'000 + 600);
  EXPECT_EQ(next, (LocalDateTime{2024, 3, 1, 0, 0, 0, 100, 6}));
  EXPECT_EQ(AddMilliseconds(next, -(86'400'000 + 600)).day, 28);
  // One hour past 23:00 on the last day of the year rolls the year over.
  EXPECT_EQ(AddMilliseconds({2026, 12, 31, 23, 0, 0, 0, 5}, 3'600'000).year, 2027);
}

}  // namespace
}  // namespace tocotte
