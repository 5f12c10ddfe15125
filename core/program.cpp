#include "core/program.h"

#include "character/animation.h"
#include "character/clock_face.h"
#include "character/toolbar.h"
#include "character/pointer.h"
#include "character/system_menu.h"
#include "chat/caption_calendar.h"
#include "chat/keyword_responder.h"
#include "conversation/anecdotes.h"
#include "conversation/main_menus.h"
#include "chat/chat_window.h"
#include "core/life_cycle.h"
#include "core/settings_conversation.h"
#include "speech/display_clock.h"
#include "speech/mood.h"
#include "speech/sounds.h"
#include "speech/time_signal.h"

namespace tocotte {

Program::Program(Ports ports_in, FolderLayout folders_in)
    : ports(ports_in), folders(std::move(folders_in)), timers(ports_in.clock) {
  InstallAnimation(*this);
  InstallClockFace(*this);
  InstallToolbar(*this);
  InstallDisplayClock(*this);
  InstallMood(*this);
  InstallSounds(*this);
  InstallTimeSignal(*this);
  InstallLifeCycle(*this);
  InstallChatWindow(*this);
  InstallSettingsConversation(*this);
  InstallPointer(*this);
  InstallSystemMenu(*this);
  InstallMainMenus(*this);
  InstallAnecdotes(*this);
  InstallKeywordResponder(*this);
  InstallCaptionCalendar(*this);
}

void Program::SetTimerEnabled(std::string_view name, bool enabled) {
  if (Timer timer = timers.Find(name); timer.IsValid()) timer.SetEnabled(enabled);
}

std::filesystem::path Program::FilePath(std::string_view name) const {
  return folders.program_folder / std::filesystem::path(std::string(name));
}

void Program::OnMenuItemChosen(const std::string& item_name) {
  auto found = menu_handlers_.find(item_name);
  if (found != menu_handlers_.end()) found->second();
}

void Program::OnTrayIconClicked(TrayClick click) {
  if (click == TrayClick::kLeft) TrayModeLeave(*this);
}

void Program::OnPictureMouseDown(MouseButton button, int x, int y) {
  PictureMouseDown(*this, button, x, y);
}

void Program::OnChatInputEnter(const std::string& text) { tocotte::OnChatInputEnter(*this, text); }

void Program::AddMenuHandler(std::string item_name, std::function<void()> handler) {
  menu_handlers_[std::move(item_name)] = std::move(handler);
}

bool Program::HasMenuHandler(std::string_view item_name) const {
  return menu_handlers_.find(item_name) != menu_handlers_.end();
}

}  // namespace tocotte
