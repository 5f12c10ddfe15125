// "今日の日付は？" and "今は何時？" of her questions menu.
#include <string>

#include "core/calendar.h"
#include "core/program.h"
#include "secretary/call_turns.h"
#include "secretary/time_call_lines.h"
#include "speech/expression.h"
#include "speech/reactions.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

// Opens the turn with counts 8 and 9 and stops if the gate refuses. The date is built without
// padding from the clock, month, "月", day, "日", then the weekday name: March 4th gives "3月4日"
// followed by that weekday's name. A template picked by random.Below(6) receives it in its date
// field.
void TellDate(Program& program) {
  if (!OpenTurn(program, 8, 9)) return;
  const LocalDateTime now = program.ports.clock.Now();
  const std::string date = std::to_string(now.month) + "月" + std::to_string(now.day) + "日" +
                           std::string(WeekdayName(now.weekday));
  SayLine(program, FillField(DateTemplates()[program.ports.random.Below(6)], kDateField, date));
  RandomReaction(program);
  program.tocotte.Popupnosyurui = 0;
  LogTurnOf(program, "mKyounohiduke");
}

// The template set depends on the hour, and the chosen template also supplies the voice.
// std::to_string does not pad, so 9:05 fills the field as "9時5分". The expression is a coin toss
// between two faces.
void TellTime(Program& program) {
  if (!OpenTurn(program, 8, 9)) return;
  const LocalDateTime now = program.ports.clock.Now();
  const TimeTemplate& line = TimeTemplates(now.hour)[program.ports.random.Below(6)];
  SayLine(program, FillField(line.text, kTimeField,
                             std::to_string(now.hour) + "時" + std::to_string(now.minute) + "分"));
  PlayVoice(program, line.voice);
  StartExpression(program, program.ports.random.Below(2) == 1 ? Expression::kSyaberi1
                                                               : Expression::kNikottosuru);
  program.tocotte.Popupnosyurui = 0;
  LogTurnOf(program, "mImahananzi");
}

}  // namespace

// Both handlers capture program by reference, so program must outlive the menu entries.
void InstallClockQuestions(Program& program) {
  program.menus.AddItem("mKyounohiduke", "今日の日付は？");
  program.menus.AddItem("mImahananzi", "今は何時？");
  program.AddMenuHandler("mKyounohiduke", [&program] { TellDate(program); });
  program.AddMenuHandler("mImahananzi", [&program] { TellTime(program); });
}

}  // namespace tocotte
