/*
 * Builds a whole Program on fake ports inside a fresh temporary program folder, then drives it as
 * a user would. Each form action first goes through Reach, which checks that the form is shown and
 * the control is visible and enabled. Only then is the action turned into the sequence of
 * FormEvents the toolkit would report, and Send passes each one to the program. Advance steps the
 * fake clock from one due timer to the next, so each tick sees its own moment. The destructor
 * turns timer faults and unconnected hooks left by the program into test failures.
 */
#include "tests/scenario/harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "program/life_cycle.h"
#include "program/wiring.h"
#include "character/pointer.h"
#include "core/record_format.h"
#include "core/user_settings.h"

namespace tocotte::testing {

namespace fs = std::filesystem;

LocalDateTime ParseDateTime(const std::string& text) {
  LocalDateTime t;
  // Five fields are enough, so a text without seconds leaves t.second as LocalDateTime starts it.
  // The weekday is always computed from the date, never parsed.
  int fields = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour,
                           &t.minute, &t.second);
  EXPECT_GE(fields, 5) << "bad date-time in a test: " << text;
  t.weekday = WeekdayOf(t.year, t.month, t.day);
  return t;
}

TempFolder::TempFolder() {
  // mkdtemp rewrites the trailing XXXXXX in place, so the buffer of pattern itself ends up naming
  // the created folder.
  std::string pattern = (fs::temp_directory_path() / "tocotte-test-XXXXXX").string();
  char* made = ::mkdtemp(pattern.data());
  if (!made) ADD_FAILURE() << "cannot create a temporary folder";
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Errors go into an error_code rather than an exception, so the destructor never throws, even
  // when the folder is already gone.
  fs::remove_all(path_, ignored);
}

namespace {

FolderLayout TestFolders(const fs::path& root) {
  FolderLayout layout;
  // Each harness gets its own seeded program folder. The data folder is the fixed
  // TOCOTTE_TEST_DATA_DIR, shared by every harness. A seeding error fails the test, but the layout
  // is still returned.
  layout.program_folder = root / "program";
  layout.data_folder = TOCOTTE_TEST_DATA_DIR;
  std::string error;
  if (!SeedProgramFolder(layout, &error)) ADD_FAILURE() << error;
  return layout;
}

bool HasItem(const std::vector<MenuEntry>& items, const std::string& name) {
  for (const auto& item : items) {
    // The search is depth first. A match must be visible and enabled, but children are searched
    // whatever their parent's state.
    if ((item.name == name && item.visible && item.enabled) || HasItem(item.children, name)) {
      return true;
    }
  }
  return false;
}

}  // namespace

Harness::Harness(const std::string& start_time, ScriptedRandom random_script)
    : clock(ParseDateTime(start_time)), random(std::move(random_script)) {
  Ports ports{clock, random, sound, shell, http, ui, images, notifications};
  program_ = MakeProgram(ports, TestFolders(folder_.path()));
}

Harness::~Harness() {
  // These checks run at teardown, so any test that leaves a stray timer request or an unconnected
  // hook fails without checking for it itself.
  for (const std::string& fault : program_->timers.faults()) {
    ADD_FAILURE() << "the program asked for a timer it does not have: " << fault;
  }
  for (std::string_view hook : program_->UnconnectedHooks()) {
    ADD_FAILURE() << "hook left unconnected: " << hook;
  }
}

void Harness::Start() {
  LoadMainWindow(*program_);
  // The main window is added to the recorded visible windows here, so later Reach and FormShown
  // checks on it pass.
  ui.visible_windows.insert(kMainWindow);
}

void Harness::StartQuietly() {
  Start();
  // 3000 ms is past the greeting's 1.9 s, so the timers due by then have run before the two idle
  // timers are switched off and DousaFrag is cleared.
  Advance(3000);
  program_->SetTimerEnabled("Kmabatakisuru", false);
  program_->SetTimerEnabled("KKaiwawosuru", false);
  program_->talk.DousaFrag = 0;
}

void Harness::Advance(std::int64_t ms) {
  // Example from the harness test: starting at 23:59:58 with a 1000 ms timer, Advance(3500) runs
  // ticks at +1000, +2000 and +3000. The final step then adds the remaining 500 ms.
  const std::int64_t target = clock.MonotonicMs() + ms;
  for (;;) {
    auto due = program_->timers.NextDue();
    if (!due || *due > target) break;
    // The clock moves exactly to each due time before RunDue, so a handler reads its own moment. A
    // tick already due now runs without moving the clock.
    if (*due > clock.MonotonicMs()) clock.Advance(*due - clock.MonotonicMs());
    program_->timers.RunDue();
    if (after_ticks) after_ticks();
  }
  // The clock always ends exactly at target, even when no timer fell due.
  clock.Advance(target - clock.MonotonicMs());
}

