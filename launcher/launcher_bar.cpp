/*
 * Runs the launcher bar, a window of slot buttons shown page by page, with a page button and a
 * trash button that turns on an unregister mode. InstallLauncherBar registers three timers, her
 * menu item, the toolbar button's link and the window's event handlers. ShowLauncher reads the
 * launcher files, places the window and draws the current page; CloseLauncher and
 * SaveLauncherAtExit store the window's place and write Launcher.tcx. A slot click unregisters the
 * slot in unregister mode, opens a filled slot, or opens the entry dialog for an empty one. The
 * title and trash timers share one pattern: LauncherState keeps a start moment, and each tick
 * recomputes its count from the clock.
 */
#include "launcher/launcher_bar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "chat/keyword_responder.h"
#include "core/chat_log.h"
#include "core/int16.h"
#include "core/program.h"
#include "core/program_folder.h"
#include "core/window_placement.h"
#include "launcher/launch_entry.h"
#include "launcher/launch_opening.h"
#include "launcher/launcher_files.h"
#include "speech/expression.h"
#include "speech/gates.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

// Keys shared between the timers' registration in InstallLauncherBar and every later
// SetTimerEnabled call, and between the menu item and its handler.
constexpr char kAutoStartTimer[] = "StartKidou";
constexpr char kTitleTimer[] = "LaunchHyouzi";
constexpr char kTrashTimer[] = "GomibakoHyouzi";
constexpr char kLauncherItem[] = "mRantya";

constexpr int kTitleSeconds = 8;  // a passing title stays this many ticks
constexpr int kTrashSeconds = 6;  // the unregister mode ends by itself after as many

constexpr char kUnregistered[] = "登録を解除しました";
constexpr char kNotUnregistered[] = "登録を解除できませんでした";
constexpr char kUnregisterMode[] = "登録解除モード";
constexpr char kUnregisterHead[] = "登録を解除します ";
constexpr char kClosedLine[] = "＜ランチャーを終了しました＞";


std::int64_t Now(const Program& program) { return program.ports.clock.MonotonicMs(); }

// The ticks of a one-second timer that have gone by since a moment: the count that moment
// started again from 0.
int TicksSince(const Program& program, std::int64_t since) {
  // Rounds up, so a tick just after a whole second already counts it: since 0 and now 2500 gives
  // (2500+999)/1000 = 3, now 1000 gives 1, and a clock at or before the start gives 0.
  const std::int64_t elapsed = Now(program) - since;
  return elapsed <= 0 ? 0 : static_cast<int>((elapsed + 999) / 1000);
}

std::string Asset(const Program& program, const char* name) {
  return FindAsset(program.folders, name).string();
}

// The kind's own icon, for an entry whose icon picture is gone.
const char* KindIcon(Int16 kind) {
  switch (kind) {
    case kLaunchMail: return "Books02.ICO";
    case kLaunchWeb: return "Nethood.ICO";
    default: return "EXPLORER.ICO";
  }
}

void SetPicture(ControlState& control, std::string path) {
  // The same name may hold a new picture (an icon made again at registration).
  if (control.picture == path) ++control.picture_version;
  control.picture = std::move(path);
}

void ShowTrash(Program& program, bool open) {
  program.launcher.form.Control("Command3").picture =
      Asset(program, open ? "GomibakoOpen.bmp" : "Gomibako.bmp");
}

// The slot number is the button's text, drawn over the empty-slot picture.
void ShowEmptySlotButton(Program& program, int button, int slot) {
  ControlState& control = program.launcher.form.Control("Command1", button);
  control.text = std::to_string(slot);
  control.picture = Asset(program, "LaunchEmpty.bmp");
}

// The page kept in Launcher.tcx when it is one of the five; otherwise page 1, the number
// itself staying in the file as it was.
int StartPage(const Value& value) {
  if (!value.IsNumber()) return 1;
  const double page = value.ToNumber();
  // A saved 3 gives page 3, while 2.5, 0 or anything above kLaunchPages gives page 1.
  if (page < 1 || page > kLaunchPages || page != std::floor(page)) return 1;
  return static_cast<int>(page);
}

int DesignWidthPx(const Program& program) {
  return program.launcher.form.description().width_twips / kTwipsPerPixel;
}
int DesignHeightPx(const Program& program) {
  return program.launcher.form.description().height_twips / kTwipsPerPixel;
}

