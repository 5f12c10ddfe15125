/*
 * Reads and writes the preferences file as "Key=value" lines. ParsePreferences walks the text line
 * by line and recognises four keys. A recognised key with a usable value overwrites the default,
 * and every other non-empty line goes verbatim into other_lines. PreferencesText writes the four
 * keys in a fixed order and then appends the kept lines, so a read followed by a write carries
 * unknown lines through. ReadPreferences fills Program::preferences once per run, and
 * WritePreferences saves them back.
 */
#include "core/preferences.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "core/file_io.h"
#include "core/file_problems.h"
#include "core/program.h"

namespace tocotte {
namespace {

constexpr char kHerSizeKey[] = "HerSize";
constexpr char kQuietHoursKey[] = "QuietHours";
constexpr char kQuietWhenFullscreenKey[] = "QuietWhenFullscreen";
constexpr char kStartInTrayKey[] = "StartInTrayAtLogin";

std::optional<bool> ParseSwitch(const std::string& value) {
  if (value == "1") return true;
  if (value == "0") return false;
  return std::nullopt;
}

// Accepts "H:MM"-like text and returns minutes after midnight; "07:30" gives 7*60+30 = 450. The
// eof check rejects trailing characters such as a space, and the range check rejects "24:00" and
// "12:60".
std::optional<int> ParseClockTime(const std::string& text) {
  int hour = -1, minute = -1;
  char colon = 0;
  std::istringstream in(text);
  if (!(in >> hour >> colon >> minute) || colon != ':' || !in.eof()) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
  return hour * 60 + minute;
}

}  // namespace

// The end minute is excluded. For 23:00-07:00 (1380, 420), the wrapping branch makes 01:00 (60)
// quiet and 07:00 (420) not quiet.
bool WithinQuietHours(const QuietHours& hours, int minute_of_day) {
  if (hours.start_minute == hours.end_minute) return false;
  if (hours.start_minute < hours.end_minute) {
    return minute_of_day >= hours.start_minute && minute_of_day < hours.end_minute;
  }
  return minute_of_day >= hours.start_minute || minute_of_day < hours.end_minute;
}

std::optional<QuietHours> ParseQuietHours(const std::string& text) {
  // Splits at the first '-', so "23:00-07:00" gives "23:00" and "07:00".
  const std::size_t dash = text.find('-');
  if (dash == std::string::npos) return std::nullopt;
  const auto start = ParseClockTime(text.substr(0, dash));
  const auto end = ParseClockTime(text.substr(dash + 1));
  if (!start || !end) return std::nullopt;
  return QuietHours{*start, *end};
}

std::string QuietHoursText(const QuietHours& hours) {
  char text[48];
  // 1380 becomes 1380/60 = 23 and 1380%60 = 0, so 23:00 and 07:00 are written as "23:00-07:00",
  // the form ParseQuietHours reads back.
  std::snprintf(text, sizeof text, "%02d:%02d-%02d:%02d", hours.start_minute / 60,
                hours.start_minute % 60, hours.end_minute / 60, hours.end_minute % 60);
  return text;
}

Preferences ParsePreferences(const std::string& text) {
  Preferences preferences;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // Dropping a trailing CR lets files saved with CRLF line ends match the keys.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t equals = line.find('=');
    const std::string key = line.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
    // A line with no '=' matches no key; it is kept in other_lines unless it is empty.
    bool understood = equals != std::string::npos;
    if (!understood) {
    } else if (key == kHerSizeKey) {
      // The value is compared as text with "100", "150" and "200", so "0150" or "150 " is not
      // understood and the default stays.
      const auto* size = std::find_if(std::begin(kHerSizes), std::end(kHerSizes),
                                      [&](int s) { return std::to_string(s) == value; });
      understood = size != std::end(kHerSizes);
      if (understood) preferences.her_size_percent = *size;
    } else if (key == kQuietHoursKey) {
      const auto hours = ParseQuietHours(value);
      // An empty value is understood and means no quiet hours.
      understood = value.empty() || hours;
      preferences.quiet_hours = hours;
    } else if (key == kQuietWhenFullscreenKey || key == kStartInTrayKey) {
      const auto on = ParseSwitch(value);
      understood = on.has_value();
      // Both switch keys share one parse; this reference picks the field the key belongs to.
      bool& setting = key == kStartInTrayKey ? preferences.start_in_tray_at_login
                                             : preferences.quiet_when_fullscreen;
      if (on) setting = *on;
    } else {
      understood = false;
    }
    // Blank lines are dropped, so they do not pile up across writes.
    if (!understood && !line.empty()) preferences.other_lines.push_back(line);
  }
  return preferences;
}

std::string PreferencesText(const Preferences& preferences) {
  std::string text;
  text += std::string(kHerSizeKey) + '=' + std::to_string(preferences.her_size_percent) + '\n';
  text += std::string(kQuietHoursKey) + '=' +
          (preferences.quiet_hours ? QuietHoursText(*preferences.quiet_hours) : "") + '\n';
  text += std::string(kQuietWhenFullscreenKey) + '=' +
          (preferences.quiet_when_fullscreen ? "1" : "0") + '\n';
  text += std::string(kStartInTrayKey) + '=' + (preferences.start_in_tray_at_login ? "1" : "0") +
          '\n';
  for (const std::string& line : preferences.other_lines) text += line + '\n';
  return text;
}

void ReadPreferences(Program& program) {
  if (program.preferences.loaded) return;
  const std::optional<std::string> bytes = ReadFileBytes(program.FilePath(kPreferencesFile));
  // Assigning the whole struct also resets loaded, so the flag is set only after the assignment.
  program.preferences = bytes ? ParsePreferences(*bytes) : Preferences{};
  program.preferences.loaded = true;
}

bool WritePreferences(Program& program) {
  if (WriteFileAtomic(program.FilePath(kPreferencesFile), PreferencesText(program.preferences))) {
    return true;
  }
  // The failure is reported to the user under the file's name before false is returned.
  ReportSaveFailure(program, kPreferencesFile);
  return false;
}

}  // namespace tocotte
