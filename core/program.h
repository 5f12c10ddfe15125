#pragma once
// The whole program as a model: all shared state, the timer board and the ports. The
// platform layer forwards every user event here and redraws the windows from the state
// afterwards; tests drive the same object with fake ports.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "chat/chat_monitor.h"
#include "core/character_state.h"
#include "core/ports/ports.h"
#include "core/program_folder.h"
#include "core/timer_board.h"

namespace tocotte {

enum class MouseButton { kLeft, kRight, kMiddle };

class Program : public UiEvents {
 public:
  Program(Ports ports, FolderLayout folders);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shared state.
  Tocotte tocotte;
  Talk talk;
  Talk2 talk2;
  TocotteMain main;
  ChatMonitor chat_monitor;

  Ports ports;
  FolderLayout folders;
  TimerBoard timers;

  // The data file of that name in the program folder.
  std::filesystem::path FilePath(std::string_view name) const;
  // The program folder with a trailing separator.
  std::string ProgramFolder() const { return ProgramFolderText(folders); }

  // --- Events from the windows, forwarded by the platform layer (or a test). ---

  // A menu item chosen by name; the subsystems register what each item does.
  void OnMenuItemChosen(const std::string& item_name) override;
  void OnTrayIconClicked(TrayClick click) override;
  // A mouse press on her picture, at a point of the picture in pixels.
  void OnPictureMouseDown(MouseButton button, int x, int y);
  // Enter in the chat window's input box, with the text it holds.
  void OnChatInputEnter(const std::string& text);

  // --- Where the subsystems attach their behaviour. ---
  void AddMenuHandler(std::string item_name, std::function<void()> handler);
  bool HasMenuHandler(std::string_view item_name) const;
  std::function<void(TrayClick)> on_tray_click;
  std::function<void(MouseButton, int, int)> on_picture_mouse_down;
  std::function<void()> on_chat_input_enter;

 private:
  std::map<std::string, std::function<void()>, std::less<>> menu_handlers_;
};

}  // namespace tocotte
