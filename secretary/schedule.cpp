#include "secretary/schedule.h"

#include "core/program.h"

namespace tocotte {

// The window and its files, the call at an entry's time, and what she says about the book.
void InstallScheduleBook(Program& program) {
  InstallScheduleWindow(program);
  InstallScheduleCall(program);
  InstallScheduleTurns(program);
  program.schedule_counts.Connect([&program] { return CountSkdlEntries(program); });
}

}  // namespace tocotte