int TwipsToPixels(double twips) {
  // Clamping to ±1e6 pixels before rounding lets any finite saved number convert without
  // overflowing int.
  return static_cast<int>(std::lround(std::clamp(twips / kTwipsPerPixel, -1e6, 1e6)));
}

// The bar goes where it was last closed, brought onto a screen that is there now; with no
// place saved yet, beside her.
void PlaceLauncher(Program& program) {
  LauncherState& l = program.launcher;
  Ui& ui = program.ports.ui;
  PixelRect frame = ui.WindowRect(kLauncherWindow);
  // A window never framed reports no size, so the form's design size is used for placing it.
  if (frame.width <= 0 || frame.height <= 0) {
    frame.width = DesignWidthPx(program);
    frame.height = DesignHeightPx(program);
  }
  const Value& left = l.entries.LaunchLeft;
  const Value& top = l.entries.LaunchTop;
  // With no placed frame, RememberLauncherPlace saves wherever the bar stands at closing,
  // including a place beside her.
  l.placed_frame.reset();
  if (!left.IsNumber() || !top.IsNumber() || !std::isfinite(left.ToNumber()) ||
      !std::isfinite(top.ToNumber())) {
    PlaceBesideMainWindow(program, kLauncherWindow, frame.width, frame.height);
    return;
  }
  frame.left = TwipsToPixels(left.ToNumber());
  frame.top = TwipsToPixels(top.ToNumber());
  frame = FitOnScreen(frame, ui.ScreenAreaFor(frame));
  ui.PlaceWindow(kLauncherWindow, frame, WindowShowState::kNormal);
  // Recording the fitted frame lets an unmoved bar keep its saved twips instead of having them
  // rewritten as pixel-rounded values.
  l.placed_frame = frame;
}

// The bar's place becomes the saved one, unless it still stands where it was put.
void RememberLauncherPlace(Program& program) {
  LauncherState& l = program.launcher;
  Ui& ui = program.ports.ui;
  // A hidden, minimized or maximized window's rectangle is not a place to restore.
  if (!ui.IsWindowVisible(kLauncherWindow) || !ui.KnowsWindowPositions()) return;
  if (ui.ShowState(kLauncherWindow) != WindowShowState::kNormal) return;
  const PixelRect frame = ui.WindowRect(kLauncherWindow);
  if (frame.width <= 0 || frame.height <= 0) return;  // never framed: no place to tell
  if (l.placed_frame && l.placed_frame->left == frame.left && l.placed_frame->top == frame.top) {
    return;
  }
  // Stored in twips, the unit PlaceLauncher reads back.
  l.entries.LaunchLeft = Value(frame.left * kTwipsPerPixel);
  l.entries.LaunchTop = Value(frame.top * kTwipsPerPixel);
  l.placed_frame = frame;
}

void LoadLauncherWindow(Program& program) {
  LauncherState& l = program.launcher;
  l.GomibakoCount = 0;
  l.KaizyoMode = 0;
  l.LaunchPage = 1;
  // 999 lies outside 0 … kSlotsPerPage-1 and means that no slot button has been clicked yet, which
  // OnPageButton checks.
  l.LaunchButton = 999;
  // The files must be read before placing and choosing the page, since both take their values from
  // the entries.
  ReadLauncherFiles(program);
  PlaceLauncher(program);
  l.LaunchPage = StartPage(l.entries.LaunchStartPage);
  l.form.caption = kLauncherTitle;
  l.form.Control("Command2").picture = Asset(program, "LaunchEmpty.bmp");
  ShowTrash(program, false);
  ShowLaunchPage(program);
}

// Restarting the moment rather than ending the mode keeps unregister mode alive while she keeps
// moving over buttons.
void StartTrashCount(Program& program) {
  program.launcher.GomibakoCount = 0;
  program.launcher.trash_since_ms = Now(program);
}

void EndUnregisterMode(Program& program) {
  LauncherState& l = program.launcher;
  l.KaizyoMode = 0;
  program.SetTimerEnabled(kTrashTimer, false);
  l.GomibakoCount = 0;
  ShowTrash(program, false);
}

// --- Timers ---

void OnTitleTick(Program& program) {
  LauncherState& l = program.launcher;
  // Recomputing from the clock means late or missed ticks cannot stretch the title: it returns to
  // the bar's name at the first tick more than 7000 ms after the title was set.
  l.HyouziCount = TicksSince(program, l.title_since_ms);
  if (l.HyouziCount < kTitleSeconds) return;
  l.form.caption = kLauncherTitle;
  l.HyouziCount = 0;
  program.SetTimerEnabled(kTitleTimer, false);
}

