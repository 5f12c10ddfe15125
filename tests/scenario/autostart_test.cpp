// Starting her with the session from the settings menu, and the version she tells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>

#include "program/autostart.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

namespace fs = std::filesystem;

// An Exec value read back as a desktop reads it: the string escapes first, then the quoting,
// then the percent codes. A reserved character outside quotes or a lone percent fails the test.
std::vector<std::string> ReadExec(std::string_view value) {
  std::string unescaped;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      unescaped += value[i];
      continue;
    }
    const char next = value[++i];
    const std::map<char, char> escapes = {{'s', ' '}, {'n', '\n'}, {'t', '\t'}, {'r', '\r'}, {'\\', '\\'}};
    auto found = escapes.find(next);
    if (found == escapes.end()) {
      ADD_FAILURE() << "unknown string escape \\" << next << " in " << value;
      continue;
    }
    unescaped += found->second;
  }
  std::vector<std::string> arguments;
  std::string current;
  bool quoted = false, started = false;
  for (std::size_t i = 0; i < unescaped.size(); ++i) {
    const char c = unescaped[i];
    if (quoted) {
      if (c == '\\' && i + 1 < unescaped.size() && std::strchr("\"`$\\", unescaped[i + 1])) {
        current += unescaped[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        EXPECT_TRUE(c != '`' && c != '$' && c != '\\') << "unescaped " << c << " in quotes";
        current += c;
      }
    } else if (c == '"') {
      quoted = started = true;
    } else if (c == ' ') {
      if (started) arguments.push_back(current);
      current.clear();
      started = false;
    } else {
      EXPECT_EQ(std::strchr("\t\n'\\><~|&;$*?#()`", c), nullptr) << "unquoted " << c;
      current += c;
      started = true;
    }
  }
  EXPECT_FALSE(quoted) << "unterminated quote in " << value;
  if (started) arguments.push_back(current);
  for (std::string& argument : arguments) {
    std::string plain;
    for (std::size_t i = 0; i < argument.size(); ++i) {
      if (argument[i] == '%') {
        if (i + 1 < argument.size() && argument[i + 1] == '%') {
          ++i;
        } else {
          ADD_FAILURE() << "a field code where a literal percent was meant: " << argument;
        }
      }
      plain += argument[i];
    }
    argument = plain;
  }
  return arguments;
}

// The [Desktop Entry] keys of an entry file.
std::map<std::string, std::string> EntryKeys(const fs::path& file) {
  std::ifstream in(file);
  std::map<std::string, std::string> keys;
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "[Desktop Entry]");
  while (std::getline(in, line)) {
    const auto equals = line.find('=');
    if (equals != std::string::npos) keys[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return keys;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The user's line and the start of hers, one after the other in the chat monitor (which wraps
// long lines).
bool MonitorHasTurn(Harness& h, const std::string& user, const std::string& hers) {
  const auto& lines = h.MonitorLines();
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].ends_with("＜あなた＞" + user) && lines[i + 1].find("＜ぺみる＞" + hers) != std::string::npos) {
      return true;
    }
  }
  return false;
}

TEST(ExecArgument, ReadsBackAsWrittenWhateverThePathHolds) {
  const std::string cases[] = {
      "/usr/bin/tocotte",     "/opt/my apps/tocotte", "/home/u/100%/tocotte",
      "/a\"quoted\"/b",       "/$HOME/`x`/bin",       "/back\\slash/tab\there",
      "/new\nline/pipe|semi;", "/t/(x)*?#~&<>'s",      "",
  };
  for (const std::string& path : cases) {
    EXPECT_EQ(ReadExec(ExecArgument(path)), std::vector<std::string>{path}) << ExecArgument(path);
  }
  EXPECT_EQ(ExecArgument("/usr/bin/tocotte"), "/usr/bin/tocotte");  // nothing to quote

  FolderLayout bad;
  bad.executable = "/opt/\xff\xfe/tocotte";  // not UTF-8: no entry can carry it
  EXPECT_FALSE(AutostartEntryText(bad));
}

