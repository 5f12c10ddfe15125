#pragma once
// The whole program as a model: all shared state, the timer board and the ports. The
// platform layer forwards every user event here and redraws the windows from the state
// afterwards; tests drive the same object with fake ports. The subsystems attach their
// behaviour (timers, menu handlers, form handlers, hooks) when the program is put together.

#include <filesystem>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/animation_state.h"
#include "core/application_window.h"
#include "core/call_up_window.h"
#include "core/caption_memos.h"
#include "core/character_state.h"
#include "core/chat_monitor.h"
#include "core/chatbot_state.h"
#include "core/conversation_files.h"
#include "core/conversation_state.h"
#include "core/form.h"
#include "core/hook.h"
#include "core/launcher_window.h"
#include "core/media_lists.h"
#include "core/media_windows.h"
#include "core/memo_book.h"
#include "core/menu_book.h"
#include "core/name_window.h"
#include "core/preferences.h"
#include "core/ports/ports.h"
#include "core/program_folder.h"
#include "core/quiet_sound.h"
#include "core/schedule_book.h"
#include "core/teach_window.h"
#include "core/timer_board.h"
#include "core/toolbar_state.h"
#include "core/web_collection_window.h"
#include "core/window_placement.h"

namespace tocotte {

class Program {
 public:
  Program(Ports ports, FolderLayout folders);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

 private:
  // First, so that the hooks below can name themselves in it.
  std::vector<const HookSlot*> hooks_;

 public:
  // Shared state.
  Tocotte tocotte;
  Talk talk;
  Talk2 talk2;
  TocotteMain main;
  ChatMonitor chat_monitor;
  InputUserData input_user_data;
  ScheduleBook schedule;
  MemoBook memo;
  CallUpWindow call_up;
  TeachWindow teach;
  WebCollectionWindow web;
  ConversationFileWindows conversation_files;
  LauncherState launcher;
  Applications applications;
  MediaRegistration media_registration;
  ChatbotState chatbot;
  Animation animation;
  Toolbar toolbar;
  MediaLists media;
  ConversationState conversation;
  CaptionMemos captions;
  MenuBook menus;
  WindowPlaces window_places;
  Preferences preferences;
  // The active window is fullscreen (a film, a game, a presentation) and not one of hers.
  bool fullscreen_in_front = false;
  HeldBack held_back;
  // The session started her at login (her autostart entry says so).
  bool started_at_login = false;
  // The menu that each follow-up code pops up at the next left click on her.
  std::map<int, std::string> follow_up_menus;
  // Set once the program has begun to end; nothing is saved twice, and no event that comes
  // later (a dialog's own loop returning, a window closing) changes anything.
  bool ending = false;
  // While the ending saves run; the files that could not be saved then, to be told once.
  bool saving_at_end = false;
  std::vector<std::string> unsaved_at_end;
  // The settings files read at start-up (or found missing): only these may be written.
  std::set<std::string, std::less<>> settings_read;
  // No file can be made in the program folder (read-only, or a full disk at start).
  bool folder_not_writable = false;
  // The file problems told of this run ("save User07.tcx", "read chat.tcx").
  std::set<std::string, std::less<>> file_problems_told;

  // Every sound of hers passes this gate; ports.sound is it.
  QuietSound quiet_sound;
  Ports ports;
  FolderLayout folders;
  TimerBoard timers;

  // Every window drawn from a form description, in the order the views build them.
  const std::vector<Form*>& forms() const { return forms_; }
  Form* FindForm(std::string_view name) const;

  // The data file of that name in the program folder.
  std::filesystem::path FilePath(std::string_view name) const;
  // The program folder with a trailing separator.
  std::string ProgramFolder() const { return ProgramFolderText(folders); }

  // Timers by name. A timer of a feature still to come is never running.
  bool TimerRunning(std::string_view name) const { return timers.IsEnabled(name); }
  void SetTimerEnabled(std::string_view name, bool enabled);

  // --- Events from the windows, forwarded by the platform layer (or a test). ---

  // A menu item chosen by name; the subsystems register what each item does.
  void OnMenuItemChosen(const std::string& item_name);
  // The menu popped last has closed: the steps left for that moment run now.
  void OnMenuClosed();
  // Steps that must follow the user's choice from the menu just popped (or its dismissal),
  // as they would after a menu that waits for the choice. Steps still waiting for an earlier
  // menu run first.
  void AfterMenuCloses(std::function<void()> steps);
  // What the user did in a form: the form's state takes the change, then the handler runs.
  void OnFormEvent(const FormEvent& event);

  // --- Where the subsystems attach their behaviour. ---
  void AddMenuHandler(std::string item_name, std::function<void()> handler);
  bool HasMenuHandler(std::string_view item_name) const;
  // The items whose handler was registered more than once: a fault in putting it together.
  const std::vector<std::string>& TwiceHandledMenuItems() const { return twice_handled_; }
  using FormHandler = std::function<void(const FormEvent&)>;
  // control "" is the form itself (close request, resize).
  void AddFormHandler(std::string_view form, std::string_view control, FormEventKind kind,
                      FormHandler handler);

  // Sets the day's menu captions (mode 0) or dictionary phrases (mode 1), from a click on her.
  Hook<void(int mode)> caption_calendar{hooks_, "caption_calendar"};

  // The memo and schedule buttons of her toolbar show (true) or hide (false) their book.
  Hook<void(bool show)> memo_button{hooks_, "memo_button"};
  Hook<void(bool show)> schedule_button{hooks_, "schedule_button"};
  // The numbers of set schedule entries today and tomorrow, for the schedule button's tip.
  Hook<std::array<int, 2>()> schedule_counts{hooks_, "schedule_counts"};

  // The launcher button of her toolbar (and her launcher command) shows (true) or closes
  // (false) the launcher bar.
  Hook<void(bool show)> launcher_button{hooks_, "launcher_button"};
  // The numbers of launcher entries that are folders, files, mail and web addresses.
  Hook<std::array<int, 4>()> launcher_counts{hooks_, "launcher_counts"};

  // Downloads a page into the learning notebook and files its words (her home-page item).
  Hook<void(const std::string& address)> fetch_into_notebook{hooks_, "fetch_into_notebook"};

  // The hooks no subsystem has connected.
  std::vector<std::string_view> UnconnectedHooks() const;

 private:
  std::vector<Form*> forms_;
  std::map<std::string, std::function<void()>, std::less<>> menu_handlers_;
  std::function<void()> after_menu_;
  std::vector<std::string> twice_handled_;
  std::map<std::tuple<std::string, std::string, FormEventKind>, FormHandler, std::less<>>
      form_handlers_;
};

}  // namespace tocotte
