// Her own preferences file: what it says is what she does, what she does not know stays.
#include <gtest/gtest.h>

#include "core/preferences.h"

namespace tocotte {
namespace {

// A round trip through PreferencesText and ParsePreferences keeps every known value and the
// unknown lines, in order, and writing the parsed result gives back the same text. Quiet hours are
// written with two-digit hours, so 23*60 to 7*60 becomes 23:00-07:00.
TEST(Preferences, AFileWrittenIsReadBackAndUnknownLinesStay) {
  Preferences written;
  written.her_size_percent = 150;
  written.quiet_hours = QuietHours{23 * 60, 7 * 60};
  written.quiet_when_fullscreen = false;
  written.start_in_tray_at_login = true;
  written.other_lines = {"NewerKey=something", "# a note of the user's"};
  const std::string text = PreferencesText(written);
  const Preferences read = ParsePreferences(text);
  EXPECT_EQ(read.her_size_percent, 150);
  EXPECT_EQ(read.quiet_hours, (QuietHours{23 * 60, 7 * 60}));
  EXPECT_FALSE(read.quiet_when_fullscreen);
  EXPECT_TRUE(read.start_in_tray_at_login);
  EXPECT_EQ(read.other_lines, written.other_lines);
  EXPECT_EQ(PreferencesText(read), text);
  EXPECT_NE(text.find("QuietHours=23:00-07:00\n"), std::string::npos);
}

// Out-of-range or unreadable values leave the defaults in place (size 100, no quiet hours, quiet
// when fullscreen, not starting in the tray). Each such line is kept whole in other_lines, without
// the CR of its CRLF ending.
TEST(Preferences, ValuesThatDoNotReadLeaveTheDefaultsAndAreKept) {
  const Preferences read = ParsePreferences(
      "HerSize=300\r\nQuietHours=25:00-07:00\nQuietWhenFullscreen=yes\nStartInTrayAtLogin=\n");
  EXPECT_EQ(read.her_size_percent, 100);
  EXPECT_FALSE(read.quiet_hours);
  EXPECT_TRUE(read.quiet_when_fullscreen);
  EXPECT_FALSE(read.start_in_tray_at_login);
  EXPECT_EQ(read.other_lines.size(), 4u);
  EXPECT_EQ(read.other_lines.front(), "HerSize=300");
}

// Minutes count from midnight. The start is inside the range and the end is not, a start after the
// end wraps past midnight, and an equal start and end is never quiet. Parsing takes a one-digit
// hour but rejects hour 24, minute 60, missing parts and trailing text.
TEST(QuietHours, TheRangeMayRunPastMidnightAndItsEndIsNotInIt) {
  struct Case {
    QuietHours hours;
    int minute;
    bool quiet;
  };
  const Case cases[] = {
      {{23 * 60, 7 * 60}, 23 * 60, true},     {{23 * 60, 7 * 60}, 0, true},
      {{23 * 60, 7 * 60}, 6 * 60 + 59, true}, {{23 * 60, 7 * 60}, 7 * 60, false},
      {{23 * 60, 7 * 60}, 22 * 60 + 59, false}, {{13 * 60, 14 * 60}, 13 * 60 + 30, true},
      {{13 * 60, 14 * 60}, 12 * 60, false},   {{8 * 60, 8 * 60}, 8 * 60, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithinQuietHours(c.hours, c.minute), c.quiet)
        << QuietHoursText(c.hours) << " at minute " << c.minute;
  }
  EXPECT_EQ(ParseQuietHours("0:00-8:30"), (QuietHours{0, 8 * 60 + 30}));
  for (const char* bad : {"", "23:00", "23:00-", "24:00-07:00", "23:60-07:00", "a:b-c:d", "23:00-07:00x"}) {
    EXPECT_FALSE(ParseQuietHours(bad)) << bad;
  }
}

}  // namespace
}  // namespace tocotte
