/*
 * Runs the toolbar column beside her. A press sets a two-state button's face to 3 and records in
 * the button's Tocotte flag whether its face was 4. The release reads that flag back through
 * RunAction, which swaps the face between 2 and 4, says and logs the matching line, and calls the
 * memo, schedule or launcher hook or sets the sound flag. The timer button instead runs its own
 * countdown conversation or stops the countdown, and the TimerOff timer resets it once the
 * question is over. The tray button enables AutoIcon, whose single tick hides her windows.
 * TrayModeLeave brings the windows back, and the tray menu reuses the toolbar through a simulated
 * click.
 */
#include "character/toolbar.h"

#include "speech/gates.h"
#include "core/chat_log.h"
#include "core/program.h"
#include "core/chat_monitor.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

constexpr char kTrayTip[] = "とこっと・ぺみるちゃん";

struct TwoStateButton {
  ToolbarButton button;
  // Written on press (1 when the face was 4) and read on release, so press and release must come
  // as a pair; a right-button press does not write it.
  Int16 Tocotte::*flag;
  const char* line_a;  // released from face 2
  const char* line_b;  // released from face 4
};

// Left click on a face-2 memo: press stores 0 and sets face 3; release gives from_face_2 true,
// face 4, "メモを開きました" and memo_button(true). kBar6's null line_a is never read, because RunAction
// sends the timer to its own actions first.
const TwoStateButton kButtons[] = {
    {ToolbarButton::kBar, &Tocotte::Bar234Frag, "＜メモを開きました＞", "＜メモを閉じました＞"},
    {ToolbarButton::kBar2, &Tocotte::Bar2234Frag, "＜ｽｹｼﾞｭｰﾙ帳を開きました＞",
     "＜ｽｹｼﾞｭｰﾙ帳を閉じました＞"},
    {ToolbarButton::kBar3, &Tocotte::Bar3234Frag, "＜効果音と音声をＯＦＦにしました＞",
     "＜効果音と音声をＯＮにしました＞"},
    {ToolbarButton::kBar5, &Tocotte::Bar5234Frag, "＜ランチャーを起動しました＞",
     "＜ランチャーを終了しました＞"},
    {ToolbarButton::kBar6, &Tocotte::Bar6234Frag, nullptr, "＜タイマーをＯＦＦにしました＞"},
};

// Linear search over kButtons; a button not listed (the tray button, kCount) gives nullptr, and
// press and release then stop.
const TwoStateButton* Find(ToolbarButton button) {
  for (const TwoStateButton& entry : kButtons) {
    if (entry.button == button) return &entry;
  }
  return nullptr;
}

void SayAndLogLine(Program& program, const std::string& line) {
  SayLine(program, line);
  LogPemiruLine(program);
}

// Each of these four tables has exactly six entries, because every pick uses Below(6); a table
// resized without changing that index would read out of range.
const Line kTimerReadingLines[] = {
    Plain("ええと　なんですか？ ぺみるちゃんタイマーの設定ですか？"),
    Plain("・・・ちょっと待って下さいね　ぺみるちゃんタイマーの設定をするんですか？"),
    {"あ　ごめんなさい　呼びました？", true, " ぺみるちゃんタイマーですね"},
    Plain("はーーい　本しまいますのでちょっと待って下さいね　タイマーの設定ですね？"),
    Plain("あ　すいません　おまたせしましたっ！　ぺみるちゃんタイマーの設定をするんですか？"),
    {"何か御用ですか？", true, "ぺみるちゃんタイマーの設定をするんですか？"},
};

