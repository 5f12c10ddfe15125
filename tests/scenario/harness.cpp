#include "tests/scenario/harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "core/life_cycle.h"
#include "core/record_format.h"
#include "core/user_settings.h"

namespace tocotte::testing {

namespace fs = std::filesystem;

LocalDateTime ParseDateTime(const std::string& text) {
  LocalDateTime t;
  int fields = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour,
                           &t.minute, &t.second);
  EXPECT_GE(fields, 5) << "bad date-time in a test: " << text;
  t.weekday = WeekdayOf(t.year, t.month, t.day);
  return t;
}

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "tocotte-test-XXXXXX").string();
  char* made = ::mkdtemp(pattern.data());
  if (!made) ADD_FAILURE() << "cannot create a temporary folder";
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

namespace {

FolderLayout TestFolders(const fs::path& root) {
  FolderLayout layout;
  layout.program_folder = root / "program";
  layout.data_folder = TOCOTTE_TEST_DATA_DIR;
  std::string error;
  if (!SeedProgramFolder(layout, &error)) ADD_FAILURE() << error;
  return layout;
}

bool HasItem(const std::vector<MenuEntry>& items, const std::string& name) {
  for (const auto& item : items) {
    if ((item.name == name && item.visible && item.enabled) || HasItem(item.children, name)) {
      return true;
    }
  }
  return false;
}

}  // namespace

Harness::Harness(const std::string& start_time, ScriptedRandom random_script)
    : clock(ParseDateTime(start_time)), random(std::move(random_script)) {
  Ports ports{clock, random, sound, shell, http, ui, images};
  program_ = std::make_unique<Program>(ports, TestFolders(folder_.path()));
}

void Harness::Start() {
  LoadMainWindow(*program_);
  ui.visible_windows.insert(kMainWindow);
}

void Harness::StartQuietly() {
  Start();
  Advance(3000);
  program_->SetTimerEnabled("Kmabatakisuru", false);
  program_->SetTimerEnabled("KKaiwawosuru", false);
  program_->talk.DousaFrag = 0;
}

void Harness::Advance(std::int64_t ms) {
  const std::int64_t target = clock.MonotonicMs() + ms;
  for (;;) {
    auto due = program_->timers.NextDue();
    if (!due || *due > target) break;
    if (*due > clock.MonotonicMs()) clock.Advance(*due - clock.MonotonicMs());
    program_->timers.RunDue();
    if (after_ticks) after_ticks();
  }
  clock.Advance(target - clock.MonotonicMs());
}

void Harness::Click(MouseButton button, int x, int y) {
  program_->OnPictureMouseDown(button, x, y);
}

void Harness::ChooseMenuItem(const std::string& item_name) {
  if (ui.popups.empty()) {
    ADD_FAILURE() << "no menu is shown, so \"" << item_name << "\" cannot be chosen";
    return;
  }
  if (!HasItem(ui.popups.back().items, item_name)) {
    ADD_FAILURE() << "the menu shown last has no item \"" << item_name << "\"";
    return;
  }
  program_->OnMenuItemChosen(item_name);
}

void Harness::Type(const std::string& line) { program_->OnChatInputEnter(line); }

std::optional<std::string> Harness::ReadFile(const std::string& name) const {
  return ReadTextFile(FolderPath(name));
}

fs::path Harness::FolderPath(const std::string& name) const {
  return program_->folders.program_folder / name;
}

}  // namespace tocotte::testing

namespace tocotte::testing {

void Harness::WriteFile(const std::string& name, const std::string& utf8_lines) {
  std::string text;
  for (const std::string& line : SplitLines(utf8_lines)) text += line + "\r\n";
  ASSERT_TRUE(WriteTextFile(FolderPath(name), text));
}

Harness::SavedSettings Harness::ReadSavedSettings() const {
  Harness reader;
  std::filesystem::copy_file(FolderPath("User07.tcx"), reader.FolderPath("User07.tcx"),
                             std::filesystem::copy_options::overwrite_existing);
  ReadUserData(reader.program());
  return {reader.program().tocotte, reader.program().main};
}

std::vector<std::string> Harness::TakeSoundLog() {
  std::vector<std::string> taken;
  taken.swap(sound.log);
  return taken;
}

}  // namespace tocotte::testing
