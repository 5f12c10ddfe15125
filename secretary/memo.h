#pragma once
// The memo book of seven pages: its window, the heading window, the memo menu, lending and
// giving back, and the offer at start-up.

namespace tocotte {

class Program;

void InstallMemoBook(Program& program);

// The program is ending: the page on show is saved when its text or heading was edited.
void SaveMemoAtExit(Program& program);

}  // namespace tocotte
