#pragma once
// Puts the program together: every subsystem attaches its timers, menus, form handlers and
// hooks to a new Program, and the timers of features still to come are declared.

#include <memory>

#include "core/program.h"

namespace tocotte {

void WireProgram(Program& program);

// A new program on these ports, wired.
std::unique_ptr<Program> MakeProgram(Ports ports, FolderLayout folders);

}  // namespace tocotte
