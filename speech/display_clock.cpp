/*
 * Keeps her current line and conversation mode alive for a limited time through two timers that
 * share the Tocotte counters. KaiwanoCount runs every second and counts the line down.
 * KaiwaModeOff runs every two seconds and counts conversation mode down, but only while
 * KKaiwawosuru runs. Each timer's quiet-until hook returns nothing when a tick would change
 * nothing, and returns the current time otherwise.
 */
#include "speech/display_clock.h"

#include "core/program.h"

namespace tocotte {
namespace {

void OnKaiwanoCount(Program& program) {
  Tocotte& t = program.tocotte;
  Add16(t.KaiwaCount, -1);
  // The clearing happens one tick after zero is reached: with KaiwaCount 5, ticks give 4, 3, 2, 1,
  // 0 and then -1, so the line clears on the sixth tick.
  if (t.KaiwaCount < 0) {
    t.KaiwaCount = 0;
    t.Message.clear();
    t.Messageft.clear();
    program.main.CaptionMode = 0;
  }
  // The follow-up menu kind is reset whenever no formatted text remains, even while KaiwaCount is
  // still above zero.
  if (t.Messageft.empty()) t.Popupnosyurui = 0;
}

// With nothing shown and nothing offered, a tick changes nothing.
bool DisplayClockIdle(const Program& program) {
  const Tocotte& t = program.tocotte;
  return t.KaiwaCount == 0 && t.Message.empty() && t.Messageft.empty() &&
         t.Popupnosyurui == 0 && program.main.CaptionMode == 0;
}

void OnKaiwaModeOff(Program& program) {
  // Without the conversation loop running, the off-count is left alone, so a stale count cannot
  // switch the idle scheduler on.
  if (!program.TimerRunning("KKaiwawosuru")) return;
  Add16(program.tocotte.KaiwaOffCount, -1);
  if (program.tocotte.KaiwaOffCount < 0) {
    program.tocotte.KaiwaOffCount = 0;
    program.SetTimerEnabled("KKaiwawosuru", false);
    program.SetTimerEnabled("Kmabatakisuru", true);
  }
}

}  // namespace

void InstallDisplayClock(Program& program) {
  Timer count = program.timers.Add("KaiwanoCount", 1000, [&program] { OnKaiwanoCount(program); });
  count.SetQuietUntil([&program](Millis now) -> std::optional<Millis> {
    if (DisplayClockIdle(program)) return std::nullopt;
    return now;
  });
  Timer mode = program.timers.Add("KaiwaModeOff", 2000, [&program] { OnKaiwaModeOff(program); });
  mode.SetQuietUntil([&program](Millis now) -> std::optional<Millis> {
    if (!program.TimerRunning("KKaiwawosuru")) return std::nullopt;
    return now;
  });
}

}  // namespace tocotte
