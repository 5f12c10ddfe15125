#pragma once
// A window that comes back at a place its own file keeps (the chat window) still does not
// sit on her: a file written on a larger screen, or at another scale, can put it there.

#include <string>

#include "core/ports/ui.h"

namespace tocotte {

class Program;

// The frame itself when it leaves her picture free (or she has no place yet); else the place
// beside her that the program would choose for a window of that size.
PixelRect ClearOfHer(Program& program, const std::string& window, const PixelRect& frame);

}  // namespace tocotte
