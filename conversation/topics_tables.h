#pragma once
// The tables behind the topics she raises herself: the timers that raise them, the answers
// the user can give, and what she keeps of those answers.

#include <span>
#include <string_view>

#include "conversation/turn.h"

namespace tocotte {

// A timer that raises a topic once it finds her line gone and the gate free.
struct TopicTimer {
  std::string_view name;
  int interval_ms;
  MenuItemTurn turn;
};

// The eleven random topics, in the order Wadai2 draws them.
std::span<const TopicTimer> RandomTopics();
// The weekday topics, Sunday first.
std::span<const TopicTimer> WeekdayTopics();

// Which of the user's answers an item keeps (in User07.tcx).
enum class Remembered { kNone, kWeekGoal, kNori, kHeya, kSakebi, kYasyoku, kByouki };

struct AnswerItem {
  MenuItemTurn turn;
  Remembered field = Remembered::kNone;
  std::string_view answer;  // what she keeps of it; "" forgets the earlier answer
};

// The answers to the weekday and random topics, and to her coffee.
std::span<const AnswerItem> AnswerItems();

// A Saturday line. One that quotes the week's goal says cell.line.head + goal + after_goal,
// then the address and the tail as any line does.
struct WeekCell {
  Cell cell;
  bool quotes_goal = false;
  std::string_view after_goal = {};
};

// Lines for a goal she knows well enough to answer it in kind.
struct GoalSet {
  std::string_view goal;
  std::span<const Cell> cells;
};

// An answer to "how was your week": she answers by the goal set on Sunday.
struct WeekReply {
  std::string_view name;
  std::string_view caption;
  std::span<const Cell> no_goal;
  std::span<const GoalSet> known_goals;
  std::span<const WeekCell> other_goal;
};

std::span<const WeekReply> WeekReplies();

// The puzzled answers: she asks again a few times, then she is annoyed.
enum class Puzzle { kE, kHa, kHoe };

struct PuzzledItem {
  std::string_view name;
  std::string_view caption;
  Puzzle puzzle;
  std::span<const Cell> asks_again;
  std::span<const Cell> annoyed;
};

std::span<const PuzzledItem> PuzzledItems();

}  // namespace tocotte
