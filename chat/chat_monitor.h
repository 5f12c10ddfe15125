#pragma once
// The chat window: its input box, the list Henzi (the program's one on-screen log of what
// she says, what the user types and the program's status lines) and the window's memory of
// its geometry between runs (chat.tcx).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/int16.h"

namespace tocotte {

inline constexpr std::size_t kMonitorMaxLines = 1000;

// chat.tcx: the window's state, position and size in twips, and whether it was open.
struct ChatFile {
  Int16 state = -1;  // 0 normal, 1 minimised, 2 maximised; -1 = nothing saved
  Int32 top = 0, left = 0, height = 0, width = 0;
  Int16 ChatOpenFlag = 0;
};

struct ChatMonitor {
  std::string TextInput;           // the one-line input box
  std::vector<std::string> Henzi;  // the chat monitor list

  // The window exists (loaded) while it is shown, or hidden but holding lines.
  bool loaded = false;
  // For the view: lines trimmed off the front since the list was last emptied, and a count
  // that changes whenever the list is emptied.
  std::uint64_t trimmed_lines = 0;
  std::uint64_t list_generation = 0;
  bool scroll_to_end = false;

  std::string PendingUtterance;  // the user's words that the next LogTurn logs
  Int16 ChatTypingFlag = 0;      // 1 while the user is typing in the chat window

  ChatFile file;
  Int32 normal_height = 0, normal_width = 0;  // twips, remembered in the normal state
};

// Appends a line without trimming (start-up writes its banner and status lines with it).
void MonitorPrint(ChatMonitor& monitor, std::string_view text);
void MonitorBlankLines(ChatMonitor& monitor, int count);
// Appends a line, scrolls to it and keeps the list at 1000 lines.
void AddMonitorLine(ChatMonitor& monitor, std::string_view text);

}  // namespace tocotte