const Utterance kTimerLines[] = {
    {Plain("えーーと、それじゃあ何分後にお呼びしましょうか？"), Expression::kSyaberi1},
    {Plain("ぺみるちゃんタイマーを使うのですね　何分後に呼べばいいのですか？"), Expression::kNikottosuru2},
    {{"はーい　ぺみるちゃんタイマーですね　どれくらいしたら呼びましょうか　", true, ""},
     Expression::kNikottosuru},
    {Plain("しょうがないなー（笑）　それじゃ何分後に呼べばいいんです？"), Expression::kNikottosuru2},
    {{"ＯＫ！", true, "どれくらいたったら呼びましょうか？"}, Expression::kSyaberi1},
    {{"くすくす　今日は機嫌がいいから言う事聞いちゃいます　タイマーの設定ですね", true,
      "・・・で何時に呼びますか？"},
     Expression::kNikottosuru2},
};

const Line kTimerSulkingReadingLines[] = {
    Plain("えーーーなんですか？今、本を読んでいたのに・・・・"),
    Plain("・・・えーーーぺみるちゃんタイマーの設定をするの？"),
    {"なんだか　気が進まないなーー", true, " "},
    Plain("あれ　ぺみるちゃんタイマーの設定をするんですか？"),
    Plain("ぺみるちゃんタイマーの設定をするんですか？　・・・・"),
    {"何か御用ですか？", true, "ぺみるちゃんタイマーの設定をするんですか？"},
};

const Utterance kTimerRefusals[] = {
    {Plain("ごめんねー　今、そんな気分じゃないの・・・"), Expression::kMetenninaru},
    {Plain("ぷんぷん・・・"), Expression::kPunpunsuru},
    {{"ぺみるちゃんタイマーですね　今は使用できませーーん　", true, ""}, Expression::kPunpunsuru},
    {Plain("もう少し待ってから呼んでくれませんか？"), Expression::kPunpunsuru},
    {{"ぺみるちゃんタイマーは現在使用不可です　", true, ""}, Expression::kSyaberi1},
    {{"えーーーだって・・・　", true, "・・・"}, Expression::kPunpunsuru},
};

// The book closes when a button interrupts her reading.
bool InterruptReading(Program& program, const Line* lines) {
  // HonyomuDousa runs first so the reading state is current; when she cannot be interrupted
  // nothing is said and false comes back. Otherwise a random line is said, the book-closing
  // expression starts and HonyomuDousaFrag is cleared.
  HonyomuDousa(program);
  if (!IsReadingInterruptible(program)) return false;
  SayAndLogLine(program, LineText(program.tocotte, lines[program.ports.random.Below(6)]));
  StartExpression(program, Expression::kHonwotoziru);
  program.talk.HonyomuDousaFrag = 0;
  return true;
}

// The countdown conversation: she asks how many minutes; the next click offers them.
void TimerActionA(Program& program, bool change_faces) {
  auto show_set_face = [&] {
    if (change_faces) program.toolbar.Face(ToolbarButton::kBar6) = 4;
  };
  Tocotte& t = program.tocotte;
  // Set before any branch, so every path of the timer question leaves the conversation counters at
  // 7 and 10, unlike the 8 and 9 a press sets for the other buttons.
  t.KaiwaCount = 7;
  t.KaiwaOffCount = 10;
  // Mood 80 or more: she agrees. At 79 or less she closes any book with a sulking line and may
  // refuse; the face is never set there, so it stays at the pressed face 3.
  if (t.PemirunoKigen > 79) {
    HonyomuDousa(program);
    if (program.talk.HonyomuDousaFrag == 1 && program.TimerRunning("Khonwoyomu")) {
      if (!IsReadingInterruptible(program)) return;  // busy with the book: the button stays down
      SayAndLogLine(program, LineText(t, kTimerReadingLines[program.ports.random.Below(6)]));
      StartExpression(program, Expression::kHonwotoziru);
      // Popupnosyurui 10 marks the minutes question as open; OnTimerOff does nothing while it
      // holds.
      t.Popupnosyurui = 10;
      program.talk.HonyomuDousaFrag = 0;
      show_set_face();
      return;
    }
    Dousa(program);
    if (program.talk.DousaFrag == 1) {
      Say(program, kTimerLines[program.ports.random.Below(6)]);
      LogPemiruLine(program);
      program.talk.DousaFrag = 0;
    } else {
      SayAndLogLine(program, "＜タイマーの設定を行います＞");
    }
    show_set_face();
    // TimerOff now ticks each second and ends the timer's state once Popupnosyurui leaves 10.
    program.SetTimerEnabled("TimerOff", true);
    t.Popupnosyurui = 10;
    return;
  }
  InterruptReading(program, kTimerSulkingReadingLines);
  Dousa(program);
  if (program.talk.DousaFrag == 1) {
    // The refusal clears Popupnosyurui, so a question left open earlier no longer counts as open.
    Say(program, kTimerRefusals[program.ports.random.Below(6)]);
    LogPemiruLine(program);
    t.Popupnosyurui = 0;
    program.talk.DousaFrag = 0;
  }
}

