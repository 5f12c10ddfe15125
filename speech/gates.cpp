/*
 * Implements the two action gates over the shared talk flags and the 24 picture-sequence timers.
 */
#include "speech/gates.h"

#include "core/program.h"

namespace tocotte {
namespace {

// except lets HonyomuDousa leave out the reading loop Khonwoyomu, so an ongoing read does not
// block its own interruption.
bool AnySequenceRuns(const Program& program, std::string_view except = {}) {
  for (std::string_view name : kSequenceTimers) {
    if (name != except && program.TimerRunning(name)) return true;
  }
  return false;
}

void EnterConversationMode(Program& program) {
  program.SetTimerEnabled("Kmabatakisuru", false);
  program.SetTimerEnabled("KKaiwawosuru", true);
}

}  // namespace

void Dousa(Program& program) {
  // An open grant (DousaFrag nonzero) blocks a second one even when no sequence runs.
  if (program.talk.DousaFrag != 0 || AnySequenceRuns(program)) return;
  EnterConversationMode(program);
  program.talk.DousaFrag = 1;
  RaiseMood(program.tocotte, 10);
}

void HonyomuDousa(Program& program) {
  if (AnySequenceRuns(program, "Khonwoyomu")) return;
  EnterConversationMode(program);
  // When the gate refuses, HonyomuDousaFrag keeps its old value, so callers also check that
  // Khonwoyomu runs.
  program.talk.HonyomuDousaFrag = 1;
}

bool IsReadingInterruptible(const Program& program) {
  return program.talk.HonyomuDousaFrag == 1 && program.TimerRunning("Khonwoyomu") &&
         !program.TimerRunning("Honwotoziru") && !program.TimerRunning("Modosu") &&
         !program.TimerRunning("Mekuru");
}

}  // namespace tocotte
