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
#include "character/animation.h"
#include "character/toolbar.h"
#include "chat/caption_memos.h"
#include "chat/chatbot_state.h"
#include "core/character_state.h"
#include "core/menu_book.h"
#include "core/ports/ports.h"
#include "core/program_folder.h"
#include "conversation/conversation_state.h"
#include "launcher/media_lists.h"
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
  ChatbotState chatbot;
  Animation animation;
  Toolbar toolbar;
  MediaLists media;
  ConversationState conversation;
  CaptionMemos captions;
  MenuBook menus;
  // The menu that each follow-up code pops up at the next left click on her.
  std::map<int, std::string> follow_up_menus;
  // Set once the program has begun to end; nothing is saved twice.
  bool ending = false;

  Ports ports;
  FolderLayout folders;
  TimerBoard timers;

  // The data file of that name in the program folder.
  std::filesystem::path FilePath(std::string_view name) const;
  // The program folder with a trailing separator.
  std::string ProgramFolder() const { return ProgramFolderText(folders); }

  // Timers by name. A timer of a subsystem not built into this program is never running.
  bool TimerRunning(std::string_view name) const { return timers.IsEnabled(name); }
  void SetTimerEnabled(std::string_view name, bool enabled);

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
  // The windows the toolbar opens and closes (memo, schedule, launcher): action A or B.
  std::function<void(ToolbarButton, bool action_a)> on_toolbar_action;
  // Today's and tomorrow's schedule entries; the launcher's entries by kind.
  std::function<std::pair<int, int>()> schedule_counts;
  std::function<std::array<int, 4>()> launcher_counts;
  // The answer to a typed line, run 1400 ms after Enter with the line in TextInput.
  std::function<void()> respond_to_typed_line;
  // A phrase from the dictionary to offer as a starter.
  std::function<std::string()> random_starter;
  // A greeting whose caption is a dictionary phrase is answered by the chatbot; true when
  // it answered (the turn then ends).
  std::function<bool(std::string_view item)> answer_dictionary_caption;
  // Sets the day's menu captions (mode 0) or dictionary phrases (mode 1).
  std::function<void(int mode)> caption_calendar;
  // Reads the learning notebook's text from temporary.tcx.
  std::function<void()> load_notebook;
  // Saves the learning notebook's text (temporary.tcx) and reads it back.
  std::function<void()> save_notebook;
  // The teach window, for the word in LearnWord.
  std::function<void()> show_teach_window;
  // The memo book offered by the chatbot's "actMemoHiraku".
  std::function<void()> open_memo_command;

 private:
  std::map<std::string, std::function<void()>, std::less<>> menu_handlers_;
};

}  // namespace tocotte
