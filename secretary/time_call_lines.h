#pragma once
// What she says around the time call, the countdown and the call-up window, and the
// captions of their menus.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "speech/utterance.h"

namespace tocotte {

// 7 → "７", 11 → "１１".
std::string FullWidthNumber(int number);

// The hour items of the two call menus, k = 0 … 11: "★午前０時", "●午後６時" …
std::string HourItemName(bool afternoon, int k);
std::string HourItemCaption(bool afternoon, int k);
// "それでは、午後１１時・・・何分にお呼びしましょうか？"
std::string HourItemLine(bool afternoon, int k);

struct MinuteItem {
  std::string_view name;
  std::string_view caption;
  int minute;
  // Follows the hour in her answer.
  std::string_view after_hour;
};
std::span<const MinuteItem> MinuteItems();

struct CountdownItem {
  std::string_view name;
  std::string_view caption;
  int minutes;
  std::string_view line;          // when she is free to answer
  std::string_view refused_line;  // when she is busy: only this, in brackets
  Voice smiling_voice;            // with her smile
  Voice speaking_voice;           // while she speaks
};
std::span<const CountdownItem> CountdownItems();

// "午前中の・・・" or "午後の・・・": which part of the day she asks about.
std::span<const std::string_view, 3> DayHalfQuestions(bool afternoon);
// "鳴らさない": by the drawn index 0 … 2.
std::span<const Utterance, 3> NoCallLines();
// A click on the call-up window: by the drawn index 0 … 5.
std::span<const Utterance, 6> ThanksLines();

// "今日の日付は？": templates holding "m月d日aaaa".
std::span<const std::string_view, 6> DateTemplates();
inline constexpr std::string_view kDateField = "m月d日aaaa";
// "今は何時？": six templates holding "h時n分" for the band of the hour (0–3, 4–7, 8–10,
// 11–13, 14–17, 18–20, 21–23), with the voice some of them play.
struct TimeTemplate {
  std::string_view text;
  Voice voice = Voice::kNone;
};
std::span<const TimeTemplate, 6> TimeTemplates(int hour);
inline constexpr std::string_view kTimeField = "h時n分";

// The text with its date or time field filled in (the first occurrence).
std::string FillField(std::string_view text, std::string_view field, const std::string& value);

}  // namespace tocotte
