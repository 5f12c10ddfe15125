#pragma once
// Opening a launcher entry through the desktop shell: by a click on its button, and the
// entries marked to open when the program starts.

namespace tocotte {

class Program;
struct LaunchEntries;

// The slot holds something to open: a kind of 1 … 4 and a target.
bool IsLaunchSlotFilled(const LaunchEntries& entries, int slot);

// A click on a filled slot's button. Folders and files tell a failure in the bar's title;
// mail and web addresses go through her own mail and browser requests.
void OpenLaunchEntry(Program& program, int slot);

// The entries marked to open at start-up, in slot order. A failure is said in the message
// area and logged, and the next entry opens all the same.
void OpenAutoStartEntries(Program& program);

}  // namespace tocotte