// The timer's other action, reached on release from face 4 or by a right click while its flag is
// 1.
void TimerActionB(Program& program) {
  program.tocotte.KaiwaCount = 7;
  program.tocotte.KaiwaOffCount = 10;
  SayAndLogLine(program, "＜タイマーをＯＦＦにしました＞");
  // A countdown that is calling stops calling with it.
  program.SetTimerEnabled("PemiruTaima", false);
  program.SetTimerEnabled("Zikandesu", false);
  // Clearing TimerCount also makes the tool tip fall back to its "なし" text, because PemiruTaima no
  // longer runs.
  program.tocotte.TimerCount = 0;
  program.tocotte.Popupnosyurui = 0;
}

void RunAction(Program& program, const TwoStateButton& entry, bool from_face_2,
               bool change_faces) {
  // The timer goes first because its entry has no line_a; from face 4 the face is set to 2 before
  // the countdown is stopped.
  if (entry.button == ToolbarButton::kBar6) {
    if (from_face_2) {
      TimerActionA(program, change_faces);
    } else {
      if (change_faces) program.toolbar.Face(ToolbarButton::kBar6) = 2;
      TimerActionB(program);
    }
    return;
  }
  // Faces swap 2 to 4 and 4 to 2; change_faces is false only for the right-click path.
  if (change_faces) program.toolbar.Face(entry.button) = from_face_2 ? 4 : 2;
  SayAndLogLine(program, from_face_2 ? entry.line_a : entry.line_b);
  // Face 4 on the sound button means muted: leaving face 2 sets KoukaonFrag 0, which matches the
  // "ＯＦＦ" line and tool tip.
  if (entry.button == ToolbarButton::kBar3) program.main.KoukaonFrag = from_face_2 ? 0 : 1;
  if (entry.button == ToolbarButton::kBar) program.memo_button(from_face_2);
  if (entry.button == ToolbarButton::kBar2) program.schedule_button(from_face_2);
  if (entry.button == ToolbarButton::kBar5) program.launcher_button(from_face_2);
}

// Ticks every 1000 ms while enabled. Once the question is no longer open, it puts the timer back
// to face 2 and stops the countdown. It sets the flag to 1, so a later right click runs
// TimerActionB. Then it disables itself.
void OnTimerOff(Program& program) {
  if (program.tocotte.Popupnosyurui == 10) return;
  program.toolbar.Face(ToolbarButton::kBar6) = 2;
  program.tocotte.Popupnosyurui = 0;
  program.SetTimerEnabled("PemiruTaima", false);
  program.tocotte.TimerCount = 0;
  program.tocotte.Bar6234Frag = 1;
  program.SetTimerEnabled("TimerOff", false);
}

// Her tray icon's menu: what a click on her toolbar would do, reached without her window.
struct TrayItem {
  // The key its handler is registered under in InstallTrayMenu.
  const char* name;
  const char* caption;
  // Empty for the chat window item, which has its own handler.
  std::optional<ToolbarButton> button;  // the toolbar button it stands for
};
constexpr char kTrayShowItem[] = "mTrayHyouzi";
constexpr char kTrayExitItem[] = "mTraySyuuryou";
const TrayItem kTrayItems[] = {
    {"mTrayOsyaberi", "おしゃべり（チャット画面）", std::nullopt},
    {"mTraySkdl", "スケジュール帳", ToolbarButton::kBar2},
    {"mTrayMemo", "メモ帳", ToolbarButton::kBar},
    {"mTrayLauncher", "ランチャー", ToolbarButton::kBar5},
};

