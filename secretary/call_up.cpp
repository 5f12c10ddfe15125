#include <filesystem>
#include <fstream>
#include <string>

#include "core/call_up_window.h"
#include "core/media_lists.h"
#include "core/program.h"
#include "core/program_folder.h"
#include "secretary/call_notices.h"
#include "secretary/call_turns.h"
#include "secretary/schedule.h"
#include "secretary/time_call_lines.h"
#include "secretary/time_calls.h"
#include "speech/expression.h"
#include "speech/sounds.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

namespace fs = std::filesystem;

constexpr char kDefaultPicture[] = "epuron.bmp";
constexpr char kCallTitle[] = "時間でーーーす！！";
constexpr char kEndingTitle[] = "そろそろソフトを終了します　おつかれさま・・・";
// Room for the window's frame around the picture, so that the whole window is centred.
constexpr int kFrameAllowanceWidthPx = 8;
constexpr int kFrameAllowanceHeightPx = 32;

bool IsReadableFile(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  std::ifstream file(path, std::ios::binary);
  return file.good();
}

// The picture registered for the hour's band, or the default one when the band has none or
// its file cannot be read (moved, deleted, a folder).
std::string CallPicture(Program& program, int hour) {
  ReadGazouList(program);
  const int slot = (hour < 0 || hour > 23) ? 1 : hour / 3 + 1;
  const std::string& registered = program.media.GazouList[slot];
  if (!registered.empty()) {
    fs::path path(registered);
    if (path.is_relative()) path = program.folders.program_folder / path;
    if (IsReadableFile(path)) return path.string();
  }
  return FindAsset(program.folders, kDefaultPicture).string();
}

void OpenCallUpWindow(Program& program) {
  PlaceBesideMainWindow(program, kCallUpWindow,
                        kCallUpWidthTwips / kTwipsPerPixel + kFrameAllowanceWidthPx,
                        kCallUpHeightTwips / kTwipsPerPixel + kFrameAllowanceHeightPx);
  Form& form = program.call_up.form;
  if (program.TimerRunning("ZidouSyuuryou")) {
    // She is saying goodbye; the ending theme is already playing.
    form.caption = kEndingTitle;
  } else {
    form.caption = kCallTitle;
    program.SetTimerEnabled("MusicYobidasu", true);
  }
  program.ports.ui.SetWindowVisible(kCallUpWindow, true);
}

// The link to the schedule entry that called is not dropped here: the call goes on and
// brings the window back, and a click on it then still opens the book at that entry.
void CloseCallUpWindow(Program& program) {
  // A theme still waiting to start would play with no window left to stop it.
  program.SetTimerEnabled("MusicYobidasu", false);
  for (int n = 1; n <= 3; ++n) {
    program.ports.sound.Command({PlayerBank::kThemeSong, n}, SoundCommand::kClose);
  }
  program.call_up.form.Control(kCallUpPicture).picture.clear();
  program.ports.ui.SetWindowVisible(kCallUpWindow, false);
}

// A click on the window answers the call. Only what is calling stops: a time call set for
// later survives a countdown clicked away, and a countdown still running survives a time call.
void AnswerCall(Program& program) {
  Tocotte& t = program.tocotte;
  const bool time_call_ringing = program.TimerRunning("Zikandesuyo");
  const bool countdown_calling =
      program.TimerRunning("Zikandesu") ||
      (program.TimerRunning("PemiruTaima") && t.TimerCount == 0);
  if (time_call_ringing) {
    program.SetTimerEnabled("Zikandesuyo", false);
    program.SetTimerEnabled("PemiruCallsuru", false);
  }
  if (countdown_calling) {
    program.SetTimerEnabled("Zikandesu", false);
    program.SetTimerEnabled("PemiruTaima", false);
  }
  if (OpenTurn(program, 5, 8)) {
    Say(program, ThanksLines()[program.ports.random.Below(6)]);
    LogPemiruLine(program);
    StartExpression(program, Expression::kNikottosuru);
    t.Popupnosyurui = 0;
    program.talk.DousaFrag = 0;
  }
  if (countdown_calling) {
    t.Yobidasukaisuu = 0;
    t.TimerCount = 0;
    t.Bar6234Frag = 1;
    program.toolbar.Face(ToolbarButton::kBar6) = 2;
  }
  program.SetTimerEnabled("SkdlZikandesuyo", false);
  CallEnded(program);
  if (program.call_up.SkdlCallOpenFrag == 1) {
    OpenScheduleAtCall(program);
    program.call_up.SkdlCallOpenFrag = 0;
  }
  CloseCallUpWindow(program);
}

}  // namespace

void ShowYobidasi(Program& program) {
  // Held back with her other windows until the fullscreen program leaves.
  if (program.held_back.windows_to_raise) return;
  const LocalDateTime now = program.ports.clock.Now();
  program.call_up.form.Control(kCallUpPicture).picture = CallPicture(program, now.hour);
  if (program.ports.ui.IsWindowVisible(kCallUpWindow)) {
    program.ports.ui.BringToFront(kCallUpWindow);
    return;
  }
  OpenCallUpWindow(program);
}

void InstallCallUpWindow(Program& program) {
  program.timers.Add("MusicYobidasu", 2000, [&program] {
    program.SetTimerEnabled("MusicYobidasu", false);
    PlayThemeSong(program, 2);
  });
  auto answer = [&program](const FormEvent&) { AnswerCall(program); };
  program.AddFormHandler(kCallUpWindow, kCallUpPicture, FormEventKind::kClick, answer);
  program.AddFormHandler(kCallUpWindow, "", FormEventKind::kClick, answer);
  // Closed by its frame, the window stops its song; the call itself goes on and reopens it.
  program.AddFormHandler(kCallUpWindow, "", FormEventKind::kCloseRequest,
                         [&program](const FormEvent&) { CloseCallUpWindow(program); });
}

}  // namespace tocotte
