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

// Koe07.tcx's fields with a voice registered in every slot ("/v/1.wav" … "/v/24.wav").
std::string AllVoices();

class Harness {
 public:
  explicit Harness(const std::string& start_time = "2026-12-12 09:00:00",
                   ScriptedRandom random = {});
  // Fails the test when the program asked for a timer nobody registered (and that is not
  // declared as still to come), or left a hook unconnected.
  ~Harness();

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
  // Closes the menu shown last without choosing from it.
  void DismissMenu();
  // Types a line into the chat window's input box and presses Enter.
  void Type(const std::string& line);

  // Forms, worked by form and control name as the user works them. Each fails the test when
  // the form is not shown, or the control is missing, hidden or disabled.
  // A press and release of the left button, then the click.
  void ClickControl(const std::string& form, const std::string& control, int index = -1);
  // A press, held while time runs on, then the release and the click.
  void HoldControl(const std::string& form, const std::string& control, std::int64_t ms,
                   int index = -1);
  // A double click of the left button at a point inside the form: press, release, then the
  // second press that the toolkit reports as the double click, and its release.
  void DoubleClickControl(const std::string& form, const std::string& control, int x_px = 10,
                          int y_px = 10, int index = -1);
  // A press alone, at a point inside the form.
  void MouseDownOn(const std::string& form, const std::string& control, MouseButton button,
                   int x_px = 0, int y_px = 0, int index = -1);
  // The pointer moved over a button.
  void MoveOver(const std::string& form, const std::string& control, int index = -1);
  // Leaves the text in the box as if typed there.
  void TypeInto(const std::string& form, const std::string& control, const std::string& text);
  void PressKey(const std::string& form, const std::string& control, int key);
  void PressEnter(const std::string& form, const std::string& control);
  void SelectRow(const std::string& form, const std::string& control, int row);
  // The close box.
  void CloseForm(const std::string& form);
  // The user (or the window manager) resized, minimised or maximised the window.
  void ResizeForm(const std::string& form, WindowShowState state, int width_px, int height_px);
  // A control's state as the window shows it.
  const ControlState& Control(const std::string& form, const std::string& control,
                              int index = -1) const;
  bool FormShown(const std::string& form) const { return ui.visible_windows.count(form) > 0; }

  const std::string& Message() const { return program_->tocotte.Message; }
  const std::vector<std::string>& MonitorLines() const { return program_->chat_monitor.Henzi(); }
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
  RecordingNotifications notifications;

 private:
  // The control the user can reach: the form is shown, the control there, visible, enabled.
  // Null (and the test failed) otherwise.
  ControlState* Reach(const std::string& form, const std::string& control, int index);
  void Send(FormEvent event);

  TempFolder folder_;
  std::unique_ptr<Program> program_;
};

}  // namespace tocotte::testing