// Press and release together, so faces, flags, spoken lines and hooks all behave as for a left
// click on her toolbar.
void ClickToolbarButton(Program& program, ToolbarButton button) {
  OnToolbarPress(program, button, MouseButton::kLeft);
  OnToolbarRelease(program, button, MouseButton::kLeft);
}

void ShowTrayMenu(Program& program) {
  // The first item's caption follows TaskTrayFrag: show her when she is in the tray, hide her
  // otherwise.
  const bool in_tray = program.main.TaskTrayFrag == 1;
  std::vector<MenuEntry> entries;
  entries.push_back({kTrayShowItem, in_tray ? "ぺみるちゃんを表示する" : "タスクトレイにしまう"});
  entries.push_back({"-", "-"});
  for (const TrayItem& item : kTrayItems) entries.push_back({item.name, item.caption});
  entries.push_back({"-", "-"});
  entries.push_back({kTrayExitItem, "終了する"});
  program.ports.ui.PopupMenu(kTrayIcon, entries, 0, 0, MenuAlign::kLeft);
}

void InstallTrayMenu(Program& program) {
  program.AddMenuHandler(kTrayShowItem, [&program] {
    if (program.main.TaskTrayFrag == 1) {
      TrayModeLeave(program);
    } else {
      GoToTray(program);
    }
  });
  for (const TrayItem& item : kTrayItems) {
    // Capturing item by reference holds because kTrayItems is a namespace-scope array that lives
    // as long as the program.
    program.AddMenuHandler(item.name, [&program, &item] {
      if (item.button) {
        ClickToolbarButton(program, *item.button);
      } else {
        // Leaving the tray first makes her main window visible before the chat window is shown and
        // raised.
        if (program.main.TaskTrayFrag == 1) TrayModeLeave(program);
        ShowChatWindow(program);
        program.ports.ui.BringToFront(kChatWindow);
      }
    });
  }
  // Exit goes through the same handler as the main menu's exit item.
  program.AddMenuHandler(kTrayExitItem, [&program] { program.OnMenuItemChosen("mSyuuryousuru"); });
}

}  // namespace

void InstallToolbar(Program& program) {
  Timer timer_off = program.timers.Add("TimerOff", 1000, [&program] { OnTimerOff(program); });
  // Mirrors OnTimerOff's early return: no time is reported while Popupnosyurui is 10.
  timer_off.SetQuietUntil([&program](Millis now) -> std::optional<Millis> {
    if (program.tocotte.Popupnosyurui == 10) return std::nullopt;
    return now;
  });
  program.timers.Add("AutoIcon", 200, [&program] {
    // Disabled on its first tick, so each GoToTray hides the windows once, 200 ms later.
    program.SetTimerEnabled("AutoIcon", false);
    TrayModeEnter(program);
  });
  program.menus.AddItem("mTaskTray", "■■■タスクトレイ化する■■■");
  program.AddMenuHandler("mTaskTray", [&program] { GoToTray(program); });
  InstallTrayMenu(program);
}

void OnToolbarPress(Program& program, ToolbarButton button, MouseButton mouse) {
  Tocotte& t = program.tocotte;
  // The tray button uses only the left mouse button; its press sets face 1 and shorter
  // conversation counters, and its release calls GoToTray.
  if (button == ToolbarButton::kBar1) {
    if (mouse != MouseButton::kLeft) return;
    t.KaiwaCount = 4;
    t.KaiwaOffCount = 5;
    program.toolbar.Face(button) = 1;
    return;
  }
  const TwoStateButton* entry = Find(button);
  // A non-left press returns before the flag is written, so a right-click release reads the flag
  // left by the last left press or by OnTimerOff.
  if (!entry || mouse != MouseButton::kLeft) return;
  // Every button but the sound button adds 2 to SouKeikenti; the timer skips the counters because
  // TimerActionA sets its own.
  if (button != ToolbarButton::kBar3) Add32(program.main.SouKeikenti, 2);
  if (button != ToolbarButton::kBar6) {
    t.KaiwaCount = 8;
    t.KaiwaOffCount = 9;
  }
  int& face = program.toolbar.Face(button);
  t.*(entry->flag) = face == 4 ? 1 : 0;
  face = 3;
}