void OnTrashTick(Program& program) {
  LauncherState& l = program.launcher;
  l.GomibakoCount = TicksSince(program, l.trash_since_ms);
  if (l.GomibakoCount < kTrashSeconds) return;
  EndUnregisterMode(program);
  l.form.caption = kLauncherTitle;
}

// --- The window's buttons ---

void OnPageButton(Program& program) {
  LauncherState& l = program.launcher;
  // The page after the last one is page 1.
  l.LaunchPage = l.LaunchPage >= kLaunchPages ? 1 : l.LaunchPage + 1;
  // Before any slot button was clicked there is no slot in hand to move along.
  if (l.LaunchButton >= 0 && l.LaunchButton < kSlotsPerPage) {
    // The same button position on the new page becomes the slot in hand, so an open entry dialog
    // moves to it.
    l.LaunchNo = LaunchSlotOf(l.LaunchButton, l.LaunchPage);
  }
  if (program.ports.ui.IsWindowVisible(kLaunchEntryWindow)) UpdateLaunchEntryCaption(program);
  ShowLaunchPage(program);
}

void Unregister(Program& program, int button) {
  LauncherState& l = program.launcher;
  // The button is shown empty before the clear; when clearing fails, ShowLaunchPage draws it
  // filled again.
  ShowEmptySlotButton(program, button, l.LaunchNo);
  EndUnregisterMode(program);
  const bool cleared = ClearLaunchEntry(program);
  ShowLauncherTitle(program, cleared ? kUnregistered : kNotUnregistered);
  if (!cleared) ShowLaunchPage(program);  // the entry is still there: its button shows it
}

void OnSlotButton(Program& program, int button) {
  LauncherState& l = program.launcher;
  if (button < 0 || button >= kSlotsPerPage) return;
  l.LaunchButton = button;
  // LaunchNo is the slot that Unregister, OpenLaunchEntry and the entry dialog all act on.
  l.LaunchNo = LaunchSlotOf(button, l.LaunchPage);
  if (l.KaizyoMode == 1) {
    Unregister(program, button);
    return;
  }
  if (IsLaunchSlotFilled(l.entries, l.LaunchNo)) {
    OpenLaunchEntry(program, l.LaunchNo);
    return;
  }
  // Does nothing unless the dialog is already open, in which case it moves the dialog to this slot
  // before it comes to the front.
  UpdateLaunchEntryCaption(program);
  l.form.caption = kLauncherTitle;
  ShowLaunchEntryDialog(program);
}

void OnSlotPointer(Program& program, int button) {
  LauncherState& l = program.launcher;
  if (button < 0 || button >= kSlotsPerPage) return;
  // Each move over a slot restarts the trash count.
  StartTrashCount(program);  // the unregister mode lasts while the pointer is on the slots
  const int slot = LaunchSlotOf(button, l.LaunchPage);
  if (IsLaunchSlotFilled(l.entries, slot)) {
    const std::string& title = l.entries.LaunchTitle[slot];
    l.form.caption = l.KaizyoMode == 1 ? kUnregisterHead + title : title;
  } else if (l.form.caption != kUnregistered) {
    l.form.caption = kLauncherTitle;
  }
  RestartLauncherTitleCount(program);
}

void OnTrashButton(Program& program) {
  LauncherState& l = program.launcher;
  if (l.KaizyoMode == 1) {
    // A second click on the trash ends the mode.
    EndUnregisterMode(program);
    return;
  }
  ShowTrash(program, true);
  l.KaizyoMode = 1;
  // The dialog closes because slot clicks now unregister instead of registering.
  CloseLaunchEntryDialog(program);
  StartTrashCount(program);
  program.SetTimerEnabled(kTrashTimer, true);
}

void OnTrashPointer(Program& program) {
  LauncherState& l = program.launcher;
  l.form.caption = l.KaizyoMode == 1 ? kUnregisterMode : kLauncherTitle;
  RestartLauncherTitleCount(program);
}

// --- Her launcher item ---

