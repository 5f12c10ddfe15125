/*
 * Lays out the weekly schedule window and formats its entries. SkdlForm builds the controls in
 * twips, each band placed below the one above it. The helpers map weekday numbers onto the marker,
 * label and colour tables, check stored hours and minutes, and build list rows. SkdlRow reads an
 * entry's time and text from the book, showing the time as blanks when it is not a valid time of
 * day.
 */
#include "core/schedule_book.h"

#include <cmath>

namespace tocotte {
namespace {

// Indexed by weekday number minus one, Sunday first; the label, caption and colour tables keep the
// same order.
constexpr std::string_view kMarkers[] = {"[Sunday]",   "[Monday]", "[Tuesday]", "[Wednesday]",
                                         "[Thursday]", "[Friday]", "[Saturday]"};
constexpr std::string_view kDayLabels[] = {"日曜", "月曜", "火曜", "水曜", "木曜", "金曜", "土曜"};
constexpr std::string_view kTabCaptions[] = {"日", "月", "火", "水", "木", "金", "土"};
// Monday's pale orange is deepened: the paler one hardly shows on a light window.
constexpr Rgb kDayColours[] = {0xFF8000, 0xF0A868, 0xFF8080, 0x00FFFF,
                               0x008000, 0xFFFF00, 0xC04000};

// The tabs across the top, the bar under the tab on show, the list, then the edit area.
constexpr int kMargin = 90;
// Tabs are 825 wide and start 850 apart. Tab 6 starts at 90 + 6 × 850 = 5190 and ends at 6015,
// inside the inner area's right edge at 90 + 5955 = 6045.
constexpr int kTabTop = 60, kTabWidth = 825, kTabStep = 850, kTabHeight = 330;
constexpr int kMarkTop = kTabTop + kTabHeight + 15, kMarkHeight = 45;
// The bands follow down the window: the bar at 405, the list at 495, the heading at 2985, the
// times at 3285, the text box at 3645 and the buttons at 4095, ending at 4485 within the 4550
// height.
constexpr int kListTop = kMarkTop + kMarkHeight + 45, kListHeight = 2400;
constexpr int kInnerWidth = kSkdlWidthTwips - 2 * kMargin;
constexpr int kHeadingTop = kListTop + kListHeight + 90;
constexpr int kTimeTop = kHeadingTop + 300, kTimeHeight = 255;
constexpr int kTextTop = kTimeTop + 360;
constexpr int kButtonsTop = kTextTop + 450;

}  // namespace

FormDescription SkdlForm() {
  FormDescription form{
      .name = kScheduleWindow,
      .caption = "週間スケジュール",
      .border = BorderStyle::kFixedSingle,
      .width_twips = kSkdlWidthTwips,
      .height_twips = kSkdlHeightTwips,
      .min_button = false,
      .max_button = false,
      .controls = {},
  };
  auto& c = form.controls;
  for (int tab = 0; tab < 7; ++tab) {
    // The seven tabs share the name Command17 and differ by index, 0 being Sunday as in
    // kTabCaptions.
    c.push_back({.kind = ControlKind::kButton,
                 .name = "Command17",
                 .index = tab,
                 .caption = std::string(kTabCaptions[tab]),
                 .rect = {kMargin + tab * kTabStep, kTabTop, kTabWidth, kTabHeight}});
  }
  c.push_back({.kind = ControlKind::kLabel,
               .name = "ScdlMark",
               .rect = {kMargin, kMarkTop, kTabWidth, kMarkHeight},
               .back_color = kDayColours[0]});
  c.push_back({.kind = ControlKind::kListBox,
               .name = "List1",
               .rect = {kMargin, kListTop, kInnerWidth, kListHeight}});
  c.push_back({.kind = ControlKind::kLabel,
               .name = "Label7",
               .caption = "- 予定記入欄 -",
               .rect = {kMargin, kHeadingTop, 1800, 240}});
  struct TimeLabel {
    const char* name;
    const char* caption;
    int left, width;
  };
  // The "__" captions show the hour and minute as not set until a time is filled in.
  const TimeLabel time_labels[] = {
      {"Label1", "", kMargin, 540},  {"Label2", "", 660, 540},  {"Label3", "__", 1230, 360},
      {"Label4", "時", 1590, 240},   {"Label5", "__", 1830, 360}, {"Label6", "分", 2190, 240},
  };
  for (const TimeLabel& label : time_labels) {
    c.push_back({.kind = ControlKind::kLabel,
                 .name = label.name,
                 .caption = label.caption,
                 .rect = {label.left, kTimeTop, label.width, kTimeHeight}});
  }
  // The +, - and CL buttons start at 3240, 45 above the time labels, and at 330 tall they reach
  // past the labels' 255.
  const int button_top = kTimeTop - 45;
  c.push_back({.kind = ControlKind::kButton, .name = "Command12", .caption = "+",
               .rect = {2490, button_top, 420, 330}});
  c.push_back({.kind = ControlKind::kButton, .name = "Command13", .caption = "-",
               .rect = {2940, button_top, 420, 330}});
  c.push_back({.kind = ControlKind::kButton, .name = "Command14", .caption = "CL",
               .rect = {3390, button_top, 510, 330}});
  c.push_back({.kind = ControlKind::kTextBox,
               .name = "Text1",
               .rect = {kMargin, kTextTop, kInnerWidth, 330},
               .tool_tip = "予定を記入し　リターンキーを押します"});
  c.push_back({.kind = ControlKind::kCheckBox,
               .name = "Check1",
               .caption = "起動時に開くか確認します",
               .rect = {kMargin, kButtonsTop + 45, 2700, 300}});
  c.push_back({.kind = ControlKind::kButton, .name = "Command16", .caption = "返却する",
               .rect = {2910, kButtonsTop, 1020, 390}});
  c.push_back({.kind = ControlKind::kButton, .name = "Command18", .caption = "設定保存",
               .rect = {3990, kButtonsTop, 1020, 390}});
  // The close button stretches to the right margin: 6135 − 90 − 5070 = 975 wide.
  c.push_back({.kind = ControlKind::kButton, .name = "Command15", .caption = "閉じる",
               .rect = {5070, kButtonsTop, kSkdlWidthTwips - kMargin - 5070, 390}});
  return form;
}

std::string_view SkdlMarker(int weekday) {
  return weekday >= 1 && weekday <= 7 ? kMarkers[weekday - 1] : std::string_view();
}

std::string_view SkdlDayLabel(int weekday) {
  return weekday >= 1 && weekday <= 7 ? kDayLabels[weekday - 1] : std::string_view();
}

int SkdlWeekdayOfLabel(std::string_view label) {
  for (int day = 1; day <= 7; ++day) {
    if (kDayLabels[day - 1] == label) return day;
  }
  return 0;
}

// An index outside 0 to 6 falls back to Sunday's colour.
Rgb SkdlDayColour(int tab) { return tab >= 0 && tab < 7 ? kDayColours[tab] : kDayColours[0]; }

std::optional<int> SkdlWholeNumber(const Value& value) {
  double number = 0;
  if (value.IsNumber()) {
    number = value.ToNumber();
  } else if (!value.IsText() || !ParseNumber(value.ToText(), number)) {
    return std::nullopt;
  }
  // Infinities, NaN, fractions and magnitudes above a million are rejected, so the int cast stays
  // in range: 7.0 gives 7 and 7.5 gives none.
  if (!std::isfinite(number) || number != std::floor(number) || std::fabs(number) > 1e6) {
    return std::nullopt;
  }
  return static_cast<int>(number);
}

std::optional<int> SkdlMinuteOfDay(const Value& hour, const Value& minute) {
  const std::optional<int> h = SkdlWholeNumber(hour);
  const std::optional<int> m = SkdlWholeNumber(minute);
  // The stored unset values 55 and 99 fail this range test, so they read as no time; hour 7 and
  // minute 30 give 450.
  if (!h || !m || *h < 0 || *h > 23 || *m < 0 || *m > 59) return std::nullopt;
  return *h * 60 + *m;
}

std::string SkdlSafeText(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // CR LF counts as one break, so "a\r\nb" becomes "a b" rather than getting two spaces.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      safe += ' ';
    } else {
      safe += text[i];
    }
  }
  for (std::string_view marker : kMarkers) {
    // Only a text equal to a whole marker changes: "[Monday]" becomes "［Monday］", while "[Monday]
    // plan" is kept.
    if (safe == marker) {
      return "［" + std::string(marker.substr(1, marker.size() - 2)) + "］";
    }
  }
  return safe;
}

