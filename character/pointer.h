#pragma once
// Mouse presses on her picture: the left button opens the menu of the current turn, the
// right button the system menu.

#include <string>

namespace tocotte {

class Program;
enum class MouseButton;

void InstallPointer(Program& program);
void PictureMouseDown(Program& program, MouseButton button, int x, int y);
// A press on her speech area: the left button pops the menu the current line offers, at
// the pointer (x, y in the main window), without asking about her mood. Only the codes of
// ordinary conversation are served there.
void MessageMouseDown(Program& program, MouseButton button, int x, int y);
// Pops up a menu beside her, on the side of the window that faces the middle of the screen.
void PopupBesideHer(Program& program, const std::string& menu, int y = 0);

}  // namespace tocotte
