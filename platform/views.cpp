/*
 * Connects the program's windows to Qt: her character window is registered at once, each form
 * window only as a maker the UI runs when that form is first shown, and this object receives the
 * menu and tray events. Every forwarded event goes to the program first; AfterEvent then syncs
 * each window made so far and runs on_event_handled.
 */
#include "platform/views.h"

#include "character/toolbar.h"
#include "core/program.h"
#include "platform/qt_ui.h"

namespace tocotte {

Views::Views(Program& program, QtUi& ui, const QtImages& images)
    : program_(program), character_(program, images, [this] { AfterEvent(); }) {
  ui.RegisterWindow(kMainWindow, &character_);
  // Sized once from the program's form list so each maker can store its window at the form's
  // index; running a maker again replaces the window in that slot.
  forms_.resize(program.forms().size());
  for (std::size_t i = 0; i < forms_.size(); ++i) {
    Form* form = program.forms()[i];
    ui.RegisterWindowMaker(form->name(), [this, form, i]() -> QWidget* {
      forms_[i] = std::make_unique<FormWindow>(
          *form, [this](const FormEvent& event) { OnFormEvent(event); });
      return forms_[i].get();
    });
  }
  ui.SetEvents(this);
}

void Views::Sync() {
  character_.Sync();
  for (auto& form : forms_) {
    if (form) form->Sync();
  }
}

void Views::AfterEvent() {
  Sync();
  if (on_event_handled) on_event_handled();
}

void Views::OnFormEvent(const FormEvent& event) {
  program_.OnFormEvent(event);
  AfterEvent();
}

void Views::OnMenuItemChosen(const std::string& item_name) {
  program_.OnMenuItemChosen(item_name);
  AfterEvent();
}

void Views::OnMenuClosed() {
  program_.OnMenuClosed();
  AfterEvent();
}

void Views::OnTrayIconClicked(TrayClick click) {
  tocotte::OnTrayIconClicked(program_, click);
  AfterEvent();
}

}  // namespace tocotte
