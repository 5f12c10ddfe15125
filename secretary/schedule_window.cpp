// The window Skdl: a tab per weekday, the day's eleven rows, and an edit area for the row
// selected (its day, number, time and text). The edit area is stored whenever the user
// leaves it (another row, another tab, closing, hiding, the end of the program), so what is
// on show is never lost.

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/chat_log.h"
#include "core/program.h"
#include "core/window_placement.h"
#include "core/user_settings.h"
#include "secretary/schedule.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

// Shown in both the hour and the minute label when an entry has no valid time. NumberIn rejects
// it, so ShownTime gives nothing and the "+" and "-" buttons start from the clock instead.
constexpr char kUnsetTime[] = "__";

// Every window lookup goes through the schedule form. The default index of -1 is passed on
// unchanged.
ControlState& Control(Program& program, std::string_view name, int index = -1) {
  return program.schedule.form.Control(name, index);
}

// SkdlShownDay is the 0-based tab and weekdays are 1-based, so tab 0 maps to weekday 1.
int ShownWeekday(const Program& program) { return program.schedule.SkdlShownDay + 1; }

// Accepts only text that is wholly a decimal integer: "12" gives 12, while "__", "" and "1a" give
// nothing. As with any from_chars, "-3" gives -3.
std::optional<int> NumberIn(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Row i shows entry i + 1, and all rows are replaced in one call.
void FillSkdlList(Program& program, int weekday) {
  std::vector<std::string> rows;
  for (int entry = 1; entry <= kSkdlEntries; ++entry) {
    rows.push_back(SkdlRow(program.schedule, weekday, entry));
  }
  Control(program, "List1").SetRows(std::move(rows));
}

// The last entry is labelled "終了" instead of its number, and StoreSkdlEntry maps that label back
// to kSkdlEntries. When SkdlMinuteOfDay rejects the pair, both labels show kUnsetTime, so a
// half-set time is never displayed.
void ShowSkdlTime(Program& program, int tab, int entry) {
  const ScheduleBook& book = program.schedule;
  const int weekday = tab + 1;
  Control(program, "Label1").text = std::string(SkdlDayLabel(weekday));
  Control(program, "Label2").text = entry == kSkdlEntries ? "終了" : std::to_string(entry);
  const Value& hour = book.SkdlHour[weekday][entry];
  const Value& minute = book.SkdlMin[weekday][entry];
  const bool set = SkdlMinuteOfDay(hour, minute).has_value();
  // SkdlWholeNumber is dereferenced only after SkdlMinuteOfDay has accepted the same hour and
  // minute.
  Control(program, "Label3").text = set ? std::to_string(*SkdlWholeNumber(hour)) : kUnsetTime;
  Control(program, "Label5").text = set ? std::to_string(*SkdlWholeNumber(minute)) : kUnsetTime;
}

void ShowSkdlText(Program& program, int tab, int entry) {
  Control(program, "Text1").text = program.schedule.SkdlText[tab + 1][entry];
}

// The selected row as the edit area shows it now, before it is stored.
void RefreshSkdlRow(Program& program, int row) {
  // Rows are 0-based and the entry shown is row + 1. Only the list row is redrawn here; nothing is
  // stored.
  if (row < 0 || row >= kSkdlEntries) return;
  Control(program, "List1")
      .SetRow(static_cast<std::size_t>(row),
              SkdlRowText(row + 1, Control(program, "Label3").text, Control(program, "Label5").text,
                          SkdlSafeText(Control(program, "Text1").text)));
}

// The mark keeps its position when Command17 has no description for this tab; only its colour
// changes.
void MarkSkdlDay(Program& program, int tab) {
  ControlState& mark = Control(program, "ScdlMark");
  if (const ControlDescription* under = program.schedule.form.Describe("Command17", tab)) {
    mark.rect.left = under->rect.left;
  }
  mark.back_color = SkdlDayColour(tab);
  // The tab on show wears its day's colour too: the thin mark alone is easily missed.
  for (int other = 0; other < 7; ++other) {
    ControlState& button = program.schedule.form.Control("Command17", other);
    button.back_color = other == tab ? std::optional<Rgb>(SkdlDayColour(tab)) : std::nullopt;
  }
}

// A row selected by the user, by a tab or by the opening: the entry being left is stored
// first, then the row's entry fills the edit area and its time blinks.
void SelectSkdlRow(Program& program, int row) {
  if (row < 0 || row >= kSkdlEntries) return;
  ScheduleBook& book = program.schedule;
  book.SkdlSelectedRow = static_cast<Int16>(row);
  // StoreSkdlEntry reads the day and number from Label1 and Label2, which still name the entry
  // being left. It must run before ShowSkdlTime overwrites those labels.
  StoreSkdlEntry(program);
  // The list is rebuilt on a later tick, which shows the entry just stored and restores
  // list_index.
  program.SetTimerEnabled("RefreshScdlList", true);
  Control(program, "Text1").text.clear();
  ShowSkdlTime(program, book.SkdlShownDay, row + 1);
  // The count restarts so that the blink runs its full set of toggles for this row.
  book.YoubiNoCount = 0;
  program.SetTimerEnabled("YoubiNoOnOff", true);
  ShowSkdlText(program, book.SkdlShownDay, row + 1);
  Control(program, "List1").list_index = row;
}

// The opening steps: today's tab, the week read anew, and the row of the entry that called
// when the book opens for a call.
void LoadSkdl(Program& program) {
  ScheduleBook& book = program.schedule;
  book.SkdlSelectedRow = 0;
  Control(program, "Text1").text.clear();
  Control(program, "List1").ClearRows();
  // The window's designed size in twips is converted to pixels for placing it.
  PlaceBesideMainWindow(program, kScheduleWindow, kSkdlWidthTwips / kTwipsPerPixel,
                        kSkdlHeightTwips / kTwipsPerPixel);
  // The clock's weekday is treated as 1-based: today - 1 is the tab index, and FillSkdlList gets
  // today itself.
  const int today = program.ports.clock.Now().weekday;
  book.NowYoubi = static_cast<Int16>(today);
  book.SkdlShownDay = static_cast<Int16>(today - 1);
  // The week is read before the list is filled, so the rows come from the files and not from a
  // previous opening.
  ReadAllSkdlData(program);
  Control(program, "Check1").value = program.main.SkdlKakuninFrag == 1 ? 1 : 0;
  MarkSkdlDay(program, book.SkdlShownDay);
  Control(program, "List1").tab_stop_px = kSkdlTabStopPx;
  FillSkdlList(program, today);
  // Set before SelectSkdlRow so that form handlers, which check loaded, act from now on.
  book.loaded = true;
  int row = 0;
  if (program.call_up.SkdlCallOpenFrag == 1) {
    // SkdlCallNo is 1-based and is clamped into the rows: 0 goes to row 0, and anything past the
    // end goes to the last row.
    row = std::clamp<int>(book.SkdlCallNo - 1, 0, kSkdlEntries - 1);
    // Cleared so that a later, ordinary opening does not jump to this row again.
    program.call_up.SkdlCallOpenFrag = 0;
  }
  SelectSkdlRow(program, row);
}

// The window's controls as designed, so that the next opening stores nothing it did not show.
void UnloadSkdl(Program& program) {
  ScheduleBook& book = program.schedule;
  program.ports.ui.SetWindowVisible(kScheduleWindow, false);
  // Cleared first, so that form events arriving during the reset below are ignored by the handler
  // wrapper.
  book.loaded = false;
  // Stopped so that no tick touches the unloaded window; RefreshScdlList would otherwise refill
  // the list.
  for (const char* timer : {"TimeUp", "TimeDown", "YoubiNoOnOff", "RefreshScdlList"}) {
    program.SetTimerEnabled(timer, false);
  }
  for (const ControlDescription& described : book.form.description().controls) {
    ControlState& control = book.form.Control(described.name, described.index);
    control.text = described.caption;
    // The blink may have left the time labels hidden.
    control.visible = true;
  }
  Control(program, "List1").ClearRows();
}

void OnTab(Program& program, int tab) {
  if (tab < 0 || tab > 6) return;
  ScheduleBook& book = program.schedule;
  Control(program, "List1").ClearRows();
  // SelectSkdlRow(0) stores again at the end. By then the labels name the new day's first entry,
  // just shown from the book, so the same values are written back.
  book.SkdlShownDay = static_cast<Int16>(tab);
  StoreSkdlEntry(program);  // the edit area still names the day it came from
  MarkSkdlDay(program, tab);
  FillSkdlList(program, tab + 1);
  ShowSkdlTime(program, tab, 1);
  ShowSkdlText(program, tab, 1);
  SelectSkdlRow(program, 0);
}

struct LabelTime {
  int hour, minute;
};

// Both labels must parse, so a cleared time ("__") gives nothing. The range of the numbers is not
// checked.
std::optional<LabelTime> ShownTime(Program& program) {
  const auto hour = NumberIn(Control(program, "Label3").text);
  const auto minute = NumberIn(Control(program, "Label5").text);
  if (!hour || !minute) return std::nullopt;
  return LabelTime{*hour, *minute};
}

// Writes without zero padding: 9:05 shows as "9" and "5". The list row follows at once, but the
// book is written only when the edit area is left.
void ShowTime(Program& program, LabelTime time) {
  Control(program, "Label3").text = std::to_string(time.hour);
  Control(program, "Label5").text = std::to_string(time.minute);
  RefreshSkdlRow(program, program.schedule.SkdlSelectedRow);
}

LabelTime ClockTime(const Program& program) {
  const LocalDateTime now = program.ports.clock.Now();
  return {now.hour, now.minute};
}

// 23 wraps to 0, and 0 wraps back to 23.
int NextHour(int hour) { return hour + 1 > 23 ? 0 : hour + 1; }
int PreviousHour(int hour) { return hour - 1 < 0 ? 23 : hour - 1; }

// "+" and "-" take over the time labels: the blink stops and the whole time shows.
void StartStepping(Program& program, const char* repeat_timer) {
  // A label hidden by the blink would make the stepping invisible, so all three labels are shown.
  program.SetTimerEnabled("YoubiNoOnOff", false);
  for (const char* label : {"Label2", "Label3", "Label5"}) Control(program, label).visible = true;
  program.SetTimerEnabled(repeat_timer, true);
}

// With no time shown, the first press only takes the clock time. Otherwise it steps one minute:
// 12:59 becomes 13:00 and 23:59 becomes 0:00. TimeUp then keeps stepping until the mouse is
// released.
void OnPlusDown(Program& program) {
  LabelTime time = ClockTime(program);
  if (const auto shown = ShownTime(program)) {
    time = *shown;
    if (time.minute > 58) {
      time.minute = 0;
      time.hour = NextHour(time.hour);
    } else {
      ++time.minute;
    }
  }
  StartStepping(program, "TimeUp");
  ShowTime(program, time);
}

// Steps one minute back: 12:00 becomes 11:59 and 0:00 becomes 23:59. With no time shown, the first
// press only takes the clock time.
void OnMinusDown(Program& program) {
  LabelTime time = ClockTime(program);
  if (const auto shown = ShownTime(program)) {
    time = *shown;
    if (time.minute < 1) {
      time.minute = 59;
      time.hour = PreviousHour(time.hour);
    } else {
      --time.minute;
    }
  }
  StartStepping(program, "TimeDown");
  ShowTime(program, time);
}

// Held down, the time moves by half hours.
void OnTimeUp(Program& program) {
  auto time = ShownTime(program);
  if (!time) return;
  // Snaps forward to the next half hour: 10:15 becomes 10:30, 10:30 becomes 11:00, and 23:45
  // becomes 0:00.
  if (time->minute < 30) {
    time->minute = 30;
  } else {
    time->minute = 0;
    time->hour = NextHour(time->hour);
  }
  ShowTime(program, *time);
}

void OnTimeDown(Program& program) {
  auto time = ShownTime(program);
  if (!time) return;
  // Snaps back to the previous half hour: 10:45 becomes 10:30, 10:15 becomes 10:00, 10:00 becomes
  // 9:30, and 0:00 becomes 23:30.
  if (time->minute > 30) {
    time->minute = 30;
  } else if (time->minute > 0) {
    time->minute = 0;
  } else {
    time->minute = 30;
    time->hour = PreviousHour(time->hour);
  }
  ShowTime(program, *time);
}

void OnYoubiNoOnOff(Program& program) {
  ScheduleBook& book = program.schedule;
  ControlState& hour = Control(program, "Label3");
  ControlState& minute = Control(program, "Label5");
  // After three toggles, the fourth tick forces both labels visible and stops the timer. Starting
  // from visible, the labels go hidden, visible, hidden, then stay visible.
  if (book.YoubiNoCount >= 3) {
    hour.visible = minute.visible = true;
    book.YoubiNoCount = 0;
    program.SetTimerEnabled("YoubiNoOnOff", false);
    return;
  }
  hour.visible = !hour.visible;
  minute.visible = !minute.visible;
  ++book.YoubiNoCount;
}

// Runs as a one-shot: it rebuilds the rows from the book for the shown day, reselects the row, and
// then disables itself.
void OnRefreshScdlList(Program& program) {
  FillSkdlList(program, ShownWeekday(program));
  Control(program, "List1").list_index = program.schedule.SkdlSelectedRow;
  program.SetTimerEnabled("RefreshScdlList", false);
}

void SayAndLogLine(Program& program, int kaiwa_count, int kaiwa_off_count, std::string line) {
  // The counts are set before SayLine is called.
  program.tocotte.KaiwaCount = static_cast<Int16>(kaiwa_count);
  program.tocotte.KaiwaOffCount = static_cast<Int16>(kaiwa_off_count);
  SayLine(program, std::move(line));
  LogPemiruLine(program);
}

void OnClear(Program& program) {
  SayAndLogLine(program, 7, 8, "＜予定をクリアしました＞");
  // The unset labels and empty text are stored, so the book's entry itself becomes unset. The
  // refresh timer then redraws the row.
  Control(program, "Label3").text = kUnsetTime;
  Control(program, "Label5").text = kUnsetTime;
  Control(program, "Text1").text.clear();
  StoreSkdlEntry(program);
  program.SetTimerEnabled("RefreshScdlList", true);
}

// The book comes out once her gesture of handing it over has ended.
void OnScdlOsirasegoHiraku(Program& program) {
  // The timer stays enabled while either gesture runs, so a later tick tries again.
  if (program.TimerRunning("Honwodasu") || program.TimerRunning("Honwodasua")) return;
  ShowScheduleButtonOpen(program, true);
  ShowScheduleWindow(program);
  ListSkdlDays(program, program.ports.clock.Now().weekday, 3);
  // Disabled only after the book has been shown, so it runs once per hand-over.
  program.SetTimerEnabled("ScdlOsirasegoHiraku", false);
}

}  // namespace

