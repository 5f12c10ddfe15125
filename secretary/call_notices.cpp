/*
 * Lets a ringing call reach the user when her window cannot be seen or she must keep quiet. In
 * that case one desktop notice is sent per call, keyed by CallKey, and CallEnded clears the key.
 * If a notice was shown while a full-screen program requires quiet, raising her windows is
 * deferred through held_back.windows_to_raise. OnFullscreenInFront carries out the raise when the
 * full-screen program leaves, or stops sounds when it arrives. OnNoticeAction handles a click on a
 * notice: it brings her out, then opens the schedule entry or the call-up window.
 */
#include "secretary/call_notices.h"

#include <cstdlib>

#include "character/toolbar.h"
#include "core/program.h"
#include "secretary/schedule.h"
#include "secretary/time_calls.h"

namespace tocotte {
namespace {

// Action keys of a notice: "call-up", or the schedule prefix followed by SkdlCallNo.
constexpr char kOpenCallUp[] = "call-up";
constexpr char kOpenSchedulePrefix[] = "schedule ";

// Unseen when she is in the tray, hidden, minimized or behind a full-screen program.
bool Unseen(const Program& program) {
  const Ui& ui = program.ports.ui;
  return program.main.TaskTrayFrag == 1 || !ui.IsWindowVisible(kMainWindow) ||
         ui.ShowState(kMainWindow) == WindowShowState::kMinimized || program.fullscreen_in_front;
}

DesktopNotice NoticeFor(const Program& program, CallKind kind, const std::string& line) {
  switch (kind) {
    case CallKind::kTimeCall:
      return {"ぺみるちゃんコール", line, kOpenCallUp, "呼び出し画面を開く"};
    case CallKind::kCountdown:
      return {"ぺみるちゃんタイマー", line, kOpenCallUp, "呼び出し画面を開く"};
    case CallKind::kSchedule:
      return {"スケジュール", line,
              kOpenSchedulePrefix + std::to_string(program.schedule.SkdlCallNo),
              "スケジュール帳を開く"};
  }
  return {};
}

// One notice per call: its rings every few seconds are the same call.
std::string CallKey(const Program& program, CallKind kind) {
  switch (kind) {
    case CallKind::kTimeCall:
      // Numbers are not padded: a call at 7:05 gives "time 7:5". All countdowns share one key
      // until CallEnded clears it.
      return "time " + std::to_string(program.tocotte.SetNowHour) + ":" +
             std::to_string(program.tocotte.SetNowMin);
    case CallKind::kCountdown:
      return "countdown";
    case CallKind::kSchedule:
      return "schedule " + std::to_string(program.schedule.SkdlCallYoubi) + " " +
             std::to_string(program.schedule.SkdlCallNo);
  }
  return {};
}

// Her window out of the tray with every window that went there with her.
void ComeOutForTheUser(Program& program) {
  // Cleared first, so a later change in the full-screen state does not raise the windows a second
  // time.
  program.held_back.windows_to_raise = false;
  if (program.main.TaskTrayFrag == 1) {
    TrayModeLeave(program);
  } else {
    BringWindowsForward(program);
  }
  program.ports.ui.BringToFront(kMainWindow);
}

bool CallRinging(const Program& program) {
  return program.TimerRunning("Zikandesuyo") || program.TimerRunning("Zikandesu") ||
         program.TimerRunning("SkdlZikandesuyo");
}

}  // namespace

void CallComesForward(Program& program, CallKind kind, const std::string& line) {
  bool told = false;
  if (Unseen(program) || KeepsQuiet(program)) {
    const std::string key = CallKey(program, kind);
    // A call already noticed counts as told without sending again, so its repeated rings do not
    // stack up notices.
    told = program.held_back.noticed_call == key;
    if (!told && program.ports.notifications.Notify(NoticeFor(program, kind, line))) {
      program.held_back.noticed_call = key;
      told = true;
    }
  }
  // When Notify fails, told stays false, so the windows come forward even behind a full-screen
  // program.
  if (told && QuietForFullscreen(program)) {
    program.held_back.windows_to_raise = true;
    return;
  }
  BringWindowsForward(program);
}

void CallEnded(Program& program) { program.held_back.noticed_call.clear(); }

void OnNoticeAction(Program& program, const std::string& action_key) {
  if (program.ending) return;
  ComeOutForTheUser(program);
  if (action_key.starts_with(kOpenSchedulePrefix)) {
    // sizeof includes the terminating null, hence the minus one. "schedule 12" yields "12", and
    // atoi turns text that is not a number into 0.
    const std::string entry = action_key.substr(sizeof kOpenSchedulePrefix - 1);
    program.schedule.SkdlCallNo = static_cast<Int16>(std::atoi(entry.c_str()));
    program.call_up.SkdlCallOpenFrag = 1;
    OpenScheduleAtCall(program);
    program.ports.ui.BringToFront(kScheduleWindow);
  } else if (CallRinging(program)) {
    ShowYobidasi(program);
    program.ports.ui.BringToFront(kCallUpWindow);
  }
}

void OnFullscreenInFront(Program& program, bool in_front) {
  // A report of the state already held is ignored, as is any report during the ending.
  if (program.ending || program.fullscreen_in_front == in_front) return;
  program.fullscreen_in_front = in_front;
  if (in_front) {
    if (QuietForFullscreen(program)) program.quiet_sound.StopAll();
    return;
  }
  if (!program.held_back.windows_to_raise) return;
  program.held_back.windows_to_raise = false;
  BringWindowsForward(program);
  if (CallRinging(program)) ShowYobidasi(program);
}

}  // namespace tocotte
