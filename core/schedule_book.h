#pragma once
// The weekly schedule book: the window Skdl and the week's entries held in memory.
//
// Each weekday has eleven entries: ten timed plans and the eleventh, whose time is the moment
// the program ends itself. Texts live in sch.tcx, times in schtime.tcx. A time is kept as the
// file held it (a number, a numeric text or nothing) so that an entry nobody changed is
// written back exactly as it was read; only entries changed in the window take the window's
// form (the hour and minute as quoted texts, or 55 and 99 for a cleared time).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/form.h"
#include "core/int16.h"
#include "core/value.h"

namespace tocotte {

inline constexpr char kScheduleWindow[] = "Skdl";
inline constexpr char kScheduleTextFile[] = "sch.tcx";
inline constexpr char kScheduleTimeFile[] = "schtime.tcx";

inline constexpr int kSkdlEntries = 11;  // entry 11 is the end of the day
inline constexpr int kSkdlTextLines = 7 * (2 * kSkdlEntries + 1);  // 161
inline constexpr int kSkdlTimeLines = 7 * kSkdlEntries;            // 77
// The stored values of a time that is not set.
inline constexpr int kSkdlUnsetHour = 55;
inline constexpr int kSkdlUnsetMinute = 99;
// NextSkdlEntry when nothing more is planned today.
inline constexpr int kSkdlNoEntry = 99;
// The list's one tab stop: 23 dialog units at the usual 8-pixel base unit.
inline constexpr int kSkdlTabStopPx = 92;

inline constexpr int kSkdlWidthTwips = 6135;
inline constexpr int kSkdlHeightTwips = 4550;

FormDescription SkdlForm();

// Arrays by weekday number (1 = Sunday … 7 = Saturday) and entry number (1 … 11); index 0 of
// either is unused.
template <class T>
using SkdlWeek = std::array<std::array<T, kSkdlEntries + 1>, 8>;

// What the book knows about one of its two files.
struct SkdlFileState {
  // Read (cleanly, or as far as it went after keeping the damaged file as .bak) or found
  // missing: the file may be written. A file there but unreadable is never written over.
  bool may_write = false;
  bool backed_up = false;  // its damaged form was kept as <name>.bak this run
  // Memory holds changes that are not in the file yet (the last write failed); reading the
  // file again would lose them.
  bool unsaved = false;
};

struct ScheduleBook {
  Form form{SkdlForm()};

  SkdlWeek<std::string> SkdlText{};
  SkdlWeek<Value> SkdlHour = Filled(Value(kSkdlUnsetHour));
  SkdlWeek<Value> SkdlMin = Filled(Value(kSkdlUnsetMinute));
  // The line of schtime.tcx each time came from, written back as it was while the time is not
  // changed; nullopt for a time entered in the window or a line the file did not have.
  SkdlWeek<std::optional<std::string>> time_lines_read{};

  Int16 NowYoubi = 1;         // today's weekday number, as last read from the clock
  Int16 SkdlShownDay = 0;     // the tab on show, 0 = Sunday … 6 = Saturday
  Int16 SkdlSelectedRow = 0;  // row r shows entry r + 1
  Int16 YoubiNoCount = 0;     // blink steps of the time labels

  // The entry that called last.
  Value SkdlCallHour, SkdlCallMin;
  Int16 SkdlCallNo = 0;
  Int16 SkdlCallYoubi = 0;
  // The minute the schedule call last looked at, as days × 1440 + minutes; -1 for none.
  long long call_minute_handled = -1;

  // The window is loaded: opened and not closed since. Hiding it keeps it loaded, and
  // showing it again does not run the opening steps.
  bool loaded = false;

  SkdlFileState text_file, time_file;

 private:
  static SkdlWeek<Value> Filled(const Value& value) {
    SkdlWeek<Value> week;
    for (auto& day : week) day.fill(value);
    return week;
  }
};

// "[Sunday]" … "[Saturday]" by weekday number; the day's marker lines in sch.tcx.
std::string_view SkdlMarker(int weekday);
// "日曜" … "土曜" by weekday number: what Label1 shows for the day on show.
std::string_view SkdlDayLabel(int weekday);
// The weekday number a day label names; 0 when it names none.
int SkdlWeekdayOfLabel(std::string_view label);
// The colour of the bar under the tab of that index (0 = Sunday).
Rgb SkdlDayColour(int tab);

// A value's whole number: a number, or a text that reads as one; nullopt for nothing, other
// texts and fractions.
std::optional<int> SkdlWholeNumber(const Value& value);
// The entry's time as minutes after midnight; nullopt when it is not set: an hour outside
// 0 … 23 or a minute outside 0 … 59 (55 and 99, nothing, a text that is no number).
std::optional<int> SkdlMinuteOfDay(const Value& hour, const Value& minute);

// A text as the book can keep it: a text equal to a day's marker would be read back as a
// marker, and a line break would split it over two lines, so the marker's brackets become
// full-width and each line break a space.
std::string SkdlSafeText(std::string_view text);

// One row of the list: "01. 7時30分", a tab, "予定：" (or "終了：" for entry 11) and the
// text; hour_text "__" shows the time as not set.
std::string SkdlRowText(int entry, std::string_view hour_text, std::string_view minute_text,
                        std::string_view text);
// The row of an entry in memory.
std::string SkdlRow(const ScheduleBook& book, int weekday, int entry);

}  // namespace tocotte
