#pragma once
// Her own settings beyond the data files she shares with her users' old folders: her size,
// quiet hours, quiet while a fullscreen program is in front, starting in the tray at login.
// Kept in Preferences.txt in the program folder, one "Key=value" line each; lines she does
// not know (a newer version's) are kept as they stand when she writes the file again.

#include <optional>
#include <string>
#include <vector>

namespace tocotte {

class Program;

// Minutes after midnight; the range may run past midnight (23:00–7:00). Start == end is no
// range at all.
struct QuietHours {
  int start_minute = 23 * 60;
  int end_minute = 7 * 60;
  friend bool operator==(const QuietHours&, const QuietHours&) = default;
};

bool WithinQuietHours(const QuietHours& hours, int minute_of_day);

struct Preferences {
  // Her window's size, in percent of her pictures' own size: 100, 150 or 200.
  int her_size_percent = 100;
  std::optional<QuietHours> quiet_hours;
  // No sound, idle talk or raised windows while the active window is fullscreen.
  bool quiet_when_fullscreen = true;
  // Started by the session at login, she goes straight to the tray.
  bool start_in_tray_at_login = false;

  // Lines of the file not understood, kept for the next write.
  std::vector<std::string> other_lines;
  bool loaded = false;
};

inline constexpr char kPreferencesFile[] = "Preferences.txt";
inline constexpr int kHerSizes[] = {100, 150, 200};

// Her size as the window takes it, and a length of her pictures at that size, in pixels.
inline int HerSizePercent(const Preferences& preferences) {
  return preferences.her_size_percent < 100   ? 100
         : preferences.her_size_percent > 200 ? 200
                                              : preferences.her_size_percent;
}
inline int AtHerSize(int pixels, int size_percent) { return (pixels * size_percent + 50) / 100; }

// Reads the file once; a missing file leaves the defaults.
void ReadPreferences(Program& program);
// Writes the file atomically; false (told to the user) when it could not be written.
bool WritePreferences(Program& program);

// The file's text for these preferences, and the preferences a text holds (defaults for what
// it does not say).
std::string PreferencesText(const Preferences& preferences);
Preferences ParsePreferences(const std::string& text);

// "23:00-07:00"; nullopt for anything else.
std::optional<QuietHours> ParseQuietHours(const std::string& text);
std::string QuietHoursText(const QuietHours& hours);

}  // namespace tocotte
