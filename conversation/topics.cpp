/*
 * Lets her raise topics on her own and keeps what the user answers. Every 4000 ms the Wadai2 timer
 * draws a number and switches on either one random-topic timer or the notebook question. A
 * random-topic timer that fires with no line on show switches Wadai2 off, then runs its turn;
 * weekday topic timers run their turns without touching Wadai2. Answer handlers run a reply turn
 * and store the answer in the settings only when that turn ran. The Talk32 … Talk39 menus are
 * filed by code for follow-up lookup.
 */
#include "conversation/topics.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "conversation/topics_tables.h"
#include "conversation/turn.h"
#include "core/program.h"
#include "core/user_settings.h"

namespace tocotte {
namespace {

constexpr char kWadai2[] = "Wadai2";
constexpr int kWadai2IntervalMs = 4000;
// Draws past the random topics ask about a word of the learning notebook instead.
constexpr int kWadai2Draws = 15;
constexpr char kNotebookQuestion[] = "YosyuuData";
constexpr char kLearning[] = "Gakusyuu";
// Dodging a question this many times is still taken in good humour.
constexpr int kPuzzledPatience = 2;

// While her line is on show a topic has to wait, and only the display clock ends the line.
Timer::QuietUntil WaitsForHerLine(const Program& program) {
  // The hook holds the program by reference, so the program must outlive every timer given it. It
  // yields no time while Messageft holds text and yields the current time once it is empty.
  return [&program](Millis now) -> std::optional<Millis> {
    if (!program.tocotte.Messageft.empty()) return std::nullopt;
    return now;
  };
}

void OnWadai2(Program& program) {
  // While Gakusyuu runs, Wadai2 switches itself off instead of picking, so no topic starts during
  // learning.
  if (program.TimerRunning(kLearning)) {
    program.SetTimerEnabled(kWadai2, false);
    return;
  }
  // A line still on show skips this tick without drawing; the timer stays on and tries again.
  if (!program.tocotte.Messageft.empty()) return;
  const int draw = program.ports.random.Below(kWadai2Draws);
  const auto topics = RandomTopics();
  // The cast keeps the comparison signed. With n random topics, a draw below n enables that
  // topic's timer and any higher draw enables YosyuuData. Wadai2 itself is not switched off here.
  if (draw < static_cast<int>(topics.size())) {
    program.SetTimerEnabled(topics[draw].name, true);
  } else {
    program.SetTimerEnabled(kNotebookQuestion, true);
  }
}

void InstallTopicTimers(Program& program) {
  Timer wadai2 = program.timers.Add(kWadai2, kWadai2IntervalMs, [&program] { OnWadai2(program); });
  // Unlike the topic hook, this one yields the time even with a line shown while Gakusyuu runs, so
  // OnWadai2 still gets to switch itself off.
  wadai2.SetQuietUntil([&program](Millis now) -> std::optional<Millis> {
    if (!program.TimerRunning(kLearning) && !program.tocotte.Messageft.empty()) return std::nullopt;
    return now;
  });
  for (const TopicTimer& topic : RandomTopics()) {
    // program and topic are both captured by reference, so the entries RandomTopics() yields must
    // live as long as the timers.
    Timer timer = program.timers.Add(std::string(topic.name), topic.interval_ms, [&program, &topic] {
      // Once her line is gone the choice is made: Wadai2 picks nothing more.
      if (program.tocotte.Messageft.empty()) program.SetTimerEnabled(kWadai2, false);
      RunTimerTurn(program, topic.name, topic.turn);
    });
    timer.SetQuietUntil(WaitsForHerLine(program));
  }
  for (const TopicTimer& topic : WeekdayTopics()) {
    Timer timer = program.timers.Add(std::string(topic.name), topic.interval_ms,
                                     [&program, &topic] { RunTimerTurn(program, topic.name, topic.turn); });
    timer.SetQuietUntil(WaitsForHerLine(program));
  }
}

// ---- what she keeps of the answers ----

// Keeps the answer ("" forgets it) and saves the settings when that changed anything.
void Remember(Program& program, Remembered field, std::string_view answer) {
  if (field == Remembered::kNone) return;
  TocotteMain& m = program.main;
  const std::string text(answer);
  Value* value = nullptr;
  switch (field) {
    case Remembered::kWeekGoal: value = &m.SyuunoMokuhyou; break;
    case Remembered::kNori: value = &m.NorinoKotae; break;
    case Remembered::kHeya: value = &m.HeyanoKotae; break;
    case Remembered::kSakebi: value = &m.SakebinoKotae; break;
    case Remembered::kYasyoku: value = &m.YasyokunoKotae; break;
    // kByouki leaves value null; its answer is a plain string handled in the else branch.
    case Remembered::kByouki:
    case Remembered::kNone: break;
  }
  if (value != nullptr) {
    // Stored text "がんばる" with answer "がんばる" returns without saving. Stored "がんばる" with answer ""
    // is overwritten with empty text and saved. A non-text value counts as the same only when it
    // is empty and the answer is "".
    const bool same = value->IsText() ? value->ToText() == text : text.empty() && value->IsEmpty();
    if (same) return;
    *value = Value(text);
  } else {
    if (m.ByoukinoKotae == text) return;
    m.ByoukinoKotae = text;
  }
  // Reached only after a real change, so repeating an answer writes nothing.
  WriteUserData(program);
}

void Answer(Program& program, const AnswerItem& item) {
  // The answer is kept only when RunMenuTurn reports that the turn ran.
  if (RunMenuTurn(program, item.turn)) Remember(program, item.field, item.answer);
}

// ---- Saturday: the week against its goal ----

void ReplyToWeek(Program& program, const WeekReply& reply) {
  const std::string goal = program.main.SyuunoMokuhyou.ToText();
  std::span<const Cell> cells = reply.no_goal;
  // Lines that quote the goal are composed for this turn only; the engine reads them before
  // this function returns.
  std::array<std::string, 6> texts;
  std::array<Cell, 6> composed;
  if (!goal.empty()) {
    const GoalSet* known = nullptr;
    for (const GoalSet& set : reply.known_goals) {
      // There is no break: if several sets share the goal, the last one wins.
      if (set.goal == goal) known = &set;
    }
    if (known != nullptr) {
      cells = known->cells;
    } else {
      // other_goal is read at indexes 0 to 5, so it needs at least six entries.
      for (std::size_t v = 0; v < composed.size(); ++v) {
        const WeekCell& cell = reply.other_goal[v];
        composed[v] = cell.cell;
        if (cell.quotes_goal) {
          // With head H, goal G and after_goal A, the line reads H+G+A. texts[v] owns that string
          // because line.head only points into it.
          texts[v] = std::string(cell.cell.line.head) + goal + std::string(cell.after_goal);
          composed[v].line.head = texts[v];
        }
      }
      cells = composed;
    }
  }
  RunMenuTurn(program, {reply.name, reply.caption, 8, 9, 1, 6, cells});
}

// ---- puzzled answers ----

Int16& PuzzleCount(Program& program, Puzzle puzzle) {
  ConversationState& c = program.conversation;
  switch (puzzle) {
    case Puzzle::kE: return c.EKaisuu;
    case Puzzle::kHa: return c.HaKaisuu;
    case Puzzle::kHoe: break;
  }
  // kHoe, and any value the switch does not name, use HoeKaisuu.
  return c.HoeKaisuu;
}

void AnswerPuzzled(Program& program, const PuzzledItem& item) {
  Int16& count = PuzzleCount(program, item.puzzle);
  // With a count of 0, 1 or 2 she asks again. From 3 up the annoyed cells play, so the fourth
  // dodge is the first one she minds.
  const bool annoyed = count > kPuzzledPatience;
  const bool answered =
      RunMenuTurn(program, {item.name, item.caption, 8, 9, 1, 6, annoyed ? item.annoyed : item.asks_again});
  // Every dodge counts, even one she was too busy to hear.
  Add16(count, 1);
  // Only a turn that ran forgets anything. kE always clears the week goal, kHa clears it only once
  // she is annoyed, and kHoe clears the mood answer.
  if (!answered) return;
  switch (item.puzzle) {
    case Puzzle::kE: Remember(program, Remembered::kWeekGoal, ""); break;
    case Puzzle::kHa:
      if (annoyed) Remember(program, Remembered::kWeekGoal, "");
      break;
    case Puzzle::kHoe: Remember(program, Remembered::kNori, ""); break;
  }
}

// One answer menu: its name, the code it is filed under in follow_up_menus, and the handler names
// it lists.
struct AnswerMenu {
  const char* menu;
  int code;
  std::vector<std::string> items;
};

// Each code is the menu number plus 100, e.g. Talk35 is filed under 135.
const AnswerMenu kAnswerMenus[] = {
    {"Talk32", 132,
     {"mTanosiiSyuunisuru", "mGanbaru", "mSetuyakusuru", "mHutuuniSugosu", "mNeteSugosu", "mE", "mKyuuyousuru",
      "mTokuniNasi"}},
    {"Talk33", 133, {"mIei", "mNotteruyo", "mGuuguu", "mNoriSayounara", "mHoe"}},
    {"Talk34", 134, {"mPikkapika", "mMaamaaKirei", "mAreHoudai", "mAhahaha", "mKorekara", "mUtto"}},
    {"Talk35", 135, {"mYahhoo", "mKyaa", "mKanekaese", "mKussoo", "mSukidaa", "mBosoboso"}},
    {"Talk36", 136, {"mOnigiri", "mRaamen", "mSandoitti", "mOtyazuke", "mOkasi", "mYasyokuYameteoku"}},
    {"Talk37", 137, {"mTanosiiSyuu", "mKonnamono", "mTukareta", "mWasureta", "mHa"}},
    {"Talk38", 138,
     {"mMenoTukare", "mKatanoKori", "mNebusoku", "mInoMotare", "mAtamagaWarui", "mSutoresu", "mIzyouNasi"}},
    {"Talk39", 139, {"mCoffArigatou", "mOisii", "mUuu"}},
};

void InstallAnswerMenus(Program& program) {
  MenuBook& menus = program.menus;
  for (const AnswerItem& item : AnswerItems()) {
    menus.AddItem(std::string(item.turn.name), std::string(item.turn.caption));
    // Each item is captured by reference, so AnswerItems, WeekReplies and PuzzledItems must yield
    // storage that outlives the handlers.
    program.AddMenuHandler(std::string(item.turn.name), [&program, &item] { Answer(program, item); });
  }
  for (const WeekReply& reply : WeekReplies()) {
    menus.AddItem(std::string(reply.name), std::string(reply.caption));
    program.AddMenuHandler(std::string(reply.name), [&program, &reply] { ReplyToWeek(program, reply); });
  }
  for (const PuzzledItem& item : PuzzledItems()) {
    menus.AddItem(std::string(item.name), std::string(item.caption));
    program.AddMenuHandler(std::string(item.name), [&program, &item] { AnswerPuzzled(program, item); });
  }
  for (const AnswerMenu& menu : kAnswerMenus) {
    menus.DefineMenu(menu.menu, menu.items);
    // A later entry with the same code would replace the earlier menu name.
    program.follow_up_menus[menu.code] = menu.menu;
  }
}

}  // namespace

void InstallTopics(Program& program) {
  InstallTopicTimers(program);
  InstallAnswerMenus(program);
}

}  // namespace tocotte
