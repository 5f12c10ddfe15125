#include "secretary/save_edits.h"

#include "core/memo_book.h"
#include "core/program.h"
#include "core/schedule_book.h"
#include "secretary/memo.h"
#include "secretary/schedule.h"

namespace tocotte {
namespace {

// Long enough that a save does not follow every key, short enough that little is at risk.
constexpr Millis kQuietBeforeSaveMs = 2000;
constexpr char kSaveEditsTimer[] = "SaveEdits";

}  // namespace

void InstallEditSaving(Program& program) {
  program.timers.Add(kSaveEditsTimer, kQuietBeforeSaveMs, [&program] {
    program.SetTimerEnabled(kSaveEditsTimer, false);
    // Both save only what differs from their files, so an untouched file keeps its bytes.
    SaveMemoAtExit(program);
    SaveScheduleAtExit(program);
  });
  // Each key starts the wait again: the save comes when the typing pauses.
  const auto typed = [&program](const FormEvent&) {
    program.SetTimerEnabled(kSaveEditsTimer, false);
    program.SetTimerEnabled(kSaveEditsTimer, true);
  };
  program.AddFormHandler(kMemoWindow, "Text1", FormEventKind::kTextChanged, typed);
  program.AddFormHandler(kScheduleWindow, "Text1", FormEventKind::kTextChanged, typed);
}

}  // namespace tocotte