void Harness::Click(MouseButton button, int x, int y) {
  PictureMouseDown(*program_, button, x, y);
}

void Harness::ChooseMenuItem(const std::string& item_name) {
  if (ui.popups.empty()) {
    ADD_FAILURE() << "no menu is shown, so \"" << item_name << "\" cannot be chosen";
    return;
  }
  // Only the menu shown last counts, and through HasItem its item must be visible and enabled
  // somewhere in its tree.
  if (!HasItem(ui.popups.back().items, item_name)) {
    ADD_FAILURE() << "the menu shown last has no item \"" << item_name << "\"";
    return;
  }
  program_->OnMenuItemChosen(item_name);
  program_->OnMenuClosed();  // the menu closes after the choice, as the toolkit reports it
}

void Harness::DismissMenu() { program_->OnMenuClosed(); }

void Harness::Type(const std::string& line) {
  // Both steps go through Reach, so the chat window must be shown and its input box reachable.
  TypeInto(kChatWindow, "TextInput", line);
  PressEnter(kChatWindow, "TextInput");
}

// The checks run in a fixed order: unknown form, form not shown, missing control, then hidden
// before disabled. A control that is both hidden and disabled is reported as hidden.
ControlState* Harness::Reach(const std::string& form, const std::string& control, int index) {
  Form* found = program_->FindForm(form);
  if (!found) {
    ADD_FAILURE() << "there is no form " << form;
    return nullptr;
  }
  if (!FormShown(form)) {
    ADD_FAILURE() << "form " << form << " is not shown, so " << ControlKey(control, index)
                  << " cannot be reached";
    return nullptr;
  }
  ControlState* state = found->Find(control, index);
  if (!state) {
    ADD_FAILURE() << "form " << form << " has no control " << ControlKey(control, index);
  } else if (!state->visible || !state->enabled) {
    ADD_FAILURE() << ControlKey(control, index) << " of " << form << " is "
                  << (state->visible ? "disabled" : "hidden");
    return nullptr;
  }
  return state;
}

std::string AllVoices() {
  std::string voices;
  // Example: "/v/1.wav", up to "/v/24.wav", each quoted and followed by a comma, then one final
  // empty quoted field.
  for (int n = 1; n <= 24; ++n) voices += "\"/v/" + std::to_string(n) + ".wav\",";
  return voices + "\"\"";
}

void Harness::Send(FormEvent event) { program_->OnFormEvent(event); }

void Harness::ClickControl(const std::string& form, const std::string& control, int index) {
  HoldControl(form, control, 0, index);
}

void Harness::HoldControl(const std::string& form, const std::string& control, std::int64_t ms,
                          int index) {
  // Reach is checked once, before the press, so the release and the click are sent even if a
  // handler changes the control in between.
  ControlState* state = Reach(form, control, index);
  if (!state) return;
  Send({.kind = FormEventKind::kMouseDown, .form = form, .control = control, .index = index});
  // With ms of zero, the release follows the press without moving the clock, which is what
  // ClickControl relies on.
  if (ms > 0) Advance(ms);
  Send({.kind = FormEventKind::kMouseUp, .form = form, .control = control, .index = index});
  const ControlDescription* described = program_->FindForm(form)->Describe(control, index);
  int value = state->value;
  // The click carries the value the control will hold afterwards. A check box goes from 1 to 0,
  // and from any other value to 1. An option button is always 1. Other kinds pass their current
  // value.
  if (described->kind == ControlKind::kCheckBox) value = value == 1 ? 0 : 1;
  if (described->kind == ControlKind::kOptionButton) value = 1;
  Send({.kind = FormEventKind::kClick, .form = form, .control = control, .index = index,
        .value = value});
}

void Harness::DoubleClickControl(const std::string& form, const std::string& control, int x_px,
                                 int y_px, int index) {
  if (!Reach(form, control, index)) return;
  // One event is reused for all five reports, so every step carries the same point and only its
  // kind changes.
  FormEvent event{.kind = FormEventKind::kMouseDown, .form = form, .control = control,
                  .index = index, .x_px = x_px, .y_px = y_px};
  Send(event);
  event.kind = FormEventKind::kMouseUp;
  Send(event);
  event.kind = FormEventKind::kMouseDown;
  Send(event);
  event.kind = FormEventKind::kDoubleClick;
  Send(event);
  event.kind = FormEventKind::kMouseUp;
  Send(event);
}

