#pragma once
// The chat window's behaviour: loading and unloading, the Enter path from the input box to
// the responder, the input-support menu of the list, the two system-menu items that open
// it, and the conversation status in the main window's caption.

#include "core/ports/ui.h"

namespace tocotte {

class Program;
enum class MouseButton;

void InstallChatWindow(Program& program);

// Shows the chat window, loading it first when it is not loaded.
void ShowChatWindow(Program& program);
// The close box or the end of the program: the list goes to the day's log and the geometry
// to chat.tcx; the list starts empty at the next load.
void UnloadChatWindow(Program& program);

void OnChatWindowResized(Program& program, WindowShowState state, int inner_height_px);
void OnChatWindowCloseRequest(Program& program);
// A key press or click in the input box; text is what the box holds now.
void OnChatInputTyping(Program& program, const std::string& text);
void OnChatInputEnter(Program& program, const std::string& text);
void OnChatListMouseDown(Program& program, MouseButton button, int x_px, int y_px);

}  // namespace tocotte
