#pragma once
// The conversation turn as data. A menu item is a table of cells, one per drawn variant
// (and type, where two indices are drawn); the engine runs every item the same way:
// counts, the gate, the cell's line, expression and voice, the follow-up code and the
// anecdote state, and the logged turn.

#include <span>
#include <string>
#include <string_view>

#include "speech/utterance.h"

namespace tocotte {

class Program;

inline constexpr int kKeepCode = -1;   // the follow-up code stays as it was
inline constexpr int kKeepStory = -1;  // StoryState stays as it was

// Lines that depend on the hour band instead of a fixed text.
enum class BandLine {
  kNone,
  kMealQuestion,   // "what did you eat" by band
  kPlansQuestion,  // "what are your plans" by band
};

struct Cell {
  Line line;
  Expression expression = Expression::kNone;
  Voice voice = Voice::kNone;
  int code = 0;
  int story = kKeepStory;
  BandLine band = BandLine::kNone;
};

enum class TurnKind {
  kMenu,      // a menu turn
  kGreeting,  // a greeting: reading interruption and dictionary captions come first
};

struct MenuItemTurn {
  std::string_view name;
  std::string_view caption;
  int kaiwa_count;
  int kaiwa_off_count;
  int types;     // 1 when only the variant is drawn; the type is drawn first
  int variants;
  // types × variants cells, variant-major: cells[v * types + t].
  std::span<const Cell> cells;
  TurnKind kind = TurnKind::kMenu;
  bool expression_before_line = false;
  // The code this item leaves even when the gate refuses (kKeepCode: none).
  int code_when_refused = kKeepCode;
};

// Night (h ≤ 4), morning (5 … 11), afternoon (12 … 16), evening (17 …).
int HourBand(int hour);
// The day's name in place of "aaaa".
std::string WithDayName(std::string_view text, int weekday);

// False when the gate refused: nothing was said or changed (but the counts).
bool RunMenuTurn(Program& program, const MenuItemTurn& item);
// A topic timer's tick: she raises the topic only when her speech area is empty and the
// gate grants; otherwise the timer stays armed and tries again. Having spoken, it disarms.
void RunTimerTurn(Program& program, std::string_view timer, const MenuItemTurn& topic);

}  // namespace tocotte