void OnLauncherItem(Program& program) {
  Tocotte& t = program.tocotte;
  Add32(program.main.SouKeikenti, 2);
  t.KaiwaCount = 8;
  t.KaiwaOffCount = 9;
  Dousa(program);
  // When Dousa leaves DousaFrag at any value other than 1, she neither speaks nor opens the bar.
  if (program.talk.DousaFrag != 1) return;
  int& face = program.toolbar.Face(ToolbarButton::kBar5);
  // Face 4 marks the bar as open and CloseLauncher sets 2; Bar5234Frag keeps which of the two
  // faces was shown before.
  if (face == 2) t.Bar5234Frag = 0;
  if (face == 4) t.Bar5234Frag = 1;
  face = 4;
  SayLine(program, "＜ランチャーを起動します＞");
  Say(program, kLauncherLines[program.ports.random.Below(6)]);
  program.chat_monitor.PendingUtterance = program.menus.Caption(kLauncherItem);
  LogTurn(program);
  StartExpression(program, Expression::kNikottosuru2);
  t.Popupnosyurui = 0;
  program.talk.DousaFrag = 0;
  ShowLauncher(program);
}

std::array<int, 4> CountEntries(const Program& program) {
  std::array<int, 4> counts{};
  const LaunchEntries& e = program.launcher.entries;
  for (int slot = 1; slot <= kLaunchSlots; ++slot) {
    // IsLaunchSlotFilled keeps the kind within kLaunchFolder … kLaunchWeb, so the index stays
    // inside the four counts.
    if (IsLaunchSlotFilled(e, slot)) ++counts[e.LaunchKind[slot] - kLaunchFolder];
  }
  return counts;
}

}  // namespace

void InstallLauncherBar(Program& program) {
  program.timers.Add(kAutoStartTimer, 3000, [&program] {
    // Disabling the timer first makes the auto-start entries open once, 3000 ms after the timer is
    // enabled.
    program.SetTimerEnabled(kAutoStartTimer, false);
    OpenAutoStartEntries(program);
  });
  // Both counts only end something at their last tick: the ticks before it stay asleep.
  Timer title = program.timers.Add(kTitleTimer, 1000, [&program] { OnTitleTick(program); });
  title.SetQuietUntil([&program](Millis) -> std::optional<Millis> {
    // With kTitleSeconds of 8, the timer sleeps until title_since_ms + 7001, the first moment
    // TicksSince gives 8.
    return program.launcher.title_since_ms + (kTitleSeconds - 1) * 1000 + 1;
  });
  Timer trash = program.timers.Add(kTrashTimer, 1000, [&program] { OnTrashTick(program); });
  trash.SetQuietUntil([&program](Millis) -> std::optional<Millis> {
    // Likewise, the trash timer sleeps until 5001 ms after the count last restarted, when
    // TicksSince first reaches 6.
    return program.launcher.trash_since_ms + (kTrashSeconds - 1) * 1000 + 1;
  });

  // The toolbar closes the bar without her closing line, while the window's close request at the
  // end of the handlers closes it with that line.
  program.launcher_button.Connect([&program](bool show) {
    if (show) {
      ShowLauncher(program);
    } else {
      CloseLauncher(program, false);
    }
  });
  program.launcher_counts.Connect([&program] { return CountEntries(program); });

  program.menus.AddItem(kLauncherItem, "ランチャーを起動して");
  program.AddMenuHandler(kLauncherItem, [&program] { OnLauncherItem(program); });

  const auto on = [&program](std::string_view control, FormEventKind kind,
                             Program::FormHandler handler) {
    program.AddFormHandler(kLauncherWindow, control, kind, std::move(handler));
  };
  on("Command2", FormEventKind::kClick, [&program](const FormEvent&) { OnPageButton(program); });
  on("Command2", FormEventKind::kMouseMove,
     [&program](const FormEvent&) { program.launcher.form.caption = kLauncherTitle; });
  on("Command1", FormEventKind::kClick,
     [&program](const FormEvent& event) { OnSlotButton(program, event.index); });
  on("Command1", FormEventKind::kMouseMove,
     [&program](const FormEvent& event) { OnSlotPointer(program, event.index); });
  on("Command3", FormEventKind::kClick, [&program](const FormEvent&) { OnTrashButton(program); });
  on("Command3", FormEventKind::kMouseMove,
     [&program](const FormEvent&) { OnTrashPointer(program); });
  on("", FormEventKind::kCloseRequest,
     [&program](const FormEvent&) { CloseLauncher(program, true); });
}

