#include "secretary/time_calls.h"

#include <string>
#include <vector>

#include "core/chat_monitor.h"
#include "core/program.h"
#include "secretary/call_notices.h"
#include "secretary/call_turns.h"
#include "secretary/time_call_lines.h"
#include "speech/expression.h"
#include "speech/reactions.h"
#include "speech/sounds.h"
#include "speech/speech.h"
#include "speech/voice.h"

namespace tocotte {
namespace {

using E = Expression;
using V = Voice;

bool Coin(Program& program) { return program.ports.random.Below(2) == 1; }

Expression SmileOrSpeak(Program& program) { return Coin(program) ? E::kNikottosuru : E::kSyaberi1; }

// --- Setting the time call ---

void OnCall(Program& program) {
  Tocotte& t = program.tocotte;
  Add32(program.main.SouKeikenti, 2);
  if (!OpenTurn(program, 8, 9)) return;
  const bool smile = Coin(program);
  const LocalDateTime now = program.ports.clock.Now();
  const std::string line = "えっと・・・・・今" + std::to_string(now.hour) + "時" +
                           std::to_string(now.minute) +
                           "分ですけど・・・何時にお呼びしましょうか";
  Say(program, {Plain(line), smile ? E::kNikottosuru : E::kSyaberi1, smile ? V::kNone : V::kHai});
  t.Popupnosyurui = 150;
  LogTurnOf(program, "mCall");
}

void OnDayHalf(Program& program, bool afternoon, std::string_view item) {
  if (!OpenTurn(program, 8, 9)) return;
  SayLine(program, std::string(DayHalfQuestions(afternoon)[program.ports.random.Below(3)]));
  RandomReaction(program);
  program.tocotte.Popupnosyurui = static_cast<Int16>(afternoon ? 149 : 11);
  LogTurnOf(program, item);
}

// Only the hour is taken; nothing is armed until a minute is chosen.
void OnHourItem(Program& program, bool afternoon, int k) {
  if (!OpenTurn(program, 6, 8)) return;
  const std::string line = HourItemLine(afternoon, k);
  Say(program, {Plain(line), SmileOrSpeak(program), V::kHai});
  program.tocotte.SetNowHour = static_cast<Int16>(afternoon ? 12 + k : k);
  program.tocotte.Popupnosyurui = 12;
  LogTurnOf(program, HourItemName(afternoon, k));
}

// Arms the call at SetNowHour as it stands, which is 0 when no hour was chosen.
void OnMinuteItem(Program& program, const MinuteItem& item) {
  Tocotte& t = program.tocotte;
  if (!OpenTurn(program, 7, 8)) return;
  const std::string head =
      "分かりました　それでは、" + std::to_string(t.SetNowHour) + std::string(item.after_hour);
  Say(program, {{head, true, "！"}, SmileOrSpeak(program), V::kWakattawa});
  LogTurnOf(program, item.name);
  // The new call replaces the old one, even one still ringing, and is announced in full: a
  // counter left below zero by the last call would otherwise cancel it at the next second.
  program.SetTimerEnabled("Zikandesuyo", false);
  t.Yobidasukaisuua = 2;
  program.SetTimerEnabled("PemiruCallsuru", true);
  t.SetNowMin = static_cast<Int16>(item.minute);
  t.Popupnosyurui = 0;
}

// "鳴らさない" clears the call whether or not she answers, and silences one that rings.
void OnNoCall(Program& program, std::string_view item) {
  Tocotte& t = program.tocotte;
  if (OpenTurn(program, 8, 9)) {
    Say(program, NoCallLines()[program.ports.random.Below(3)]);
    LogTurnOf(program, item);
  }
  t.SetNowMin = 0;
  t.SetNowHour = 0;
  program.SetTimerEnabled("PemiruCallsuru", false);
  program.SetTimerEnabled("Zikandesuyo", false);
  program.talk.DousaFrag = 0;
  t.Popupnosyurui = 0;
}

// --- Setting the countdown ---

void OnTimerRequest(Program& program) {
  Add32(program.main.SouKeikenti, 2);
  if (!OpenTurn(program, 5, 8)) return;
  Say(program, {Plain("じゃあ、どれくらいたったら呼びましょうか？"), SmileOrSpeak(program)});
  program.tocotte.Popupnosyurui = 10;
  LogTurnOf(program, "mTimerb");
}

void ShowTimerButtonOff(Program& program) {
  program.tocotte.Bar6234Frag = 1;
  program.toolbar.Face(ToolbarButton::kBar6) = 2;
}

void StartCountdown(Program& program, int minutes) {
  Tocotte& t = program.tocotte;
  t.TimerCount = static_cast<Int16>(60 * minutes);
  t.PemiruTimerCount = static_cast<Int16>(minutes);
  // The new countdown replaces the old one, even one still calling, and is announced in full.
  program.SetTimerEnabled("Zikandesu", false);
  t.Yobidasukaisuu = 2;
  program.SetTimerEnabled("PemiruTaima", false);
  program.SetTimerEnabled("PemiruTaima", true);
  t.Popupnosyurui = 0;
  t.Bar6234Frag = 0;
  program.toolbar.Face(ToolbarButton::kBar6) = 4;
  program.SetTimerEnabled("TimerOff", false);
}

// The countdown starts even when she is too busy to answer.
void OnCountdownItem(Program& program, const CountdownItem& item) {
  if (OpenTurn(program, 2, 5)) {
    const bool smile = Coin(program);
    Say(program, {Plain(item.line), smile ? E::kNikottosuru : E::kSyaberi1,
                  smile ? item.smiling_voice : item.speaking_voice});
  } else {
    SayLine(program, std::string(item.refused_line));
  }
  LogTurnOf(program, item.name);
  StartCountdown(program, item.minutes);
}

void OnNoCountdown(Program& program) {
  Tocotte& t = program.tocotte;
  if (OpenTurn(program, 8, 9)) {
    const bool dumbfounded = Coin(program);
    Say(program, {Plain("それでは特に呼ばなくてもいいですね？"),
                  dumbfounded ? E::kMetenninaru : E::kSyaberi1,
                  dumbfounded ? V::kNone : V::kWakattawa});
    LogTurnOf(program, "mNarasanaid");
    program.talk.DousaFrag = 0;
  } else {
    SayLine(program, "＜タイマーをＯＦＦにします＞");
    LogTurnOf(program, "mNarasanaid");
    program.SetTimerEnabled("TimerOff", false);
  }
  program.SetTimerEnabled("Zikandesu", false);
  program.SetTimerEnabled("PemiruTaima", false);
  t.Popupnosyurui = 0;
  ShowTimerButtonOff(program);
  t.TimerCount = 0;
}

// --- Announcing ---

struct Announcement {
  CallKind kind;
  std::string line;          // said when she is free
  std::string reading_line;  // said as she puts her book down for it
  int reading_count;
  int reading_off_count;
};

// One tick of a call that is due: she announces it when free, or closes her book for it.
// When she is busy with anything else the tick passes and the next one tries again. Returns
// whether she announced it.
bool Announce(Program& program, const Announcement& call) {
  Tocotte& t = program.tocotte;
  bool announced = false;
  t.KaiwaCount = 8;
  t.KaiwaOffCount = 9;
  Dousa(program);
  if (program.talk.DousaFrag == 1) {
    StartExpression(program, SmileOrSpeak(program));
    if (NoCallVoices(program)) AttentionChime(program);
    const V voice = Coin(program) ? V::kZikandesu : V::kWasurenai;
    // Her window first: a voice is not played while she hides in the tray.
    CallComesForward(program, call.kind, call.line);
    SayLine(program, call.line);
    LogPemiruLine(program);
    PlayVoice(program, voice);
    program.SetTimerEnabled("PemiruCall", true);
    t.Popupnosyurui = 0;
    program.talk.DousaFrag = 0;
    announced = true;
  }
  t.KaiwaCount = static_cast<Int16>(call.reading_count);
  t.KaiwaOffCount = static_cast<Int16>(call.reading_off_count);
  HonyomuDousa(program);
  if (IsReadingInterruptible(program)) {
    AttentionChime(program);
    CallComesForward(program, call.kind, call.reading_line);
    SayLine(program, call.reading_line);
    LogPemiruLine(program);
    program.SetTimerEnabled("PemiruCall", true);
    StartExpression(program, E::kHonwotoziru);
    t.Popupnosyurui = 0;
    program.talk.HonyomuDousaFrag = 0;
    announced = true;
  }
  return announced;
}

void OnTimeCallWatch(Program& program) {
  Tocotte& t = program.tocotte;
  const LocalDateTime now = program.ports.clock.Now();
  if (now.hour == t.SetNowHour && now.minute == t.SetNowMin) {
    program.SetTimerEnabled("Zikandesuyo", true);
  }
  if (t.Yobidasukaisuua.ToNumber() < 0) {
    t.Yobidasukaisuua = 0;
    CallEnded(program);
    program.SetTimerEnabled("Zikandesuyo", false);
    program.SetTimerEnabled("PemiruCallsuru", false);
  }
}

void OnTimeCallRinging(Program& program) {
  Tocotte& t = program.tocotte;
  const std::string line =
      WithUserName(t, "設定した時刻" + std::to_string(t.SetNowHour) + "時" +
                          std::to_string(t.SetNowMin) + "分になりました　",
                   "！   時間ですよーー！！！");
  if (Announce(program, {CallKind::kTimeCall, line, line, 8, 9})) {
    t.Yobidasukaisuua = t.Yobidasukaisuua.ToNumber() - 1;
  }
}

void OnCountdownTick(Program& program) {
  Tocotte& t = program.tocotte;
  Add16(t.TimerCount, -1);
  if (t.TimerCount < 0) {
    t.TimerCount = 0;
    program.SetTimerEnabled("Zikandesu", true);
  }
  if (t.Yobidasukaisuu < 0) {
    t.Yobidasukaisuu = 0;
    CallEnded(program);
    program.SetTimerEnabled("Zikandesu", false);
    program.SetTimerEnabled("PemiruTaima", false);
    t.TimerCount = 0;
    ShowTimerButtonOff(program);
  }
  // The button's tool tip is made from TimerCount whenever it is shown.
}

void OnCountdownCalling(Program& program) {
  Tocotte& t = program.tocotte;
  const std::string minutes = std::to_string(t.PemiruTimerCount);
  const Announcement call{
      CallKind::kCountdown,
      WithUserName(t, "先ほど設定した時から" + minutes + " 分がたちました",
                   "！   時間ですよーー！！！"),
      WithUserName(t, "あっ！そうそう、先ほど設定した時から" + minutes + " 分がたちました",
                   "！   時間です！！！"),
      4, 7};
  if (Announce(program, call)) Add16(t.Yobidasukaisuu, -1);
}

void InstallTimeCallMenus(Program& program) {
  MenuBook& menus = program.menus;
  menus.AddItem("mCall", "ぺみるちゃんコール");
  program.AddMenuHandler("mCall", [&program] { OnCall(program); });

  menus.AddItem("mGozen", "午前（ＡＭ）");
  menus.AddItem("mGogo", "午後（ＰＭ）");
  program.AddMenuHandler("mGozen", [&program] { OnDayHalf(program, false, "mGozen"); });
  program.AddMenuHandler("mGogo", [&program] { OnDayHalf(program, true, "mGogo"); });
  menus.DefineMenu("Talk2.Talk50", {"mGozen", "mGogo"});
  program.follow_up_menus[150] = "Talk2.Talk50";

  struct HourMenu {
    const char* menu;
    int code;
    bool afternoon;
    const char* no_call_item;
  };
  for (const HourMenu& hours : {HourMenu{"mmCall", 11, false, "mNarasanaie"},
                                HourMenu{"mmCall2", 149, true, "mNarasanaic"}}) {
    std::vector<std::string> items;
    for (int k = 0; k < 12; ++k) {
      std::string name = HourItemName(hours.afternoon, k);
      menus.AddItem(name, HourItemCaption(hours.afternoon, k));
      program.AddMenuHandler(name, [&program, afternoon = hours.afternoon, k] {
        OnHourItem(program, afternoon, k);
      });
      items.push_back(std::move(name));
    }
    menus.AddItem(hours.no_call_item, "鳴らさない");
    program.AddMenuHandler(hours.no_call_item,
                           [&program, item = hours.no_call_item] { OnNoCall(program, item); });
    items.emplace_back(hours.no_call_item);
    menus.DefineMenu(hours.menu, std::move(items));
    program.follow_up_menus[hours.code] = hours.menu;
  }

  std::vector<std::string> minutes;
  for (const MinuteItem& item : MinuteItems()) {
    menus.AddItem(std::string(item.name), std::string(item.caption));
    program.AddMenuHandler(std::string(item.name),
                           [&program, &item] { OnMinuteItem(program, item); });
    minutes.emplace_back(item.name);
  }
  menus.DefineMenu("mKomakaizikan", std::move(minutes));
  program.follow_up_menus[12] = "mKomakaizikan";
}

void InstallCountdownMenus(Program& program) {
  MenuBook& menus = program.menus;
  menus.AddItem("mTimerb", "ぺみるちゃんタイマー");
  program.AddMenuHandler("mTimerb", [&program] { OnTimerRequest(program); });
  std::vector<std::string> items;
  for (const CountdownItem& item : CountdownItems()) {
    menus.AddItem(std::string(item.name), std::string(item.caption));
    program.AddMenuHandler(std::string(item.name),
                           [&program, &item] { OnCountdownItem(program, item); });
    items.emplace_back(item.name);
  }
  menus.AddItem("mNarasanaid", "呼ばない");
  program.AddMenuHandler("mNarasanaid", [&program] { OnNoCountdown(program); });
  items.emplace_back("mNarasanaid");
  menus.DefineMenu("mTimer", std::move(items));
  program.follow_up_menus[10] = "mTimer";
}

}  // namespace

void BringWindowsForward(Program& program) {
  Ui& ui = program.ports.ui;
  if (ui.ShowState(kMainWindow) != WindowShowState::kNormal) {
    ui.PlaceWindow(kMainWindow, ui.WindowRect(kMainWindow), WindowShowState::kNormal);
  }
  program.toolbar.Face(ToolbarButton::kBar1) = 0;
  program.main.TaskTrayFrag = 0;
  ui.SetWindowVisible(kMainWindow, true);
  if (program.main.ChatMonitorOffFrag != 1) ShowChatWindow(program);
}

std::optional<Millis> TimeCallWatchQuietUntil(Program& program, Millis now) {
  const Tocotte& t = program.tocotte;
  if (program.TimerRunning("Zikandesuyo") || t.Yobidasukaisuua.ToNumber() < 0) return now;
  // Both clocks read together: now may be from before a long tick of another timer.
  const LocalDateTime wall = program.ports.clock.Now();
  if (wall.hour == t.SetNowHour && wall.minute == t.SetNowMin) return now;
  return program.ports.clock.MonotonicMs() + (60 - wall.second) * 1000 - wall.millisecond;
}

void InstallTimeCalls(Program& program) {
  TimerBoard& timers = program.timers;
  // While a call is merely armed the watch matters once a minute, not every second.
  timers.Add("PemiruCallsuru", 1000, [&program] { OnTimeCallWatch(program); })
      .SetQuietUntil([&program](Millis now) { return TimeCallWatchQuietUntil(program, now); });
  timers.Add("Zikandesuyo", 4800, [&program] { OnTimeCallRinging(program); });
  timers.Add("PemiruTaima", 1000, [&program] { OnCountdownTick(program); });
  timers.Add("Zikandesu", 5200, [&program] { OnCountdownCalling(program); });
  timers.Add("PemiruCall", 100, [&program] {
    program.SetTimerEnabled("PemiruCall", false);
    // This call takes the window over from a schedule call that no longer calls, whose
    // entry a click must not open any more.
    if (!program.TimerRunning("SkdlZikandesuyo")) program.call_up.SkdlCallOpenFrag = 0;
    ShowYobidasi(program);
  });
  InstallTimeCallMenus(program);
  InstallCountdownMenus(program);
  InstallCallUpWindow(program);
  InstallClockQuestions(program);
}

}  // namespace tocotte