struct AutostartTest : ::testing::Test {
  TempFolder config;
  Harness h{"2026-12-12 10:00:00"};
  fs::path entry = config.path() / "autostart" / "tocotte.desktop";
  fs::path executable = config.path() / "Pemiru's 100% \"best\" $HOME\\bin" / "tocotte";

  void SetUp() override {
    h.program().folders.autostart_file = entry;
    h.program().folders.executable = executable;
    h.Start();
    h.Settle();
  }

  // The settings menu as the user reaches it; its entries as shown.
  const std::vector<MenuEntry>& OpenSettingsMenu() {
    h.Advance(2000);  // whatever gesture the last turn started ends
    h.program().talk.DousaFrag = 0;
    h.Click(MouseButton::kRight);
    h.ChooseMenuItem("mSetteia");
    h.Advance(1500);
    h.Click();
    return h.ui.popups.back().items;
  }

  const MenuEntry& AutostartItem(const std::vector<MenuEntry>& items) {
    auto found = std::find_if(items.begin(), items.end(),
                              [](const MenuEntry& e) { return e.name == "mAutostart"; });
    EXPECT_NE(found, items.end());
    return *found;
  }

  bool TickedWhenShown() { return AutostartItem(OpenSettingsMenu()).checked; }
};

TEST_F(AutostartTest, OnWritesAnEntryStartingThisProgramAndOffRemovesIt) {
  h.program().folders.chosen = true;  // started with --data-dir: the entry keeps the folder
  const auto& items = OpenSettingsMenu();
  const MenuEntry& item = AutostartItem(items);
  EXPECT_EQ(item.caption, "ログイン時に起動する");
  EXPECT_TRUE(item.enabled);
  EXPECT_FALSE(item.checked);
  EXPECT_EQ(items.end()[-1].name, "mSetteisinai");
  // Her own settings follow it.
  EXPECT_EQ(items.end()[-6].name, "mAutostart");

  h.ChooseMenuItem("mAutostart");
  EXPECT_EQ(h.Message(), "ログインしたら、わたしも一緒に起動するように設定しました　あなた、これからも毎日よろしくね！");
  EXPECT_TRUE(MonitorHasTurn(h, "ログイン時に起動する", "ログインしたら、わたしも一緒に起動する"));
  EXPECT_EQ(h.program().tocotte.Popupnosyurui, 0);

  auto keys = EntryKeys(entry);
  EXPECT_EQ(ReadExec(keys["Exec"]),
            (std::vector<std::string>{executable.string(), "--data-dir",
                                      h.program().folders.program_folder.string(), "--login"}));
  // No error at login once she is removed. A string value, with its own escapes undone.
  std::string try_exec;
  for (std::size_t i = 0; i < keys["TryExec"].size(); ++i) {
    const char c = keys["TryExec"][i];
    if (c == '\\' && i + 1 < keys["TryExec"].size()) {
      const char next = keys["TryExec"][++i];
      try_exec += next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
    } else {
      try_exec += c;
    }
  }
  EXPECT_EQ(try_exec, executable.string());
  EXPECT_EQ(keys["Type"], "Application");
  EXPECT_EQ(keys["Name[ja]"], "とこっと・ぺみるちゃん");
  EXPECT_EQ(keys["Icon"], "tocotte");
  EXPECT_EQ(keys["X-GNOME-Autostart-Phase"], "Applications");
  EXPECT_EQ(keys["X-MATE-Autostart-Phase"], "Applications");
  EXPECT_EQ(keys["X-KDE-autostart-after"], "panel");
  EXPECT_EQ(keys["X-LXQt-Need-Tray"], "true");
  EXPECT_EQ(ReadAll(entry).find('\r'), std::string::npos);  // the desktop's format, not hers

  EXPECT_TRUE(TickedWhenShown());
  h.ChooseMenuItem("mAutostart");
  EXPECT_EQ(h.Message(), "ログインしても、わたしは自動では起動しないように設定しました");
  EXPECT_FALSE(fs::exists(entry));
  EXPECT_TRUE(fs::exists(entry.parent_path()));  // only the file goes
  EXPECT_FALSE(TickedWhenShown());
}

