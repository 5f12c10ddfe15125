/*
 * Wires the chat window into the program: InstallChatWindow registers two timers, the list's menus
 * and the form handlers, and each handler calls one of the helpers above with the shared Program.
 * Enter in the input box does one of three things: it answers a reading interruption, it hands the
 * line to the keyword responder on a 1400 ms KaiwaDelay tick, or it logs the line unanswered. A
 * right-click on the list offers a menu whose starter items get fresh captions from the dictionary
 * each time. Many paths share one pattern: set KaiwaCount 8 and KaiwaOffCount 9, call Dousa, go on
 * only when DousaFrag is 1, and clear it after LogTurn. UnloadChatWindow writes the log and
 * chat.tcx before it empties the list.
 */
#include "chat/chat_window.h"

#include <algorithm>
#include <array>

#include "chat/chat_file.h"
#include "chat/chatbot.h"
#include "chat/keyword_responder.h"
#include "core/chat_log.h"
#include "core/day_log.h"
#include "core/program.h"
#include "speech/gates.h"
#include "speech/reactions.h"
#include "speech/reading_lines.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

// The list sits below the 270-twip input box; menus of the list open at its top edge.
constexpr int kListTopPx = kChatInputHeightTwips / kTwipsPerPixel;
// A normal window whose inner height is below this keeps its previous layout and its remembered
// normal size.
constexpr int kLayoutMinHeightTwips = 600;

// The four starter items of Talk43. Each right-click with mood 80 or more gives them fresh
// captions from RandomStarter, and choosing one copies that caption into the input box.
constexpr std::array<std::string_view, 4> kYosyuuItems = {"mYosyuu(1)", "mYosyuu(2)",
                                                          "mYosyuu(3)", "mYosyuu(4)"};

struct InputSupportItem {
  const char* name;
  const char* caption;
};
// The input-support submenu (cmOhanasi). As with the starter items, choosing an entry copies its
// caption into the input box.
constexpr InputSupportItem kInputSupport[] = {
    {"cmAisatu", "あいさつ"},     {"cmNamaewoyobu", "呼ぶ"},     {"cmKiku", "聞く"},
    {"cmTanomu", "頼む"},         {"cmAnatanokoudou", "行動"},   {"cmMiru", "見る"},
    {"cmIku", "行く"},            {"cmPunipunisuru", "触る"},    {"cmSiraberu", "調べる"},
    {"cmTankensuru", "探検する"}, {"cmApuriKidou", "起動する"},
};

// Below(6) indexes this table, so the draw's range must match its six entries.
const Utterance kOpeningLines[] = {
    {Plain("ＯＫ！　人工無能＜Ｚｕｎｂｅｒａ＞を起動します～"), Expression::kNikottosuru, Voice::kUn},
    {Plain("はーい！　了解　人工無能＜Ｚｕｎｂｅｒａ＞を起動しますね"), Expression::kNikottosuru, Voice::kHai},
    {Plain("分かったわ　人工無能＜Ｚｕｎｂｅｒａ＞を起動いたします☆"), Expression::kKamiwokakiageru,
     Voice::kWakattawa},
    {Plain("じゃあ、人工無能＜Ｚｕｎｂｅｒａ＞を起動しますね・・・・"), Expression::kNikottosuru2, Voice::kNone},
    {Plain("それでは人工無能＜Ｚｕｎｂｅｒａ＞を起動しますね"), Expression::kSyaberi1, Voice::kNone},
    {Plain("はい・・了解～☆　人工無能＜Ｚｕｎｂｅｒａ＞を起動しまーす"), Expression::kSyaberi1, Voice::kHai},
};

// Also indexed by Below(6) and said through SayLine, so it needs exactly six entries.
constexpr std::string_view kSystemPromptLines[] = {
    "はい、どんな事でしょうか・・もう一度クリックして、システムメニューから選択して下さい",
    "くすくす、いいですよ、もう一度クリックして、システムメニューをポップアップさせてね！",
    "はーーい、了解しました☆　もう一度クリックしてシステムメニューから選んで下さいね・・・",
    "いいわよ～・・・・もう一度クリックして、次のシステムメニューから選んで下さいね・・・",
    "ＯＫ、ＯＫ、もう一度クリックするとシステムメニューがポップアップします～",
    "どうぞーーー（＾0＾　もう一度クリックすることで、システムメニューが開きます・・",
};

// Paired index for index with kReadingInterruptionLines: one draw r picks both the text and the
// voice, so the two tables must keep the same length of six.
constexpr Voice kReadingInterruptionVoices[] = {Voice::kNone, Voice::kOmatase, Voice::kNone,
                                                Voice::kNone, Voice::kOmatase, Voice::kNone};