void OnToolbarRelease(Program& program, ToolbarButton button, MouseButton mouse) {
  if (button == ToolbarButton::kBar1) {
    if (mouse != MouseButton::kLeft) return;
    GoToTray(program);
    return;
  }
  const TwoStateButton* entry = Find(button);
  // Only buttons listed in kButtons get this far.
  if (!entry) return;
  const bool flag = program.tocotte.*(entry->flag) == 1;
  if (mouse != MouseButton::kLeft) {
    // A right click on the timer runs what its flag says without touching the faces.
    if (button == ToolbarButton::kBar6 && mouse == MouseButton::kRight) {
      RunAction(program, *entry, !flag, false);
    }
    return;
  }
  RunAction(program, *entry, !flag, true);
}

std::string ToolbarToolTip(const Program& program, ToolbarButton button) {
  // The tool tips of the memo and sound buttons depend on the face: 4 means opened or muted.
  const int face = program.toolbar.Face(button);
  switch (button) {
    case ToolbarButton::kBar1: return "タスクトレイへ";
    case ToolbarButton::kBar: return face == 4 ? "メモ　ＯＰＥＮ" : "メモ　ＣＬＯＳＥ";
    case ToolbarButton::kBar2: {
      const auto [today, tomorrow] = program.schedule_counts();
      if (today == 0 && tomorrow == 0) return "今日、明日の予定なし";
      if (today == 0) return "今日の予定なし　明日の予定　" + std::to_string(tomorrow);
      if (tomorrow == 0) return "今日の予定　" + std::to_string(today) + "　明日の予定なし";
      return "今日の予定　" + std::to_string(today) + "　明日の予定　" + std::to_string(tomorrow);
    }
    case ToolbarButton::kBar3: return face == 4 ? "効果音と音声　ＯＦＦ" : "効果音と音声　ＯＮ";
    case ToolbarButton::kBar5: {
      const std::array<int, 4> counts = program.launcher_counts();
      return "登録データ　フォルダ " + std::to_string(counts[0]) + "　ファイル " +
             std::to_string(counts[1]) + "　メールアドレス　" + std::to_string(counts[2]) +
             "　ＵＲＬ　" + std::to_string(counts[3]);
    }
    case ToolbarButton::kBar6: {
      if (!program.TimerRunning("PemiruTaima")) return "ぺみるちゃんタイマー設定　なし";
      const int minutes = program.tocotte.PemiruTimerCount;
      const int left = program.tocotte.TimerCount;
      if (left == 0) return "ぺみるちゃんタイマー設定時間です！";
      // Under a minute the seconds are shown; otherwise whole minutes, truncated: 150 left gives
      // "約 2分程".
      if (left < 60) {
        return "ぺみるちゃんタイマー設定　" + std::to_string(minutes) + "分　あと " +
               std::to_string(left) + "秒でお呼びします";
      }
      return "ぺみるちゃんタイマー設定　" + std::to_string(minutes) + "分　あと約 " +
             std::to_string(left / 60) + "分程でお呼びします";
    }
    // kCount is no button; it falls out of the switch to an empty tip.
    case ToolbarButton::kCount: break;
  }
  return {};
}

void OnMainWindowResized(Program& program) {
  // The tray button's face goes back to 0, and always-on-top is applied again only when
  // TunenitemaeHyouziFrag is 1.
  program.toolbar.Face(ToolbarButton::kBar1) = 0;
  program.tocotte.NowTocotteWindowState = 10;
  if (program.tocotte.TunenitemaeHyouziFrag == 1) {
    program.tocotte.Tmp = static_cast<Int16>(
        program.ports.ui.SetTopMost(kMainWindow, program.tocotte.TunenitemaeFrag == 1));
  }
}

