#pragma once
// How every turn reaches the chat monitor: the user's words, her line, the typed line.
//
//   typed:  T + "　＜" + name + "＞" + text      (continuation indented 2 × name + 6)
//   user:   T + "  ＜" + name + "＞" + text      (continuation indented 2 × name + 9)
//   hers:   T + "  ＜ぺみる＞" + text             (continuation indented by 7 "　")
// T is the time as H:MM:SS. A text longer than 40 characters is split once, after the 40th.

#include <string>
#include <string_view>

namespace tocotte {

class Program;
struct LocalDateTime;

// "9:05:33".
std::string LongTimeText(const LocalDateTime& time);

// The typed line in TextInput, while the user is typing in the chat window.
void LogTypedLine(Program& program);
// PendingUtterance as the user's line (even when empty), then empties it; experience + 1.
void LogUserLine(Program& program);
// Her current Message, unless she is silent; experience + 1.
void LogPemiruLine(Program& program);
// Closes the grant, logs the user's words and her line.
void LogTurn(Program& program);
// Shows a line for 8 seconds without logging it.
void ShowLine(Program& program, std::string text);
void SayAndLog(Program& program, std::string text);

}  // namespace tocotte
