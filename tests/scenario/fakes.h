#pragma once
// Fake ports for whole-program scenarios: a clock that moves only when told, a random source
// that hands out scripted numbers, and recorders for sound, shell, web, windows and images.

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/ports/ports.h"

namespace tocotte::testing {

class FakeClock : public Clock {
 public:
  explicit FakeClock(LocalDateTime start) : now_(start) {
    now_.weekday = WeekdayOf(now_.year, now_.month, now_.day);
  }
  LocalDateTime Now() const override { return now_; }
  std::int64_t MonotonicMs() const override { return monotonic_; }
  void Advance(std::int64_t ms) {
    now_ = AddMilliseconds(now_, ms);
    monotonic_ += ms;
  }
  // The user sets the system clock: the local time jumps, the monotonic time goes on.
  void SetLocalTime(LocalDateTime to) {
    now_ = to;
    now_.weekday = WeekdayOf(now_.year, now_.month, now_.day);
  }

 private:
  LocalDateTime now_;
  std::int64_t monotonic_ = 1'000'000;
};

// Hands out the scripted numbers in order (each taken modulo n). Once they run out it hands
// out 50 (modulo n): a draw with which her idle scheduler, her reading loop and her sparse
// blinking start nothing by themselves, so unscripted time stays quiet.
class ScriptedRandom : public Random {
 public:
  static constexpr int kQuiet = 50;
  ScriptedRandom(std::initializer_list<int> script = {}) : script_(script) {}
  void Push(int number) { script_.push_back(number); }
  int Below(int n) override {
    draws.push_back(n);
    int number = kQuiet;
    if (!script_.empty()) {
      number = script_.front();
      script_.pop_front();
    }
    return n <= 1 ? 0 : number % n;
  }
  std::vector<int> draws;  // the n of every draw, in order

 private:
  std::deque<int> script_;
};

class RecordingSound : public SoundPlayers {
 public:
  void SetFileName(PlayerId player, const std::string& path) override;
  void Command(PlayerId player, SoundCommand command) override;
  std::vector<std::string> log;  // "voice 3 file a.wav", "voice 3 play", …
};

class RecordingShell : public Shell {
 public:
  int Execute(ShellVerb verb, const std::string& target,
              const std::string& working_folder) override;
  std::vector<std::string> log;  // "open http://… in /folder/"
  int next_result = kShellSuccess;
};

class ScriptedHttp : public HttpClient {
 public:
  void Get(const std::string& url, StateHandler on_state, DoneHandler on_done) override;
  // What the next Get reports: success with this page, or failure when nullopt.
  std::optional<HttpPage> next_page;
  std::vector<std::string> requested;
  // When set, the next transfers stop after sending their request and wait here for the
  // test to end them.
  bool stall = false;
  struct Stalled {
    StateHandler on_state;
    DoneHandler on_done;
  };
  std::vector<Stalled> stalled;
};

class RecordingUi : public Ui {
 public:
  void PopupMenu(const std::string& window, const std::vector<MenuEntry>& items, int x_px,
                 int y_px, MenuAlign align) override;
  void SetWindowVisible(const std::string& window, bool visible) override;
  bool IsWindowVisible(const std::string& window) const override;
  std::vector<std::string> VisibleWindows() const override {
    return {visible_windows.begin(), visible_windows.end()};
  }
  PixelRect WindowRect(const std::string& window) const override;
  void PlaceWindow(const std::string& window, const PixelRect& frame,
                   WindowShowState state) override;
  WindowShowState ShowState(const std::string& window) const override;
  void BringToFront(const std::string& window) override { raised.push_back(window); }
  void Quit() override { ++quit_requests; }
  std::optional<FontChoice> ChooseFont(const FontChoice& current) override;
  bool TrayAvailable() const override { return tray_available; }
  bool KnowsWindowPositions() const override { return knows_positions; }
  void ShowTrayIcon(const std::string& tip) override { tray_tip = tip; }
  void RemoveTrayIcon() override { tray_tip.reset(); }
  int SetTopMost(const std::string& window, bool on_top) override;
  PixelRect ScreenArea(const std::string&) const override { return screen; }
  PixelRect ScreenAreaFor(const PixelRect&) const override { return screen; }

  struct Popup {
    std::string window;
    std::vector<MenuEntry> items;
    int x = 0, y = 0;
    MenuAlign align = MenuAlign::kLeft;
  };
  std::vector<Popup> popups;
  std::set<std::string> visible_windows;
  std::map<std::string, PixelRect> window_rects;
  std::map<std::string, WindowShowState> show_states;
  std::vector<std::string> raised;
  int quit_requests = 0;
  std::map<std::string, bool> top_most;
  std::optional<FontChoice> font_answer;  // what the font dialog returns; nullopt = cancel
  int font_dialogs_shown = 0;
  bool tray_available = true;
  bool knows_positions = true;
  std::optional<std::string> tray_tip;
  PixelRect screen{0, 0, 1280, 800};
};

// The desktop's notification service; `service` false: a desktop without one.
class RecordingNotifications : public Notifications {
 public:
  bool Notify(const DesktopNotice& notice) override {
    if (service) notices.push_back(notice);
    return service;
  }
  bool service = true;
  std::vector<DesktopNotice> notices;
};

class RecordingImages : public Images {
 public:
  void Load(const std::string& path) override;
  void Release(const std::string& path) override { loaded.erase(path); }
  bool IsLoaded(const std::string& path) const override { return loaded.count(path) > 0; }
  ImageSize SizeOf(const std::string& path) const override;
  // Writes "icon of <file_path>" to bmp_path, so a test can tell which icon a file holds.
  bool SaveAssociatedIcon(const std::string& file_path, const std::string& bmp_path) override;
  bool icon_result = true;  // false: no icon could be saved
  std::set<std::string> loaded;
  std::map<std::string, ImageSize> sizes;  // what SizeOf answers for a loaded picture
};

}  // namespace tocotte::testing
