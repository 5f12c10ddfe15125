#pragma once
// The state every subsystem shares: the main window Tocotte, the hidden talk forms Talk and
// Talk2, and the module TocotteMain. Plain data, read and written directly by the behaviour
// of every subsystem; the one thread of the program means nothing here needs a lock.
//
// Types follow the data files: Int16 and Int32 stay that wide (arithmetic that could leave
// the range goes through Add16/Clamp16, which saturate), Value holds text, a number or
// nothing, std::string holds a text. Start values are the ones a fresh run begins with;
// those read from User07.tcx and Koe07.tcx are overwritten at start-up.
//
// Invariants every writer keeps:
// - every increase of PemirunoKigen is followed by a cap at 1000 (RaiseMood does both), every
//   decrease by a scolding by a floor at PemirunoKigenMin;
// - whenever Message changes, Messageft gets the same text (SetMessageText does both).

#include <array>
#include <string>

#include "core/int16.h"
#include "core/value.h"

namespace tocotte {

inline constexpr Int16 kMoodMax = 1000;
inline constexpr int kVoiceCount = 24;
// 10 in a sub-state variable means "nothing pending".
inline constexpr Int16 kNothingPending = 10;

// The talk-menu handlers that remember which variant they said last.
enum class TalkMenuVariant {
  kKyoumoKawaii,    // "今日も可愛いね"
  kTanomu,          // "頼む"
  kAnosaa,          // "あのさあ・・・"
  kKireinaKami,     // "きれいな髪だね"
  kCoffeeArigatou,  // "いつもコーヒー有り難う"
  kZenzen,          // "全然・・・"
  kImaichi,         // "いまいち"
  kMaamaa,          // "まあまあ"
  kSaikou,          // "最高！"
  kCount
};

struct Tocotte {
  // Shared with the other windows and modules, in declaration order.
  Int16 KaiwaCount = 5;       // seconds left before the message area is cleared
  Int16 KaiwaOffCount = 10;   // 2-second periods left in conversation mode
  Int16 Popupnosyurui = 0;    // the menu the next left click pops up; 0 = the talk menu
  Int16 Yobidasukaisuu = 2;   // repeat count of the countdown call
  Int16 TimerCount = 0;       // seconds left on the countdown timer
  Int16 PemiruTimerCount = 0; // minutes of the running countdown
  Value Yobidasukaisuua = 2;  // repeat count of the time call
  Int16 Yobidasukaisuub = 2;  // repeat count of the schedule call
  Int16 SetNowHour = 0;       // hour of the time call
  Int16 SetNowMin = 0;        // minute of the time call
  Int16 Bar234Frag = 0;       // face memory of the toolbar buttons Bar, Bar2, Bar3, Bar5, Bar6
  Int16 Bar2234Frag = 0;
  Int16 Bar3234Frag = 0;
  Int16 Bar5234Frag = 0;
  Int16 Bar6234Frag = 1;
  Int16 TipX = 15;            // screen twips per pixel, read at start
  Int16 Tipy = 15;
  Value UserName;             // from User07.tcx
  std::string UserAfterName;  // "さん", "君", "先輩", "様", "殿" or ""
  Int16 NowTocotteWindowState = 0;  // 10 after a resize or repaint
  std::array<Value, kVoiceCount + 1> W{};  // W[1] … W[24]: registered voice files; W[0] unused
  std::string KoeReserved;    // the last field of Koe07.tcx, kept as it was read
  Int16 PemirunoTyousi = 0;   // her condition today, drawn 0 … 5 at start
  Int16 PemirunoKigen = kMoodMax;       // mood; at or below 79 she sulks
  Int16 PemirunoKigenMin = -1000;       // floor after a scolding
  Int16 PemirunoKigenMainasu = 250;     // what one scolding takes off
  Int16 TunenitemaeFrag = 0;  // 1 = always on top
  Int16 Tmp = 0;              // result of the last always-on-top request
  Int16 TunenitemaeHyouziFrag = 0;  // 1 once start-up has finished
  Int16 GamenLeft = 0;        // window left, twips
  Int16 GamenHeight = 0;      // window top, twips (a top, despite the name)
  Int16 FSize = 9;            // message font size, points
  std::string FColor = "0";   // message colour, decimal 24-bit RGB
  std::string FStyleBold = "False";
  std::string FStyleItalic = "False";
  std::string FName;          // message font name

