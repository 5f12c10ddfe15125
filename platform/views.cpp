#include "platform/views.h"

#include "character/toolbar.h"
#include "core/program.h"
#include "platform/qt_ui.h"

namespace tocotte {

Views::Views(Program& program, QtUi& ui, const QtImages& images)
    : program_(program), character_(program, images, [this] { AfterEvent(); }) {
  ui.RegisterWindow(kMainWindow, &character_);
  for (Form* form : program.forms()) {
    forms_.push_back(std::make_unique<FormWindow>(
        *form, [this](const FormEvent& event) { OnFormEvent(event); }));
    ui.RegisterWindow(form->name(), forms_.back().get());
  }
  ui.SetEvents(this);
}

void Views::Sync() {
  character_.Sync();
  for (auto& form : forms_) form->Sync();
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

void Views::OnTrayIconClicked(TrayClick click) {
  tocotte::OnTrayIconClicked(program_, click);
  AfterEvent();
}

}  // namespace tocotte
