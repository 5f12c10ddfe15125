#pragma once
// The launcher bar "Tocotte Launcher": ten slot buttons on five pages, the page button, the
// trash button and its unregister mode, the title that names the entry under the pointer,
// opening entries through the desktop shell, and the entries opened at start-up.

#include <string_view>

namespace tocotte {

class Program;

// Timers, the toolbar hooks, the "ランチャーを起動して" item and the window's handlers.
void InstallLauncherBar(Program& program);

// Loads and shows the bar (the toolbar's launcher button, her launcher command); a bar
// already shown comes to the front.
void ShowLauncher(Program& program);
// Closes the bar: its place and the entries are saved. say: she tells it herself (the close
// box); the toolbar button has said it already.
void CloseLauncher(Program& program, bool say);
// Captions and pictures of the ten buttons for the page on show.
void ShowLaunchPage(Program& program);
// A text in the bar's title for 8 s, then "Tocotte Launcher" again.
void ShowLauncherTitle(Program& program, std::string_view text);
// The title in place now stays for another 8 s.
void RestartLauncherTitleCount(Program& program);
// Empties slot LaunchNo and writes both launcher files. When Launcher.tcx cannot be written
// the slot stays as the file holds it, and the result is false.
bool ClearLaunchEntry(Program& program);
// The main window closes: the bar's place and the entries are saved.
void SaveLauncherAtExit(Program& program);

}  // namespace tocotte
