#include "core/program.h"

namespace tocotte {

Program::Program(Ports ports_in, FolderLayout folders_in)
    : ports(ports_in), folders(std::move(folders_in)), timers(ports_in.clock) {}

std::filesystem::path Program::FilePath(std::string_view name) const {
  return folders.program_folder / std::filesystem::path(std::string(name));
}

void Program::OnMenuItemChosen(const std::string& item_name) {
  auto found = menu_handlers_.find(item_name);
  if (found != menu_handlers_.end()) found->second();
}

void Program::OnTrayIconClicked(TrayClick click) {
  if (on_tray_click) on_tray_click(click);
}

void Program::OnPictureMouseDown(MouseButton button, int x, int y) {
  if (on_picture_mouse_down) on_picture_mouse_down(button, x, y);
}

void Program::OnChatInputEnter(const std::string& text) {
  chat_monitor.TextInput = text;
  if (on_chat_input_enter) on_chat_input_enter();
}

void Program::AddMenuHandler(std::string item_name, std::function<void()> handler) {
  menu_handlers_[std::move(item_name)] = std::move(handler);
}

bool Program::HasMenuHandler(std::string_view item_name) const {
  return menu_handlers_.find(item_name) != menu_handlers_.end();
}

}  // namespace tocotte