void StoreSkdlEntry(Program& program) {
  const int weekday = SkdlWeekdayOfLabel(Control(program, "Label1").text);
  const std::string& number = Control(program, "Label2").text;
  // "終了" stands for the last entry; any other label must parse as a number.
  const std::optional<int> entry = number == "終了" ? std::optional<int>(kSkdlEntries) : NumberIn(number);
  if (weekday == 0 || !entry) {
    WriteSkdlFiles(program);  // a save that failed before is tried again
    return;
  }
  // The day comes from Label1 and not from SkdlShownDay, so the entry is stored into the day it
  // was shown for.
  StoreSkdlValues(program, weekday, *entry, Control(program, "Label3").text,
                  Control(program, "Label5").text, Control(program, "Text1").text);
}

void RefreshScheduleWindow(Program& program) {
  const ScheduleBook& book = program.schedule;
  Control(program, "List1").ClearRows();
  // The edit area is stored before the list is rebuilt from the book, so the redrawn rows include
  // it.
  StoreSkdlEntry(program);
  FillSkdlList(program, ShownWeekday(program));
  ShowSkdlText(program, book.SkdlShownDay, book.SkdlSelectedRow + 1);
  program.SetTimerEnabled("RefreshScdlList", true);
}

void ShowScheduleWindow(Program& program) {
  // Loads only when the window is unloaded. A window that was merely hidden reappears exactly as
  // it was left.
  if (!program.schedule.loaded) LoadSkdl(program);
  program.ports.ui.SetWindowVisible(kScheduleWindow, true);
}

