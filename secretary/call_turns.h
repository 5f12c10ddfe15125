#pragma once
// Pieces the time call, the countdown, the call-up window and the clock questions share.

#include <string_view>

#include "core/chat_log.h"
#include "core/program.h"
#include "speech/gates.h"

namespace tocotte {

// A menu turn begins: her line's counts, then the gate. True when she may answer.
inline bool OpenTurn(Program& program, int kaiwa_count, int kaiwa_off_count) {
  program.tocotte.KaiwaCount = static_cast<Int16>(kaiwa_count);
  program.tocotte.KaiwaOffCount = static_cast<Int16>(kaiwa_off_count);
  Dousa(program);
  return program.talk.DousaFrag == 1;
}

// The item's caption as the user's words, then her line; the grant is closed.
inline void LogTurnOf(Program& program, std::string_view item) {
  program.chat_monitor.PendingUtterance = program.menus.Caption(item);
  LogTurn(program);
}

// Neither "時間です" nor "忘れないで" is registered: a call needs the chime to be heard.
inline bool NoCallVoices(const Program& program) {
  return program.tocotte.W[18].ToText().empty() && program.tocotte.W[19].ToText().empty();
}

void InstallCallUpWindow(Program& program);
void InstallClockQuestions(Program& program);

}  // namespace tocotte
