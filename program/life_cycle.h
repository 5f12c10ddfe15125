#pragma once
// Start and end of the program: the loading of the main window (every data file, the
// start values, the window, the greeting), and the one ending that every way out comes to:
// it counts the run, saves what the user changed, once, and leaves the event loop.

#include <string>

namespace tocotte {

class Program;

void InstallLifeCycle(Program& program);

// Everything the main window does when it loads, in order; ends with her greeting.
void LoadMainWindow(Program& program);
// The ending: the main window's close box, "終了する", the immediate and automatic exits,
// signals, logout and a lost display all come here. Saves everything and ends the program.
// Runs once; later calls do nothing. Before the main window has loaded it saves nothing,
// because no file has been read.
void UnloadMainWindow(Program& program);
// What the ending could not save, as one sentence for the error output ("" when all went).
std::string UnsavedAtEndText(const Program& program);
// One farewell line of the automatic exit.
void SayounaraTalk(Program& program);

}  // namespace tocotte