TEST_F(AutostartTest, TheTickFollowsTheFileAsTheUserLeavesIt) {
  OpenSettingsMenu();
  h.ChooseMenuItem("mAutostart");
  EXPECT_TRUE(TickedWhenShown());
  EXPECT_EQ(ReadExec(EntryKeys(entry)["Exec"]),
            (std::vector<std::string>{executable.string(), "--login"}));
  fs::remove(entry);
  EXPECT_FALSE(TickedWhenShown());
  // Chosen again, it writes the entry anew rather than "removing" the missing one.
  h.ChooseMenuItem("mAutostart");
  EXPECT_TRUE(fs::exists(entry));
  EXPECT_TRUE(TickedWhenShown());

  // Switched off by the desktop's own settings, it starts nothing: unticked, and chosen it
  // switches her on again.
  for (const char* off : {"Hidden=true", "X-GNOME-Autostart-enabled=false"}) {
    std::ofstream(entry) << "[Desktop Entry]\nType=Application\nExec=tocotte\n" << off << "\n";
    EXPECT_FALSE(TickedWhenShown()) << off;
    h.ChooseMenuItem("mAutostart");
    EXPECT_EQ(EntryKeys(entry)["X-GNOME-Autostart-enabled"], "true");
    EXPECT_EQ(EntryKeys(entry).count("Hidden"), 0u);
  }
}

TEST_F(AutostartTest, AFailureIsSaidWithTheReasonAndNothingIsTicked) {
  fs::create_directories(config.path());
  std::ofstream(entry.parent_path()) << "not a folder";  // where the autostart folder belongs
  OpenSettingsMenu();
  h.ChooseMenuItem("mAutostart");
  EXPECT_EQ(h.Message(), "ごめんなさい・・・自動起動の設定ファイルを書き込めませんでした（"
                         "フォルダーの場所に同じ名前のファイルがあります：" +
                             entry.parent_path().string() + "）");
  EXPECT_TRUE(MonitorHasTurn(h, "ログイン時に起動する", "ごめんなさい・・・自動起動の設定ファイルを書き込め"));
  EXPECT_EQ(ReadAll(entry.parent_path()), "not a folder");
  EXPECT_FALSE(h.program().menus.Checked("mAutostart"));
  EXPECT_FALSE(TickedWhenShown());
}

TEST(AutostartUnknown, WithoutEitherPathTheItemIsDisabled) {
  for (int unknown = 0; unknown < 2; ++unknown) {
    Harness h;
    FolderLayout& folders = h.program().folders;
    folders.autostart_file = unknown == 0 ? fs::path() : h.FolderPath("tocotte.desktop");
    folders.executable = unknown == 1 ? fs::path() : fs::path("/usr/bin/tocotte");
    h.Start();
    const auto items = h.program().menus.Entries("mSettei");
    auto found = std::find_if(items.begin(), items.end(),
                              [](const MenuEntry& e) { return e.name == "mAutostart"; });
    ASSERT_NE(found, items.end());
    EXPECT_FALSE(found->enabled) << unknown;
  }
}

TEST(VersionItem, SheTellsTheProjectVersionInHerOwnLine) {
  Harness h("2026-12-12 10:00:00");
  h.Start();
  h.Settle();
  h.program().talk.DousaFrag = 0;
  h.Click(MouseButton::kRight);
  h.ChooseMenuItem("mVersion");
  // The project is at version 1.1.0.
  EXPECT_EQ(h.Message(), "本ソフトはとこっと・ぺみるちゃんＶｅｒ1.1です　よろしくね  あなた！");
  EXPECT_TRUE(h.FormShown("Start"));
}

}  // namespace
}  // namespace tocotte::testing
