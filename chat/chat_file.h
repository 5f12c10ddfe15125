#pragma once
// chat.tcx (the chat window's geometry and whether it was open) and the daily conversation
// logs: <UserName><MMDD>.txt in the program folder, to which each closing of the chat
// window appends its list.

#include <string>

namespace tocotte {

class Program;

inline constexpr char kChatFileName[] = "chat.tcx";

void ReadChatFile(Program& program);
void WriteChatFile(Program& program);
// Shows the chat window as it was saved, when it was open at the last save.
void RestoreChatWindow(Program& program);

// The lines of the chat monitor not yet in the day's log go there now.
void AppendLog(Program& program);

}  // namespace tocotte
