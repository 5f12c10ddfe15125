/*
 * Builds a working program: WireProgram calls every subsystem's Install function once, in a fixed
 * order, on a single Program. MakeProgram creates that Program on the heap and wires it before
 * returning it. The caller therefore never gets an unwired Program. Its address also stays fixed,
 * which matters because handlers such as those in the settings conversation capture the Program by
 * reference.
 */
#include "program/wiring.h"

#include "character/animation.h"
#include "character/clock_face.h"
#include "character/pointer.h"
#include "character/system_menu.h"
#include "character/toolbar.h"
#include "chat/caption_calendar.h"
#include "chat/chat_window.h"
#include "chat/log_and_library.h"
#include "chat/notebook.h"
#include "chat/teaching.h"
#include "chat/web_collection.h"
#include "conversation/anecdotes.h"
#include "conversation/main_menus.h"
#include "conversation/monologues.h"
#include "conversation/talk_answers.h"
#include "conversation/talk_stories.h"
#include "conversation/topics.h"
#include "launcher/applications.h"
#include "launcher/launch_entry.h"
#include "launcher/launcher_bar.h"
#include "launcher/media_registration.h"
#include "program/life_cycle.h"
#include "program/settings_conversation.h"
#include "secretary/memo.h"
#include "secretary/questions_menu.h"
#include "secretary/save_edits.h"
#include "secretary/schedule.h"
#include "secretary/time_calls.h"
#include "speech/display_clock.h"
#include "speech/mood.h"
#include "speech/sounds.h"
#include "speech/time_signal.h"

namespace tocotte {

// Each call registers that subsystem's timers, menus and handlers. Registration happens in this
// order, so anything that looks at what is already registered sees only the earlier calls.
void WireProgram(Program& program) {
  InstallAnimation(program);
  InstallClockFace(program);
  InstallToolbar(program);
  InstallDisplayClock(program);
  InstallMood(program);
  InstallSounds(program);
  InstallTimeSignal(program);
  InstallLifeCycle(program);
  InstallChatWindow(program);
  InstallSettingsConversation(program);
  InstallPointer(program);
  InstallSystemMenu(program);
  InstallMainMenus(program);
  InstallAnecdotes(program);
  InstallTalkAnswers(program);
  InstallTalkStories(program);
  InstallTopics(program);
  InstallMonologues(program);
  InstallCaptionCalendar(program);
  InstallNotebook(program);
  InstallTeaching(program);
  InstallWebCollection(program);
  InstallLogAndLibrary(program);
  InstallQuestionsMenu(program);
  InstallTimeCalls(program);
  InstallScheduleBook(program);
  InstallMemoBook(program);
  InstallEditSaving(program);
  InstallLauncherBar(program);
  InstallLaunchEntry(program);
  InstallApplications(program);
  InstallMediaRegistration(program);
}

std::unique_ptr<Program> MakeProgram(Ports ports, FolderLayout folders) {
  // Built in place on the heap and never moved afterwards, so references captured while wiring
  // stay valid as long as the returned pointer lives.
  auto program = std::make_unique<Program>(ports, std::move(folders));
  WireProgram(*program);
  return program;
}

}  // namespace tocotte