void Harness::MouseDownOn(const std::string& form, const std::string& control, MouseButton button,
                          int x_px, int y_px, int index) {
  if (!Reach(form, control, index)) return;
  Send({.kind = FormEventKind::kMouseDown, .form = form, .control = control, .index = index,
        .button = button, .x_px = x_px, .y_px = y_px});
}

void Harness::MoveOver(const std::string& form, const std::string& control, int index) {
  if (!Reach(form, control, index)) return;
  Send({.kind = FormEventKind::kMouseMove, .form = form, .control = control, .index = index});
}

void Harness::TypeInto(const std::string& form, const std::string& control,
                       const std::string& text) {
  // The text box is always addressed with index -1, so members of a control array cannot be typed
  // into here.
  if (!Reach(form, control, -1)) return;
  Send({.kind = FormEventKind::kTextChanged, .form = form, .control = control, .text = text});
}

void Harness::PressKey(const std::string& form, const std::string& control, int key) {
  if (!Reach(form, control, -1)) return;
  Send({.kind = FormEventKind::kKeyPress, .form = form, .control = control, .key = key});
}

void Harness::PressEnter(const std::string& form, const std::string& control) {
  ControlState* state = Reach(form, control, -1);
  if (!state) return;
  // Key code 13 is the carriage return. kEnter then carries the box's text as it stands after the
  // key press was handled, because state is read after the first Send.
  Send({.kind = FormEventKind::kKeyPress, .form = form, .control = control, .key = 13});
  Send({.kind = FormEventKind::kEnter, .form = form, .control = control, .text = state->text});
}

void Harness::SelectRow(const std::string& form, const std::string& control, int row) {
  ControlState* state = Reach(form, control, -1);
  if (!state) return;
  // Negative rows are ruled out before the cast, so the comparison with the size_t row count never
  // wraps.
  if (row < 0 || static_cast<std::size_t>(row) >= state->rows().size()) {
    ADD_FAILURE() << control << " of " << form << " has no row " << row;
    return;
  }
  Send({.kind = FormEventKind::kListSelect, .form = form, .control = control, .row = row});
}

void Harness::CloseForm(const std::string& form) {
  // Only the form's visibility is checked, because no control is involved in a close request.
  if (!FormShown(form)) {
    ADD_FAILURE() << "form " << form << " is not shown, so it cannot be closed";
    return;
  }
  Send({.kind = FormEventKind::kCloseRequest, .form = form});
}

void Harness::ResizeForm(const std::string& form, WindowShowState state, int width_px,
                         int height_px) {
  // Unlike the other actions, this is sent without checking that the form is shown.
  Send({.kind = FormEventKind::kResize, .form = form, .state = state, .width_px = width_px,
        .height_px = height_px});
}

const ControlState& Harness::Control(const std::string& form, const std::string& control,
                                     int index) const {
  // The state is read directly, without Reach, so tests can inspect hidden or disabled controls.
  return program_->FindForm(form)->Control(control, index);
}

std::optional<std::string> Harness::ReadFile(const std::string& name) const {
  return ReadTextFile(FolderPath(name));
}

fs::path Harness::FolderPath(const std::string& name) const {
  // Names are resolved against the folder the program holds, so a path such as "sub/a.txt" lands
  // inside the program folder.
  return program_->folders.program_folder / name;
}

}  // namespace tocotte::testing

namespace tocotte::testing {

void Harness::WriteFile(const std::string& name, const std::string& utf8_lines) {
  std::string text;
  // Every line is given CR LF before the whole text is written. ASSERT_TRUE returns from this void
  // method at once if the write fails.
  for (const std::string& line : SplitLines(utf8_lines)) text += line + "\r\n";
  ASSERT_TRUE(WriteTextFile(FolderPath(name), text));
}

Harness::SavedSettings Harness::ReadSavedSettings() const {
  // A second harness with its own seeded folder gets a copy of only User07.tcx, which it then
  // reads. The result therefore reflects the file on disk, not this program's memory. The reader's
  // own destructor checks run as well.
  Harness reader;
  std::filesystem::copy_file(FolderPath("User07.tcx"), reader.FolderPath("User07.tcx"),
                             std::filesystem::copy_options::overwrite_existing);
  ReadUserData(reader.program());
  return {reader.program().tocotte, reader.program().main};
}

std::vector<std::string> Harness::TakeSoundLog() {
  std::vector<std::string> taken;
  // Swapping leaves sound.log empty, so the next call returns only commands recorded after this
  // one.
  taken.swap(sound.log);
  return taken;
}

}  // namespace tocotte::testing