void CloseScheduleWindow(Program& program) {
  if (!program.schedule.loaded) return;
  // A no-op when the window is not loaded.
  ShowScheduleButtonOpen(program, false);
  // Must precede UnloadSkdl, which resets the labels and text to their captions and would lose the
  // edits.
  StoreSkdlEntry(program);
  UnloadSkdl(program);
}

void ShowScheduleButtonOpen(Program& program, bool open) {
  int& face = program.toolbar.Face(ToolbarButton::kBar2);
  const int wanted = open ? 4 : 2;
  // Face 4 means the book is open and face 2 means it is closed. Bar2234Frag records the face
  // being left: 2 gives 0 and 4 gives 1. Any other face leaves the flag as it is.
  if (face == wanted) return;
  if (face == 2) program.tocotte.Bar2234Frag = 0;
  if (face == 4) program.tocotte.Bar2234Frag = 1;
  face = wanted;
}

void SaveScheduleAtExit(Program& program) {
  // Nothing is stored when the window was never loaded, because the labels then name no entry.
  if (program.schedule.loaded) StoreSkdlEntry(program);
}

void InstallScheduleWindow(Program& program) {
  TimerBoard& timers = program.timers;
  timers.Add("TimeUp", 400, [&program] { OnTimeUp(program); });
  timers.Add("TimeDown", 400, [&program] { OnTimeDown(program); });
  timers.Add("YoubiNoOnOff", 600, [&program] { OnYoubiNoOnOff(program); });
  timers.Add("RefreshScdlList", 10, [&program] { OnRefreshScdlList(program); });
  Timer hand_over =
      timers.Add("ScdlOsirasegoHiraku", 200, [&program] { OnScdlOsirasegoHiraku(program); });
  // Nothing to do until her gesture ends, and its end is a tick of its own.
  hand_over.SetQuietUntil([&program](Millis now) -> std::optional<Millis> {
    // The tick is held back while either gesture timer runs; once neither runs, it is due at once.
    if (program.TimerRunning("Honwodasu") || program.TimerRunning("Honwodasua")) return std::nullopt;
    return now;
  });

  // Every handler runs only while the window is loaded, so events after UnloadSkdl are ignored.
  auto on = [&program](std::string_view control, FormEventKind kind,
                       std::function<void(const FormEvent&)> handler) {
    program.AddFormHandler(kScheduleWindow, control, kind,
                           [&program, handler = std::move(handler)](const FormEvent& event) {
                             if (program.schedule.loaded) handler(event);
                           });
  };
  // After a mouse-up on the list or on a tab, focus returns to Text1 so that typing goes into the
  // entry text.
  auto focus_text = [&program](const FormEvent&) { program.schedule.form.SetFocus("Text1"); };
  on("List1", FormEventKind::kListSelect,
     [&program](const FormEvent& event) { SelectSkdlRow(program, event.row); });
  on("List1", FormEventKind::kMouseUp, focus_text);
  on("Command17", FormEventKind::kClick,
     [&program](const FormEvent& event) { OnTab(program, event.index); });
  on("Command17", FormEventKind::kMouseUp, focus_text);
  // The list row follows the edit; the book is written only when the entry is left.
  on("Text1", FormEventKind::kEnter, [&program](const FormEvent&) {
    RefreshSkdlRow(program, program.schedule.SkdlSelectedRow);
  });
  on("Command12", FormEventKind::kMouseDown, [&program](const FormEvent& event) {
    if (event.button == MouseButton::kLeft) OnPlusDown(program);
  });
  on("Command12", FormEventKind::kMouseUp, [&program](const FormEvent&) {
    program.SetTimerEnabled("TimeUp", false);
    program.schedule.form.SetFocus("Text1");
  });
  on("Command13", FormEventKind::kMouseDown, [&program](const FormEvent& event) {
    if (event.button == MouseButton::kLeft) OnMinusDown(program);
  });
  on("Command13", FormEventKind::kMouseUp,
     [&program](const FormEvent&) { program.SetTimerEnabled("TimeDown", false); });
  on("Command14", FormEventKind::kMouseDown, [&program](const FormEvent&) { OnClear(program); });
  on("Command18", FormEventKind::kClick, [&program](const FormEvent&) {
    SayAndLogLine(program, 5, 8, "＜設定を保存しました＞");
    RefreshScheduleWindow(program);
  });
  on("Check1", FormEventKind::kClick, [&program](const FormEvent&) {
    program.main.SkdlKakuninFrag = Control(program, "Check1").value == 1 ? 1 : 0;
    WriteUserData(program);
  });
  on("Command15", FormEventKind::kClick, [&program](const FormEvent&) {
    SayAndLogLine(program, 5, 8, "＜週間ｽｹｼﾞｭｰﾙ帳を閉じました＞");
    CloseScheduleWindow(program);
  });
  on("", FormEventKind::kCloseRequest, [&program](const FormEvent&) {
    // The same counts as Command15, but no line is said.
    program.tocotte.KaiwaCount = 5;
    program.tocotte.KaiwaOffCount = 8;
    CloseScheduleWindow(program);
  });

  // The toolbar button shows the book, or hides it with the entry on show stored.
  program.schedule_button.Connect([&program](bool show) {
    if (show) {
      ShowScheduleWindow(program);
      return;
    }
    // The window stays loaded, so the next show skips LoadSkdl.
    if (program.schedule.loaded) StoreSkdlEntry(program);
    program.ports.ui.SetWindowVisible(kScheduleWindow, false);
  });
}

}  // namespace tocotte
