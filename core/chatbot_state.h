#pragma once
// The dictionary chatbot's state: the dictionary, the preparation list and what the last
// lookup found.

#include <memory>
#include <string>
#include <vector>

#include "core/dictionary.h"
#include "core/file_io.h"
#include "core/int16.h"

namespace tocotte {

struct ChatbotState {
  std::unique_ptr<Dictionary> dictionary;  // Dic.tcx in the program folder
  int DicCount = 0;          // entries in Dic.tcx as the last lookup read it
  Int16 LastMatch = 0;       // the entry the last successful lookup found
  std::vector<std::string> PrepList;  // the lines of DicTemp.tcx
  int PrepCount = -1;        // highest index of PrepList; −1 when empty
  // DicTemp.tcx is there but is no file that can be read (a folder, a FIFO, no permission):
  // it is said so at start, and neither added to nor trimmed.
  ReadProblem prep_problem = ReadProblem::kNone;
  std::string LearnWord;     // the word she wants to be taught
  // The start-up read is still to be reported in the chat monitor.
  bool dictionary_report_due = false;
};

}  // namespace tocotte