void OnKaiwaDelay(Program& program) {
  // The timer is switched off before responding, so each enabling gives exactly one reply 1400 ms
  // later.
  program.timers.Find("KaiwaDelay").Disable();
  KeywordResponder(program);
}

// The caption the status tick shows next: it blinks while a follow-up is on offer and the
// time left to take it up runs short.
std::string StatusCaption(const Program& program) {
  const std::string& caption = program.tocotte.Caption;
  // With no follow-up on offer (Popupnosyurui 0), the caption is the plain name, whatever
  // KaiwaCount holds.
  if (program.tocotte.Popupnosyurui == 0) return " Tocotte";
  const Int16 count = program.tocotte.KaiwaCount;
  // KaiwaCount 2 to 4 flips between the two faces on every call, so with the 500 ms timer "
  // Tocotte(^0^" and " Tocotte(^o^" alternate and blink. A count of 0 or 1 shows the sweating face
  // steadily, and any other count keeps the current caption.
  if (count >= 2 && count <= 4) return caption == " Tocotte(^0^" ? " Tocotte(^o^" : " Tocotte(^0^";
  if (count == 0 || count == 1) return " Tocotte(^0^;";
  return caption;
}

void OnKaiwastatusTenmetu(Program& program) { program.tocotte.Caption = StatusCaption(program); }

void OpenChatFromMenu(Program& program) {
  const std::string caption = program.menus.Caption("mZinkouMunou");
  Ui& ui = program.ports.ui;
  // A minimised window stays minimised: she only says so, and the menu caption is logged as the
  // user's turn, with none of the opening below.
  if (ui.IsWindowVisible(kChatWindow) && ui.ShowState(kChatWindow) == WindowShowState::kMinimized) {
    SetMessageText(program.tocotte, "＜Ｚｕｎｂｅｒａ＞は最小化しています");
    program.chat_monitor.PendingUtterance = caption;
    LogTurn(program);
    return;
  }
  // chat.tcx is read first so that a saved state of 0 to 2 restores the saved geometry; -1
  // (nothing saved) shows the window in the default way.
  ReadChatFile(program);
  program.chat_monitor.file.ChatOpenFlag = 1;
  if (ui.IsWindowVisible(kChatWindow)) {
    ui.BringToFront(kChatWindow);
  } else if (program.chat_monitor.file.state >= 0 && program.chat_monitor.file.state <= 2) {
    RestoreChatWindow(program);
  } else {
    ShowChatWindow(program);
  }
  // The window is already shown at this point, so it stays open even when Dousa below does not let
  // her speak.
  program.main.ChatMonitorOffFrag = 0;
  program.tocotte.KaiwaCount = 8;
  program.tocotte.KaiwaOffCount = 9;
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  Say(program, kOpeningLines[program.ports.random.Below(6)]);
  program.tocotte.Popupnosyurui = 0;
  // The menu caption stands in for what the user said, so the log reads as an exchange.
  program.chat_monitor.PendingUtterance = caption;
  LogTurn(program);
  program.talk.DousaFrag = 0;
}

void SystemMenuPrompt(Program& program) {
  program.tocotte.KaiwaCount = 8;
  program.tocotte.KaiwaOffCount = 9;
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  SayLine(program, std::string(kSystemPromptLines[program.ports.random.Below(6)]));
  RandomReaction(program);
  // A nonzero Popupnosyurui makes StatusCaption show the follow-up faces; 148 is the value this
  // path sets.
  program.tocotte.Popupnosyurui = 148;
  program.chat_monitor.PendingUtterance = program.menus.Caption("mSystem");
  LogTurn(program);
  program.talk.DousaFrag = 0;
}

void PutCaptionIntoInput(Program& program, std::string_view item) {
  // The item's current caption goes into the box, not its fixed name, so a starter item gives the
  // phrase drawn at the last right-click.
  program.chat_monitor.TextInput() = program.menus.Caption(item);
}

void OnChatWindowResized(Program& program, WindowShowState state, int inner_width_px,
                         int inner_height_px) {
  ChatMonitor& chat = program.chat_monitor;
  // Minimised sizes are ignored, so both the layout and the remembered normal size survive
  // minimising.
  if (state == WindowShowState::kMinimized) return;
  const int width = inner_width_px * kTwipsPerPixel;
  const int height = inner_height_px * kTwipsPerPixel;
  // Only a normal window is held to the 600-twip minimum; a maximised one is laid out at any
  // height.
  if (state == WindowShowState::kNormal && height < kLayoutMinHeightTwips) return;
  chat.form.Control("TextInput").rect = {0, 0, width, kChatInputHeightTwips};
  // The list takes what remains under the input box, clamped at 0. For example, 600 twips of inner
  // height leave 330 twips for the list.
  chat.form.Control("Henzi").rect = {0, kChatInputHeightTwips, width,
                                     std::max(0, height - kChatInputHeightTwips)};
  if (state != WindowShowState::kNormal) return;
  // Only the normal state records the outer window size, converted to twips, so maximised sizes
  // never overwrite it.
  const PixelRect rect = program.ports.ui.WindowRect(kChatWindow);
  chat.normal_height = rect.height * kTwipsPerPixel;
  chat.normal_width = rect.width * kTwipsPerPixel;
}

