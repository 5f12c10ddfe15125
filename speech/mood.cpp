/*
 * Installs the mood-recovery timer and the menu handlers for the two apology answers and for the
 * quiet and chatty settings. Both apology answers go through ApologyTurn. It first tries to
 * interrupt her reading with an apologetic line. Otherwise it asks Dousa for a fresh grant and
 * says one of six lines. The mood change runs afterward in every case. The quiet setting answers
 * through ReadyToReact and PerformReply when she is free; while a sequence runs, it only records
 * the setting and logs a bracketed notice.
 */
#include "speech/mood.h"

#include "speech/gates.h"
#include "core/chat_log.h"
#include "speech/reactions.h"
#include "core/program.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

// +1 each second until she is fully herself again.
void OnKigenCount(Program& program) {
  Add16(program.tocotte.PemirunoKigen, 1);
  // The timer switches itself off on the tick that passes kMoodMax, and that last step is clamped
  // back to kMoodMax.
  if (program.tocotte.PemirunoKigen > kMoodMax) {
    program.tocotte.PemirunoKigen = kMoodMax;
    program.SetTimerEnabled("KigenCount", false);
  }
}

const Line kApologyReadingLines[] = {
    Plain("なんでしょう・・・・？ "),
    Plain("・・・ちょっと待って下さいね"),
    {"そういえば・・・呼びました？", true, " "},
    Plain("はいはい　本しまいますのでちょっと待って下さいね"),
    Plain("あ　すいません・・・・・・"),
    {"何か御用ですか？", true, ""},
};
// Indexed with the same random r as kApologyReadingLines so that each line plays its matching
// voice; both arrays must keep six entries.
constexpr Voice kApologyReadingVoices[] = {Voice::kNone, Voice::kHai,     Voice::kNone,
                                           Voice::kHai,  Voice::kOmatase, Voice::kNone};

const Utterance kGomenneLines[] = {
    {Plain("もーーー・・・・・・"), Expression::kPunpunsuru, Voice::kMou},
    {Plain("だめだめ　・・・今お話するような気分じゃないの・・・"), Expression::kNone, Voice::kSirimasen},
    {Plain("しーーーん・・・")},
    {Plain("・・・本当にそう思ってる？")},
    {Plain("ぷーーー（ふくれっつら）")},
    {Plain("・・・・・（機嫌直してあげようかな・・・）")},
};

const Utterance kNandeOkoruLines[] = {
    {Plain("もーーー知りません・・・・・・（あーーーあ、　これじゃあ、仲直りは出来ないな・・・・・・）"),
     Expression::kPunpunsuru, Voice::kMou},
    {Plain("だって・・・"), Expression::kMetenninaru, Voice::kSirimasen},
    {Plain("知ってるくせにーーー・・・（アホ！）"), Expression::kPunpunsuru, Voice::kMou},
    {Plain("・・・よーーく考えてくださいね・・・"), Expression::kMetenninaru, Voice::kSirimasen},
    {Plain("もう、知らない！"), Expression::kPunpunsuru, Voice::kSirimasen},
    {Plain("・・・・・（あーーあ、当分仲直り出来そうにないなーーーー）"), Expression::kMetenninaru,
     Voice::kMou},
};

// One answer of the apology menu; the mood changes whatever she could say.
void ApologyTurn(Program& program, const char* item, const Utterance (&lines)[6],
                 void (*mood)(Program&)) {
  // With the display clock, KaiwaCount 5 clears the line on the sixth one-second tick.
  // KaiwaOffCount 8 ends conversation mode on the ninth two-second tick.
  program.tocotte.KaiwaCount = 5;
  program.tocotte.KaiwaOffCount = 8;
  program.chat_monitor.PendingUtterance = program.menus.Caption(item);
  HonyomuDousa(program);
  // The reading branch needs both the grant and the running reading loop, because HonyomuDousa can
  // leave an older HonyomuDousaFrag set when it refuses.
  if (program.talk.HonyomuDousaFrag == 1 && program.TimerRunning("Khonwoyomu")) {
    StartExpression(program, Expression::kHonwotoziru);
    const int r = program.ports.random.Below(6);
    SayLine(program, LineText(program.tocotte, kApologyReadingLines[r]));
    PlayVoice(program, kApologyReadingVoices[r]);
    LogTurn(program);
    program.tocotte.Popupnosyurui = 0;
    program.talk.HonyomuDousaFrag = 0;
  } else {
    // If Dousa refuses, she says nothing, yet the grant flag is still zeroed below and the mood
    // callback still runs.
    Dousa(program);
    if (program.talk.DousaFrag == 1) {
      Say(program, lines[program.ports.random.Below(6)]);
      program.tocotte.Popupnosyurui = 0;
      LogTurn(program);
    }
  }
  program.talk.DousaFrag = 0;
  // The menu caption serves as the user's words only for this turn's logging and is cleared before
  // the mood change.
  program.chat_monitor.PendingUtterance.clear();
  mood(program);
}