  // Controls drawn by the character window.
  std::string AnimeFrame;  // the frame file she shows
  bool Mune1Enabled = false;  // the invisible target over her chest
  std::string Caption = " Tocotte";  // the window's title: the conversation status
  std::string Message;    // the line she says (black shadow)
  std::string Messageft;  // the same line in the user's colour, one pixel up and left

  // Private sub-state that several subsystems rely on.
  Int16 StoryState = kNothingPending;  // the anecdote she is telling
  std::array<Int16, static_cast<int>(TalkMenuVariant::kCount)> talk_menu_variants = [] {
    std::array<Int16, static_cast<int>(TalkMenuVariant::kCount)> start{};
    start.fill(kNothingPending);
    return start;
  }();
  // Clock face memory: minute and hour last drawn, end of the second hand last drawn.
  Int16 clock_last_minute = 0;
  Int16 clock_last_hour = 0;
  Int16 clock_last_second = -1;
  Int16 clock_second_hand_x = 999;  // 999 = none drawn
  Int16 clock_second_hand_y = 999;
  Int16 clock_hour_hand_x = 0, clock_hour_hand_y = 0;
  Int16 clock_minute_hand_x = 0, clock_minute_hand_y = 0;
};

struct Talk {
  Int16 DousaFrag = 0;          // 1 while a granted action has not been finished by its caller
  Int16 HonyomuDousaFrag = 0;   // 1 when HonyomuDousa granted an interruption
  Int16 MesRes = 0;             // sub-state of the talk-form conversations
  Int16 Zzz = 1;                // read by a talk-form reply
  Int16 ZidouSyuuryouCount = 0; // tick counters of the two exit timers
  Int16 SokuSyuuryouCount = 0;
};

// Talk2 hosts the topic menus and timers; its state lives with those subsystems.
struct Talk2 {};

struct TocotteMain {
  Int16 KidouKaisuu = 0;         // completed runs; +1 at every normal exit
  Int32 SouKeikenti = 0;         // experience
  Int16 KoukaonFrag = 1;         // 1 = sound effects and voices on
  Int16 ZihouFrag = 1;           // 1 = hourly time signal on
  Int16 TaskTrayFrag = 0;        // 1 while the windows are hidden in the tray
  Int16 OtonasiiFrag = 0;        // 1 = quiet mode
  Int16 ChatMonitorOffFrag = 0;  // 1 when the user closed the chat monitor
  Value MemoKidouFrag = 0;       // 1 = open the memo at start
  Int16 MemoNowPage = 1;         // memo page
  Int16 SkdlKakuninFrag = 0;     // 1 = ask at start whether to open the schedule
  Value SyuunoMokuhyou;          // the user's answers to the weekday topics
  Value NorinoKotae;
  Value HeyanoKotae;
  Value SakebinoKotae;
  Value YasyokunoKotae;
  std::string ByoukinoKotae;
  Int16 WadaiRuikei = 0;         // random accumulator deciding when a click starts a topic
  Int16 CaptionMode = 0;         // 0: the next click sets the calendar captions; 1: phrases
  // Fields of User07.tcx that the program does not use, written back as they were read.
  std::array<Value, 6> UserReserved{};
  Int16 UserReservedNumber = 0;
};

// Raises the mood by delta and caps it at 1000.
inline void RaiseMood(Tocotte& tocotte, int delta) {
  Add16(tocotte.PemirunoKigen, delta);
  if (tocotte.PemirunoKigen > kMoodMax) tocotte.PemirunoKigen = kMoodMax;
}

// Takes PemirunoKigenMainasu off the mood, never below PemirunoKigenMin.
inline void ScoldMood(Tocotte& tocotte) {
  Add16(tocotte.PemirunoKigen, -static_cast<long long>(tocotte.PemirunoKigenMainasu));
  if (tocotte.PemirunoKigen < tocotte.PemirunoKigenMin) {
    tocotte.PemirunoKigen = tocotte.PemirunoKigenMin;
  }
}

inline void SetMessageText(Tocotte& tocotte, std::string text) {
  tocotte.Messageft = text;
  tocotte.Message = std::move(text);
}

}  // namespace tocotte