void OnChatInputEnter(Program& program) {
  ChatMonitor& chat = program.chat_monitor;
  // Set first, so the typing flag already holds while the reading check and Dousa run.
  chat.ChatTypingFlag = 1;
  HonyomuDousa(program);
  // While she is reading and can be interrupted, the typed line is logged unanswered and she
  // closes the book; the responder is never called on this path.
  if (IsReadingInterruptible(program)) {
    const int r = program.ports.random.Below(6);
    SetMessageText(program.tocotte, LineText(program.tocotte, kReadingInterruptionLines[r]));
    PlayVoice(program, kReadingInterruptionVoices[r]);
    // The text moves into PendingUtterance and the box is cleared before LogTurn logs it.
    chat.PendingUtterance = std::move(chat.TextInput());
    chat.TextInput().clear();
    LogTurn(program);
    StartExpression(program, Expression::kHonwotoziru);
    program.tocotte.Popupnosyurui = 0;
    program.talk.HonyomuDousaFrag = 0;
    return;
  }
  Dousa(program);
  // When she can speak, the line is logged now. The box is left filled because KeywordResponder
  // takes its text on the KaiwaDelay tick.
  if (program.talk.DousaFrag == 1) {
    LogTypedLine(program);
    program.timers.Find("KaiwaDelay").Enable();
    return;
  }
  // She cannot talk now: she shows a puzzled message, the line is logged unanswered, and
  // timAtodekiku is enabled.
  SetMessageText(program.tocotte, "＜・・・？＞");
  chat.PendingUtterance = std::move(chat.TextInput());
  chat.TextInput().clear();
  LogTurn(program);
  program.SetTimerEnabled("timAtodekiku", true);
}

void OnChatListMouseDown(Program& program, MouseButton button, int x_px) {
  program.chat_monitor.ChatTypingFlag = 1;
  program.SetTimerEnabled("SkdlKakuninSuruka", false);
  // Turning to the chat gives up registering an application.
  program.ports.ui.SetWindowVisible(kApplicationWindow, false);
  // While Wadai2 is idle, each click adds 0 to 4 to WadaiRuikei. Once the total passes 15 it
  // resets, and Wadai2 starts when a 0 to 9 draw is above 3 (six chances in ten).
  if (!program.TimerRunning("Wadai2")) {
    Add16(program.main.WadaiRuikei, program.ports.random.Below(5));
    if (program.main.WadaiRuikei > 15) {
      if (program.ports.random.Below(10) > 3) program.SetTimerEnabled("Wadai2", true);
      program.main.WadaiRuikei = 0;
    }
  }
  if (button == MouseButton::kRight) {
    // With mood 80 or above the full Talk43 menu opens with fresh starter captions. Below 80 only
    // Talk20 is offered and the running total is reset.
    if (program.tocotte.PemirunoKigen >= 80) {
      for (std::string_view item : kYosyuuItems) {
        program.menus.SetCaption(item, RandomStarter(program));
      }
      program.ports.ui.PopupMenu(kChatWindow, program.menus.Entries("Talk43"), x_px, kListTopPx,
                                 MenuAlign::kLeft);
    } else {
      program.main.WadaiRuikei = 0;
      program.ports.ui.PopupMenu(kChatWindow, program.menus.Entries("Talk20"), x_px, kListTopPx,
                                 MenuAlign::kLeft);
    }
  } else if (button == MouseButton::kLeft) {
    // A left click clears MesRes and stops Wadai2.
    program.talk.MesRes = 0;
    program.SetTimerEnabled("Wadai2", false);
  }
}

}  // namespace

