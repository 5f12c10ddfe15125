/*
 * Runs the turn in which the user hands the memo or the schedule book back to her. First it sets
 * the counts, then it runs the reading gate: if her reading can be interrupted, she closes her
 * book with a reading line and voice. The conversation gate then decides the rest. With a mood
 * above 79 she takes the book, and the caller's GiveBack hooks run around her line. Otherwise she
 * refuses, and the book stays out.
 */
#include "secretary/give_back.h"

#include "core/chat_log.h"
#include "core/program.h"
#include "speech/gates.h"
#include "speech/reading_lines.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

// Indexed by the same r as kReadingInterruptionLines, so the two tables must stay in step entry
// for entry.
constexpr Voice kReadingVoices[] = {Voice::kNone, Voice::kOmatase, Voice::kNone,
                                    Voice::kNone, Voice::kOmatase, Voice::kNone};

const Utterance kRefusals[] = {
    {Plain("え＠＠　何か言いました？"), Expression::kMetenninaru},
    {Plain("ごめんなさい　今私、ご機嫌ななめなの・・・"), Expression::kMetenninaru},
    {Plain("知らないもん・・・"), Expression::kPunpunsuru, Voice::kSirimasen},
    {Plain("ご自分でしまってくださいね・・・"), Expression::kPunpunsuru},
    {{"えーーと、今はちょっと無理ですよーーーだ", true, ""}, Expression::kMetenninaru},
    {{"もう・・・人使いが荒いんだから・・・", true, ""}, Expression::kPunpunsuru, Voice::kMou},
};

void LogWords(Program& program, const std::string& words) {
  program.chat_monitor.PendingUtterance = words;
  LogTurn(program);
}

}  // namespace

void GiveBackTurn(Program& program, const GiveBack& give_back) {
  Tocotte& t = program.tocotte;
  t.KaiwaCount = 4;
  t.KaiwaOffCount = 7;
  // The mood is read once before either gate runs, so both branches use the same verdict: 80 takes
  // the book back, 79 refuses.
  const bool willing = t.PemirunoKigen > 79;
  HonyomuDousa(program);
  if (IsReadingInterruptible(program)) {
    const int r = program.ports.random.Below(6);
    SayLine(program, LineText(t, kReadingInterruptionLines[static_cast<std::size_t>(r)]));
    PlayVoice(program, kReadingVoices[r]);
    LogWords(program, give_back.words);
    StartExpression(program, Expression::kHonwotoziru);
    t.Popupnosyurui = 0;
    program.talk.HonyomuDousaFrag = 0;
    // after_reading defaults to an empty std::function, so it is tested before it is called.
    if (willing && give_back.after_reading) give_back.after_reading();
  }
  // Even after she closes her book, the turn still has to pass the conversation gate.
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  if (!willing) {
    Say(program, kRefusals[program.ports.random.Below(6)]);
    LogWords(program, give_back.words);
    t.Popupnosyurui = 0;
    program.talk.DousaFrag = 0;
    return;
  }
  // before_line puts the toolbar button and window away before her line. after_taken runs last,
  // after the Honwomodosu timer has started.
  give_back.before_line();
  Say(program, give_back.lines[static_cast<std::size_t>(
                   program.ports.random.Below(static_cast<int>(give_back.lines.size())))]);
  LogWords(program, give_back.words);
  program.SetTimerEnabled("Honwomodosu", true);
  t.Popupnosyurui = 0;
  program.talk.DousaFrag = 0;
  give_back.after_taken();
}

}  // namespace tocotte
