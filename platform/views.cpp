#include "platform/views.h"

#include "core/program.h"
#include "platform/qt_ui.h"

namespace tocotte {

Views::Views(Program& program, QtUi& ui)
    : program_(program),
      character_(program, [this] { Sync(); }),
      chat_(program, [this] { Sync(); }),
      name_(program, [this] { Sync(); }) {
  ui.RegisterWindow(kMainWindow, &character_);
  ui.RegisterWindow(kChatWindow, &chat_);
  ui.RegisterWindow(kNameWindow, &name_);
  ui.SetEvents(this);
}

void Views::Sync() {
  character_.Sync();
  chat_.Sync();
}

void Views::OnMenuItemChosen(const std::string& item_name) {
  program_.OnMenuItemChosen(item_name);
  Sync();
}

void Views::OnTrayIconClicked(TrayClick click) {
  program_.OnTrayIconClicked(click);
  Sync();
}

}  // namespace tocotte
