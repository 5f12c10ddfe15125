/*
 * Builds four settings entries: submenus for her size and her quiet hours, and two toggle items,
 * with every handler going through Choose. Choose rereads the preferences file, applies one
 * change, writes the file and reticks every item from what was read, so the ticks follow the file
 * rather than the last click. Only after that does she answer, and only if the action gate lets
 * her.
 */
#include "program/desktop_settings.h"

#include <functional>
#include <string>

#include "core/chat_log.h"
#include "core/program.h"
#include "program/autostart.h"
#include "speech/gates.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

constexpr char kSizeMenu[] = "mHerSize";
constexpr char kQuietHoursMenu[] = "mQuietHours";
constexpr char kQuietFullscreenItem[] = "mQuietFullscreen";
constexpr char kStartInTrayItem[] = "mStartInTray";
constexpr char kNoQuietHoursItem[] = "mQuietNone";

struct SizeItem {
  const char* name;
  const char* caption;
  int percent;
};
// A size is ticked only when her_size_percent equals its percent exactly, so a value such as 125
// leaves all three unticked.
constexpr SizeItem kSizeItems[] = {
    {"mHerSize100", "等倍", 100}, {"mHerSize150", "1.5倍", 150}, {"mHerSize200", "2倍", 200}};

// The ranges offered; a range written into the file by hand is kept and shown unticked.
struct QuietItem {
  const char* name;
  const char* caption;
  QuietHours hours;
};
// Times are minutes from midnight: 22:00〜6:00 is {1320, 360}, so a range may start after it ends.
constexpr QuietItem kQuietItems[] = {
    {"mQuiet2206", "22:00〜6:00", {22 * 60, 6 * 60}}, {"mQuiet2207", "22:00〜7:00", {22 * 60, 7 * 60}},
    {"mQuiet2307", "23:00〜7:00", {23 * 60, 7 * 60}}, {"mQuiet0007", "0:00〜7:00", {0, 7 * 60}},
    {"mQuiet0008", "0:00〜8:00", {0, 8 * 60}},
};

// The choice is kept whether or not she can answer now: she says so when she can.
void Choose(Program& program, const std::string& item, const std::function<void(Preferences&)>& change,
            const std::string& reply) {
  // Reading first applies the change to the preferences as the file holds them now, rather than to
  // an older copy in memory.
  ReadPreferences(program);
  change(program.preferences);
  const bool saved = WritePreferences(program);
  RefreshDesktopSettings(program);
  program.tocotte.KaiwaCount = 5;
  program.tocotte.KaiwaOffCount = 8;
  Dousa(program);
  // When the gate refuses, the choice is still written and ticked, but nothing is said or logged;
  // when it allows, the menu caption is logged even if the write failed, and she stays silent.
  if (program.talk.DousaFrag != 1) return;
  if (saved) Say(program, {Plain(reply), Expression::kNikottosuru, Voice::kHai});
  program.tocotte.Popupnosyurui = 0;
  program.chat_monitor.PendingUtterance = program.menus.Caption(item);
  LogTurn(program);
}

}  // namespace

void RefreshDesktopSettings(Program& program) {
  ReadPreferences(program);
  const Preferences& p = program.preferences;
  MenuBook& menus = program.menus;
  for (const SizeItem& item : kSizeItems) menus.SetChecked(item.name, p.her_size_percent == item.percent);
  menus.SetChecked(kNoQuietHoursItem, !p.quiet_hours);
  for (const QuietItem& item : kQuietItems) {
    menus.SetChecked(item.name, p.quiet_hours && *p.quiet_hours == item.hours);
  }
  menus.SetChecked(kQuietFullscreenItem, p.quiet_when_fullscreen);
  menus.SetChecked(kStartInTrayItem, p.start_in_tray_at_login);
}

std::vector<std::string> InstallDesktopSettings(Program& program) {
  MenuBook& menus = program.menus;

  std::vector<std::string> sizes;
  for (const SizeItem& item : kSizeItems) {
    menus.AddItem(item.name, item.caption);
    sizes.emplace_back(item.name);
    // item refers to an element of the constexpr table, which lives for the whole program, so the
    // reference the handler keeps stays valid after the loop; program must outlive every handler.
    program.AddMenuHandler(item.name, [&program, &item] {
      Choose(program, item.name, [&item](Preferences& p) { p.her_size_percent = item.percent; },
             std::string("わたしの大きさを") + item.caption + "にしました　これでどうですか？");
    });
  }
  menus.AddItem(kSizeMenu, "わたしの大きさ");
  menus.DefineMenu(kSizeMenu, sizes);

  std::vector<std::string> quiet = {kNoQuietHoursItem};
  menus.AddItem(kNoQuietHoursItem, "なし");
  program.AddMenuHandler(kNoQuietHoursItem, [&program] {
    Choose(program, kNoQuietHoursItem, [](Preferences& p) { p.quiet_hours.reset(); },
           "静かな時間はなしにしました　いつでも音を出してお知らせしますね");
  });
  for (const QuietItem& item : kQuietItems) {
    menus.AddItem(item.name, item.caption);
    quiet.emplace_back(item.name);
    program.AddMenuHandler(item.name, [&program, &item] {
      Choose(program, item.name, [&item](Preferences& p) { p.quiet_hours = item.hours; },
             std::string("静かな時間を") + item.caption +
                 "にしました　その間は音を出さずに、画面だけでお知らせしますね");
    });
  }
  menus.AddItem(kQuietHoursMenu, "静かな時間（音を出さない）");
  menus.DefineMenu(kQuietHoursMenu, quiet);

  menus.AddItem(kQuietFullscreenItem, "全画面のアプリが手前にあるときは静かにする");
  program.AddMenuHandler(kQuietFullscreenItem, [&program] {
    ReadPreferences(program);
    // The flip starts from a fresh read, so a value set by hand in the file is toggled from what
    // the file actually holds.
    const bool on = !program.preferences.quiet_when_fullscreen;
    Choose(program, kQuietFullscreenItem, [on](Preferences& p) { p.quiet_when_fullscreen = on; },
           on ? "全画面のアプリが手前にある間は、静かにしていますね　呼び出しはデスクトップの通知でお知らせします"
              : "全画面のアプリが手前にあっても、いつも通りにお知らせしますね");
  });

  menus.AddItem(kStartInTrayItem, "ログインで起動したときはタスクトレイに入る");
  program.AddMenuHandler(kStartInTrayItem, [&program] {
    ReadPreferences(program);
    const bool on = !program.preferences.start_in_tray_at_login;
    // An entry written by an older version does not tell her that the session started her.
    if (on && AutostartOn(program.folders) && !AutostartTellsLogin(program.folders)) {
      WriteAutostartEntry(program.folders, nullptr);
    }
    Choose(program, kStartInTrayItem, [on](Preferences& p) { p.start_in_tray_at_login = on; },
           on ? "ログインしてわたしが起動したときは、タスクトレイで待っていますね"
              : "ログインしてわたしが起動したときも、画面に出てきますね");
  });

  // The size and quiet items are reached through their submenus, so only these four go straight
  // into the settings menu.
  return {kSizeMenu, kQuietHoursMenu, kQuietFullscreenItem, kStartInTrayItem};
}

}  // namespace tocotte
