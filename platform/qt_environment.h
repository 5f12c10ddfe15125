#pragma once
// How this program tunes Qt for itself, through environment variables read while the
// application object is made:
// - no OpenGL integration: the windows are painted by the raster engine, and a program that
//   runs all day keeps less memory resident;
// - plain image transfers to the X server: shared-memory ones answer every repaint with a
//   completion event, which would wake the program once more per frame.
// A variable the user has set is left as it is. Programs this one starts get the environment
// without the variables it added, so they run as they would from the desktop.

#include <QProcessEnvironment>

namespace tocotte {

// Before the QApplication is made.
void TuneQtForThisProgram();
// Asks Qt for that windowing platform (empty: no change); before the QApplication is made.
void UsePlatform(const QString& platform);

// The environment for a program started from this one.
QProcessEnvironment EnvironmentForOtherPrograms();

}  // namespace tocotte
