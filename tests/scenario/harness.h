#pragma once
// A whole Program on fake ports and a temporary program folder seeded from the shipped
// defaults. A scenario advances time, clicks, chooses menu items, types, and reads back the
// message area, the chat monitor and the files, all without a display.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/program.h"
#include "tests/scenario/fakes.h"

namespace tocotte::testing {

// "2026-12-12 22:03:00" (seconds optional).
LocalDateTime ParseDateTime(const std::string& text);

// A folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class Harness {
 public:
  explicit Harness(const std::string& start_time = "2026-12-12 09:00:00",
                   ScriptedRandom random = {});

  Program& program() { return *program_; }

  // Loads the main window as the splash does: data files, start values, greeting.
  void Start();
  // Lets her greeting gesture end (1.9 s, before her idle timers first draw), so that the
  // gate is free for what the test does next.
  void Settle() { Advance(1900); }
  // Starts, lets her greeting end, and switches off her idle gestures, so that only what a
  // test starts happens.
  void StartQuietly();

  // Moves the fake clock on, running every timer tick that falls due on the way at its
  // own moment, in order.
  void Advance(std::int64_t ms);
  // Runs after every batch of ticks that Advance runs, at the moment they ran.
  std::function<void()> after_ticks;
  void Click(MouseButton button = MouseButton::kLeft, int x = 75, int y = 40);
  // Chooses an item of the last menu shown; the test fails when that menu has no such item.
  void ChooseMenuItem(const std::string& item_name);
  // Types a line into the chat window's input box and presses Enter.
  void Type(const std::string& line);

  const std::string& Message() const { return program_->tocotte.Message; }
  const std::vector<std::string>& MonitorLines() const { return program_->chat_monitor.Henzi; }
  // A program-folder file decoded from CP932; nullopt when missing.
  std::optional<std::string> ReadFile(const std::string& name) const;
  std::filesystem::path FolderPath(const std::string& name) const;
  // Writes a program-folder file as CP932 with CR LF line ends.
  void WriteFile(const std::string& name, const std::string& utf8_lines);
  // User07.tcx as it is saved now, read into a fresh program's state.
  struct SavedSettings {
    Tocotte tocotte;
    TocotteMain main;
  };
  SavedSettings ReadSavedSettings() const;
  // The sound commands recorded since the last call.
  std::vector<std::string> TakeSoundLog();

  FakeClock clock;
  ScriptedRandom random;
  RecordingSound sound;
  RecordingShell shell;
  ScriptedHttp http;
  RecordingUi ui;
  RecordingImages images;

 private:
  TempFolder folder_;
  std::unique_ptr<Program> program_;
};

}  // namespace tocotte::testing