void ShowLauncher(Program& program) {
  Ui& ui = program.ports.ui;
  // A bar already shown is only raised: its entries and page are not read again.
  if (ui.IsWindowVisible(kLauncherWindow)) {
    ui.BringToFront(kLauncherWindow);
    return;
  }
  LoadLauncherWindow(program);
  ui.SetWindowVisible(kLauncherWindow, true);
}

void CloseLauncher(Program& program, bool say) {
  if (!program.ports.ui.IsWindowVisible(kLauncherWindow)) return;
  if (say) {
    program.tocotte.KaiwaCount = 5;
    program.tocotte.KaiwaOffCount = 8;
    SayLine(program, kClosedLine);
    LogPemiruLine(program);
  }
  // Face 2 marks the bar as closed on the toolbar.
  program.toolbar.Face(ToolbarButton::kBar5) = 2;
  // The place is taken before writing so that Launcher.tcx holds it.
  RememberLauncherPlace(program);
  WriteLauncherFiles(program);
  CloseLaunchEntryDialog(program);
  // Nothing is left for the title and the trash to do once the bar is gone.
  program.launcher.KaizyoMode = 0;
  program.SetTimerEnabled(kTitleTimer, false);
  program.SetTimerEnabled(kTrashTimer, false);
  program.ports.ui.SetWindowVisible(kLauncherWindow, false);
}

void ShowLaunchPage(Program& program) {
  LauncherState& l = program.launcher;
  l.form.Control("Command2").text = "Menu " + std::to_string(l.LaunchPage);
  for (int button = 0; button < kSlotsPerPage; ++button) {
    const int slot = LaunchSlotOf(button, l.LaunchPage);
    if (!IsLaunchSlotFilled(l.entries, slot)) {
      ShowEmptySlotButton(program, button, slot);
      continue;
    }
    ControlState& control = l.form.Control("Command1", button);
    control.text.clear();
    std::error_code error;
    const std::filesystem::path icon = LaunchIconPath(program, slot);
    // A slot whose icon file is missing shows its kind's icon; SetPicture bumps the version when
    // the path is unchanged so that an icon made again is loaded afresh.
    SetPicture(control, std::filesystem::is_regular_file(icon, error)
                            ? icon.string()
                            : Asset(program, KindIcon(l.entries.LaunchKind[slot])));
  }
}

void ShowLauncherTitle(Program& program, std::string_view text) {
  program.launcher.form.caption = std::string(text);
  RestartLauncherTitleCount(program);
}

void RestartLauncherTitleCount(Program& program) {
  program.launcher.HyouziCount = 0;
  program.launcher.title_since_ms = Now(program);
  // Enabling the timer each time is harmless, because the count runs from the moment stored just
  // above.
  program.SetTimerEnabled(kTitleTimer, true);
}

bool ClearLaunchEntry(Program& program) {
  LauncherState& l = program.launcher;
  LaunchEntries& e = l.entries;
  const int slot = l.LaunchNo;
  // An out-of-range slot touches neither the entries nor the files.
  if (slot < 1 || slot > kLaunchSlots) return false;
  // The whole set of entries is copied so that the single slot can be put back if writing fails.
  const LaunchEntries before = e;
  e.LaunchKind[slot] = kLaunchEmpty;
  e.LaunchDir[slot].clear();
  e.LaunchTarget[slot].clear();
  e.LaunchTitle[slot].clear();
  e.LaunchAuto[slot] = 0;
  if (!WriteLauncherFiles(program)) {
    // Launcher.tcx still holds the entry, and so does the bar: what it shows is what the next
    // start will find.
    e.LaunchKind[slot] = before.LaunchKind[slot];
    e.LaunchDir[slot] = before.LaunchDir[slot];
    e.LaunchTarget[slot] = before.LaunchTarget[slot];
    e.LaunchTitle[slot] = before.LaunchTitle[slot];
    e.LaunchAuto[slot] = before.LaunchAuto[slot];
    return false;
  }
  // The slot is empty as Launcher.tcx holds it; a title left in LcName.tcx is never shown for
  // an empty slot, and she has said that the file could not be saved.
  WriteLaunchTitles(program);
  return true;
}

// Unlike CloseLauncher, this neither hides the bar nor stops its timers.
void SaveLauncherAtExit(Program& program) {
  RememberLauncherPlace(program);
  WriteLauncherFiles(program);
}

}  // namespace tocotte
