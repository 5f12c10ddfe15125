#pragma once
// The chat monitor: the chat window's input box and the list Henzi, the program's one
// on-screen log of what she says, what the user types and the program's status lines.

#include <string>
#include <string_view>
#include <vector>

namespace tocotte {

struct ChatMonitor {
  std::string TextInput;           // the one-line input box
  std::vector<std::string> Henzi;  // the chat monitor list
};

// Appends a line; no trimming (start-up writes its banner and status lines with it).
void MonitorPrint(ChatMonitor& monitor, std::string_view text);
void MonitorBlankLines(ChatMonitor& monitor, int count);

}  // namespace tocotte
