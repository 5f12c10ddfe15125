/*
 * Runs the hourly signal: every 15 s, OnOsirase lets ZihouAnnounce through when she is reading, or
 * else when Dousa leaves DousaFrag at 1. ZihouAnnounce speaks only in minute 0.
 */
#include "speech/time_signal.h"

#include "speech/gates.h"
#include "core/chat_log.h"
#include "core/program.h"
#include "speech/hour_lines.h"
#include "speech/sounds.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

void OnOsirase(Program& program) {
  HonyomuDousa(program);
  // Reading is checked after HonyomuDousa runs, and it skips the Dousa gate.
  const bool reading = program.talk.HonyomuDousaFrag == 1 && program.TimerRunning("Khonwoyomu");
  if (!reading) {
    Dousa(program);
    if (program.talk.DousaFrag != 1) return;
  }
  ZihouAnnounce(program);
}

}  // namespace

void InstallTimeSignal(Program& program) {
  program.timers.Add("Osirase", 15000, [&program] { OnOsirase(program); });
}

void ZihouAnnounce(Program& program) {
  const LocalDateTime now = program.ports.clock.Now();
  if (now.minute == 0) {
    program.tocotte.KaiwaCount = 8;
    program.tocotte.KaiwaOffCount = 9;
    Ui& ui = program.ports.ui;
    if (ui.ShowState(kMainWindow) == WindowShowState::kMinimized) {
      ui.PlaceWindow(kMainWindow, ui.WindowRect(kMainWindow), WindowShowState::kNormal);
    }
    AttentionChime(program);
    // now.hour picks the row directly; the random number picks one of its kHourVariants lines.
    const Line& line = kHourLines[now.hour][program.ports.random.Below(kHourVariants)];
    SayLine(program, LineText(program.tocotte, line));
    LogPemiruLine(program);
  }
  // Cleared on every call, in any minute.
  program.talk.HonyomuDousaFrag = 0;
  program.talk.DousaFrag = 0;
}

}  // namespace tocotte