void OnMainWindowExposed(Program& program) {
  program.tocotte.NowTocotteWindowState = 10;
  // Applied on every expose, unlike a resize, with the result kept in Tmp.
  program.tocotte.Tmp = static_cast<Int16>(
      program.ports.ui.SetTopMost(kMainWindow, program.tocotte.TunenitemaeFrag == 1));
}

void GoToTray(Program& program) {
  // Face 2 shows the way at once; the hiding itself waits for AutoIcon.
  program.toolbar.Face(ToolbarButton::kBar1) = 2;
  program.SetTimerEnabled("AutoIcon", true);
}

// Without a tray to come back from, the windows stay where they are: a window hidden into a
// tray that does not exist could not be brought back.
void TrayModeEnter(Program& program) {
  Ui& ui = program.ports.ui;
  // Face 0 comes back on both paths, so the button does not stay at 2 when there is no tray.
  program.toolbar.Face(ToolbarButton::kBar1) = 0;
  if (!ui.TrayAvailable()) {
    // no_tray_told lets the notice print only once per run.
    if (!program.toolbar.no_tray_told) {
      program.toolbar.no_tray_told = true;
      MonitorPrint(program.chat_monitor,
                   "■information:このデスクトップにはタスクトレイが無いため、画面はそのまま表示しておきます・・・");
    }
    return;
  }
  ui.ShowTrayIcon(kTrayTip);
  program.main.TaskTrayFrag = 1;
  // Every window of hers goes with her (the launcher, the web collection, ...).
  program.toolbar.hidden_in_tray.clear();
  for (const std::string& window : ui.VisibleWindows()) {
    // The main and chat windows are hidden below instead of being listed. TrayModeLeave always
    // shows the main window and shows the chat window only when ChatMonitorOffFrag is 0.
    if (window == kMainWindow || window == kChatWindow) continue;
    program.toolbar.hidden_in_tray.push_back(window);
    ui.SetWindowVisible(window, false);
  }
  ui.SetWindowVisible(kChatWindow, false);
  ui.SetWindowVisible(kMainWindow, false);
}

void OnTrayIconClicked(Program& program, TrayClick click) {
  // Any other click kind does nothing.
  if (click == TrayClick::kLeft) TrayModeLeave(program);
  if (click == TrayClick::kRight) ShowTrayMenu(program);
}

void OnStartedAgain(Program& program) {
  Ui& ui = program.ports.ui;
  // Out of the tray only when she is in it: leaving it also clears her line.
  if (program.main.TaskTrayFrag == 1 || !ui.IsWindowVisible(kMainWindow)) TrayModeLeave(program);
  ui.BringToFront(kMainWindow);
  if (ui.IsWindowVisible(kChatWindow)) ui.BringToFront(kChatWindow);
}

void TrayModeLeave(Program& program) {
  Ui& ui = program.ports.ui;
  const PixelRect where = ui.WindowRect(kMainWindow);
  // Placing the window at its own rect in normal state brings a minimised window back at the same
  // place.
  ui.PlaceWindow(kMainWindow, where, WindowShowState::kNormal);
  program.toolbar.Face(ToolbarButton::kBar1) = 0;
  program.tocotte.Message.clear();
  program.tocotte.Messageft.clear();
  program.main.TaskTrayFrag = 0;
  ui.SetWindowVisible(kMainWindow, true);
  if (program.main.ChatMonitorOffFrag == 0) ShowChatWindow(program);
  for (const std::string& window : program.toolbar.hidden_in_tray) ui.SetWindowVisible(window, true);
  // Cleared so a second TrayModeLeave does not show windows that were hidden since by other means.
  program.toolbar.hidden_in_tray.clear();
}

}  // namespace tocotte
