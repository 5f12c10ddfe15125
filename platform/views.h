#pragma once
// The program's windows on Qt: her painted window, and every window drawn from a form
// description. Each draws the program's state and forwards its events; after every event and
// every batch of timer ticks all of them catch up with the state.

#include <functional>
#include <memory>
#include <vector>

#include "core/ports/ui.h"
#include "platform/character_window.h"
#include "platform/form_window.h"

namespace tocotte {

class Program;
class QtUi;
class QtImages;
struct FormEvent;

class Views : public UiEvents {
 public:
  Views(Program& program, QtUi& ui, const QtImages& images);
  void Sync();
  // Runs after every event the windows forwarded, once they have caught up (the timer driver
  // looks at the schedule again: an event may have given a resting timer work).
  std::function<void()> on_event_handled;

  CharacterWindow& character_window() { return character_; }

  // Menu choices and tray clicks go to the program, then the windows redraw.
  void OnMenuItemChosen(const std::string& item_name) override;
  void OnMenuClosed() override;
  void OnTrayIconClicked(TrayClick click) override;

 private:
  void OnFormEvent(const FormEvent& event);
  void AfterEvent();

  Program& program_;
  CharacterWindow character_;
  // By the program's list of forms; a window is made when the program first shows it.
  std::vector<std::unique_ptr<FormWindow>> forms_;
};

}  // namespace tocotte
