#pragma once
// The keyword responder's table: ordered groups of exact words, each with what she does
// when the whole typed sentence is one of its words.

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "speech/utterance.h"

namespace tocotte {

// Replies made at run time, and the commands a sentence can give.
enum class KeywordAction {
  kNone,        // say the line (or one of the lines)
  kVersion,     // the version line with the user's name
  kTime,        // "・・・ええと・・・・・" + hour + "時" + minute + "分です"
  kDate,        // "今日ですか？・・・・" + month + "月" + day + "日" + weekday + "です"
  kWeekday,     // "ちょっとお待ち下さい・・・・" + weekday + "です"
  kCoffee,      // the coffee line and sequence
  kMemo,        // open the memo book
  kLauncher,    // show the launcher
  kSchedule,    // open the schedule book
  kHelp,        // open the manual
  kMail,        // mail the author
  kTray,        // hide into the tray
  kExit,        // start the exit conversation
};

struct KeywordGroup {
  std::initializer_list<std::string_view> words;
  Expression expression = Expression::kNone;
  bool random_reaction = false;  // RandomReaction before the line, instead of an expression
  Voice voice = Voice::kNone;
  std::initializer_list<Line> lines = {};  // one: a fixed line; several: one of them at random
  KeywordAction action = KeywordAction::kNone;
  bool scolds = false;  // ScoldMood after the line
};

// The groups in table order, first part and second part.
std::span<const KeywordGroup> KeywordGroupsFirst();
std::span<const KeywordGroup> KeywordGroupsSecond();

}  // namespace tocotte
