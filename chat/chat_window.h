#pragma once
// The chat window's behaviour: loading and unloading, the Enter path from the input box to
// the responder, the input-support menu of the list, the two system-menu items that open
// it, and the conversation status in the main window's caption.

namespace tocotte {

class Program;

void InstallChatWindow(Program& program);

// The close box or the end of the program: the list goes to the day's log and the geometry
// to chat.tcx; the list starts empty at the next load.
void UnloadChatWindow(Program& program);

}  // namespace tocotte
