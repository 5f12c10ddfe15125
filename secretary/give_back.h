#pragma once
// Handing the memo or the schedule book back to her: the same turn for both books.

#include <functional>
#include <span>
#include <string>

#include "speech/utterance.h"

namespace tocotte {

class Program;

struct GiveBack {
  std::string words;                 // what the user said, for the chat log
  std::span<const Utterance> lines;  // what she says as she takes the book
  // When she closes her own book to listen, in a good mood (the schedule shows its list anew).
  std::function<void()> after_reading = {};
  std::function<void()> before_line;  // the toolbar button and the window, before her line
  std::function<void()> after_taken;  // the book is stored away
};

// Counts, her reading interrupted, then the gate: in a good mood (above 79) she takes the
// book back with one of the lines; sulking, she refuses and the book stays out.
void GiveBackTurn(Program& program, const GiveBack& give_back);

}  // namespace tocotte
