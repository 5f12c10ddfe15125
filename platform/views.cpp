#include "platform/views.h"

#include "core/program.h"
#include "platform/qt_ui.h"

namespace tocotte {

Views::Views(Program& program, QtUi& ui, const QtImages& images)
    : program_(program),
      character_(program, images, [this] { AfterEvent(); }),
      chat_(program, [this] { AfterEvent(); }),
      name_(program, [this] { AfterEvent(); }) {
  ui.RegisterWindow(kMainWindow, &character_);
  ui.RegisterWindow(kChatWindow, &chat_);
  ui.RegisterWindow(kNameWindow, &name_);
  ui.SetEvents(this);
}

void Views::Sync() {
  character_.Sync();
  chat_.Sync();
}

void Views::AfterEvent() {
  Sync();
  if (on_event_handled) on_event_handled();
}

void Views::OnMenuItemChosen(const std::string& item_name) {
  program_.OnMenuItemChosen(item_name);
  AfterEvent();
}

void Views::OnTrayIconClicked(TrayClick click) {
  program_.OnTrayIconClicked(click);
  AfterEvent();
}

}  // namespace tocotte
