/*
 * Runs menu items and topic timers from their MenuItemTurn data. RunMenuTurn and RunTimerTurn set
 * the conversation counts, ask the gate through Dousa, and go on only when program.talk.DousaFrag
 * is 1. Both then hand the item to SayDrawnCell, which draws a cell, says its line with the day
 * name filled in, and leaves its code and story. A greeting can end earlier in InterruptReading or
 * in the dictionary caption, and a timer waits while Messageft still holds a line.
 */
#include "chat/caption_calendar.h"
#include "speech/gates.h"
#include "core/chat_log.h"
#include "conversation/turn.h"
#include "core/calendar.h"
#include "speech/reading_lines.h"
#include "core/program.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

struct BandCell {
  Line meal;
  int meal_code;
  Line plans;
  int plans_code;
};

// By band: night, morning, afternoon, evening.
const BandCell kBandLines[4] = {
    {{"どうしたんですか？眠れませんか？ ", true, ""}, 107, {"どうしたんですか？眠れませんか？ ", true, ""}, 107},
    {{"ふふふ・・・今日の朝食は何でした？？ ", true, ""}, 109, {"今日の予定は決まりました？ ", true, ""}, 108},
    {{"そういえば、昼食は何か食べたんですか？ ", true, ""}, 113,
     {"今日はどんな事ありました？ 　聞きたいな・・・", true, ""}, 116},
    {{"あーーっと、そういえば、夕食は何か食べたんですか？ ", true, ""}, 118,
     {"今日はどんな事ありました？ 　聞きたいな・・・ ", true, ""}, 116},
};


// r is the same draw that picked the reading line. For example, r 1 gives kHai unless the item is
// mPemiru, while r 0 and 2 give no voice.
Voice InterruptionVoice(std::string_view item, int r) {
  if (r == 1) return item == "mPemiru" ? Voice::kNone : Voice::kHai;
  if (r == 3 || r == 5) return item == "mYaa" ? Voice::kNone : Voice::kHai;
  if (r == 4) return Voice::kOmatase;
  return Voice::kNone;
}

// A greeting while she reads: she closes the book and answers with one line, nothing more.
bool InterruptReading(Program& program, const MenuItemTurn& item) {
  HonyomuDousa(program);
  // Both the flag read after HonyomuDousa and the running Khonwoyomu timer are needed. Otherwise
  // the greeting carries on as a normal turn.
  if (program.talk.HonyomuDousaFrag != 1 || !program.TimerRunning("Khonwoyomu")) return false;
  StartExpression(program, Expression::kHonwotoziru);
  const int r = program.ports.random.Below(6);
  SayLine(program, LineText(program.tocotte, kReadingInterruptionLines[r]));
  PlayVoice(program, InterruptionVoice(item.name, r));
  program.chat_monitor.PendingUtterance = program.menus.Caption(item.name);
  LogTurn(program);
  // Clears the code and both flags, so no follow-up code remains after an interruption.
  program.tocotte.Popupnosyurui = 0;
  program.talk.HonyomuDousaFrag = 0;
  program.talk.DousaFrag = 0;
  return true;
}

}  // namespace

void SayDrawnCell(Program& program, const MenuItemTurn& item);

// For example, hour 4 gives 0, 5 gives 1, 16 gives 2, and 17 or later gives 3. The result indexes
// kBandLines.
int HourBand(int hour) {
  if (hour <= 4) return 0;
  if (hour <= 11) return 1;
  if (hour <= 16) return 2;
  return 3;
}

std::string WithDayName(std::string_view text, int weekday) {
  std::string out(text);
  const std::string day(WeekdayName(weekday));
  // Searching again from past the inserted name stops a day name that contains "aaaa" from being
  // replaced without end.
  for (std::size_t at = out.find("aaaa"); at != std::string::npos; at = out.find("aaaa", at)) {
    out.replace(at, 4, day);
    at += day.size();
  }
  return out;
}

bool RunMenuTurn(Program& program, const MenuItemTurn& item) {
  Tocotte& t = program.tocotte;
  if (item.kind == TurnKind::kGreeting) {
    program.conversation.EKaisuu = 0;
    t.KaiwaCount = static_cast<Int16>(item.kaiwa_count);
    t.KaiwaOffCount = static_cast<Int16>(item.kaiwa_off_count);
    // The counts are written before these early returns, which would skip the writes below.
    if (InterruptReading(program, item)) return true;
    if (AnswerDictionaryCaption(program, item.name)) return true;
  }
  t.KaiwaCount = static_cast<Int16>(item.kaiwa_count);
  t.KaiwaOffCount = static_cast<Int16>(item.kaiwa_off_count);
  Dousa(program);
  if (program.talk.DousaFrag != 1) {
    // Only on refusal; a granted turn takes its code from the drawn cell instead.
    if (item.code_when_refused != kKeepCode) t.Popupnosyurui = static_cast<Int16>(item.code_when_refused);
    return false;
  }
  SayDrawnCell(program, item);
  program.chat_monitor.PendingUtterance = program.menus.Caption(item.name);
  LogTurn(program);
  program.talk.DousaFrag = 0;
  return true;
}

void RunTimerTurn(Program& program, std::string_view timer, const MenuItemTurn& topic) {
  Tocotte& t = program.tocotte;
  // A non-empty Messageft means her last timed line is still shown. The timer then stays armed and
  // retries on its next tick.
  if (!t.Messageft.empty()) return;
  Dousa(program);
  t.KaiwaCount = static_cast<Int16>(topic.kaiwa_count);
  t.KaiwaOffCount = static_cast<Int16>(topic.kaiwa_off_count);
  if (program.talk.DousaFrag != 1) return;
  SayDrawnCell(program, topic);
  // Copying the line makes Messageft non-empty, so every topic timer waits until it is cleared.
  t.Messageft = t.Message;
  LogPemiruLine(program);
  program.talk.DousaFrag = 0;
  program.SetTimerEnabled(timer, false);
}

// Draws the cell, says its line with its expression and voice, and leaves its code and state.
void SayDrawnCell(Program& program, const MenuItemTurn& item) {
  Tocotte& t = program.tocotte;
  // The type is drawn before the variant. With types 2, variant 3 and type 1 read cells[7].
  // Nothing here checks bounds.
  const int type = item.types > 1 ? program.ports.random.Below(item.types) : 0;
  const int variant = program.ports.random.Below(item.variants);
  const Cell& cell = item.cells[variant * item.types + type];

  const LocalDateTime now = program.ports.clock.Now();
  Line line = cell.line;
  int code = cell.code;
  // A band cell replaces both the line and the code. At 13:00, a meal question becomes the lunch
  // line with code 113.
  if (cell.band != BandLine::kNone) {
    const BandCell& band = kBandLines[HourBand(now.hour)];
    line = cell.band == BandLine::kMealQuestion ? band.meal : band.plans;
    code = cell.band == BandLine::kMealQuestion ? band.meal_code : band.plans_code;
  }
  if (item.expression_before_line) StartExpression(program, cell.expression);
  SayLine(program, WithDayName(LineText(t, line), now.weekday));
  if (!item.expression_before_line) StartExpression(program, cell.expression);
  if (item.name == "mCoff") program.SetTimerEnabled("Coffireru", true);
  PlayVoice(program, cell.voice);
  // Cell's default code is 0, not kKeepCode, so a cell that gives no code resets Popupnosyurui to
  // 0.
  if (code != kKeepCode) t.Popupnosyurui = static_cast<Int16>(code);
  if (cell.story != kKeepStory) t.StoryState = static_cast<Int16>(cell.story);
}

}  // namespace tocotte
