#pragma once
// Start and end of the program: the loading of the main window (every data file, the
// start values, the window, the greeting), and the four ways out, each of which counts the
// run and saves the settings.

namespace tocotte {

class Program;

void InstallLifeCycle(Program& program);

// Everything the main window does when it loads, in order; ends with her greeting.
void LoadMainWindow(Program& program);
// The main window is closing (its close box, the immediate exit, logout): saves everything
// and ends the program. Runs once; later calls do nothing.
void UnloadMainWindow(Program& program);
// One farewell line of the automatic exit.
void SayounaraTalk(Program& program);

}  // namespace tocotte
