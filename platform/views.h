#pragma once
// The program's windows on Qt: each draws the program's state and forwards its events.
// After every event and every batch of timer ticks all of them catch up with the state.

#include <memory>

#include "core/ports/ui.h"
#include "platform/character_window.h"
#include "platform/chat_window_view.h"
#include "platform/name_window.h"

namespace tocotte {

class Program;
class QtUi;

class Views : public UiEvents {
 public:
  Views(Program& program, QtUi& ui);
  void Sync();

  CharacterWindow& character_window() { return character_; }

  // Menu choices and tray clicks go to the program, then the windows redraw.
  void OnMenuItemChosen(const std::string& item_name) override;
  void OnTrayIconClicked(TrayClick click) override;

 private:
  Program& program_;
  CharacterWindow character_;
  ChatWindowView chat_;
  NameWindow name_;
};

}  // namespace tocotte