std::string SkdlRowText(int entry, std::string_view hour_text, std::string_view minute_text,
                        std::string_view text) {
  // Entries 1 to 9 get a leading zero: 3 gives "03. " and 11 gives "11. ".
  std::string row = (entry <= 9 ? "0" : "") + std::to_string(entry) + ". ";
  if (hour_text == "__") {
    row += "__時__分";
  } else {
    row += std::string(hour_text) + "時" + std::string(minute_text) + "分";
  }
  row += '\t';
  row += entry == kSkdlEntries ? "終了：" : "予定：";
  row += text;
  return row;
}

std::string SkdlRow(const ScheduleBook& book, int weekday, int entry) {
  const Value& hour = book.SkdlHour[weekday][entry];
  const Value& minute = book.SkdlMin[weekday][entry];
  const std::string& text = book.SkdlText[weekday][entry];
  // Past this test both values are valid whole numbers, so the dereferences hold. Minutes are not
  // padded: 7 and 5 show as "7時5分".
  if (!SkdlMinuteOfDay(hour, minute)) return SkdlRowText(entry, "__", "__", text);
  return SkdlRowText(entry, std::to_string(*SkdlWholeNumber(hour)),
                     std::to_string(*SkdlWholeNumber(minute)), text);
}

}  // namespace tocotte
