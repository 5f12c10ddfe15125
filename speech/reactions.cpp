/*
 * Turns reply codes into her visible reactions. Action codes become expressions or specific
 * sequence timers, voice codes become Voice values, and PerformReply combines them into one
 * answer. Each reaction first requires that no picture sequence runs. While she reads,
 * PerformReply instead closes her book with an interruption line and reports that no reply was
 * given. SilentReaction and RandomReaction go through the Dousa gate and close the grant
 * themselves.
 */
#include "speech/reactions.h"

#include <array>

#include "speech/expression.h"
#include "speech/gates.h"
#include "core/chat_log.h"
#include "speech/reading_lines.h"
#include "core/program.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

struct ActionCode {
  std::string_view code;
  Expression expression;
};
// Holds the codes that only start an expression; PerformAction tests the codes with other effects
// before this table.
constexpr ActionCode kActions[] = {
    {"actGaan", Expression::kGaantosuru},      {"actKamikakiageru", Expression::kKamiwokakiageru},
    {"actKya1", Expression::kKyattosuru},      {"actKya2", Expression::kKyattosurua},
    {"actMabataki", Expression::kMabatakisuru}, {"actMeten", Expression::kMetenninaru},
    {"actNiko1", Expression::kNikottosuru},    {"actNiko2", Expression::kNikottosuru2},
    {"actPunpun", Expression::kPunpunsuru},    {"actSyaberu", Expression::kSyaberi1},
    {"actUrei", Expression::kUreiwo},          {"actUruuru", Expression::kUruurusuru},
    {"actWarau", Expression::kWarai},
};

// The voice codes are "voice" + the voice's name, in the order of the voices.
constexpr std::array<std::string_view, 24> kVoiceCodes = {
    "voiceOhayou",  "voiceKonnichiwa", "voiceKonbanwa", "voiceOkaeri",    "voiceOyasumi",
    "voiceOtukare", "voiceSirimasen",  "voiceSayounara", "voiceOmatase",  "voiceHai",
    "voiceUn",      "voiceWakattawa",  "voiceArigatou", "voiceIyan",      "voiceDame",
    "voiceKya",     "voiceMou",        "voiceZikandesu", "voiceWasurenai", "voiceNee",
    "voiceAha",     "voiceKusukusu",   "voiceAhaha",    "voiceGaan"};

// The cast relies on the Voice enumerators after kNone following the order of kVoiceCodes:
// "voiceHai" at index 9 gives the Voice with value 10. A code that matches nothing gives kNone.
Voice VoiceOfCode(std::string_view code) {
  for (std::size_t i = 0; i < kVoiceCodes.size(); ++i) {
    if (kVoiceCodes[i] == code) return static_cast<Voice>(i + 1);
  }
  return Voice::kNone;
}

// An action code that matches nothing has no effect.
void PerformAction(Program& program, std::string_view action) {
  if (action == "actSyaberikei") return SilentReaction(program);
  if (action == "actKigenteika") return ScoldFace(program);
  if (action == "actCoffee") return program.SetTimerEnabled("Coffireru", true);
  if (action == "actHondasu") return program.SetTimerEnabled("Honwodasu", true);
  for (const ActionCode& entry : kActions) {
    if (entry.code == action) return StartExpression(program, entry.expression);
  }
}

// Paired by index with kReadingInterruptionLines through the same random r.
constexpr Voice kReadingInterruptionVoices[] = {Voice::kNone, Voice::kHai,     Voice::kNone,
                                                Voice::kHai,  Voice::kOmatase, Voice::kNone};

}  // namespace

void SilentReaction(Program& program) {
  static constexpr Expression kExpressions[] = {Expression::kNikottosuru, Expression::kNikottosuru2,
                                                Expression::kSyaberi1, Expression::kNikottosuru,
                                                Expression::kKamiwokakiageru};
  Dousa(program);
  if (program.talk.DousaFrag == 1) {
    StartExpression(program, kExpressions[program.ports.random.Below(5)]);
  }
  // DousaFrag is cleared whether or not this call opened the grant.
  program.talk.DousaFrag = 0;
}

void RandomReaction(Program& program) {
  static constexpr Utterance kReactions[] = {
      {{}, Expression::kNikottosuru, Voice::kAha},
      {{}, Expression::kNikottosuru2, Voice::kAha},
      {{}, Expression::kSyaberi1, Voice::kNone},
      {{}, Expression::kNikottosuru, Voice::kKusukusu},
      {{}, Expression::kKamiwokakiageru, Voice::kKusukusu},
  };
  Dousa(program);
  // On refusal the function returns at once and leaves DousaFrag as it was.
  if (program.talk.DousaFrag != 1) return;
  const Utterance& reaction = kReactions[program.ports.random.Below(5)];
  StartExpression(program, reaction.expression);
  PlayVoice(program, reaction.voice);
  program.talk.DousaFrag = 0;
}

// Makes the same busy check as Dousa, but ignores DousaFrag and sets no flag; callers decide what
// to do with the result.
bool ReadyToReact(Program& program) {
  for (std::string_view name : kSequenceTimers) {
    if (program.TimerRunning(name)) return false;
  }
  program.SetTimerEnabled("Kmabatakisuru", false);
  program.SetTimerEnabled("KKaiwawosuru", true);
  RaiseMood(program.tocotte, 10);
  return true;
}

bool PerformReply(Program& program, std::string_view action, const std::string& reply,
                  std::string_view voice) {
  // Readiness is tested before HonyomuDousa. Khonwoyomu is a sequence timer, so while she reads
  // ready is false, yet the interruption branch still runs.
  const bool ready = ReadyToReact(program);
  HonyomuDousa(program);
  if (program.talk.HonyomuDousaFrag == 1 && program.TimerRunning("Khonwoyomu")) {
    StartExpression(program, Expression::kHonwotoziru);
    // The line clears on the ninth one-second tick and conversation mode ends on the tenth
    // two-second tick, longer than for an apology.
    program.tocotte.KaiwaCount = 8;
    program.tocotte.KaiwaOffCount = 9;
    const int r = program.ports.random.Below(6);
    SetMessageText(program.tocotte, LineText(program.tocotte, kReadingInterruptionLines[r]));
    PlayVoice(program, kReadingInterruptionVoices[r]);
    LogTurn(program);
    program.tocotte.Popupnosyurui = 0;
    program.talk.HonyomuDousaFrag = 0;
    // false tells the caller that the requested reply was not given, even though she answered with
    // an interruption line.
    return false;
  }
  if (!ready) return false;
  // An empty reply shows no line, but the voice and the action still play.
  if (!reply.empty()) ShowLine(program, reply);
  PlayVoice(program, VoiceOfCode(voice));
  PerformAction(program, action);
  return true;
}

void ScoldFace(Program& program) {
  ScoldMood(program.tocotte);
  StartExpression(program, Expression::kMetenninaru);
}

}  // namespace tocotte