// Every lambda below captures program by reference, so program must outlive all the timers and
// handlers registered here.
void InstallChatWindow(Program& program) {
  InstallDayLog(program);
  // In this file only OnChatInputEnter enables KaiwaDelay, and its own tick disables it.
  program.timers.Add("KaiwaDelay", 1400, [&program] { OnKaiwaDelay(program); });
  Timer status = program.timers.Add("KaiwastatusTenmetu", 500,
                                    [&program] { OnKaiwastatusTenmetu(program); });
  // A tick that would leave the caption as it is changes nothing: most of the time no
  // follow-up is on offer, or there is still plenty of time to take it up.
  status.SetQuietUntil([&program](Millis now) -> std::optional<Millis> {
    // The tick is due at once only when the caption would change; otherwise it stays quiet.
    if (StatusCaption(program) == program.tocotte.Caption) return std::nullopt;
    return now;
  });
  status.Enable();

  MenuBook& menus = program.menus;
  menus.AddItem("mZinkouMunou", "人工無能＜Ｚｕｎｂｅｒａ00＞を起動する");
  menus.AddItem("mSystem", "■システムメニュー■　（人工無能起動等）");
  program.AddMenuHandler("mZinkouMunou", [&program] { OpenChatFromMenu(program); });
  program.AddMenuHandler("mSystem", [&program] { SystemMenuPrompt(program); });

  menus.AddItem("cmKaiwanyuuryoku", "会話入力");
  menus.AddItem("cmOhanasi", "入力支援");
  menus.AddItem("cmKaiwakuria", "入力削除");
  menus.AddItem("cmMenyutoziru", "メニューを閉じる");
  // Talk43 is built in order: the input entry, a separator, the four starter items, a separator,
  // then support, clear, log list, a separator and close.
  std::vector<std::string> talk43 = {"cmKaiwanyuuryoku", "-"};
  for (std::string_view item : kYosyuuItems) {
    menus.AddItem(std::string(item), "予習");
    talk43.emplace_back(item);
    // item views a string literal from kYosyuuItems, so the view captured by value stays valid.
    program.AddMenuHandler(std::string(item), [&program, item] { PutCaptionIntoInput(program, item); });
  }
  std::vector<std::string> support;
  for (const InputSupportItem& entry : kInputSupport) {
    menus.AddItem(entry.name, entry.caption);
    support.emplace_back(entry.name);
    // name views the string literal in kInputSupport, so the captured view outlives this loop.
    const std::string_view name = entry.name;
    program.AddMenuHandler(entry.name, [&program, name] { PutCaptionIntoInput(program, name); });
  }
  menus.DefineMenu("cmOhanasi", support);
  talk43.insert(talk43.end(),
                {"-", "cmOhanasi", "cmKaiwakuria", "cmKaiwaroguitiran", "-", "cmMenyutoziru"});
  menus.DefineMenu("Talk43", talk43);
  program.AddMenuHandler("cmKaiwakuria", [&program] { program.chat_monitor.TextInput().clear(); });
  program.AddMenuHandler("cmKaiwanyuuryoku", [] {});
  program.AddMenuHandler("cmMenyutoziru", [] {});

  menus.AddItem("mGomenne", "ごめんね");
  menus.AddItem("mNandeOkoruno", "何で怒るの？");
  menus.DefineMenu("Talk20", {"mGomenne", "mNandeOkoruno"});

  auto on = [&program](std::string_view control, FormEventKind kind, Program::FormHandler handler) {
    program.AddFormHandler(kChatWindow, control, kind, std::move(handler));
  };
  // Any change, key press or click in the box marks the user as typing.
  auto typing = [&program](const FormEvent&) { program.chat_monitor.ChatTypingFlag = 1; };
  on("TextInput", FormEventKind::kTextChanged, typing);
  on("TextInput", FormEventKind::kKeyPress, typing);
  on("TextInput", FormEventKind::kMouseDown, typing);
  on("TextInput", FormEventKind::kEnter, [&program](const FormEvent&) { OnChatInputEnter(program); });
  on("Henzi", FormEventKind::kMouseDown, [&program](const FormEvent& event) {
    OnChatListMouseDown(program, event.button, event.x_px);
    // Focus returns to the input box after every click on the list.
    program.chat_monitor.form.SetFocus("TextInput");
  });
  on("", FormEventKind::kCloseRequest, [&program](const FormEvent&) {
    // A blank line is added before unloading, so what this closing appends to the day's log ends
    // with an empty line.
    AddMonitorLine(program, "");
    UnloadChatWindow(program);
  });
  on("", FormEventKind::kResize, [&program](const FormEvent& event) {
    OnChatWindowResized(program, event.state, event.width_px, event.height_px);
  });
}

void UnloadChatWindow(Program& program) {
  ChatMonitor& chat = program.chat_monitor;
  // A window that is not loaded is left alone, so a second unload writes neither file again.
  if (!chat.loaded) return;
  program.main.ChatMonitorOffFrag = 1;
  // The log and chat.tcx are written before the rows are cleared; clearing first would leave
  // nothing to append.
  AppendLog(program);
  WriteChatFile(program);
  chat.HenziList().ClearRows();
  chat.loaded = false;
  program.ports.ui.SetWindowVisible(kChatWindow, false);
}

}  // namespace tocotte