struct QuietReply {
  const char* action;
  const char* line;
  const char* voice;
};

void SetQuiet(Program& program, bool quiet) {
  const char* item = quiet ? "mSizuka" : "mTokidokihanasu";
  static constexpr QuietReply kQuiet[] = {
      {"actSyaberikei", "了解しました　静かにしていますね・・・☆", "voiceHai"},
      {"actUruuru", "それじゃあ、おとなしくしています～・・・☆", ""},
      {"actMeten", "はーーーい・・・☆", ""},
  };
  static constexpr QuietReply kChatty[] = {
      {"actSyaberikei", "了解しました　時々話しかけますよ～・・・☆", "voiceHai"},
      {"actSyaberikei", "うん、それじゃあ、たまにはお話しします～・・・☆", "voiceUn"},
      {"actSyaberikei", "はーーーい・・・☆", ""},
  };
  const int t = program.ports.random.Below(3);
  program.chat_monitor.PendingUtterance = program.menus.Caption(item);
  // When ReadyToReact returns true, it has already switched to conversation mode and raised her
  // mood. When it returns false, she does not answer in character: the setting is stored and a
  // system line is shown and logged.
  if (!ReadyToReact(program)) {
    LogUserLine(program);
    program.main.OtonasiiFrag = quiet ? 1 : 0;
    ShowLine(program, quiet ? "＜ぺみるちゃんを、おとなしくするよう設定しました・・・＞"
                            : "＜ぺみるちゃんを、時々話すように設定しました・・・＞");
    LogPemiruLine(program);
    return;
  }
  // t picks one of the three replies from the table that matches the chosen setting.
  const QuietReply& reply = (quiet ? kQuiet : kChatty)[t];
  PerformReply(program, reply.action, reply.line, reply.voice);
  LogTurn(program);
  program.tocotte.Popupnosyurui = 0;
  // On both paths OtonasiiFrag ends as 1 for quiet and 0 for chatty.
  program.main.OtonasiiFrag = quiet ? 1 : 0;
}

}  // namespace

void InstallMood(Program& program) {
  program.timers.Add("KigenCount", 1000, [&program] { OnKigenCount(program); });

  program.AddMenuHandler("mGomenne", [&program] {
    ApologyTurn(program, "mGomenne", kGomenneLines, [](Program& p) {
      // Restarting KigenCount keeps the mood climbing by one each second after the +50, until
      // kMoodMax.
      p.SetTimerEnabled("KigenCount", true);
      RaiseMood(p.tocotte, 50);
    });
  });
  program.AddMenuHandler("mNandeOkoruno", [&program] {
    ApologyTurn(program, "mNandeOkoruno", kNandeOkoruLines, [](Program& p) {
      // For example, from -900 the mood drops to -1100 and is then clamped to -1000.
      Add16(p.tocotte.PemirunoKigen, -200);
      if (p.tocotte.PemirunoKigen < -1000) p.tocotte.PemirunoKigen = -1000;
    });
  });

  program.menus.AddItem("mSizuka", "普段は静かにしてくれる？");
  program.menus.AddItem("mTokidokihanasu", "時々話しかけてくれる？");
  program.AddMenuHandler("mSizuka", [&program] { SetQuiet(program, true); });
  program.AddMenuHandler("mTokidokihanasu", [&program] { SetQuiet(program, false); });
}

}  // namespace tocotte
